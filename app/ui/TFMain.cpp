/*
 * Runs the MDI main window: toolbar and menu commands go through Run and Guarded, child model
 * windows come from the installed ChildWindowFactory, and the zoom, entity-option and name-length
 * lists are pushed to every child. Files come from the open dialog, the recent-file menu, a
 * child's OpenFileRequested signal or the start parameters, and all of them pass through
 * OpenModelFile. That function refuses a file that is already open and picks the window kind from
 * the extension. Closing first asks every child through MayClose, and only then closes the
 * children and saves the recent-file list.
 */
#include "app/ui/TFMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "catalog/DefinitionSetup.h"
#include "catalog/ui/TFL_CreateDatatypes.h"
#include "catalog/ui/TFSelectDataBaseTarget.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/OldFiles.h"
#include "app/ui/TFOptionen.h"
#include "frame/ui/RecentFileMenu.h"
#include "app/ui/TFStart.h"
#include "frame/ui/TSubForm.h"
#include "platform/Codec.h"
#include "platform/FileFilter.h"
#include "platform/Guard.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"

namespace {

// Colors in the TColor form that SetFormColor and ToQColor take; the form color also paints the
// MDI background.
constexpr TColor kFormColor = 0x00E4FCFB;
constexpr TColor kToolbarColor = 0x00C9FAF8;
// Index of the "100 %" entry: the zoom list holds 10 % to 200 % in steps of 10, so index i means
// (i+1)*10, and index 9 gives 100.
constexpr int kZoomIndex100 = 9;

// Filters as "caption|pattern|" pairs, turned into Qt filters by QtFileFilter in RunFileDialog;
// the two lists differ only in which model kind comes first.
const QString kLogicalFilter = QStringLiteral("Logische Modelle *.DBL|*.DBL|Konzeptionelle Modelle *.DBK|*.DBK|Alle Dateien *.*|*.*|");
const QString kConceptualFilter = QStringLiteral("Konzeptionelle Modelle *.DBK|*.DBK|Logische Modelle *.DBL|*.DBL|Alle Dateien *.*|*.*|");

// Two names stand for the same open file when they are equal once made absolute.
QString AbsoluteName(const QString& name) {
  // A name that is empty, as it is for a child without a file, is returned as it is and never goes
  // through QFileInfo.
  if (name.isEmpty()) return name;
  // cleanPath drops "." and ".." parts and doubled slashes, so "/a/./b.DBL" and "/a/x/../b.DBL"
  // both become "/a/b.DBL".
  return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

QFrame* Separator(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFixedWidth(2);
  f->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  return f;
}

// Lets the user pick one or more existing files; cancelling gives an empty list, and RunOpenDialog
// then opens nothing.
QStringList RunFileDialog(QWidget* parent, const OpenDialogSetup& setup) {
  QFileDialog dialog(parent, setup.title, setup.initialDir, QtFileFilter(setup.filter));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // defaultExt comes with its dot (".DBL"), and QFileDialog takes the suffix without one, so
  // mid(1) removes it.
  dialog.setDefaultSuffix(setup.defaultExt.mid(1));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

// Finds a panel that BuildStatusBar made, by its object name. Gives nullptr when there is no bar
// or no panel with that index; only 0 to 5 exist.
QLabel* StatusBarPanel(QStatusBar* bar, int index) {
  return bar ? bar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(index)) : nullptr;
}

// Binds each dialog slot to the program's real dialog; every other method of this class reaches
// these dialogs only through the dialogs member.
TFMain::Dialogs TFMain::DefaultDialogs() {
  Dialogs d;
  d.openFiles = RunFileDialog;
  d.chooseTarget = ChooseDataBaseTarget;
  d.options = [](QWidget* parent, bool withNote) {
    TFOptionen dialog(parent);
    dialog.Execute(withNote);
  };
  d.createDataTypes = [](QWidget* parent) {
    TFL_CreateDatatypes editor(parent);
    editor.Execute();
  };
  d.productInfo = [](QWidget* parent) {
    TFStart start(parent);
    ShowFormModal(start);
  };
  return d;
}

TFMain::TFMain(const QStringList& parameters, QWidget* parent)
    : QMainWindow(parent), dialogs(DefaultDialogs()), parameters_(parameters) {
  setObjectName(QStringLiteral("FMain"));
  setWindowTitle(QStringLiteral("Entwicklung einer Datenbank"));
  resize(1024, 480);
  // Centers the window on its screen's available area; the step is skipped when there is no
  // screen.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  SetFormColor(this, kFormColor);

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setBackground(QBrush(ToQColor(kFormColor)));
  setCentralWidget(mdi_);
  // Each activation rebuilds the menu bar from the new active child's menus and works out again
  // whether the name-length list is enabled.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
    Guarded([this] {
      RebuildMenuBar();
      UpdateNameLengthEnabled();
    });
  });

