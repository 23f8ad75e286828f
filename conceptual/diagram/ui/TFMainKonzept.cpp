/*
 * Builds the window of a conceptual model around one TK_PEntity pane. The constructor creates the
 * pane with three colour symbols for its tree, hands it to the frame and then builds the menus,
 * whose commands call either the pane or the pane's project. The relation size steps tie together
 * one shared list, the exclusive action group built from it and SetRelationSizeStep, which finds
 * an action by its position in that list. Pasting an entity checks the clipboard text in several
 * steps before the pane reads the named file.
 */
#include "conceptual/diagram/ui/TFMainKonzept.h"

#include <QActionGroup>
#include <QClipboard>
#include <QColor>
#include <QIcon>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"

namespace K {

namespace {
// Title of the warning boxes of the clipboard paste.
const QString kHinweis = QStringLiteral("Hinweis");

// The tree's symbols: roots, entities, relations.
QList<QIcon> OwnSymbols() {
  QList<QIcon> icons;
  for (const QColor& c : {QColor(Qt::darkYellow), QColor(Qt::darkBlue), QColor(Qt::darkRed)}) {
    QPixmap p(12, 12);
    p.fill(c);
    icons.append(QIcon(p));
  }
  return icons;
}
}  // namespace

// Positive steps enlarge the relation font, 0 is normal, negative steps shrink it and -99 shows
// relations as symbols. The menu actions are added in exactly this order, so a step's index here
// is also its action's index in SizeSteps.
const QList<int>& RelationSizeSteps() {
  static const QList<int> steps{4, 3, 2, 1, 0, -1, -2, -3, -4, -99};
  return steps;
}

TFMainKonzept::TFMainKonzept(QWidget* parent) : TModelWindow(parent) {
  setKind(kKonzept);
  setObjectName(QStringLiteral("FMainKonzept"));
  Panel = new TK_PEntity(this);
  Panel->setImages(OwnSymbols());
  SetPane(Panel);
  BuildMenus();
}

TFMainKonzept::~TFMainKonzept() = default;

CProject* TFMainKonzept::getProject() const { return Panel->getProject(); }

void TFMainKonzept::BuildMenus() {
  BuildFileMenu(QStringLiteral("MnOeffnen1"));
  BuildProjectMenu();

  QMenu* v = addMergedMenu(QStringLiteral("Ansicht"), 1, QStringLiteral("MnAnsicht"));
  // Exclusive, so checking one size step unchecks the previous one; step 0 starts checked.
  SizeSteps = new QActionGroup(this);
  SizeSteps->setExclusive(true);
  for (int step : RelationSizeSteps()) {
    QString caption, name;
    // Example: step 3 gives the caption ending in +3 and the name MnAllRelationFont_plus3, and
    // step -2 gives the caption ending in -2 and MnAllRelationFont_minus2. Negative steps are
    // negated so the text has no double sign.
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

  BuildSchemaMenu(QStringLiteral("Generierung logisches ERM-Modell..."), QStringLiteral("Generiert ein neues Fensters"));
}

// ---- TSubForm

void TFMainKonzept::setShowEntityOption(int viewOption, int nameLength) { Panel->setShowOption(viewOption, nameLength); }

void TFMainKonzept::setZoom(int percent) { Panel->setZoom(percent); }

QString TFMainKonzept::getFileName() { return getProject()->getFileName(); }

void TFMainKonzept::CheckDatabase() { getProject()->ERMCheck(); }

void TFMainKonzept::CreateDataBase() { getProject()->ERMTransfer(); }

void TFMainKonzept::Init(const ChildInit& init) {
  // OpenModel gets how to start a new project, how to load a file and how to tell whether the
  // catalogue was read; a failure comes back as an exception_ptr instead of being thrown here.
  const std::exception_ptr failure =
      OpenModel(init, [this] { Panel->NewProject(); }, [this](const QString& file) { return Panel->LoadFromFile(file); },
                [this] { return getProject()->getCatalogueRead(); });
  // The status bar and the timer are set up even after a failed open, and only then is the failure
  // rethrown to the caller.
  Panel->setStatusBar(init.statusBar);
  Timer1->start();
  if (failure) std::rethrow_exception(failure);
}

bool TFMainKonzept::MayClose() { return Panel->MayClose(); }

void TFMainKonzept::MnNeuzeichnenClick() { Panel->Neuzeichnen(); }

bool TFMainKonzept::isNoName() const { return getProject()->getNoName(); }

void TFMainKonzept::ShowProjectProperties() { Panel->ShowProjectEinst(); }

void TFMainKonzept::ExportPicture() { Panel->ExportPicture(); }

void TFMainKonzept::ExportNachWinword() { getProject()->ExportNachWinword(); }

void TFMainKonzept::ExportNachNotepad() { getProject()->ExportNachNotepad(); }

// ---- commands

void TFMainKonzept::MnSpeichernClick() {
  // An empty result leaves the window as it was; any other name is passed on to ShowSavedAs.
  const QString chosen = getProject()->SaveFile();
  if (chosen.isEmpty()) return;
  ShowSavedAs(chosen);
}

bool TFMainKonzept::SaveProjectAs(QString& fileName) { return getProject()->SaveAs(fileName); }

void TFMainKonzept::MnInsertEntityFromClipboardClick() {
  // Without a clipboard the text is empty and goes through the same checks.
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = clipboard ? clipboard->text() : QString();
  QStringList files;
  const QStringList lines = ClipboardLines(text);
  // ClipboardFiles is tested first, so lines[3] is read only after it accepted the text; an empty
  // fourth line gives the same format warning.
  if (!ClipboardFiles(text, kClipboardKonzept, files) || lines[3].isEmpty()) {
    ShowWarningBox(kHinweis, QStringLiteral("Falsches Format"));
    return;
  }
  // One paste inserts the one entity named in the fourth line.
  const QString name = lines[3];
  // Existence is checked before the file list, so a missing file gets its own message with the
  // name on a second line.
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
  // Without a dialog service nothing is shown; the model is dereferenced, so getModell must not
  // return null here.
  if (DialogService* dialogs = CurrentDialogService()) dialogs->ShowModell(*getProject(), *getProject()->getModell());
}

void TFMainKonzept::SetRelationSizeStep(int step) {
  // Example: step -1 is at index 5, so the sixth action is checked. A step missing from the list
  // checks nothing but still reaches the pane.
  const int index = RelationSizeSteps().indexOf(step);
  if (index >= 0) SizeSteps->actions().at(index)->setChecked(true);
  Panel->setAllRelationFont(step);
}

}  // namespace K
