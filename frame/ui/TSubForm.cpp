/*
 * Holds the process-wide child window factory and gives every model window its shared behaviour:
 * merged menus, the recent-file list, closing and activation. closeEvent calls MayClose only while
 * closeAgreed_ is false. Once the close is agreed, it records the file name in the old-files list
 * and leaves the recent-file list. Discard sets the flag before it closes, so its close asks
 * nothing. Command builds menu actions whose work runs inside Guarded.
 */
#include "frame/ui/TSubForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "frame/OldFiles.h"
#include "frame/ui/RecentFileMenu.h"
#include "platform/Guard.h"

namespace {
// Not owned; InstallChildWindowFactory overwrites it and nullptr clears it.
ChildWindowFactory* g_factory = nullptr;
}

void InstallChildWindowFactory(ChildWindowFactory* factory) { g_factory = factory; }
ChildWindowFactory* CurrentChildWindowFactory() { return g_factory; }

TSubForm::TSubForm(QWidget* parent) : QWidget(parent) {}

TSubForm::~TSubForm() = default;

QMenu* TSubForm::addMergedMenu(const QString& title, int group, const QString& objectName) {
  // Parented to this window, so the menu goes with it; menus_ only lists it with its group.
  auto* menu = new QMenu(title, this);
  menu->setObjectName(objectName);
  menus_.append({menu, group});
  return menu;
}

void TSubForm::JoinRecentFiles(QMenu* fileMenu) {
  // The lambda captures this, and recent_ is owned by this window, so the callback cannot outlive
  // the window.
  recent_ = std::make_unique<RecentFileMenu>(fileMenu, [this](const QString& name) { emit OpenFileRequested(name); });
}

void TSubForm::LeaveRecentFiles() {
  if (recent_) recent_->leave();
}

void TSubForm::Discard() {
  LeaveRecentFiles();
  // Set first, so the closeEvent that follows skips MayClose.
  closeAgreed_ = true;
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // A window outside an MDI area closes itself directly.
  if (!sub) {
    close();
    return;
  }
  // The area is read before the sub-window closes. activeBefore_ is a QPointer, so a window
  // destroyed meanwhile reads as null and nothing is activated.
  QMdiArea* area = sub->mdiArea();
  sub->close();
  // The area passes the activation on by its own order, which need not be the window the user
  // worked in; a later Ctrl+S or F9 would reach another model.
  if (area && activeBefore_)
    if (auto* before = qobject_cast<QMdiSubWindow*>(activeBefore_->parentWidget())) area->setActiveSubWindow(before);
}

void TSubForm::BringToFront() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
  QWidget* top = window();
  if (top->isMinimized()) top->showNormal();
  top->raise();
  top->activateWindow();
}

void TSubForm::closeEvent(QCloseEvent* event) {
  bool agreed = closeAgreed_;
  // agreed changes only when MayClose returns, so it stays false otherwise and the close is
  // refused.
  if (!agreed) Guarded([&] { agreed = MayClose(); });
  if (!agreed) {
    event->ignore();
    return;
  }
  // Any later close event on this window goes through without asking again.
  closeAgreed_ = true;
  Guarded([this] { OldFiles().addFile(getFileName()); });
  LeaveRecentFiles();
  event->accept();
}

QAction* TSubForm::Command(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                           const std::function<void()>& work, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  if (!hint.isEmpty()) action->setStatusTip(hint);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The lambda holds its own copy of work, so the caller's function object need not live on.
  if (work) {
    connect(action, &QAction::triggered, this, [work] { Guarded(work); });
  } else {
    action->setEnabled(false);
  }
  menu->addAction(action);
  return action;
}