  // The start parameters are handled from this 100 ms single shot, which can only fire once
  // app.exec() runs, so after main has shown the window.
  TimerParameter = new QTimer(this);
  TimerParameter->setObjectName(QStringLiteral("TimerParameter"));
  TimerParameter->setSingleShot(true);
  TimerParameter->setInterval(100);
  connect(TimerParameter, &QTimer::timeout, this, [this] { Run(&TFMain::TimerParameterTimer); });
  // Timer1 opens the options dialog with its note (Timer1Timer). It is started when no data folder
  // could be made and after a start with "=open".
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, [this] { Run(&TFMain::Timer1Timer); });

  // Comes first because the toolbar hints reach the bar through event(), and every ChildInit is
  // handed statusBar_.
  BuildStatusBar();  // the hints go to its panel 5
  // While creating_ is set, ZoomChange and ShowEntityOptionChange return at once, so building the
  // lists reaches no child.
  creating_ = true;
  BuildToolbar();
  BuildMenus();
  // SettleFolders may start Timer1, which must already exist; Guarded keeps a failure there from
  // ending construction.
  Guarded([this] { SettleFolders(); });
  // No child is open yet, so the view lists start out disabled.
  SetViewControlsEnabled(false);
  Guarded(EnsureBuiltInDefinitionFiles);
  // The list is loaded from the registry before the recent-file menu is built on fileMenu_, so
  // BuildMenus must already have run; picking an entry opens it through OpenModelFile.
  Guarded([this] {
    OldFiles().LoadFromRegistry();
    recent_ = std::make_unique<RecentFileMenu>(fileMenu_, [this](const QString& name) { OpenModelFile(name); });
  });
  // findChild finds the actions and buttons by object name, so this step needs BuildToolbar and
  // BuildMenus to have run.
  UpdateCommandAvailability();
  RebuildMenuBar();
  creating_ = false;
  // With no parameters the timer never starts; otherwise TimerParameterTimer handles them once the
  // event loop runs.
  if (!parameters_.isEmpty()) TimerParameter->start();
}

TFMain::~TFMain() {
  // The MDI area reports activations while the children go; this window is no longer there to hear them.
  disconnect(mdi_, nullptr, this, nullptr);
}

// ---- building

void TFMain::Run(void (TFMain::*handler)()) {
  // Wraps a member handler in Guarded, so each command gets the same guard whether it comes from a
  // menu or a button.
  Guarded([this, handler] { (this->*handler)(); });
}

// Adds a named action to the menu. A null handler leaves the action unconnected: the caller then
// connects it itself, as for Beenden and the window commands, or leaves it with no handler at all,
// as for "Projekt schließen".
QAction* TFMain::Command(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                         void (TFMain::*handler)(), const QKeySequence& shortcut) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  if (!hint.isEmpty()) action->setStatusTip(hint);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (handler) connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
  menu->addAction(action);
  return action;
}

