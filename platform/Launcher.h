#pragma once
// Opens documents and starts programs in place of the shell's "open" verb. Results follow the
// shell's codes: 33 success, 2 file or program missing, 3 folder missing, 5 access denied,
// 31 no application for the document. Nothing ever passes through a shell.
#include <QString>
#include <QStringList>

class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual int open(const QString& file, const QString& parameters, const QString& folder) = 0;
};

// True for the program's own executable, which starts as a program, never opens as a document.
bool IsOwnExecutable(const QString& file);

// What a call opens, for its messages: the document given to "notepad.exe" (the editor stands
// for "show this file"), else the file itself.
QString LaunchTarget(const QString& file, const QString& parameters);

// The installed launcher (not owned); nullptr returns to the system one.
void InstallLauncher(Launcher* launcher);
Launcher& CurrentLauncher();

namespace launch {
constexpr int kOk = 33;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
}  // namespace launch

// The system launcher, reachable for tests of its own rules.
class SystemLauncher final : public Launcher {
 public:
  int open(const QString& file, const QString& parameters, const QString& folder) override;
  // Calculators tried in this order.
  static const QStringList& Calculators();
};
