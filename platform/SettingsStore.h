#pragma once
// The per-user settings file that stands in for the registry key of the program:
// $XDG_CONFIG_HOME/BRAVOLT/QUANDREL.ini (default ~/.config), values at its top level.
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "platform/IOError.h"

namespace settings {

// The INI file for a registry key such as "\SOFTWARE\BRAVOLT\QUANDREL": its last two parts name
// the folder and the file.
QString IniPathForKey(const QString& key);

bool KeyExists(const QString& key);
// nullopt when the value is missing.
std::optional<QString> ReadValue(const QString& key, const QString& name);
// A write that did not reach the settings file; it names the file and the system's reason.
class SettingsError : public IOError {
 public:
  SettingsError(const QString& file, const QString& reason);
};

// Creates the file when missing; SettingsError when it cannot be written.
void WriteValue(const QString& key, const QString& name, const QString& value);
// Several values in one write of the file (each write of the file is flushed to disk).
void WriteValues(const QString& key, const QList<QPair<QString, QString>>& values);

}  // namespace settings
