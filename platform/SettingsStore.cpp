/*
 * Keeps settings in an INI file whose path comes from a registry-style key. Reads give nullopt for
 * a missing file, an unreadable file or a missing value. Writes create the folder, set all values
 * in one QSettings session and sync, throwing SettingsError with a reason probed from the system
 * when the write fails.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

namespace settings {

static QString ConfigHome() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
  return QDir::homePath() + QStringLiteral("/.config");
}

QString IniPathForKey(const QString& key) {
  QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  while (parts.size() < 2) parts.prepend(QStringLiteral("BRAVOLT"));
  const QString org = parts.at(parts.size() - 2);
  const QString app = parts.last();
  return ConfigHome() + QLatin1Char('/') + org + QLatin1Char('/') + app + QStringLiteral(".ini");
}

bool KeyExists(const QString& key) { return QFileInfo(IniPathForKey(key)).isFile(); }

std::optional<QString> ReadValue(const QString& key, const QString& name) {
  if (!KeyExists(key)) return std::nullopt;
  QSettings s(IniPathForKey(key), QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return std::nullopt;
  const QVariant v = s.value(name);
  if (!v.isValid()) return std::nullopt;
  if (v.canConvert<QString>() && v.typeId() != QMetaType::QStringList) return v.toString();
  // A value held as a list, or not convertible to text, reads as an empty string rather than as
  // missing.
  return QString();
}

// The file is part of the text, so IOError::namesFile finds it by content.
SettingsError::SettingsError(const QString& file, const QString& reason)
    : IOError(QStringLiteral("Fehler beim Schreiben der Einstellungen\r\nDatei: %1\r\nGrund: %2").arg(file, reason)) {}

namespace {

// QSettings reports only that a write failed; an attempt to open the file for writing, given
// up at once, asks the system why.
QString WriteFailureReason(const QString& path) {
  QSaveFile probe(path);
  if (probe.open(QIODevice::WriteOnly)) {
    // Cancelling discards the temporary file and leaves the settings file untouched.
    probe.cancelWriting();
    return QStringLiteral("Die Datei konnte nicht geschrieben werden");
  }
  return probe.errorString();
}

}  // namespace

void WriteValue(const QString& key, const QString& name, const QString& value) { WriteValues(key, {{name, value}}); }

void WriteValues(const QString& key, const QList<QPair<QString, QString>>& values) {
  const QString path = IniPathForKey(key);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw SettingsError(path, WriteFailureReason(path));
  QSettings s(path, QSettings::IniFormat);
  for (const auto& [name, value] : values) s.setValue(name, value);
  s.sync();
  // A format error only tells that the old content could not be read; the write itself went through.
  if (s.status() == QSettings::AccessError) throw SettingsError(path, WriteFailureReason(path));
}

}  // namespace settings
