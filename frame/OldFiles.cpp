/*
 * Keeps the recent-file list in memory and saves it as a count entry plus entries numbered from 1
 * through the settings helpers. Changes reach observers through a single CObserver, and the
 * program shares one instance created on first use.
 */
#include "frame/OldFiles.h"

#include <QFileInfo>
#include <stdexcept>

#include "frame/Helpers.h"

namespace {
const QString kCountName = QStringLiteral("Anz_Old_Files");
QString EntryName(int number) { return QStringLiteral("Old_File_%1").arg(number); }
}  // namespace

bool COldFiles::addFile(const QString& fileName) {
  insertFile(fileName, true, true);
  return true;
}

bool COldFiles::insertFile(const QString& fileName, bool notify, bool atFront) {
  if (fileName.isEmpty()) return false;
  const qsizetype found = Files.indexOf(fileName);
  if (found >= 0) {
    // A name that is already listed is moved, but this is not reported as a change and no observer
    // hears of it.
    if (atFront) Files.move(found, 0);
    return false;
  }
  if (atFront)
    Files.prepend(fileName);
  else
    Files.append(fileName);
  if (notify) Observer.notify();
  return true;
}

void COldFiles::truncate(int n) {
  // A negative n keeps nothing.
  const qsizetype keep = qMax(0, n);
  while (Files.size() > keep) Files.removeLast();
  Observer.notify();
}

void COldFiles::clear() {
  Files.clear();
  Observer.notify();
}

void COldFiles::getFile(int index, QString& fileName) const { fileName = getFile(index); }

QString COldFiles::getFile(int index) const {
  if (index < 0 || index >= Files.size())
    throw std::out_of_range("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
  return Files.at(index);
}

void COldFiles::LoadFromRegistry() {
  // At most kMaxLoaded entries are read, and entries that are empty or no longer a file are
  // skipped. The rest are appended in stored order, and observers are notified once at the end
  // rather than once per file.
  const int n = qMin(ReadRegInteger(kRegKey, kCountName, 0), kMaxLoaded);
  for (int i = 1; i <= n; ++i) {
    const QString name = ReadRegString(kRegKey, EntryName(i), QString());
    if (!name.isEmpty() && QFileInfo(name).isFile()) insertFile(name, false, false);
  }
  Observer.notify();
}

void COldFiles::SaveToRegistry() const {
  // The saved count is the list size, so loading reads back exactly the entries written here.
  QList<QPair<QString, QString>> values{{kCountName, QString::number(getCount())}};
  for (int i = 0; i < Files.size(); ++i) values.append({EntryName(i + 1), Files.at(i)});
  WriteRegStrings(kRegKey, values);
}

COldFiles& OldFiles() {
  static COldFiles list;
  return list;
}

QString RecentFileCaption(int index, const QString& fileName) {
  const int number = index + 1;
  QString shown = fileName;
  // The "&" is doubled so the menu does not take it as an accelerator; with index 0, "a&b" becomes
  // "&1. a&&b".
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return (number < 10 ? QStringLiteral("&") : QString()) + QString::number(number) + QStringLiteral(". ") + shown;
}
