#pragma once
// The main function of a widget benchmark: offscreen, with settings kept in a folder of this
// run only, so that no file of the user's own is read or written. setUp runs once the
// application exists, with that folder.
#include <QApplication>
#include <QTemporaryDir>
#include <functional>

#include "bench/bench_main.h"

namespace bench {

// Times open(file), which opens a window and paints it, and counts its page faults; closing the
// window is left out of both.
template <class Open>
void OpenUntilPainted(benchmark::State& state, const QString& file, Open open) {
  long faults = 0;
  for (auto _ : state) {
    const long before = MinorFaults();
    auto window = open(file);
    faults += MinorFaults() - before;
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  ReportFaults(state, faults);
}

}  // namespace bench

inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void(QTemporaryDir&)>& setUp = {}) {
  KeepFreedMemory();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
  QApplication app(argc, argv);
  if (setUp) setUp(dir);
  return RunBenchmarks(argc, argv);
}
