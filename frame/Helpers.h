#pragma once
// Folders, settings and launching: the small services through which the program touches the
// system. Paths use "/"; the names are kept from the program's history.
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// The per-user program folder ($XDG_DATA_HOME/BRAVOLT/QUANDREL/), ending with "/".
extern QString ProgDir;
// Sets ProgDir and creates the folder.
void InitProgDir();

// The settings key of the program.
extern const QString kRegKey;

QString ReadRegString(const QString& key, const QString& name, const QString& def);
std::int32_t ReadRegInteger(const QString& key, const QString& name, std::int32_t def);
void WriteRegString(const QString& key, const QString& name, const QString& value);
void WriteRegInteger(const QString& key, const QString& name, std::int32_t value);
// Several text values at once, for lists that are stored entry by entry.
void WriteRegStrings(const QString& key, const QList<QPair<QString, QString>>& values);

// Opens a document or starts a program; shows the failure box for results of 32 and below.
std::int32_t ExecuteFile(const QString& file, const QString& parameters, const QString& folder,
                         int showCommand);

bool ForceDirectoryPath(const QString& path);
bool DirectoryExistsByChDir(const QString& path);
QString AddTrailingBackslash(const QString& path);
QString RemoveTrailingBackslash(const QString& path);
// A new file in the user's temporary folder: prefix, smallest free number, extension.
QString MakeTempFileName(const QString& prefix, const QString& extension);
struct SplitName {
  QString dir;   // up to and including the last "/"
  QString name;  // without extension
  QString ext;   // from the last dot on, dot included
};
SplitName SplitFileName(const QString& fullName);
// The file a save writes for the chosen or typed name: that very name when its extension is
// ext (without dot) in any spelling, else the name with "." + ext appended. So a save never
// writes a second file beside the one the user chose.
QString SaveAsFileName(const QString& chosen, const QString& ext);
bool IsValidFileName(const QString& name);
inline std::int32_t MaxInt2(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
