/*
 * Builds the menus every model window shares and keeps the window's file name and caption. Each
 * item goes through Command with an object name, a caption, a status text, an action and an
 * optional shortcut. Commands that reach the main window check Main, which is set only in
 * OpenModel. OpenModel either starts a new model or reads a file, and it catches what the read
 * throws so the caller can raise it later. Timer1 is a single-shot 200 ms timer whose timeout
 * redraws; getTimer1 leaves starting it to others.
 */
#include "frame/ui/ModelWindow.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/Helpers.h"
#include "frame/Records.h"
#include "platform/Guard.h"
#include "platform/Launcher.h"

namespace {
const QString kCaptionPrefix = QStringLiteral("Entwicklung einer Datenbank: ");
const QString kNoName = QStringLiteral("(noname)");
}  // namespace

TModelWindow::TModelWindow(QWidget* parent) : TSubForm(parent) {
  resize(656, 453);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Single-shot: each start gives one redraw 200 ms later, and a start while it runs moves that
  // redraw back.
  Timer1->setInterval(200);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
}

TModelWindow::~TModelWindow() = default;

void TModelWindow::SetPane(QWidget* pane) {
  // The layout is set on the window itself with no margins, so the pane takes the whole client
  // area.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pane);
}

void TModelWindow::BuildFileMenu(const QString& openName) {
  QMenu* f = addMergedMenu(QStringLiteral("&Datei"), 0, QStringLiteral("Datei1"));
  // Main is null until OpenModel runs, so these items do nothing before that.
  Command(f, QStringLiteral("NeuesProjekterzeugenKonzeptionellesModell1"),
          QStringLiteral("Neues Projekt erzeugen (Konzeptionelles Modell)"), {},
          [this] { if (Main) Main->NewKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_M));
  Command(f, QStringLiteral("MnNeuLogischesModell1"), QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          [this] { if (Main) Main->NewLogischesModell(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  // The derived window supplies this item's object name.
  Command(f, openName, QStringLiteral("Öffnen logisches Modell..."), QStringLiteral("Alte Projekte öffnen"),
          [this] { if (Main) Main->OpenLogischesModell(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  Command(f, QStringLiteral("MnLoadKonzeptModell1"), QStringLiteral("Öffnen konzeptionelles Modell..."), {},
          [this] { if (Main) Main->OpenKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_K));
  f->addSeparator();
  Command(f, QStringLiteral("MnCloseProject"), QStringLiteral("Projekt schließen"), {}, [this] { MnCloseProjectClick(); });
  // Starts another process of the program with the argument "=open" and needs no main window.
  Command(f, QStringLiteral("MnNeueQuandrelInstanz"), QStringLiteral("Zusätzliche Instanz des Quandrels..."),
          QStringLiteral("Das Programm wird neu gestartet, um ein Projekt zu laden"),
          [] { ExecuteFile(QCoreApplication::applicationFilePath(), QStringLiteral("=open"), ProgDir, 5); });
  f->addSeparator();
  Command(f, QStringLiteral("MnSpeichern"), QStringLiteral("&Speichern"), QStringLiteral("Änderungen des Projekt speichern"),
          [this] { MnSpeichernClick(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  Command(f, QStringLiteral("MnSpeichernUnter"), QStringLiteral("speichern &unter"),
          QStringLiteral("Projekt unter einem anderen Namen speichern"), [this] { MnSpeichernUnterClick(); },
          QKeySequence(Qt::Key_F12));
  f->addSeparator();
  QMenu* exportMenu = f->addMenu(QStringLiteral("&Export"));
  exportMenu->setObjectName(QStringLiteral("MnExport"));
  Command(exportMenu, QStringLiteral("MnExportalsBild"), QStringLiteral("Export als Bild"),
          QStringLiteral("Export der Grafik (Entities) in die Zwischenablage"), [this] { MnExportalsBildClick(); });
  exportMenu->addSeparator();
  Command(exportMenu, QStringLiteral("MnExportDerDatenNachWinword"), QStringLiteral("Export der Daten nach Winword"),
          QStringLiteral("Export der Daten nach WinWord (wird automatisch aufgerufen)"),
          [this] { ExportNachWinword(); });
  Command(exportMenu, QStringLiteral("MnExportDerDatenNachNotepad"), QStringLiteral("Export der Daten nach Notepad"),
          QStringLiteral("Export der Daten nach Notepad (Notepad wird automatisch aufgerufen)"),
          [this] { ExportNachNotepad(); });
  f->addSeparator();
  Command(f, QStringLiteral("MnExit"), QStringLiteral("&Beenden"), QStringLiteral("Programm beenden"),
          [this] { if (Main) Main->ExitProgram(); });
  f->addSeparator();
  // The recent-file entries go last, after their own separator.
  JoinRecentFiles(f);
}

void TModelWindow::BuildProjectMenu() {
  QMenu* p = addMergedMenu(QStringLiteral("&Projekt"), 1, QStringLiteral("MnProjekt"));
  p->menuAction()->setStatusTip(QStringLiteral("Projekt-Menü"));
  Command(p, QStringLiteral("MnVersionen"), QStringLiteral("&Versionen"),
          QStringLiteral("Verwaltung der Versionen (Zustand zwischenspeichern)"), {});
  Command(p, QStringLiteral("MnProjektEigenschaften"), QStringLiteral("&Eigenschaften"),
          QStringLiteral("Eigenschaften des Projektes (Name, Autor, Farben, Schritten etc.)"),
          [this] { ShowProjectProperties(); });
  p->addSeparator();
  Command(p, QStringLiteral("MnNeuzeichnen"), QStringLiteral("Neuzeichnen"), {}, [this] { MnNeuzeichnenClick(); },
          QKeySequence(Qt::Key_F3));
}

void TModelWindow::BuildSchemaMenu(const QString& createCaption, const QString& createHint) {
  QMenu* s = addMergedMenu(QStringLiteral("&Schema"), 1, QStringLiteral("MnSchema"));
  s->menuAction()->setStatusTip(QStringLiteral("In diesem Menü erzeugt man die Datenbank-Scripte"));
  Command(s, QStringLiteral("MnCheckModell"), QStringLiteral("Check &Modell..."),
          QStringLiteral("Prüft das aktuelle Datenbank-Modell"), [this] { CheckDatabase(); }, QKeySequence(Qt::Key_F8));
  // The caption and status text of this item come from the derived window, so each model side
  // names its own script step.
  Command(s, QStringLiteral("MnCreateDateaBase"), createCaption, createHint, [this] { CreateDataBase(); },
          QKeySequence(Qt::Key_F9));
}

std::exception_ptr TModelWindow::OpenModel(const ChildInit& init, const std::function<void()>& newModel,
                                           const std::function<bool(const QString&)>& load,
                                           const std::function<bool()>& kept) {
  // Main is set before either branch, so the menus work for a new model as well as for one read
  // from a file.
  Main = init.main;
  if (init.fileName.isEmpty()) {
    setWindowTitle(kNoName);
    FileName.clear();
    newModel();
    return nullptr;
  }
  FileName = init.fileName;
  setWindowTitle(FileName);
  // Any exception from load is kept rather than raised, so the window is set up completely before
  // the caller raises it.
  std::exception_ptr failure;
  bool read = false;
  try {
    read = load(init.fileName);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!read) {
    // What could not be read is not this file's model; a save must ask for a name.
    FileName.clear();
    setWindowTitle(kNoName);
    // kept is asked only after a throw. When load returns false, the window becomes unusable; when
    // load throws and kept is true, it stays usable; when load throws and kept is false, it
    // becomes unusable.
    setUsable(failure && kept());
  }
  return failure;
}

void TModelWindow::SaveProject() {
  if (isNoName()) BringToFront();
  // A named project goes straight to the same save that "&Speichern" runs.
  MnSpeichernClick();
}

void TModelWindow::ShowSavedAs(const QString& fileName) {
  FileName = fileName;
  // The caption gains kCaptionPrefix only here; OpenModel shows the bare file name.
  setWindowTitle(kCaptionPrefix + fileName);
}

void TModelWindow::MnSpeichernUnterClick() {
  QString chosen;
  // chosen is used only when SaveProjectAs reports that it saved.
  if (SaveProjectAs(chosen)) ShowSavedAs(chosen);
}

void TModelWindow::MnCloseProjectClick() {
  if (!MayClose()) return;
  // The agreement is set only after MayClose allows it, and before the main window is asked to
  // close the active child.
  setCloseAgreed(true);
  if (Main) Main->CloseActiveChild();
}

void TModelWindow::MnExportalsBildClick() {
  // The zoom is limited through Main before the export; without Main the export still runs at the
  // current zoom.
  if (Main) Main->LimitZoomTo100();
  ExportPicture();
}

void TModelWindow::Timer1Timer() {
  Timer1->stop();
  MnNeuzeichnenClick();
}