// standardIcon is a QStyle::StandardPixmap passed as an int. A non-empty caption shows text beside
// the icon; otherwise the button shows the icon alone. The hint serves as both tool tip and status
// tip, and the status tip reaches panel 5 through event().
QToolButton* TFMain::ToolButton(const QString& name, const QString& caption, const QString& hint, int standardIcon,
                                void (TFMain::*handler)()) {
  auto* b = new QToolButton(this);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
  if (!caption.isEmpty()) {
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  b->setToolTip(hint);
  b->setStatusTip(hint);
  connect(b, &QToolButton::clicked, this, [this, handler] { Run(handler); });
  return b;
}

// Builds the fixed toolbar: new and open buttons for both model kinds, save, the three view lists,
// check, and create. The lists' signals go to ZoomChange and ShowEntityOptionChange.
void TFMain::BuildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("Panel1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(35);
  SetFormColor(bar, kToolbarColor);
  addToolBar(Qt::TopToolBarArea, bar);

  bar->addWidget(ToolButton(QStringLiteral("BnNewProjektLogischesModell"), QString(),
                            QStringLiteral("Neues Projekt (Konzeptionelles Modell)  (^M)"), QStyle::SP_FileDialogNewFolder,
                            &TFMain::NewKonzeptModell));
  bar->addWidget(ToolButton(QStringLiteral("BnOpen"), QStringLiteral("Konzept. M."),
                            QStringLiteral("Projekt Öffnen (Konzeptionelles Modell)"), QStyle::SP_DialogOpenButton,
                            &TFMain::BnOpenClick));
  bar->addWidget(Separator(bar));
  bar->addWidget(ToolButton(QStringLiteral("BnNewProjekt"), QString(), QStringLiteral("Neues Projekt (Logisches Modell)  (^N)"),
                            QStyle::SP_FileIcon, &TFMain::NewLogischesModell));
  bar->addWidget(ToolButton(QStringLiteral("BnOpenLogischesModell"), QStringLiteral("Logisches M."),
                            QStringLiteral("Projekt Öffnen (^O) (Logisches Modell)"), QStyle::SP_DialogOpenButton,
                            &TFMain::BnOpenLogischesModellClick));
  bar->addWidget(Separator(bar));
  bar->addWidget(ToolButton(QStringLiteral("BnSaveProject"), QString(), QStringLiteral("Projekt speichern (^S)"),
                            QStyle::SP_DialogSaveButton, &TFMain::BnSaveProjectClick));
  bar->addWidget(Separator(bar));

  cbZoom = new QComboBox(bar);
  cbZoom->setObjectName(QStringLiteral("cbZoom"));
  cbZoom->setToolTip(QStringLiteral("Zoomfaktor"));
  cbZoom->setStatusTip(QStringLiteral("Zoomfaktor"));
  // Twenty entries, "10 %" at index 0 to "200 %" at index 19, matching the arithmetic in zoom().
  for (int z = 10; z <= 200; z += 10) cbZoom->addItem(QStringLiteral("%1 %").arg(z));
  SetDropDownCount(cbZoom, 12);
  // Set before the connect below, so this starting index sends no signal to ZoomChange.
  cbZoom->setCurrentIndex(kZoomIndex100);
  connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ZoomChange(); }); });
  bar->addWidget(cbZoom);
  bar->addWidget(Separator(bar));

  cShowEntityOption = new QComboBox(bar);
  cShowEntityOption->setObjectName(QStringLiteral("cShowEntityOption"));
  cShowEntityOption->setToolTip(QStringLiteral("Anzeigeoption der Entities"));
  cShowEntityOption->setStatusTip(QStringLiteral("Anzeigeoption der Entities"));
  // viewOption() returns index+1, so "Alles" is 1 and "Entity mit Datentypen" is 5; index 4 is the
  // one that enables the name-length list.
  cShowEntityOption->addItems({QStringLiteral("Alles"), QStringLiteral("PK + FK"), QStringLiteral("PK"),
                               QStringLiteral("Entity"), QStringLiteral("Entity mit Datentypen")});
  cShowEntityOption->setCurrentIndex(0);
  connect(cShowEntityOption, &QComboBox::currentIndexChanged, this,
          [this] { Guarded([this] { ShowEntityOptionChange(); }); });
  bar->addWidget(cShowEntityOption);
  bar->addWidget(Separator(bar));

  cShowEntityOption2 = new QComboBox(bar);
  cShowEntityOption2->setObjectName(QStringLiteral("cShowEntityOption2"));
  // nameLength() returns index+1: "max 5 Stellen" at index 2 gives 3, and "Gesamte Länge" gives 4.
  cShowEntityOption2->addItems({QStringLiteral("max 3 Stellen"), QStringLiteral("max 4 Stellen"),
                                QStringLiteral("max 5 Stellen"), QStringLiteral("Gesamte Länge")});
  cShowEntityOption2->setCurrentIndex(2);
  // Starts disabled; UpdateNameLengthEnabled turns it on only while the view controls are enabled
  // and the entity option is at index 4.
  cShowEntityOption2->setEnabled(false);
  connect(cShowEntityOption2, &QComboBox::currentIndexChanged, this,
          [this] { Guarded([this] { ShowEntityOptionChange(); }); });
  bar->addWidget(cShowEntityOption2);
  bar->addWidget(Separator(bar));

  bar->addWidget(ToolButton(QStringLiteral("BnCheckDatabase"), QString(), QStringLiteral("Datenbank prüfen"),
                            QStyle::SP_DialogApplyButton, &TFMain::BnCheckDatabaseClick));
  bar->addWidget(ToolButton(QStringLiteral("BnCreateDataBase"), QString(),
                            QStringLiteral("Erzeugen logisches Modell / Generieren der Datenbank (F9)"),
                            QStyle::SP_MediaPlay, &TFMain::BnCreateDataBaseClick));
}

