#include "app/FolderLookup.h"

#include "frame/Helpers.h"

int PosNthBackslash(const QString& path, int n) {
  int seen = 0;
  for (qsizetype i = 0; i < path.size(); ++i)
    if (path.at(i) == u'/' && ++seen == n) return static_cast<int>(i + 1);
  return 0;
}

QString BestimmePfad(const QString& path) {
  const QString full = AddTrailingBackslash(path);
  // Only the root can stand where a drive stood; a relative name would be looked up in the
  // process's current folder.
  if (!full.startsWith(u'/')) return QString();
  const QString root = full.left(1);
  if (!DirectoryExistsByChDir(root)) return QString();
  QString result = root;
  if (DirectoryExistsByChDir(full)) return full;
  for (int n = 2;; ++n) {
    const int pos = PosNthBackslash(full, n);
    if (pos == 0) break;
    const QString head = full.left(pos - 1);
    if (!DirectoryExistsByChDir(head)) break;
    result = head;
  }
  return result;
}
