/*
 * Holds the program's small shared services. It sets up the data folder, reads and writes settings
 * with fallbacks, and opens files through the launcher, showing an error box with a reason for a
 * failure code. It also offers folder and file-name helpers that work on '/' separators.
 */
#include "frame/Helpers.h"

#include <QDir>
#include <QFileInfo>

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/IOError.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"
#include "platform/TempDir.h"

QString ProgDir;
const QString kRegKey = QStringLiteral("\\SOFTWARE\\BRAVOLT\\QUANDREL");

void InitProgDir() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative or missing data folder falls back to the home's .local/share.
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
  ProgDir = AddTrailingBackslash(data) + QStringLiteral("BRAVOLT/QUANDREL/");
  // The folder is created if absent; a failure is not reported.
  QDir().mkpath(ProgDir);
}

// ---- settings

QString ReadRegString(const QString& key, const QString& name, const QString& def) {
  // The default applies only when the key is missing. An existing key without this name gives an
  // empty string, not def.
  if (!settings::KeyExists(key)) return def;
  return settings::ReadValue(key, name).value_or(QString());
}

std::int32_t ReadRegInteger(const QString& key, const QString& name, std::int32_t def) {
  const auto v = settings::ReadValue(key, name);
  // A missing value and one that is not a whole number both give def.
  if (!v) return def;
  std::int32_t n = 0;
  // Only a whole number counts; -2147483648 is written by no one and refused with the rest.
  if (!TryStrToInt32Strict(*v, n)) return def;
  return n;
}

void WriteRegString(const QString& key, const QString& name, const QString& value) {
  settings::WriteValue(key, name, value);
}

void WriteRegStrings(const QString& key, const QList<QPair<QString, QString>>& values) {
  settings::WriteValues(key, values);
}

void WriteRegInteger(const QString& key, const QString& name, std::int32_t value) {
  settings::WriteValue(key, name, QString::number(value));
}

// ---- launching

namespace {

// Programs are the Windows names the program still passes (".EXE", ".COM") and its own executable.
bool IsProgram(const QString& file) {
  // The extension is compared upper-cased, so "tool.exe" counts as a program.
  const QString ext = SplitFileName(file).ext.toUpper();
  return ext == QStringLiteral(".EXE") || ext == QStringLiteral(".COM") || IsOwnExecutable(file);
}

QString ReasonFor(std::int32_t code, const QString& file) {
  switch (code) {
    case 0:
    case 8: return QStringLiteral("Zu wenig Speicher");
    // Code 2 gets a reason only for a program; for anything else the reason stays empty, and
    // ExecuteFile returns without a box.
    case 2: return IsProgram(file) ? QStringLiteral("Das Programm existiert nicht") : QString();
    case 3: return QStringLiteral("Der Pfad wurde nicht gefunden");
    case 5: return QStringLiteral("Auf das Programm konnte nicht zugegriffen werden. Zugriffsverweigerung");
    case 11: return QStringLiteral("Das Programm ist fehlerhaft");
    case 26: return QStringLiteral("Zugriff verweigert. A sharing violation occurred.");
    case 27: return QStringLiteral("Die Dateizuordnung ist fehlerhaft oder nicht vorhanden");
    case 28:
    case 29:
    case 30: return QStringLiteral("DDE Fehler");
    case 31: return QStringLiteral("Für diese Datei existiert keine Verknüpfung");
    case 32: return QStringLiteral("Die DLL konnte nicht gefunden werden");
    default: return QString();
  }
}

}  // namespace

std::int32_t ExecuteFile(const QString& file, const QString& parameters, const QString& folder, int) {
  const std::int32_t code = CurrentLauncher().open(file, parameters, folder);
  // Launcher results above 32 mean success and are passed on as they are.
  if (code > 32) return code;
  // The box names what was to be opened: the script or document, not the editor standing for it.
  const QString target = LaunchTarget(file, parameters);
  const QString reason = ReasonFor(code, target);
  // Any failure code other than 2 shows the box, with or without a reason line.
  if (code == 2 && reason.isEmpty()) return code;  // a missing document is not reported here
  QString text = QStringLiteral("Fehler beim Aufruf der Datei/des Programms\r\n") + target;
  if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
  ShowErrorBox(QStringLiteral("Fehler"), text);
  return code;
}

// ---- folders and file names

bool ForceDirectoryPath(const QString& path) {
  const QString p = AddTrailingBackslash(path);
  // The outcome of mkpath is not used; only the existence check that follows decides the result.
  QDir().mkpath(p);
  return DirectoryExistsByChDir(p);
}

bool DirectoryExistsByChDir(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  // A folder counts only if it can also be entered.
  return info.isDir() && info.isExecutable();
}

QString AddTrailingBackslash(const QString& path) {
  return path.endsWith(u'/') ? path : path + u'/';
}

QString RemoveTrailingBackslash(const QString& path) {
  // A lone "/" is kept, so the root stays a path.
  if (path.size() <= 1 || !path.endsWith(u'/')) return path;
  return path.left(path.size() - 1);
}

QString MakeTempFileName(const QString& prefix, const QString& extension) {
  QString ext = extension;
  // "xlsx" becomes ".xlsx"; an extension that already has a dot anywhere is kept unchanged.
  if (!ext.isEmpty() && !ext.contains(u'.')) ext.prepend(u'.');
  return tempdir::CreateNumberedFile(tempdir::UserTempDir(), prefix, ext);
}

SplitName SplitFileName(const QString& fullName) {
  SplitName r;
  const qsizetype slash = fullName.lastIndexOf(u'/');
  // Without a slash, lastIndexOf gives -1, so dir is "" and the whole name is the file.
  r.dir = fullName.left(slash + 1);
  const QString file = fullName.mid(slash + 1);
  // Only the last dot splits: "/a/b.tar.gz" gives name "b.tar" and ext ".gz", and ".rc" gives an
  // empty name with ext ".rc".
  const qsizetype dot = file.lastIndexOf(u'.');
  if (dot < 0) {
    r.name = file;
  } else {
    r.name = file.left(dot);
    r.ext = file.mid(dot);
  }
  return r;
}

QString SaveAsFileName(const QString& chosen, const QString& ext) {
  const QString typed = SplitFileName(chosen).ext;
  // An extension matching in any case is kept: "m.QDM" with "qdm" stays; "m.txt" becomes
  // "m.txt.qdm".
  if (typed.size() == ext.size() + 1 && typed.mid(1).compare(ext, Qt::CaseInsensitive) == 0) return chosen;
  return chosen + u'.' + ext;
}

bool IsValidFileName(const QString& name) {
  if (name.isEmpty()) return false;
  // Control characters and trailing dots or blanks are not checked here.
  static const QString bad = QStringLiteral("<>?\\|\"*/:");
  for (QChar c : name)
    if (bad.contains(c)) return false;
  return true;
}
