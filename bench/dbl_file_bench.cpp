// Saving and loading a logical model of N tables with 20 columns each and a relation from each
// table to the one before it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"

namespace {

constexpr int kColumns = 20;

// Answers every save dialog with one file name.
class FixedName : public L::DialogService {
 public:
  QString path;
  std::unique_ptr<L::CEntity> EditEntity(L::CProject&, L::CEntity&, const QList<L::CEntity*>&, CCounter&) override {
    return {};
  }
  bool EditRelation(L::CProject&, L::CRelation&, L::CEntity*, L::CEntity*, CCounter&, bool) override { return false; }
  bool EditProject(L::CProject&) override { return false; }
  bool EditDiagramm(TColor&, std::int32_t&, std::int32_t&) override { return false; }
  bool EditSQLOrders(L::CProject&) override { return false; }
  void EditList(L::ListDialog, L::CProject&, const QString&) override {}
  bool ChooseSaveFile(const L::SaveDialogRequest&, QString& fileName) override {
    fileName = path;
    return true;
  }
};

struct Folder {
  QTemporaryDir dir;
  Folder() {
    DefDir = dir.path() + "/def/";
    QDir().mkpath(DefDir);
    L::CDataBase_TypListe::WriteDefaultDefFiles();
  }
  QString file(int n) const { return dir.path() + QString("/model%1.dbl").arg(n); }
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

std::unique_ptr<L::CProject> BuildModel(int tables) {
  TheFolder();  // the definitions must be there first
  auto project = std::make_unique<L::CProject>();
  project->Init(DefDir + "interbase.def");
  if (project->getDataBase_TypListe()->getDataTypCount() == 0) std::abort();
  CCounter* counter = project->getCounter();
  L::CDataBase_TypListe* catalogue = project->getDataBase_TypListe();
  L::CEntity* previous = nullptr;
  for (int i = 0; i < tables; ++i) {
    auto newTable = std::make_unique<L::CEntity>(QString("TABLE_%1").arg(i), true, project.get(), counter);
    for (int c = 0; c < kColumns; ++c) {
      L::CAttrib* column = newTable->addAttrib(std::make_unique<L::CAttrib>(catalogue, QString("COLUMN_%1").arg(c), counter));
      column->setDBS_DataTyp(c == 0 || c == 1 ? "INTEGER" : "VARCHAR", c < 2 ? 0 : 40, 0);
      column->setPrimaryKey(c == 0);
      column->setNotNull(c == 0);
    }
    newTable->setTop(100 + (i % 50) * 40);
    newTable->setLeft(100 + (i / 50) * 200);
    L::CEntity* table = project->AddEntity(std::move(newTable));
    if (previous) {
      auto relation = std::make_unique<L::CRelation>(project.get(), previous->getName() + "_" + table->getName(), counter);
      relation->setFK_Name("FK_" + relation->getName());
      relation->setParentEntity_ID(previous->getObject_ID());
      relation->setChildEntity_ID(table->getObject_ID());
      L::CAttrib* fk = table->getAttrib(1);
      fk->setForeignKey(true);
      fk->setRelation_ID(relation->getObject_ID());
      relation->add_Attrib_ID(previous->getAttrib(0)->getObject_ID(), fk->getObject_ID());
      project->AddRelation(std::move(relation));
    }
    previous = table;
  }
  return project;
}

// Bytes the allocator has handed out and not yet taken back.
double HeapInUseMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_SaveDbl(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<L::CProject> project = BuildModel(n);
  FixedName dialog;
  dialog.path = TheFolder().file(n);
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
  if (!QFile::exists(path)) {
    FixedName dialog;
    dialog.path = path;
    L::InstallDialogService(&dialog);
    QString out;
    BuildModel(n)->SaveAs(out);
    L::InstallDialogService(nullptr);
  }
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
    benchmark::DoNotOptimize(project->getEntityCount());
    project.reset();
    state.ResumeTiming();
  }
  state.counters["tables"] = n;
  state.counters["loaded_MB"] = loadedMB;
}

}  // namespace

BENCHMARK(BM_SaveDbl)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDbl)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
