// Saving and loading the conceptual benchmark model of N entities.
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <QFile>

#include "conceptual/model/K_DialogService.h"
#include "conceptual_bench_model.h"

using bench::BuildConceptualModel;
using bench::TheFolder;

namespace {

// Answers every save dialog with one file name.
class FixedName : public K::DialogService {
 public:
  QString path;
  // Writes path into fileName and returns true every time, so a save goes ahead without anyone
  // choosing a file.
  bool ChooseSaveFile(const SaveDialogRequest&, QString& fileName) override {
    fileName = path;
    return true;
  }
};

void BM_SaveDbk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<K::CProject> project = BuildConceptualModel(n);
  FixedName dialog;
  dialog.path = TheFolder().file(n);
  // The dialog stays installed through the timed loop and is removed after it, before the
  // stack-local dialog goes out of scope.
  K::InstallDialogService(&dialog);
  QString saved;
  project->SaveAs(saved);  // names the project
  for (auto _ : state) project->SaveFile();
  K::InstallDialogService(nullptr);
  state.counters["entities"] = n;
}

// Loads the file BM_SaveDbk wrote for the same n; when it is absent, for instance when only this
// benchmark runs, the model is built and saved first, outside the timing.
void BM_LoadDbk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const QString path = TheFolder().file(n);
  if (!QFile::exists(path)) {
    FixedName dialog;
    dialog.path = path;
    K::InstallDialogService(&dialog);
    QString saved;
    BuildConceptualModel(n)->SaveAs(saved);
    K::InstallDialogService(nullptr);
  }
  for (auto _ : state) {
    // Making and freeing the project are paused, so only OpenFile is timed.
    state.PauseTiming();
    auto project = std::make_unique<K::CProject>();
    state.ResumeTiming();
    const bool read = project->OpenFile(path);
    state.PauseTiming();
    // A wrong entity count is reported like a failed read, e.g. fewer than 500 entities from a
    // model of 500.
    if (!read || project->getEntityCount() != n) state.SkipWithError("the model was not read");
    project.reset();
    state.ResumeTiming();
  }
  state.counters["entities"] = n;
}

}  // namespace

BENCHMARK(BM_SaveDbk)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDbk)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  KeepFreedMemory();
  QCoreApplication app(argc, argv);
  return RunBenchmarks(argc, argv);
}