// Builds the four main menus and records them in mainMenus_ with their merge groups. Nothing is
// added to menuBar() here; RebuildMenuBar does that.
void TFMain::BuildMenus() {
  fileMenu_ = new QMenu(QStringLiteral("&Datei"), this);
  fileMenu_->setObjectName(QStringLiteral("MnDatei"));
  QMenu* f = fileMenu_;
  Command(f, QStringLiteral("MnNeuesProjekterzeugenKonzeptionellesModell1"),
          QStringLiteral("Neues Projekt erzeugen (Konzeptionelles Modell)"), QString(), &TFMain::NewKonzeptModell,
          QKeySequence(Qt::CTRL | Qt::Key_M));
  Command(f, QStringLiteral("MnNeuLogischesModell"), QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"), &TFMain::NewLogischesModell,
          QKeySequence(Qt::CTRL | Qt::Key_N));
  Command(f, QStringLiteral("MnOeffnen"), QStringLiteral("Öffnen logisches Modell..."), QStringLiteral("Alte Projekte öffnen"),
          &TFMain::MnOeffnenClick, QKeySequence(Qt::CTRL | Qt::Key_O));
  Command(f, QStringLiteral("MnLoadKonzeptModell"), QStringLiteral("Öffnen konzeptionelles Modell..."), QString(),
          &TFMain::MnLoadKonzeptModellClick, QKeySequence(Qt::CTRL | Qt::Key_K));
  f->addSeparator();
  // The main window has nothing to close itself; the children's item of this name does the work.
  Command(f, QStringLiteral("MnCloseProject"), QStringLiteral("Projekt schließen"),
          QStringLiteral("Aktuelle Projekt schließen"), nullptr);
  Command(f, QStringLiteral("MnNeueQuandrelInstanz"), QStringLiteral("Zusätzliche Instanz des Quandrels..."),
          QStringLiteral("Das Programm wird neu gestartet, um ein Projekt zu laden"), &TFMain::MnNeueQuandrelInstanzClick);
  f->addSeparator();
  QAction* exit = Command(f, QStringLiteral("MnExit"), QStringLiteral("&Beenden"), QStringLiteral("Programm beenden"), nullptr);
  // Beenden closes the main window, so closeEvent asks the children; ExitProgram is not involved.
  connect(exit, &QAction::triggered, this, &QWidget::close);
  f->addSeparator();

  auto* w = new QMenu(QStringLiteral("&Fenster"), this);
  w->setObjectName(QStringLiteral("MnFenster"));
  w->menuAction()->setStatusTip(QStringLiteral("Menü für die Fensterfunktionen"));
  // Window navigation and arranging go straight to QMdiArea slots, without Guarded.
  connect(Command(w, QStringLiteral("MnVorherigesFenster1"), QStringLiteral("&Vorheriges Fenster"),
                  QStringLiteral("Schaltet zum vorherigen Fenster um"), nullptr),
          &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);
  connect(Command(w, QStringLiteral("MnNaechstesFenster1"), QStringLiteral("&Nächstes  Fenster"),
                  QStringLiteral("Schaltet zum nächsten Fenster um"), nullptr),
          &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
  w->addSeparator();
  Command(w, QStringLiteral("MnAlleSymboleanordnen1"), QStringLiteral("Alle &Symbole anordnen"),
          QStringLiteral("Alle Fenster, die zum Symbol verkleinert wurden, werden geordnet"),
          &TFMain::MnAlleSymboleanordnen1Click);
  connect(Command(w, QStringLiteral("MnFensterKaskade1"), QStringLiteral("Fenster-&Kaskade"),
                  QStringLiteral("Die Fenster werden übereinander dargestellt"), nullptr),
          &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
  connect(Command(w, QStringLiteral("MnFensterTeilen1"), QStringLiteral("Fenster-&Teilen"),
                  QStringLiteral("Die Fenster werden nebeneinander dargestellt"), nullptr),
          &QAction::triggered, mdi_, &QMdiArea::tileSubWindows);

  auto* o = new QMenu(QStringLiteral("&Optionen"), this);
  o->setObjectName(QStringLiteral("MnOptionen"));
  connect(Command(o, QStringLiteral("MnCreateDataTypesModell"), QStringLiteral("Erzeugen eines Datenbank-Modells"),
                  QString(), nullptr),
          &QAction::triggered, this, [this] { Guarded([this] { dialogs.createDataTypes(this); }); });
  o->addSeparator();
  Command(o, QStringLiteral("MnTaschenrechner"), QStringLiteral("&Taschenrechner..."),
          QStringLiteral("Ruft den Windows-Taschenrechner auf"), &TFMain::MnTaschenrechnerClick);
  o->addSeparator();
  // These three items shorten or empty the shared recent-file list from OldFiles().
  connect(Command(o, QStringLiteral("MnDateilisteloeschen5"), QStringLiteral("&Dateiliste kürzen 5"), QString(), nullptr),
          &QAction::triggered, this, [] { Guarded([] { OldFiles().truncate(5); }); });
  connect(Command(o, QStringLiteral("MnDateilisteloeschen10"), QStringLiteral("&Dateiliste kürzen 10"), QString(), nullptr),
          &QAction::triggered, this, [] { Guarded([] { OldFiles().truncate(10); }); });
  connect(Command(o, QStringLiteral("MnDateilisteloeschen"), QStringLiteral("&Dateiliste komplett löschen"),
                  QStringLiteral("Löschen der Dateiliste im Menü Datei"), nullptr),
          &QAction::triggered, this, [] { Guarded([] { OldFiles().clear(); }); });
  o->addSeparator();
  Command(o, QStringLiteral("MnEinstellungen"), QStringLiteral("&Einstellungen..."),
          QStringLiteral("Dialogfenster für die verschiedenen Einstellungen"), &TFMain::MnEinstellungenClick);

  auto* h = new QMenu(QStringLiteral("&Hilfe"), this);
  h->setObjectName(QStringLiteral("MnHilfe"));
  Command(h, QStringLiteral("MnProduktInfo"), QStringLiteral("Produkt &Info..."), QString(), &TFMain::MnProduktInfoClick);

  // Merge groups: Datei 0, Fenster 8, Optionen and Hilfe both 9. A child menu in group 9 therefore
  // replaces both Optionen and Hilfe.
  mainMenus_ = {{fileMenu_, 0}, {w, 8}, {o, 9}, {h, 9}};
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
}

// Six sunken panels: 0 to 4 fixed at 50 pixels, and panel 5 stretched over the rest, where status
// tips are shown.
void TFMain::BuildStatusBar() {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel(statusBar_);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 5) {
      panel->setFixedWidth(50);
      statusBar_->addWidget(panel);
    } else {
      panel->setMinimumWidth(50);
      statusBar_->addWidget(panel, 1);
    }
  }
  setStatusBar(statusBar_);
}

