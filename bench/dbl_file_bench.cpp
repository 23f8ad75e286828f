// Saving and loading a logical model of N tables with 20 columns each and a relation from each
// table to the one before it.
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"
#include "bench/bench_models.h"

namespace {

using bench::BuildModel;
using bench::TheFolder;

// Answers every save dialog with one file name.
class FixedName : public L::DialogService {
 public:
  QString path;
  // Every edit dialog declines: EditEntity hands back an empty pointer, the others false or
  // nothing.
  std::unique_ptr<L::CEntity> EditEntity(L::CProject&, L::CEntity&, const QList<L::CEntity*>&, CCounter&) override {
    return {};
  }
  bool EditRelation(L::CProject&, L::CRelation&, L::CEntity*, L::CEntity*, CCounter&, bool) override { return false; }
  bool EditProject(L::CProject&) override { return false; }
  bool EditDiagramm(TColor&, std::int32_t&, std::int32_t&) override { return false; }
  bool EditSQLOrders(L::CProject&) override { return false; }
  void EditList(L::ListDialog, L::CProject&, const QString&) override {}
  // Writes path into fileName and always accepts, so SaveAs needs no one to pick a file.
  bool ChooseSaveFile(const L::SaveDialogRequest&, QString& fileName) override {
    fileName = path;
    return true;
  }
};

// Bytes the allocator has handed out and not yet taken back.
double HeapInUseMB() {
  // In glibc's mallinfo2, uordblks is the bytes in allocated chunks and hblkhd the bytes in blocks
  // mapped with mmap; their sum is divided by 1024 * 1024 to give megabytes.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_SaveDbl(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<L::CProject> project = BuildModel(n);
  FixedName dialog;
  dialog.path = TheFolder().file(n);
  // Installed only around SaveAs and the timed saves, and removed before the stack-local dialog
  // goes out of scope.
  L::InstallDialogService(&dialog);
  QString out;
  project->SaveAs(out);  // names the project
  for (auto _ : state) project->SaveFile(out);
  L::InstallDialogService(nullptr);
  state.counters["tables"] = n;
}

void BM_LoadDbl(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString path = TheFolder().file(n);
  // The file BM_SaveDbl wrote for the same n is reused; when it is absent, the model is built and
  // saved here, before the timing starts.
  if (!QFile::exists(path)) {
    FixedName dialog;
    dialog.path = path;
    L::InstallDialogService(&dialog);
    QString out;
    BuildModel(n)->SaveAs(out);
    L::InstallDialogService(nullptr);
  }
  // Holds the growth of the last iteration only: measured from before the project is made to after
  // the read, so it covers the empty project and everything the read adds.
  double loadedMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = HeapInUseMB();
    auto project = std::make_unique<L::CProject>();
    state.ResumeTiming();
    const bool read = project->OpenFile(path);
    state.PauseTiming();
    if (!read) state.SkipWithError("the model was not read");
    loadedMB = HeapInUseMB() - before;
    // Uses a value of the loaded project, so the read cannot be dropped as unused.
    benchmark::DoNotOptimize(project->getEntityCount());
    project.reset();
    state.ResumeTiming();
  }
  state.counters["tables"] = n;
  state.counters["loaded_MB"] = loadedMB;
}

// A small file of many old model records (before the catalogue block): each such record takes
// its catalogue from "Datenbank.def". Each record is a stored version without objects.
QString OldRecordsFile(int records) {
  // A file for a given count is built once per folder; later calls with the same count return it
  // at once.
  const QString path = TheFolder().dir.path() + QString("/old%1.dbl").arg(records);
  if (QFile::exists(path)) return path;
  // QFile::copy does not overwrite, so a Datenbank.def already in DefDir is kept as it is.
  QFile::copy(DefDir + "interbase.def", DefDir + "Datenbank.def");
  FixedName dialog;
  dialog.path = path;
  L::InstallDialogService(&dialog);
  QString out;
  L::CProject empty;
  // An empty project saved through the dialog gives a complete file head for the records to
  // follow.
  empty.SaveAs(out);
  L::InstallDialogService(nullptr);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  BinWriter bytes;
  // chopped(4) drops the last four bytes, the count the empty project wrote, which is then written
  // anew as records.
  bytes.writeBytes(file.readAll().chopped(4));  // without the number of versions
  file.close();
  bytes.writeInt32(records);
  // Every record is alike except its second number, i + 2, which runs 2, 3, … 20001 for 20000
  // records.
  for (int i = 0; i < records; ++i) {
    bytes.writeInt32(2);
    bytes.writeInt32(i + 2);
    WriteLStr(bytes, "Modell");
    bytes.writeDouble(45000.0);
    WriteLStr(bytes, "");
    for (int k = 0; k < 7; ++k) bytes.writeInt32(0);
  }
  // Replaces the file SaveAs wrote with the head plus the appended records.
  SaveFileAtomically(path, bytes.data());
  return path;
}

void BM_LoadOldRecords(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString path = OldRecordsFile(n);
  double loadedMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = HeapInUseMB();
    auto project = std::make_unique<L::CProject>();
    state.ResumeTiming();
    const bool read = project->OpenFile(path);
    state.PauseTiming();
    // The read counts only if one version was loaded per record, e.g. 20000 for the registered
    // argument.
    if (!read || project->getVersionCount() != n) state.SkipWithError("the file was not read");
    loadedMB = HeapInUseMB() - before;
    project.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = n;
  // Reports the size of the file on disk, to set beside loaded_MB, the heap the loaded records
  // take.
  state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
  state.counters["loaded_MB"] = loadedMB;
}

}  // namespace

BENCHMARK(BM_LoadOldRecords)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDbl)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDbl)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  KeepFreedMemory();
  QCoreApplication app(argc, argv);
  return RunBenchmarks(argc, argv);
}
