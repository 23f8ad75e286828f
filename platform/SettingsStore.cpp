#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace settings {

static QString ConfigHome() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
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
  return QString();
}

bool WriteValue(const QString& key, const QString& name, const QString& value) {
  return WriteValues(key, {{name, value}});
}

bool WriteValues(const QString& key, const QList<QPair<QString, QString>>& values) {
  const QString path = IniPathForKey(key);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSettings s(path, QSettings::IniFormat);
  for (const auto& [name, value] : values) s.setValue(name, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace settings