// Data and definition folders from the settings, created when missing, with the program folder
// as the last resort.
void TFMain::SettleFolders() {
  // A DBSPath setting is used only when it names an existing folder; otherwise the program
  // folder's "dbs/" is used. Example: an empty setting with ProgDir "/opt/q/" gives "/opt/q/dbs/".
  const QString dbsPath = ReadRegString(kRegKey, QStringLiteral("DBSPath"), QString());
  DBSDir = !dbsPath.isEmpty() && DirectoryExistsByChDir(dbsPath) ? AddTrailingBackslash(dbsPath)
                                                                 : ProgDir + QStringLiteral("dbs/");
  ForceDirectoryPath(DBSDir);
  const QString defPath = ReadRegString(kRegKey, QStringLiteral("DefPath"), QString());
  DefDir = !defPath.isEmpty() && DirectoryExistsByChDir(defPath) ? AddTrailingBackslash(defPath)
                                                                 : ProgDir + QStringLiteral("def/");
  ForceDirectoryPath(DefDir);

  // ForceDirectoryPath can fail, so the folder is checked again, and the program folder takes over
  // with a warning.
  if (!DirectoryExistsByChDir(DBSDir)) {
    ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Der Pfad für die Datenbanken konnte nicht angelegt werden\r\n") +
                                                 DBSDir + QStringLiteral("\r\nEs wird der Programmpfad verwendet"));
    DBSDir = ProgDir;
  }
  if (!DirectoryExistsByChDir(DefDir)) {
    ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Der Pfad für die Definitionen konnte nicht angelegt werden\r\n") +
                                                 DefDir + QStringLiteral("\r\nEs wird der Programmpfad verwendet"));
    DefDir = ProgDir;
    WriteRegString(kRegKey, QStringLiteral("DefPath"), DefDir);
  }
  // DBSDir may already be ProgDir at this point. When even that is no folder, Timer1 later opens
  // the options dialog with its note.
  if (DirectoryExistsByChDir(DBSDir)) {
    WriteRegString(kRegKey, QStringLiteral("DataPath"), DBSDir);
    WriteRegString(kRegKey, QStringLiteral("DefPath"), DefDir);
  } else {
    ShowWarningBox(QStringLiteral("Fehler"),
                   QStringLiteral("Der Datenpfad konnte nicht angelegt werden\r\nEs wird der Programmpfad verwendet:\r\n") + DBSDir);
    DBSDir = ProgDir;
    Timer1->start();
    WriteRegString(kRegKey, QStringLiteral("DefPath"), DefDir);
  }
}

// Commands that need a kind of model window the factory cannot make stay visible and disabled.
void TFMain::UpdateCommandAvailability() {
  // With no factory installed, both kinds count as unavailable.
  ChildWindowFactory* factory = CurrentChildWindowFactory();
  const bool konzept = factory && factory->CanCreate(TSubForm::kKonzept);
  const bool logisch = factory && factory->CanCreate(TSubForm::kLogisch);
  for (const char* name : {"MnNeuesProjekterzeugenKonzeptionellesModell1", "MnLoadKonzeptModell"})
    if (auto* a = findChild<QAction*>(QLatin1String(name))) a->setEnabled(konzept);
  for (const char* name : {"MnNeuLogischesModell", "MnOeffnen"})
    if (auto* a = findChild<QAction*>(QLatin1String(name))) a->setEnabled(logisch);
  for (const char* name : {"BnNewProjektLogischesModell", "BnOpen"})
    if (auto* b = findChild<QToolButton*>(QLatin1String(name))) b->setEnabled(konzept);
  for (const char* name : {"BnNewProjekt", "BnOpenLogischesModell"})
    if (auto* b = findChild<QToolButton*>(QLatin1String(name))) b->setEnabled(logisch);
}

// ---- toolbar lists

int TFMain::zoom() const {
  // An index outside 0..19, such as -1 for no selection, falls back to 100.
  const int i = cbZoom->currentIndex();
  return i >= 0 && i <= 19 ? (i + 1) * 10 : 100;
}

int TFMain::viewOption() const {
  // Returns 0 when nothing is selected; callers treat 0 as "change nothing".
  const int i = cShowEntityOption->currentIndex();
  return i >= 0 ? i + 1 : 0;
}

int TFMain::nameLength() const {
  const int i = cShowEntityOption2->currentIndex();
  // An index out of range falls back to 3, the same value as the list's starting entry, "max 5
  // Stellen".
  return i >= 0 && i <= 3 ? i + 1 : 3;
}

// viewControlsEnabled_ is kept so that UpdateNameLengthEnabled can combine it with the entity
// option.
void TFMain::SetViewControlsEnabled(bool enabled) {
  viewControlsEnabled_ = enabled;
  cbZoom->setEnabled(enabled);
  cShowEntityOption->setEnabled(enabled);
  UpdateNameLengthEnabled();
}

// The name length only cuts the types that "Entity mit Datentypen" shows.
void TFMain::UpdateNameLengthEnabled() {
  cShowEntityOption2->setEnabled(viewControlsEnabled_ && cShowEntityOption->currentIndex() == 4);
}

void TFMain::ShowViewOptionIn(TSubForm* child) {
  // With no option selected (0), the child keeps its own setting.
  if (const int option = viewOption()) child->setShowEntityOption(option, nameLength());
}

void TFMain::ZoomChange() {
  // Signals that arrive while the constructor builds the lists are ignored.
  if (creating_) return;
  const int z = zoom();
  for (TSubForm* child : childForms()) child->setZoom(z);
}

void TFMain::ShowEntityOptionChange() {
  if (creating_) return;
  UpdateNameLengthEnabled();
  const int option = viewOption();
  // The enabling above still runs, but with no entity option selected nothing is pushed to the
  // children.
  if (option == 0) return;
  const int length = nameLength();
  for (TSubForm* child : childForms()) child->setShowEntityOption(option, length);
}

