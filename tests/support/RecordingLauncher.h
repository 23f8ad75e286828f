#pragma once
// A launcher that records what would have been opened and answers with a set code; installs
// itself for its lifetime.
#include <QList>
#include <QString>

#include "platform/Launcher.h"

class RecordingLauncher final : public Launcher {
 public:
  struct Call {
    QString file;
    QString parameters;
    QString folder;
  };
  RecordingLauncher() { InstallLauncher(this); }
  ~RecordingLauncher() override { InstallLauncher(nullptr); }
  int open(const QString& file, const QString& parameters, const QString& folder) override {
    calls.append({file, parameters, folder});
    return code;
  }
  QList<Call> calls;
  int code = launch::kOk;
};
