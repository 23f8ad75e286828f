/*
 * Keeps a File menu's recent-file entries in step with the list it observes. It joins the list in
 * the constructor, and each update deletes the entries it added, found by their tag, then appends
 * one entry per listed file. leave quits the list once, guarded by joined_, so the destructor does
 * nothing after an explicit leave.
 */
#include "frame/ui/RecentFileMenu.h"

#include <QMenu>

#include "frame/Messages.h"
#include "frame/OldFiles.h"
#include "platform/Guard.h"
#include "platform/NativeName.h"

TMyMenuItem::TMyMenuItem(const QString& fileName, QObject* owner) : QAction(owner), FileName(fileName) {}

RecentFileMenu::RecentFileMenu(QMenu* fileMenu, Opener open) : menu_(fileMenu), open_(std::move(open)) {
  OldFiles().addObserver(this);
  joined_ = true;
  update();
}

RecentFileMenu::~RecentFileMenu() { leave(); }

void RecentFileMenu::leave() {
  if (!joined_) return;
  OldFiles().removeObserver(this);
  joined_ = false;
}

void RecentFileMenu::update() {
  // The QPointer is null once the menu is destroyed, so a later update changes nothing.
  if (!menu_) return;
  const QList<QAction*> actions = menu_->actions();
  // Runs backwards over a copy of the action list; deleting an action also takes it out of the
  // menu.
  for (qsizetype i = actions.size() - 1; i >= 0; --i) {
    auto* item = qobject_cast<TMyMenuItem*>(actions.at(i));
    if (item && item->Tag == TMyMenuItem::kRecentTag) delete item;
  }
  const COldFiles& list = OldFiles();
  for (int i = 0; i < list.getCount(); ++i) {
    auto* item = new TMyMenuItem(list.getFile(i), menu_);
    item->setText(RecentFileCaption(i, item->FileName));
    const QString name = item->FileName;
    // Copies of the opener and the name are captured, not the item, because the next update
    // deletes the item.
    QObject::connect(item, &QAction::triggered, menu_, [open = open_, name] {
      Guarded([&] { OpenRecentFile(name, open); });
    });
    menu_->addAction(item);
  }
}

void OpenRecentFile(const QString& fileName, const RecentFileMenu::Opener& open) {
  // Whatever still exists goes to open, which refuses what is no regular file with the read error.
  if (nativename::Exists(fileName))
    open(fileName);
  else
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Die Datei ist nicht mehr vorhanden\r\n") + fileName);
}