// ---- children

QList<TSubForm*> TFMain::childForms() const {
  // Collects children topmost first. StackingOrder lists the bottom window first, so it is walked
  // backwards; sub-windows whose widget is not a TSubForm are skipped.
  QList<TSubForm*> out;
  const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = subs.crbegin(); it != subs.crend(); ++it)
    if (auto* child = qobject_cast<TSubForm*>((*it)->widget())) out.append(child);
  // Example: stacking from bottom to top A, B, C with B active gives C, B, A, then B, C, A.
  if (TSubForm* active = activeChild(); active && !out.isEmpty() && out.first() != active) {
    out.removeOne(active);
    out.prepend(active);
  }
  return out;
}

// When QMdiArea reports no current sub-window, falls back to the topmost TSubForm; nullptr when
// there is none.
TSubForm* TFMain::activeChild() const {
  if (QMdiSubWindow* sub = mdi_->currentSubWindow())
    if (auto* child = qobject_cast<TSubForm*>(sub->widget())) return child;
  const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = subs.crbegin(); it != subs.crend(); ++it)
    if (auto* child = qobject_cast<TSubForm*>((*it)->widget())) return child;
  return nullptr;
}

// Gives nullptr when there is no factory, when the factory cannot make the kind, or when it makes
// nothing. Otherwise the child is wrapped in a sub-window that is deleted on close, shown
// maximized and activated, and its file requests come back to OpenModelFile.
TSubForm* TFMain::CreateChild(std::int32_t kind) {
  ChildWindowFactory* factory = CurrentChildWindowFactory();
  if (!factory || !factory->CanCreate(kind)) return nullptr;
  TSubForm* child = factory->Create(kind);
  if (!child) return nullptr;
  // Must run before addSubWindow and activation, while activeChild() still gives the previous
  // window.
  child->setActiveBefore(activeChild());
  QMdiSubWindow* sub = mdi_->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  connect(child, &TSubForm::OpenFileRequested, this,
          [this](const QString& name) { Guarded([&] { OpenModelFile(name); }); });
  sub->showMaximized();
  mdi_->setActiveSubWindow(sub);
  return child;
}

bool TFMain::CloseChild(TSubForm* child) {
  // Closing the frame rather than only the widget lets WA_DeleteOnClose remove the sub-window; the
  // second branch covers a child without a frame.
  auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  return sub ? sub->close() : child->close();
}

// Asks every child that has not agreed yet; stops at the first refusal. Nothing is closed here.
bool TFMain::AskChildren(const QList<TSubForm*>& children) {
  for (TSubForm* child : children) {
    if (child->closeAgreed()) continue;
    bool agreed = false;
    // agreed is only set when MayClose returns, so a failure inside Guarded counts as a refusal.
    Guarded([&] { agreed = child->MayClose(); });
    if (!agreed) return false;
  }
  // Children are marked only when all of them agree, so a refusal leaves every flag as it was and
  // the next close asks again.
  for (TSubForm* child : children) child->setCloseAgreed(true);
  return true;
}

void TFMain::OpenModelFile(const QString& name) {
  // The file's folder becomes DBSDir and is stored as DBSPath, even when the file then turns out
  // to be open already.
  const QString fileName = AbsoluteName(name);
  DBSDir = AddTrailingBackslash(SplitFileName(fileName).dir);
  WriteRegString(kRegKey, QStringLiteral("DBSPath"), DBSDir);
  // The comparison is on absolute, cleaned names, so a relative name matches a child that holds
  // the same file's full path.
  for (TSubForm* child : childForms()) {
    if (AbsoluteName(child->getFileName()) == fileName) {
      ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Die Datei ist schon geladen\r\n") + fileName);
      return;
    }
  }
  // The upper-cased extension picks the window kind: ".dbl" and ".DBL" both open a logical window,
  // and any other extension opens nothing.
  const QString ext = codec::AnsiUpperCase(SplitFileName(fileName).ext);
  // The file name goes in the last field and the third is left empty; getNeuLogischesModell does
  // the reverse.
  ChildInit init{this, this, QString(), statusBar_, fileName};
  if (ext == QLatin1String(".DBL")) {
    TSubForm* child = CreateChild(TSubForm::kLogisch);
    if (!child) return;
    OldFiles().addFile(fileName);
    if (!InitWithFile(child, init)) return;
    SetViewControlsEnabled(true);
    ShowViewOptionIn(child);
    child->setZoom(zoom());
  } else if (ext == QLatin1String(".DBK")) {
    TSubForm* child = CreateChild(TSubForm::kKonzept);
    if (!child) return;
    if (!InitWithFile(child, init)) return;
    OldFiles().addFile(fileName);
    SetViewControlsEnabled(true);
    child->MnNeuzeichnenClick();
    // The conceptual window keeps its own zoom.
    ShowViewOptionIn(child);
  }
}

// A read failure is shown here, before a window left with nothing to work with is closed; a
// window that keeps what was read goes on as an opened one.
bool TFMain::InitWithFile(TSubForm* child, const ChildInit& init) {
  // Guarded's result is not used here; only isUsable() after Init decides.
  Guarded([&] { child->Init(init); });
  if (child->isUsable()) return true;
  child->Discard();
  // When the discarded window was the last one, the view lists go back to disabled.
  if (childForms().isEmpty()) SetViewControlsEnabled(false);
  return false;
}

