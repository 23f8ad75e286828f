#pragma once
// The base of both model windows and the factory through which the main window makes them.
// The main window drives a child only through the operations declared here.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QKeySequence>
#include <cstdint>
#include <functional>
#include <memory>

class MainInterface;
class QAction;
class QMenu;
class QStatusBar;
class RecentFileMenu;

// What the main window hands a new child right after creating it.
struct ChildInit {
  MainInterface* main = nullptr;
  QWidget* mainHandle = nullptr;
  QString defFile;  // logical windows: the target system's definition of a new model
  QStatusBar* statusBar = nullptr;
  QString fileName;  // the model file to open; empty for a new model
};

class TSubForm : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::int32_t kKonzept = 1;
  static constexpr std::int32_t kLogisch = 2;

  explicit TSubForm(QWidget* parent = nullptr);
  ~TSubForm() override;

  std::int32_t getKind() const { return Kind; }
  void setKind(std::int32_t kind) { Kind = kind; }

  // View option 1 to 5, name length 1 to 4.
  virtual void setShowEntityOption(int viewOption, int nameLength) = 0;
  // Zoom in percent, 10 to 200.
  virtual void setZoom(int percent) = 0;
  // The project's file name; empty for a project never saved.
  virtual QString getFileName() = 0;
  virtual void SaveProject() = 0;
  virtual void CheckDatabase() = 0;
  virtual void CreateDataBase() = 0;

  virtual void Init(const ChildInit& init) = 0;
  // Asks about unsaved changes: yes saves, no discards, cancel (or a failed save) refuses.
  // The project is left as it is; it ends when the window really closes.
  virtual bool MayClose() = 0;
  // Paints what is pending.
  virtual void MnNeuzeichnenClick() {}

  // A menu that merges into the main window's menu bar while this window is active: group 0
  // replaces the main window's File menu, group 1 stands before "&Fenster".
  QMenu* addMergedMenu(const QString& title, int group, const QString& objectName);
  struct MergedMenu {
    QMenu* menu;
    int group;
  };
  const QList<MergedMenu>& mergedMenus() const { return menus_; }

  // Joins the recent-file list and keeps the entries at the end of the File menu current;
  // a click on one asks the main window to open it (OpenFileRequested).
  void JoinRecentFiles(QMenu* fileMenu);
  // Leaves the recent-file list; destruction does it as well.
  void LeaveRecentFiles();

  // Set once the window has agreed to close, so closing asks no second time. A child's own
  // "Projekt schließen" sets it after MayClose agreed, then calls CloseActiveChild.
  void setCloseAgreed(bool agreed) { closeAgreed_ = agreed; }
  // Leaves the recent-file list and closes the window without asking; for a window that was
  // made only to be asked something (the conceptual check's logical window) or whose file could
  // not be read. The window that was active before it was made is active again.
  void Discard();
  bool closeAgreed() const { return closeAgreed_; }
  // Makes this the active model window, shown, and brings the program's window to the front, so
  // a question or dialog about its model shows which model it means.
  void BringToFront();
  // The window Discard hands the activation back to; set by the main window when it makes this one.
  void setActiveBefore(TSubForm* window) { activeBefore_ = window; }

  // False after Init when the file it was to open could not be read up to anything that can be
  // worked with; the main window closes such a window once the error has been shown.
  bool isUsable() const { return usable_; }

 signals:
  void OpenFileRequested(const QString& fileName);

 protected:
  void setUsable(bool usable) { usable_ = usable; }
  // A menu command named after its component, with its hint in the status bar; the work runs
  // guarded. Without work the item is disabled.
  QAction* Command(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                   const std::function<void()>& work, const QKeySequence& shortcut = {});
  // The close query: asks MayClose unless already agreed; on agreement the file name joins the
  // recent-file list and the window leaves it.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::int32_t Kind = 0;
  QList<MergedMenu> menus_;
  std::unique_ptr<RecentFileMenu> recent_;
  bool closeAgreed_ = false;
  bool usable_ = true;
  QPointer<TSubForm> activeBefore_;
};

// Makes the model windows. The model sides install theirs; a kind it cannot make leaves the
// commands that need it disabled.
class ChildWindowFactory {
 public:
  virtual ~ChildWindowFactory() = default;
  virtual bool CanCreate(std::int32_t kind) const = 0;
  // A new window of the kind (1 conceptual, 2 logical) with its creation handler run: kind
  // set, panel made, recent files joined. nullptr when the kind cannot be made.
  virtual TSubForm* Create(std::int32_t kind) = 0;
};

// Not owned; nullptr removes it.
void InstallChildWindowFactory(ChildWindowFactory* factory);
ChildWindowFactory* CurrentChildWindowFactory();
