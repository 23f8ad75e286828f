#pragma once
// Files of the definition folder are found without regard to case: "erm.def" is written and
// "ERM.def" loaded. Only names inside the folder are ever formed; a name never carries a path.
#include <QHash>
#include <QString>
#include <QStringList>

namespace catalog {

// The folder's files (not its sub-folders) by their upper-case names, read once.
class DefFolderIndex {
 public:
  explicit DefFolderIndex(const QString& folder);
  // The full path of the entry named like name in any case ("" when there is none); an entry of
  // exactly that name wins over one that differs in case.
  QString find(const QString& name) const;
  bool exists(const QString& name) const { return !find(name).isEmpty(); }
  // The path to write name to: the existing entry in any case, else folder + name.
  QString pathForWrite(const QString& name) const;
  // Removes the entry named like name, if any; the result is not examined.
  void remove(const QString& name);

 private:
  QString folder_;
  QHash<QString, QStringList> byUpper_;
};

// A full file name as given, or, when no file has exactly that name, the file of its folder
// whose name differs only in case; "" when there is neither.
QString ResolveFileNoCase(const QString& fullName);

// Writes lines as a definition file (CR LF, Windows-1252) in one safe step; IOError on failure.
void WriteDefFile(const QString& path, const QStringList& lines);

struct DefListEntry {
  QString fileName;  // as the folder holds it
  QString name;      // line 2
  QString remark;    // line 3
};
// The definition files of a folder for the target chooser: plain ".def" files in any case of the
// extension, without those whose names begin with "ERM", sorted by name without regard to
// case. Stops with IOError at a file that cannot be read; listed collects what came before.
void ListDefinitionFiles(const QString& folder, QList<DefListEntry>& listed);

}  // namespace catalog