TSubForm* TFMain::getNeuLogischesModell(bool haveDefFile, const QString& defFile) {
  ChildWindowFactory* factory = CurrentChildWindowFactory();
  if (!factory || !factory->CanCreate(TSubForm::kLogisch)) return nullptr;
  // Without a given definition, the target chooser is asked, and cancelling it (empty) creates no
  // window. A given definition is passed on even when it is empty.
  const QString def = haveDefFile ? defFile : dialogs.chooseTarget(this);
  if (!haveDefFile && def.isEmpty()) return nullptr;
  TSubForm* child = CreateChild(TSubForm::kLogisch);
  if (!child) return nullptr;
  // A definition that cannot be read leaves nothing to work or transfer into: after its error
  // box the window goes, as one whose file could not be read.
  if (!Guarded([&] { child->Init(ChildInit{this, this, def, statusBar_, QString()}); })) {
    child->Discard();
    if (childForms().isEmpty()) SetViewControlsEnabled(false);
    return nullptr;
  }
  SetViewControlsEnabled(true);
  return child;
}

// ---- MainInterface

void TFMain::NewKonzeptModell() {
  // A new conceptual window gets the main window's view option and zoom right after Init, as a new
  // logical one does in NewLogischesModell.
  TSubForm* child = CreateChild(TSubForm::kKonzept);
  if (!child) return;
  child->Init(ChildInit{this, this, QString(), statusBar_, QString()});
  SetViewControlsEnabled(true);
  ShowViewOptionIn(child);
  child->setZoom(zoom());
}

void TFMain::NewLogischesModell() {
  // Gives nullptr on a cancelled chooser, with no factory for the kind, or for a definition that
  // could not be read.
  TSubForm* child = getNeuLogischesModell(false, QString());
  if (!child) return;
  ShowViewOptionIn(child);
  child->setZoom(zoom());
}

// These entry points run the same open dialogs as the menu items.
void TFMain::OpenLogischesModell() { MnOeffnenClick(); }

void TFMain::OpenKonzeptModell() { MnLoadKonzeptModellClick(); }

// The view lists are checked against the remaining children whether or not the child agreed to
// close.
void TFMain::CloseActiveChild() {
  TSubForm* child = activeChild();
  if (!child) return;
  CloseChild(child);
  if (childForms().isEmpty()) SetViewControlsEnabled(false);
}

// Asks only conceptual and logical children and stops at the first refusal, with nothing closed.
// Then it marks every child as agreed, closes the logical ones directly and calls close();
// closeEvent then skips the agreed children and closes what is left.
void TFMain::ExitProgram() {
  const QList<TSubForm*> children = childForms();
  for (TSubForm* child : children) {
    const std::int32_t kind = child->getKind();
    if (kind != TSubForm::kKonzept && kind != TSubForm::kLogisch) continue;
    if (child->closeAgreed()) continue;
    bool agreed = false;
    Guarded([&] { agreed = child->MayClose(); });
    if (!agreed) return;
  }
  for (TSubForm* child : children) child->setCloseAgreed(true);
  for (TSubForm* child : children)
    if (child->getKind() == TSubForm::kLogisch) CloseChild(child);
  close();
}

void TFMain::LimitZoomTo100() {
  // Only lowers the zoom: a value above 100 % becomes 100 %, and one below stays. The change
  // reaches every child through ZoomChange.
  if (cbZoom->currentIndex() > kZoomIndex100) cbZoom->setCurrentIndex(kZoomIndex100);
}

// ---- commands

void TFMain::RunOpenDialog(const OpenDialogSetup& setup) {
  // Each chosen file gets its own Guarded call and its own checks in OpenModelFile.
  const QStringList files = dialogs.openFiles(this, setup);
  for (const QString& file : files) Guarded([&] { OpenModelFile(file); });
}

// The four open commands differ in title, default extension and which model kind the filter offers
// first; all of them start in DBSDir.
void TFMain::BnOpenClick() {
  RunOpenDialog({QStringLiteral("Konzeptionelles Datenbank-Projekte öffnen"), QStringLiteral("*.DBK"),
                 QStringLiteral(".DBK"), kConceptualFilter, DBSDir});
}

void TFMain::BnOpenLogischesModellClick() {
  RunOpenDialog({QStringLiteral("Logisches Datenbank-Projekte öffnen"), QStringLiteral("*.DBL"), QStringLiteral(".DBL"),
                 kLogicalFilter, DBSDir});
}

void TFMain::MnOeffnenClick() {
  RunOpenDialog({QStringLiteral("Datenbank-Projekte öffnen"), QStringLiteral("*.DBL"), QStringLiteral(".DBL"),
                 kLogicalFilter, DBSDir});
}

void TFMain::MnLoadKonzeptModellClick() {
  RunOpenDialog({QStringLiteral("Datenbank-Projekte öffnen"), QStringLiteral("*.DBK"), QStringLiteral(".DBK"),
                 kConceptualFilter, DBSDir});
}

