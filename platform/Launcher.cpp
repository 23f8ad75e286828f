/*
 * Answers shell-style open requests with launch codes. A bare editor name opens its parameter as a
 * document, a calculator name starts the first calculator found, and the own executable restarts
 * with split arguments. Anything else is checked and handed to xdg-open, and every program starts
 * detached.
 */
#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

SystemLauncher g_system;
Launcher* g_launcher = nullptr;

// The folder becomes the working folder only when it exists as a folder, otherwise the child keeps
// the inherited one; any failed start reports file not found.
int StartDetached(const QString& program, const QStringList& args, const QString& folder) {
  const QString workDir = QFileInfo(folder).isDir() ? folder : QString();
  return QProcess::startDetached(program, args, workDir) ? launch::kOk : launch::kFileNotFound;
}

// Checks a file the way the shell would before opening it.
int CheckFile(const QString& file) {
  const QFileInfo info(file);
  // A missing file gives 2 when its folder exists and 3 when it does not, e.g. /tmp/x.txt gives 2
  // but /nope/x.txt gives 3.
  if (!info.exists()) {
    const QFileInfo dir(info.absolutePath());
    return dir.isDir() ? launch::kFileNotFound : launch::kPathNotFound;
  }
  if (!info.isReadable()) return launch::kAccessDenied;
  return 0;
}

int OpenDocument(const QString& file) {
  if (const int code = CheckFile(file)) return code;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // No xdg-open on the path counts as no application for the document, as does a failed start.
  if (opener.isEmpty()) return launch::kNoAssociation;
  return QProcess::startDetached(opener, {QFileInfo(file).absoluteFilePath()}) ? launch::kOk
                                                                               : launch::kNoAssociation;
}

}  // namespace

bool IsOwnExecutable(const QString& file) {
  const QString self = QCoreApplication::applicationFilePath();
  return !self.isEmpty() && !file.isEmpty() && QFileInfo(file).absoluteFilePath() == self;
}

namespace {
// Only the bare name matches, in any case; a path ending in notepad.exe is opened as a document.
bool IsEditor(const QString& file) { return file.compare(QStringLiteral("notepad.exe"), Qt::CaseInsensitive) == 0; }
}  // namespace

QString LaunchTarget(const QString& file, const QString& parameters) {
  return IsEditor(file) && !parameters.isEmpty() ? parameters : file;
}

void InstallLauncher(Launcher* launcher) { g_launcher = launcher; }
Launcher& CurrentLauncher() { return g_launcher ? *g_launcher : g_system; }

const QStringList& SystemLauncher::Calculators() {
  static const QStringList list = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("mate-calc"),        QStringLiteral("xcalc")};
  return list;
}

int SystemLauncher::open(const QString& file, const QString& parameters, const QString& folder) {
  if (IsEditor(file)) {
    if (parameters.isEmpty()) return launch::kFileNotFound;
    return OpenDocument(LaunchTarget(file, parameters));
  }
  if (file.compare(QStringLiteral("calc.exe"), Qt::CaseInsensitive) == 0) {
    for (const QString& name : Calculators()) {
      const QString path = QStandardPaths::findExecutable(name);
      if (!path.isEmpty()) return StartDetached(path, {}, folder);
    }
    return launch::kFileNotFound;
  }
  // Parameters are split with shell-like quoting into separate arguments, but no shell runs.
  if (IsOwnExecutable(file)) return StartDetached(QCoreApplication::applicationFilePath(), QProcess::splitCommand(parameters), folder);
  return OpenDocument(file);
}
