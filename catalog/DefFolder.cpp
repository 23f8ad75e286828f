/*
 * Finds files of the definition folder without regard to case by filing each file name under its
 * code-page upper-case form, writes definition files in one step, and lists the definitions for
 * the chooser. DefFolderIndex reads the folder once when it is built, and find, pathForWrite and
 * remove all go through that map. remove keeps the map in step with the disk, but files created
 * later stay unseen until a new index is built. ResolveFileNoCase and ListDefinitionFiles each
 * read the folder again.
 */
#include "catalog/DefFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "catalog/DefText.h"
#include "frame/Helpers.h"
#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/TextRules.h"

namespace catalog {

namespace {

// Folding by the code page puts "erm.def" and "ERM.DEF" under one key.
QString FoldKey(const QString& name) { return codec::AnsiUpperCase(name); }

// Folders are left out: a folder named like a definition is no definition, and writing the
// file in its place must fail rather than count as done.
QStringList EntryNames(const QString& folder) {
  // Hidden and system files are included, so a case variant among them is still found and written
  // over rather than joined by a second file.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

DefFolderIndex::DefFolderIndex(const QString& folder) : folder_(AddTrailingBackslash(folder)) {
  // Several names can share one key, such as "erm.def" and "ERM.def" under "ERM.DEF"; the list
  // keeps them in name order.
  for (const QString& n : EntryNames(folder_)) byUpper_[FoldKey(n)].append(n);
}

QString DefFolderIndex::find(const QString& name) const {
  const auto it = byUpper_.constFind(FoldKey(name));
  if (it == byUpper_.constEnd() || it->isEmpty()) return QString();
  // Without an exact match, the first case variant in name order is taken.
  return folder_ + (it->contains(name) ? name : it->first());
}

QString DefFolderIndex::pathForWrite(const QString& name) const {
  const QString found = find(name);
  return found.isEmpty() ? folder_ + name : found;
}

void DefFolderIndex::remove(const QString& name) {
  const QString key = FoldKey(name);
  auto it = byUpper_.find(key);
  if (it == byUpper_.end()) return;
  // Every case variant is deleted, not only the exact name, and the key is dropped so that later
  // look-ups find none.
  for (const QString& n : *it) QFile::remove(folder_ + n);
  byUpper_.erase(it);
}

QString ResolveFileNoCase(const QString& fullName) {
  if (fullName.isEmpty()) return QString();
  const QFileInfo info(fullName);
  // A file of exactly this name is returned without reading the folder; a folder of that name
  // falls through to the case-free search.
  if (info.exists() && !info.isDir()) return fullName;
  const QString name = info.fileName();
  if (name.isEmpty()) return QString();
  const QString found = DefFolderIndex(info.path()).find(name);
  return !found.isEmpty() && !QFileInfo(found).isDir() ? found : QString();
}

void WriteDefFile(const QString& path, const QStringList& lines) { SaveFileAtomically(path, JoinDefLines(lines)); }

void ListDefinitionFiles(const QString& folder, QList<DefListEntry>& listed) {
  const QString dir = AddTrailingBackslash(folder);
  QStringList names;
  for (const QString& n : QDir(dir).entryList(QDir::Files, QDir::NoSort)) {
    // "x.DEF" passes the test; a name of three characters or fewer is dropped before right(4) is
    // compared.
    if (n.size() < 4 || n.right(4).compare(QLatin1String(".def"), Qt::CaseInsensitive) != 0) continue;
    // Drops "erm.def" and any other name starting with "erm" in any case, such as "Ermtest.def".
    if (codec::AnsiUpperCase(n.left(3)) == QLatin1String("ERM")) continue;
    names.append(n);
  }
  // The folder lists in no fixed order: names equal but for the case of ASCII letters go by their own codes.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const QByteArray ka = FoldedSortKey(a), kb = FoldedSortKey(b);
    // Equal keys fall back to comparing the UTF-16 codes, so "AB.def" sorts before "ab.def".
    return ka != kb ? ka < kb : a < b;
  });
  for (const QString& n : names) {
    auto reader = DefTextReader::OfFile(dir + n);
    DefListEntry e;
    e.fileName = n;
    reader.readLine();
    e.name = reader.readLine();
    e.remark = reader.readLine();
    listed.append(e);
  }
}

}  // namespace catalog