void TFMain::BnSaveProjectClick() {
  // Held as QPointer so that a child deleted while another one saves is skipped rather than
  // reached through a dangling pointer.
  QList<QPointer<TSubForm>> children;
  for (TSubForm* c : childForms()) children.append(c);
  for (const QPointer<TSubForm>& child : children)
    if (child) Guarded([&] { child->SaveProject(); });
}

void TFMain::BnCheckDatabaseClick() {
  TSubForm* child = activeChild();
  if (!child) return;
  const std::int32_t kind = child->getKind();
  // Other window kinds are left out of the check.
  if (kind == TSubForm::kKonzept || kind == TSubForm::kLogisch) child->CheckDatabase();
}

void TFMain::BnCreateDataBaseClick() {
  TSubForm* child = activeChild();
  if (!child) return;
  const std::int32_t kind = child->getKind();
  if (kind == TSubForm::kKonzept || kind == TSubForm::kLogisch) child->CreateDataBase();
}

void TFMain::MnNeueQuandrelInstanzClick() {
  // Starts another copy of the program with "=open", which makes it show the open dialog first
  // (see TimerParameterTimer).
  ExecuteFile(QCoreApplication::applicationFilePath(), QStringLiteral("=open"), ProgDir, 5);
}

void TFMain::MnAlleSymboleanordnen1Click() {
  // Lays the minimized windows along the bottom of the viewport from left to right, in creation
  // order, and starts a new row higher up when the next one would pass the right edge. Example: a
  // viewport 300 wide with minimized windows 160 wide puts the first at x 0 and moves the second
  // to a row one window height higher.
  const QSize area = mdi_->viewport()->size();
  int x = 0;
  int y = area.height();
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    const QSize s = sub->size();
    // x > 0 keeps the first window of a row from wrapping, so a window wider than the viewport
    // still takes a row of its own.
    if (x > 0 && x + s.width() > area.width()) {
      x = 0;
      y -= s.height();
    }
    sub->move(x, y - s.height());
    x += s.width();
  }
}

void TFMain::MnTaschenrechnerClick() {
  // An ExecuteFile result of 32 or less is taken as failure.
  if (ExecuteFile(QStringLiteral("Calc.exe"), QString(), QString(), 5) <= 32)
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehler beim Aufruf des Taschenrechners"));
}

void TFMain::MnEinstellungenClick() {
  dialogs.options(this, false);
  EnsureBuiltInDefinitionFiles();
}

void TFMain::MnProduktInfoClick() { dialogs.productInfo(this); }

void TFMain::TimerParameterTimer() {
  // A start with "=open" first only runs the open dialog, and Timer1 then shows the options
  // dialog; any other parameters are each opened as model files.
  TimerParameter->stop();
  if (!parameters_.isEmpty() && parameters_.first() == QLatin1String("=open")) {
    MnOeffnenClick();
    Timer1->start();
    return;
  }
  for (const QString& p : parameters_) Guarded([&] { OpenModelFile(p); });
}

void TFMain::Timer1Timer() {
  Timer1->stop();
  dialogs.options(this, true);
  // DBSDir as it stands after the dialog is stored under DBSPath, where SettleFolders looks first
  // on the next start.
  WriteRegString(kRegKey, QStringLiteral("DBSPath"), DBSDir);
}

// ---- menus, hints, closing

// The active child's menus merge by group: a group the child brings replaces the main window's
// menus of that group; the rest stand in group order.
void TFMain::RebuildMenuBar() {
  // Example: a child bringing groups 1 and 9 gives Datei (0), its group-1 menu, Fenster (8), then
  // its group-9 menus; Optionen and Hilfe are dropped.
  QList<MenuSlot> merged = mainMenus_;
  if (TSubForm* child = activeChild()) {
    QList<int> childGroups;
    for (const auto& m : child->mergedMenus()) childGroups.append(m.group);
    merged.removeIf([&](const MenuSlot& m) { return childGroups.contains(m.group); });
    for (const auto& m : child->mergedMenus()) merged.append({m.menu, m.group});
    // stable_sort keeps the child's menus of one group in the child's own order.
    std::stable_sort(merged.begin(), merged.end(), [](const MenuSlot& a, const MenuSlot& b) { return a.group < b.group; });
  }
  // The bar is cleared and refilled on each activation; clear() takes the menus off the bar while
  // the menus stay children of their owners.
  menuBar()->clear();
  for (const MenuSlot& m : merged) menuBar()->addMenu(m.menu);
}

bool TFMain::event(QEvent* event) {
  // Status tips from the actions and controls under this window are shown in panel 5 rather than
  // in the status bar's message line, and the event is consumed.
  if (event->type() == QEvent::StatusTip) {
    if (QLabel* panel = StatusBarPanel(statusBar_, 5)) panel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TFMain::closeEvent(QCloseEvent* event) {
  // Asking first means a refusal leaves every window open; the frames are closed only after all
  // children agree.
  if (!AskChildren(childForms())) {
    event->ignore();
    return;
  }
  mdi_->closeAllSubWindows();
  // If a child still stays open after closeAllSubWindows, the main window stays open too and the
  // recent-file list is not saved.
  if (!childForms().isEmpty()) {
    event->ignore();
    return;
  }
  // The recent-file list is saved only when the window really closes.
  Guarded([] { OldFiles().SaveToRegistry(); });
  event->accept();
}
