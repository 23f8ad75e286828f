#pragma once
// The one list of recently used model files that every window shows at the end of its File
// menu. It lives in the settings between runs and tells its observers about every change.
#include <QString>
#include <QStringList>

#include "frame/mvc.h"

class COldFiles {
 public:
  // At most this many names are read back from the settings.
  static constexpr int kMaxLoaded = 20;

  COldFiles() : Observer(QStringLiteral("OldFiles")) {}

  void addObserver(IObserver* observer) { Observer.addMember(observer); }
  void removeObserver(IObserver* observer) { Observer.removeMember(observer); }
  int observerCount() const { return Observer.getCount(); }

  // insertFile(fileName, true, true); always true.
  bool addFile(const QString& fileName);
  // True when a new entry was made. A name already listed (exact comparison) moves to the front
  // when atFront and tells no one. An empty name is never stored.
  bool insertFile(const QString& fileName, bool notify, bool atFront);
  // Keeps the first n entries and tells the observers, also when nothing was removed.
  void truncate(int n);
  void clear();

  int getCount() const { return static_cast<int>(Files.size()); }
  // Raises std::out_of_range for an index outside the list.
  void getFile(int index, QString& fileName) const;
  QString getFile(int index) const;

  // Adds the stored names that still name a file, without clearing the list first.
  void LoadFromRegistry();
  void SaveToRegistry() const;

 private:
  QStringList Files;
  CObserver Observer;
};

// The program's single list.
COldFiles& OldFiles();

// The caption of the recent-file entry at index (from 0): "&1. name" to "&9. name", then
// "10. name" without an accelerator. An "&" inside the name is shown as itself.
QString RecentFileCaption(int index, const QString& fileName);
