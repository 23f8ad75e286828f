#pragma once
// The main function of a widget benchmark: offscreen, with settings kept in a folder of this
// run only, so that no file of the user's own is read or written. setUp runs once the
// application exists, with that folder.
#include <QApplication>
#include <QTemporaryDir>
#include <functional>

#include "bench/bench_main.h"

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
