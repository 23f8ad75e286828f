#pragma once
// The recent-file entries at the end of a window's File menu, rebuilt on every change of the list.
#include <QAction>
#include <QPointer>
#include <functional>

#include "frame/mvc.h"

class QMenu;

// A recent-file entry: a menu item that keeps the full name of its file.
class TMyMenuItem : public QAction {
  Q_OBJECT
 public:
  static constexpr int kRecentTag = -99;
  TMyMenuItem(const QString& fileName, QObject* owner);
  QString FileName;
  int Tag = kRecentTag;
};

// Joins the recent-file list on creation and leaves it on destruction, so no list keeps a
// window that is gone.
class RecentFileMenu final : public IObserver {
 public:
  using Opener = std::function<void(const QString& fileName)>;
  // Builds the entries at once; a click opens an existing file with open.
  RecentFileMenu(QMenu* fileMenu, Opener open);
  ~RecentFileMenu() override;
  RecentFileMenu(const RecentFileMenu&) = delete;
  RecentFileMenu& operator=(const RecentFileMenu&) = delete;

  void update() override;
  void leave();

 private:
  QPointer<QMenu> menu_;
  Opener open_;
  bool joined_ = false;
};

// A click on an entry: an existing file is opened, a missing one reported; the entry stays.
void OpenRecentFile(const QString& fileName, const RecentFileMenu::Opener& open);
