/*
 * A child window for a conceptual model that fills itself with an entity panel and merges its
 * menus into the main window. Most commands forward to the panel, to the panel's project, or to
 * the main window through Main. Main is set only by Init, so until then every command that checks
 * it does nothing. Init either loads a file or starts a new project, then starts a single-shot
 * timer that redraws the diagram 200 ms later. Saves update the stored file name and the caption.
 */
#include "conceptual/diagram/TFMainKonzept.h"

#include <QActionGroup>
#include <QClipboard>
#include <QColor>
#include <QIcon>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include "conceptual/diagram/K_PEntity.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "platform/Guard.h"
#include "platform/Launcher.h"

namespace K {

namespace {
// Only successful saves put this prefix in the caption; the titles set in Init show the bare file
// name or "(noname)".
const QString kCaptionPrefix = QStringLiteral("Entwicklung einer Datenbank: ");
const QString kHinweis = QStringLiteral("Hinweis");

// The tree's symbols: roots, entities, relations.
QList<QIcon> OwnSymbols() {
  QList<QIcon> icons;
  // Each symbol is a solid 12 by 12 pixel square in its colour, in the order roots, entities,
  // relations.
  for (const QColor& c : {QColor(Qt::darkYellow), QColor(Qt::darkBlue), QColor(Qt::darkRed)}) {
    QPixmap p(12, 12);
    p.fill(c);
    icons.append(QIcon(p));
  }
  return icons;
}
}  // namespace

const QList<int>& RelationSizeSteps() {
  // The menu entries in the Ansicht menu and the actions in SizeSteps are created in this order,
  // so SetRelationSizeStep can use an index in this list as an action index. Positive steps
  // enlarge the relation font, negative ones shrink it, 0 is normal, and -99 is the symbol entry.
  static const QList<int> steps{4, 3, 2, 1, 0, -1, -2, -3, -4, -99};
  return steps;
}

TFMainKonzept::TFMainKonzept(QWidget* parent) : TSubForm(parent) {
  setKind(kKonzept);
  setObjectName(QStringLiteral("FMainKonzept"));
  resize(656, 453);
  // The panel is created before BuildMenus, which wires menu commands that reach it through this.
  Panel = new TK_PEntity(this);
  Panel->setImages(OwnSymbols());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  Timer1->setSingleShot(true);
  // The single-shot timer fires once per start; its callback runs Timer1Timer wrapped in Guarded.
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
  BuildMenus();
}

TFMainKonzept::~TFMainKonzept() = default;

// The project belongs to the panel. The commands that call getProject() use the result without a
// null check.
CProject* TFMainKonzept::getProject() const { return Panel->getProject(); }

void TFMainKonzept::BuildMenus() {
  QMenu* f = addMergedMenu(QStringLiteral("&Datei"), 0, QStringLiteral("Datei1"));
  Command(f, QStringLiteral("NeuesProjekterzeugenKonzeptionellesModell1"),
          QStringLiteral("Neues Projekt erzeugen (Konzeptionelles Modell)"), {},
          [this] { if (Main) Main->NewKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_M));
  Command(f, QStringLiteral("MnNeuLogischesModell1"), QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          [this] { if (Main) Main->NewLogischesModell(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  Command(f, QStringLiteral("MnOeffnen1"), QStringLiteral("Öffnen logisches Modell..."),
          QStringLiteral("Alte Projekte öffnen"), [this] { if (Main) Main->OpenLogischesModell(); },
          QKeySequence(Qt::CTRL | Qt::Key_O));
  Command(f, QStringLiteral("MnLoadKonzeptModell1"), QStringLiteral("Öffnen konzeptionelles Modell..."), {},
          [this] { if (Main) Main->OpenKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_K));
  f->addSeparator();
  Command(f, QStringLiteral("MnCloseProject"), QStringLiteral("Projekt schließen"), {}, [this] { MnCloseProjectClick(); });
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
          [this] { getProject()->ExportNachWinword(); });
  Command(exportMenu, QStringLiteral("MnExportDerDatenNachNotepad"), QStringLiteral("Export der Daten nach Notepad"),
          QStringLiteral("Export der Daten nach Notepad (Notepad wird automatisch aufgerufen)"),
          [this] { getProject()->ExportNachNotepad(); });
  f->addSeparator();
  Command(f, QStringLiteral("MnExit"), QStringLiteral("&Beenden"), QStringLiteral("Programm beenden"),
          [this] { if (Main) Main->ExitProgram(); });
  f->addSeparator();
  JoinRecentFiles(f);

  QMenu* p = addMergedMenu(QStringLiteral("&Projekt"), 1, QStringLiteral("MnProjekt"));
  p->menuAction()->setStatusTip(QStringLiteral("Projekt-Menü"));
  Command(p, QStringLiteral("MnVersionen"), QStringLiteral("&Versionen"),
          QStringLiteral("Verwaltung der Versionen (Zustand zwischenspeichern)"), {});
  Command(p, QStringLiteral("MnProjektEigenschaften"), QStringLiteral("&Eigenschaften"),
          QStringLiteral("Eigenschaften des Projektes (Name, Autor, Farben, Schritten etc.)"),
          [this] { Panel->ShowProjectEinst(); });
  p->addSeparator();
  Command(p, QStringLiteral("MnNeuzeichnen"), QStringLiteral("Neuzeichnen"), {}, [this] { MnNeuzeichnenClick(); },
          QKeySequence(Qt::Key_F3));

  QMenu* v = addMergedMenu(QStringLiteral("Ansicht"), 1, QStringLiteral("MnAnsicht"));
  SizeSteps = new QActionGroup(this);
  SizeSteps->setExclusive(true);
  // The group is exclusive, so checking one size entry unchecks the one checked before. A
  // separator goes in just before the -99 entry.
  for (int step : RelationSizeSteps()) {
    QString caption, name;
    if (step > 0) {
      caption = QStringLiteral("Alle Relationen Fontgröße +%1").arg(step);
      name = QStringLiteral("MnAllRelationFont_plus%1").arg(step);
    } else if (step == 0) {
      caption = QStringLiteral("Alle Relationen normal");
      name = QStringLiteral("MnAllRelationNormal");
    } else if (step == -99) {
      v->addSeparator();
      caption = QStringLiteral("Alle Relationen als Symbol");
      name = QStringLiteral("MnAllRelationSymbol");
    } else {
      caption = QStringLiteral("Alle Relationen Fontgröße -%1").arg(-step);
      name = QStringLiteral("MnAllRelationFont_minus%1").arg(-step);
    }
    QAction* a = Command(v, name, caption, {}, [this, step] { SetRelationSizeStep(step); });
    a->setCheckable(true);
    // The Normal entry starts checked, matching the default relation font.
    a->setChecked(step == 0);
    SizeSteps->addAction(a);
  }

  QMenu* e = addMergedMenu(QStringLiteral("Einfügen"), 1, QStringLiteral("MnEinfuegen"));
  Command(e, QStringLiteral("MnInsertEntity2"), QStringLiteral("&Entity..."), QStringLiteral("Fügt ein neues Entity ein"),
          [this] { Panel->InsertEntity(); }, QKeySequence(Qt::CTRL | Qt::Key_E));
  Command(e, QStringLiteral("MnInsertRelation2"), QStringLiteral("&Beziehung..."),
          QStringLiteral("Fügt eine neue Beziehung ein"), [this] { Panel->InsertRelation(); },
          QKeySequence(Qt::CTRL | Qt::Key_R));
  Command(e, QStringLiteral("MnInsertTernaereRelation"), QStringLiteral("Ternäre Beziehung..."), {},
          [this] { Panel->InsertTernaereRelation(); }, QKeySequence(Qt::CTRL | Qt::Key_T));
  e->addSeparator();
  Command(e, QStringLiteral("MnInsertEntityFromClipboard"), QStringLiteral("Entity aus der Zwischenablage"), {},
          [this] { MnInsertEntityFromClipboardClick(); }, QKeySequence(Qt::CTRL | Qt::Key_V));

  QMenu* m = addMergedMenu(QStringLiteral("&Modell"), 1, QStringLiteral("MnModell"));
  m->menuAction()->setStatusTip(QStringLiteral("In diesem Menü hat man Zugriff auf alle Module des Projektes"));
  Command(m, QStringLiteral("MnModellEigenschaften"), QStringLiteral("Eigenschaften"), {},
          [this] { MnModellEigenschaftenClick(); });
  m->addSeparator();
  Command(m, QStringLiteral("MnModell_ViewEntities"), QStringLiteral("Entities-Liste (Edit, Delete, New)"),
          QStringLiteral("Anzeige einer Liste mit allen Entities"), [this] { getProject()->EditEntitiesDialog(); },
          QKeySequence(Qt::Key_F5));
  m->addSeparator();
  Command(m, QStringLiteral("MnModell_NeueBeziehung"), QStringLiteral("Neue Beziehung"),
          QStringLiteral("Fügt eine neue Beziehung ein"), [] {});
  Command(m, QStringLiteral("MnModell_ViewRelation"), QStringLiteral("Liste aller dualen Beziehungen (Edit, Delete, New)"),
          QStringLiteral("Anzeige einer Liste mit allen Beziehungen"), [this] { getProject()->EditRelationsDialog(); },
          QKeySequence(Qt::Key_F6));
  Command(m, QStringLiteral("MnModell_ViewRelationTernaer"),
          QStringLiteral("Liste aller ternären Beziehungen (Edit, Delete, New)"),
          QStringLiteral("Anzeige einer Liste mit allen ternären Beziehungen"),
          [this] { getProject()->EditTernaereRelationsDialog(); });

  QMenu* s = addMergedMenu(QStringLiteral("&Schema"), 1, QStringLiteral("MnSchema"));
  s->menuAction()->setStatusTip(QStringLiteral("In diesem Menü erzeugt man die Datenbank-Scripte"));
  Command(s, QStringLiteral("MnCheckModell"), QStringLiteral("Check &Modell..."),
          QStringLiteral("Prüft das aktuelle Datenbank-Modell"), [this] { CheckDatabase(); }, QKeySequence(Qt::Key_F8));
  Command(s, QStringLiteral("MnCreateDateaBase"), QStringLiteral("Generierung logisches ERM-Modell..."),
          QStringLiteral("Generiert ein neues Fensters"), [this] { CreateDataBase(); }, QKeySequence(Qt::Key_F9));
}

// ---- TSubForm

void TFMainKonzept::setShowEntityOption(int viewOption, int typeMode) { Panel->setShowOption(viewOption, typeMode); }

void TFMainKonzept::setZoom(int percent) { Panel->setZoom(percent); }

QString TFMainKonzept::getFileName() { return getProject()->getFileName(); }

void TFMainKonzept::SaveProject() { MnSpeichernClick(); }

void TFMainKonzept::CheckDatabase() { getProject()->ERMCheck(); }

void TFMainKonzept::CreateDataBase() { getProject()->ERMTransfer(); }

// Main is taken first so that the commands which reach the main window work from here on. A failed
// or throwing load leaves the form without a file name, so the next save has to ask for one.
void TFMainKonzept::Init(const ChildInit& init) {
  Main = init.main;
  if (init.fileName.isEmpty()) {
    setWindowTitle(QStringLiteral("(noname)"));
    FileName.clear();
    Panel->NewProject();
  } else {
    FileName = init.fileName;
    setWindowTitle(FileName);
    bool read = false;
    try {
      read = Panel->LoadFromFile(init.fileName);
    } catch (...) {
      FileName.clear();
      setWindowTitle(QStringLiteral("(noname)"));
      throw;
    }
    if (!read) {
      // What could not be read is not this file's model; a save must ask for a name.
      FileName.clear();
      setWindowTitle(QStringLiteral("(noname)"));
    }
  }
  // The status bar is handed over only after the project exists, whether new or loaded.
  Panel->setStatusBar(init.statusBar);
  // The first redraw happens on the timer, 200 ms after Init, rather than inside it.
  Timer1->start();
}

bool TFMainKonzept::MayClose() { return Panel->MayClose(); }

void TFMainKonzept::MnNeuzeichnenClick() { Panel->Neuzeichnen(); }

void TFMainKonzept::Timer1Timer() {
  // Stopping a single-shot timer that has already fired changes nothing; it only guards against a
  // pending second timeout.
  Timer1->stop();
  MnNeuzeichnenClick();
}

// ---- commands

void TFMainKonzept::MnCloseProjectClick() {
  // Closing goes ahead only when the panel allows it. The close is marked as agreed before the
  // main window is asked to close its active child.
  if (!Panel->MayClose()) return;
  setCloseAgreed(true);
  if (Main) Main->CloseActiveChild();
}

void TFMainKonzept::MnSpeichernClick() {
  // An empty result means nothing was saved, so the stored name and the caption keep their old
  // values.
  const QString chosen = getProject()->SaveFile();
  if (chosen.isEmpty()) return;
  FileName = chosen;
  setWindowTitle(kCaptionPrefix + chosen);
}

void TFMainKonzept::MnSpeichernUnterClick() {
  // This uses the same rule as MnSpeichernClick: the name and caption change only when SaveAs
  // returns a file name.
  const QString chosen = getProject()->SaveAs();
  if (chosen.isEmpty()) return;
  FileName = chosen;
  setWindowTitle(kCaptionPrefix + chosen);
}

void TFMainKonzept::MnExportalsBildClick() {
  // The zoom is limited through the main window before the panel exports. Without Main, the export
  // runs at the current zoom.
  if (Main) Main->LimitZoomTo100();
  Panel->ExportPicture();
}

void TFMainKonzept::MnInsertEntityFromClipboardClick() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Without a clipboard the text is empty, and the format check below rejects it.
  const QString text = clipboard ? clipboard->text() : QString();
  QStringList files;
  const QStringList lines = ClipboardLines(text);
  // Because of the ||, lines[3] is read only after ClipboardFiles has accepted the text.
  if (!ClipboardFiles(text, kClipboardKonzept, files) || lines[3].isEmpty()) {
    ShowWarningBox(kHinweis, QStringLiteral("Falsches Format"));
    return;
  }
  // One paste inserts the one entity named in the fourth line.
  const QString name = lines[3];
  // Existence is checked before the comparison with the listed file, so a missing file gets its
  // own message naming it.
  if (!QFileInfo(name).isFile()) {
    ShowWarningBox(kHinweis, QStringLiteral("Die Datei existiert nicht\r\n") + name);
    return;
  }
  // Only copy files of the program's own temporary folder are read.
  if (files.value(0) != name) {
    ShowWarningBox(kHinweis, QStringLiteral("Falsches Format"));
    return;
  }
  Panel->InsertEntityFromFile(name);
}

void TFMainKonzept::MnModellEigenschaftenClick() {
  // When no dialog service is current, the command does nothing.
  if (DialogService* dialogs = CurrentDialogService()) dialogs->ShowModell(*getProject(), *getProject()->getModell());
}

void TFMainKonzept::SetRelationSizeStep(int step) {
  // Example: step -2 sits at index 6, so the seventh action ("Fontgröße -2") becomes checked. A
  // step not in the list leaves the checks as they are but still goes to the panel.
  const int index = RelationSizeSteps().indexOf(step);
  if (index >= 0) SizeSteps->actions().at(index)->setChecked(true);
  Panel->setAllRelationFont(step);
}

}  // namespace K
