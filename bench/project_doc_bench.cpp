// "Projekt.txt" of a logical model of N tables (see bench_models.h), written and handed to a
// launcher that only records.
#include "bench/bench_main.h"

#include <QCoreApplication>

#include "bench/bench_models.h"
#include "frame/Helpers.h"
#include "tests/support/RecordingLauncher.h"

namespace {

void BM_ProjektTxt(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::unique_ptr<L::CProject> project = bench::BuildModel(n);
  ProgDir = bench::TheFolder().dir.path() + "/";
  RecordingLauncher launcher;
  bench::PageFaults faults(state);
  for (auto _ : state) project->ExportNachNotepad();
  if (launcher.calls.isEmpty()) state.SkipWithError("nothing was opened");
  state.counters["tables"] = n;
}

}  // namespace

BENCHMARK(BM_ProjektTxt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  KeepFreedMemory();
  QCoreApplication app(argc, argv);
  return RunBenchmarks(argc, argv);
}
