#pragma once
// The main window: an MDI frame for the model windows. It settles the folders at start, opens
// model files and makes new projects through the child-window factory, passes its toolbar lists
// to every child, merges the active child's menus into its own and offers the children their
// services (MainInterface).
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "frame/Records.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QTimer;
class QToolButton;
class RecentFileMenu;
class TSubForm;
struct ChildInit;

// What an open command puts into the open dialog.
struct OpenDialogSetup {
  QString title;
  QString fileName;    // the name pattern offered first
  QString defaultExt;  // with its dot
  QString filter;      // "Text|pattern|Text|pattern|"
  QString initialDir;
};

// Panel 0 to 5 of the main window's status bar; panel 5 shows the hints.
QLabel* StatusBarPanel(QStatusBar* bar, int index);

class TFMain : public QMainWindow, public MainInterface {
  Q_OBJECT
 public:
  // The dialogs the main window opens; tests put their own in place.
  struct Dialogs {
    std::function<QStringList(QWidget*, const OpenDialogSetup&)> openFiles;
    std::function<QString(QWidget*)> chooseTarget;
    std::function<void(QWidget*, bool withNote)> options;
    std::function<void(QWidget*)> productInfo;
    std::function<void(QWidget*)> createDataTypes;  // the definition editor
  };
  static Dialogs DefaultDialogs();

  // parameters: the command line without the program name (see ModelFileParameters).
  explicit TFMain(const QStringList& parameters = {}, QWidget* parent = nullptr);
  ~TFMain() override;

  Dialogs dialogs;

  // Opens a model file in a new child window, chosen by its extension (.DBL, .DBK).
  void OpenModelFile(const QString& fileName);
  // A new, empty logical window for a target system; without a definition file the target
  // chooser asks for one. nullptr when none was chosen, no logical window can be made or the
  // definition could not be read (its error shown, the window closed).
  TSubForm* getNeuLogischesModell(bool haveDefFile, const QString& defFile);

  void NewKonzeptModell() override;
  void NewLogischesModell() override;
  void OpenLogischesModell() override;
  void OpenKonzeptModell() override;
  void CloseActiveChild() override;
  void ExitProgram() override;
  void LimitZoomTo100() override;

  // The child windows, the active (topmost) one first.
  QList<TSubForm*> childForms() const;
  TSubForm* activeChild() const;
  QStatusBar* statusBar1() const { return statusBar_; }

  // The values of the toolbar lists: zoom in percent (100 with none chosen), view option 1 to 5
  // (0 with none chosen), name length 1 to 4 (3 with none chosen).
  int zoom() const;
  int viewOption() const;
  int nameLength() const;
  // Gives a new window the view option and name length of the lists (none with no option chosen).
  void ShowViewOptionIn(TSubForm* child);

  // Handlers, named after their components.
  void TimerParameterTimer();
  void Timer1Timer();
  void BnOpenClick();
  void BnOpenLogischesModellClick();
  void MnOeffnenClick();
  void MnLoadKonzeptModellClick();
  void BnSaveProjectClick();
  void BnCheckDatabaseClick();
  void BnCreateDataBaseClick();
  void MnNeueQuandrelInstanzClick();
  void MnAlleSymboleanordnen1Click();
  void MnTaschenrechnerClick();
  void MnEinstellungenClick();
  void MnProduktInfoClick();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolbar();
  void BuildMenus();
  void BuildStatusBar();
  void SettleFolders();
  void UpdateCommandAvailability();
  void SetViewControlsEnabled(bool enabled);
  void UpdateNameLengthEnabled();
  void ZoomChange();
  void ShowEntityOptionChange();
  void RunOpenDialog(const OpenDialogSetup& setup);
  TSubForm* CreateChild(std::int32_t kind);
  // Init with a model file; false when the window could not keep anything and was closed.
  bool InitWithFile(TSubForm* child, const ChildInit& init);
  bool CloseChild(TSubForm* child);
  bool AskChildren(const QList<TSubForm*>& children);
  void RebuildMenuBar();
  QAction* Command(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                   void (TFMain::*handler)(), const QKeySequence& shortcut = {});
  QToolButton* ToolButton(const QString& name, const QString& caption, const QString& hint, int standardIcon,
                          void (TFMain::*handler)());
  void Run(void (TFMain::*handler)());

  QStringList parameters_;
  bool creating_ = false;
  bool viewControlsEnabled_ = false;
  QMdiArea* mdi_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QComboBox* cbZoom = nullptr;
  QComboBox* cShowEntityOption = nullptr;
  QComboBox* cShowEntityOption2 = nullptr;
  QTimer* TimerParameter = nullptr;
  QTimer* Timer1 = nullptr;
  QMenu* fileMenu_ = nullptr;
  struct MenuSlot {
    QMenu* menu;
    int group;
  };
  QList<MenuSlot> mainMenus_;
  std::unique_ptr<RecentFileMenu> recent_;
};
