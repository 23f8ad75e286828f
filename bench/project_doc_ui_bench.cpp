// The OpenDocument form of the documentation of a logical model of N tables (see
// bench_models.h): filled, rendered, written into a temporary folder and handed to a launcher
// that only records.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/bench_models.h"
#include "bench/ui_bench_main.h"
#include "platform/ui/OdfDocument.h"
#include "tests/support/RecordingLauncher.h"

namespace {

void BM_OdfDocument(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::unique_ptr<L::CProject> project = bench::BuildModel(n);
  QTemporaryDir temp;
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  OdfDocumentService documents;
  InstallDocumentService(&documents);
  RecordingLauncher launcher;
  for (auto _ : state) project->ExportNachWinword();
  if (launcher.calls.isEmpty()) state.SkipWithError("nothing was opened");
  InstallDocumentService(nullptr);
  qputenv("TMPDIR", oldTemp);
  state.counters["tables"] = n;
}

}  // namespace

BENCHMARK(BM_OdfDocument)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
