/*
 * Hosts one logical model. A TL_PEntity panel fills the window, and each menu command forwards to
 * that panel, to its project or to Main, the main window's interface. Init has to come first: it
 * sets Main, creates or loads the project, fits the insert menu to the target system, hands over
 * the status bar and starts Timer1, whose single 200 ms shot redraws the diagram. The
 * TransferTarget calls pass straight through to the panel's transfer target, and the clipboard
 * carries tables as temporary files named in one text.
 */
#include "logical/diagram/TFMainLogisches.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "logical/diagram/L_PEntity.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"
#include "platform/Guard.h"
#include "platform/Launcher.h"

namespace L {

namespace {
// Put before the file name after a save; Init shows the bare name or (noname) instead.
const QString kCaptionPrefix = QStringLiteral("Entwicklung einer Datenbank: ");
}

TFMainLogisches::TFMainLogisches(QWidget* parent) : TSubForm(parent) {
  setKind(kLogisch);
  setObjectName(QStringLiteral("FMainLogisches"));
  resize(656, 453);
  Panel = new TL_PEntity(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel);
  // The timeout runs through Guarded, as the insert menu's aboutToShow handler does, and
  // Timer1Timer then redraws once.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
  // Built last, once Panel exists; the lambdas reach Panel, Main and the project only when an
  // entry is chosen.
  BuildMenus();
}

// Panel, the layout and Timer1 all have this window as their QObject parent, so Qt deletes them
// with it.
TFMainLogisches::~TFMainLogisches() = default;

// Commands that call getProject() expect the panel to hold a project; unlike Main, it is not
// tested for null.
CProject* TFMainLogisches::getProject() const { return Panel->getProject(); }

// Command takes an object name, caption, status hint, work and an optional shortcut, and returns
// the QAction, which is kept only where it is changed later. Entries that reach Main test it
// first, because Main stays null until Init.
void TFMainLogisches::BuildMenus() {
  QMenu* f = addMergedMenu(QStringLiteral("&Datei"), 0, QStringLiteral("Datei1"));
  Command(f, QStringLiteral("NeuesProjekterzeugenKonzeptionellesModell1"),
          QStringLiteral("Neues Projekt erzeugen (Konzeptionelles Modell)"), {},
          [this] { if (Main) Main->NewKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_M));
  Command(f, QStringLiteral("MnNeuLogischesModell1"), QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          QStringLiteral("Neues Projekt erzeugen (Logisches Modell)"),
          [this] { if (Main) Main->NewLogischesModell(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  Command(f, QStringLiteral("MnOeffnen"), QStringLiteral("Öffnen logisches Modell..."), QStringLiteral("Alte Projekte öffnen"),
          [this] { if (Main) Main->OpenLogischesModell(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  Command(f, QStringLiteral("MnLoadKonzeptModell1"), QStringLiteral("Öffnen konzeptionelles Modell..."), {},
          [this] { if (Main) Main->OpenKonzeptModell(); }, QKeySequence(Qt::CTRL | Qt::Key_K));
  f->addSeparator();
  Command(f, QStringLiteral("MnCloseProject"), QStringLiteral("Projekt schließen"), {}, [this] { MnCloseProjectClick(); });
  // Starts this executable again with =open in ProgDir; this window takes no further part.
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
  // A plain submenu added to the file menu, not a merged one.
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

  QMenu* k = addMergedMenu(QStringLiteral("&Kopieren"), 1, QStringLiteral("MnKopieren"));
  Command(k, QStringLiteral("MnKopierenAllerEntities"), QStringLiteral("&Kopieren aller Entities"), {},
          [this] { MnKopierenAllerEntitiesClick(); });

  // Kept so that its aboutToShow handler can refresh the three actions stored below.
  InsertMenu = addMergedMenu(QStringLiteral("Einfügen"), 1, QStringLiteral("MnEinfuegen"));
  Command(InsertMenu, QStringLiteral("MnInsertEntity2"), QStringLiteral("&Entity..."), QStringLiteral("Fügt ein neues Entity ein"),
          [this] { Panel->InsertEntity(); }, QKeySequence(Qt::CTRL | Qt::Key_E));
  Command(InsertMenu, QStringLiteral("MnInsertRelation2"), QStringLiteral("&Beziehung..."),
          QStringLiteral("Fügt eine neue Beziehung ein"), [this] { Panel->InsertRelation(); },
          QKeySequence(Qt::CTRL | Qt::Key_R));
  InsertMenu->addSeparator();
  InsertGenerator = Command(InsertMenu, QStringLiteral("MnInsertGenerator"), QStringLiteral("&Generator"),
                            QStringLiteral("Einfügen eines Generators"), [this] { Panel->InsertGenerator(); });
  InsertSequenz = Command(InsertMenu, QStringLiteral("MnInsertSequenz"), QStringLiteral("&Sequenz"),
                          QStringLiteral("Einfügen einer Sequenz"), [this] { Panel->InsertSequenz(); });
  InsertMenu->addSeparator();
  Domain = Command(InsertMenu, QStringLiteral("MnDomain"), QStringLiteral("Domain"), {}, [this] { MnDomainClick(); });
  InsertMenu->addSeparator();
  Command(InsertMenu, QStringLiteral("MnInsertEntityFromClipboard"), QStringLiteral("Entity aus der Zwischenablage"), {},
          [this] { MnInsertEntityFromClipboardClick(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
  // Enablement is recomputed each time the menu opens, so a change of the target system shows
  // without any other call to UpdateInsertMenu.
  connect(InsertMenu, &QMenu::aboutToShow, this, [this] { Guarded([this] { UpdateInsertMenu(); }); });

  QMenu* m = addMergedMenu(QStringLiteral("&Modell"), 1, QStringLiteral("MnModell"));
  m->menuAction()->setStatusTip(QStringLiteral("In diesem Menü hat man Zugriff auf alle Module des Projektes"));
  Command(m, QStringLiteral("MnModellEigenschaften"), QStringLiteral("Eigenschaften"), {}, [this] { MnModellEigenschaftenClick(); });
  m->addSeparator();
  Command(m, QStringLiteral("MnModell_InsertEntity1"), QStringLiteral("Neues Entities"), QStringLiteral("Fügt ein neues Entity ein"),
          [this] { Panel->InsertEntity(); });
  Command(m, QStringLiteral("MnModell_ViewEntities"), QStringLiteral("Entities-Liste (Edit, Delete, New)"),
          QStringLiteral("Anzeige einer Liste mit allen Entities"), [this] { getProject()->EditEntitiesDialog(); },
          QKeySequence(Qt::Key_F5));
  m->addSeparator();
  Command(m, QStringLiteral("MnModell_InsertRelation1"), QStringLiteral("Neue Beziehung"), QStringLiteral("Fügt eine neue Beziehung ein"),
          [this] { Panel->InsertRelation(); });
  Command(m, QStringLiteral("MnModell_ViewRelation"), QStringLiteral("Liste aller Beziehungen (Edit, Delete, New)"),
          QStringLiteral("Anzeige einer Liste mit allen Beziehungen"), [this] { getProject()->EditRelationsDialog(); },
          QKeySequence(Qt::Key_F6));
  m->addSeparator();
  Command(m, QStringLiteral("NeueDomain1"), QStringLiteral("Neue Domain"), {}, [this] { Panel->InsertDomain(); })->setVisible(false);
  Command(m, QStringLiteral("MnListeallerDomainsEditDeleteNew"), QStringLiteral("Liste aller Domains (Edit, Delete, New)"), {},
          [this] { getProject()->EditDomainsDialog(); })->setVisible(false);
  m->addSeparator()->setVisible(false);
  Command(m, QStringLiteral("MnNeuenGenerator"), QStringLiteral("Neuen Generator"), {}, [this] { Panel->InsertGenerator(); });
  Command(m, QStringLiteral("MnListeallerGeneratorenEditDeleteNew"), QStringLiteral("Liste aller Generatoren (Edit, Delete, New)"),
          {}, [this] { getProject()->EditGeneratorenDialog(); });
  m->addSeparator();
  Command(m, QStringLiteral("MnNeueSequenz"), QStringLiteral("Neue Sequenz"), {}, [this] { Panel->InsertSequenz(); });
  Command(m, QStringLiteral("MnListeallerSequenzenEditDeleteNew"), QStringLiteral("Liste aller Sequenzen (Edit, Delete, New)"),
          {}, [this] { getProject()->EditSequenzenDialog(); });
  m->addSeparator();
  Command(m, QStringLiteral("MnSQL_Orders"), QStringLiteral("Zusätzliche SQL-Anweisungen"), {}, [this] { Panel->ShowSQL_Orders(); });

  QMenu* s = addMergedMenu(QStringLiteral("&Schema"), 1, QStringLiteral("MnSchema"));
  s->menuAction()->setStatusTip(QStringLiteral("In diesem Menü erzeugt man die Datenbank-Scripte"));
  Command(s, QStringLiteral("MnCheckModell"), QStringLiteral("Check &Modell..."), QStringLiteral("Prüft das aktuelle Datenbank-Modell"),
          [this] { CheckDatabase(); }, QKeySequence(Qt::Key_F8));
  Command(s, QStringLiteral("MnCreateDateaBase"), QStringLiteral("Generierung Datenbank..."),
          QStringLiteral("Generiert das Datenbank-Script mit vielen Optionen"), [this] { CreateDataBase(); },
          QKeySequence(Qt::Key_F9));
}

// ---- TSubForm

void TFMainLogisches::setShowEntityOption(int viewOption, int nameLength) { Panel->setShowOption(viewOption, nameLength); }

void TFMainLogisches::setZoom(int percent) { Panel->setZoom(percent); }

QString TFMainLogisches::getFileName() { return getProject()->getFileName(); }

// Takes the same path as the Speichern menu entry, so FileName and the caption update the same
// way.
void TFMainLogisches::SaveProject() { MnSpeichernClick(); }

void TFMainLogisches::CheckDatabase() { getProject()->CheckModell(); }

void TFMainLogisches::CreateDataBase() { getProject()->CreateSQLScript(); }

// Main is set before anything else, so the commands that test it work once Init has run.
void TFMainLogisches::Init(const ChildInit& init) {
  Main = init.main;
  // No file name: the panel starts a new project from init.defFile and the caption shows (noname).
  if (init.fileName.isEmpty()) {
    setWindowTitle(QStringLiteral("(noname)"));
    FileName.clear();
    Panel->NewProject(init.defFile);
  } else {
    FileName = init.fileName;
    // The caption shows the name while loading. A throw from LoadFromFile resets name and caption
    // and passes the exception on, and a false result resets them too.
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
  // Both the panel's own insert state and this window's menu actions are brought in line with the
  // new or loaded project.
  Panel->UpdateInsertMenu();
  UpdateInsertMenu();
  Panel->setStatusBar(init.statusBar);
  // The redraw waits for the 200 ms shot, so it runs from the event loop after Init has returned.
  Timer1->start();
}

// The panel alone decides whether the window may close.
bool TFMainLogisches::MayClose() { return Panel->MayClose(); }

void TFMainLogisches::MnNeuzeichnenClick() { Panel->Neuzeichnen(); }

// Stopping first cancels a pending shot when this is called directly, so a single call redraws
// only once.
void TFMainLogisches::Timer1Timer() {
  Timer1->stop();
  MnNeuzeichnenClick();
}

// ---- TransferTarget

void TFMainLogisches::setProjectFileName(const QString& fileName) { Panel->getTransferTarget().setProjectFileName(fileName); }

// These TransferTarget calls forward unchanged to the panel's transfer target; the window adds no
// checks, and AddEntity returns the target's result as it is.
void TFMainLogisches::setProjectProperties(const TProjektRecord& record) {
  Panel->getTransferTarget().setProjectProperties(record);
}

std::int32_t TFMainLogisches::AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                                        const QString& description, bool weak, std::int32_t entityNumber,
                                        std::int32_t top, std::int32_t left) {
  return Panel->getTransferTarget().AddEntity(name, shortName, pkName, description, weak, entityNumber, top, left);
}

void TFMainLogisches::AddAttribute(std::int32_t table, const QString& name, bool primaryKey, bool notNull,
                                   std::int32_t typeCode, std::int32_t length, std::int32_t scale, bool hasDefault,
                                   std::int32_t defaultInt, double defaultFloat, const QString& defaultStr,
                                   double defaultNumeric, std::int64_t defaultInt64, bool check,
                                   const QString& checkName, const QString& checkText, const QString& uniqueName,
                                   const QString& description, std::int32_t attribNumber) {
  Panel->getTransferTarget().AddAttribute(table, name, primaryKey, notNull, typeCode, length, scale, hasDefault,
                                          defaultInt, defaultFloat, defaultStr, defaultNumeric, defaultInt64, check,
                                          checkName, checkText, uniqueName, description, attribNumber);
}

bool TFMainLogisches::HasDataType(std::int32_t typeCode) { return Panel->getTransferTarget().HasDataType(typeCode); }

void TFMainLogisches::AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& participants,
                                  const QString& description, const QList<TAttribRec>& attribs) {
  Panel->getTransferTarget().AddRelation(name, count, participants, description, attribs);
}

void TFMainLogisches::AddRelationEx(const QString& name, const QString& fkName, std::int32_t parentCardinality,
                                    std::int32_t childCardinality, std::int32_t parentTable,
                                    std::int32_t childTable, const QString& verbPhrase,
                                    const QString& inversVerbPhrase, const QString& description,
                                    std::int32_t selfRelationPos, const QList<TAttribRec>& attribs) {
  Panel->getTransferTarget().AddRelationEx(name, fkName, parentCardinality, childCardinality, parentTable, childTable,
                                           verbPhrase, inversVerbPhrase, description, selfRelationPos, attribs);
}

// ---- commands

void TFMainLogisches::MnCloseProjectClick() {
  // The panel's consent comes first; then the agreement is recorded before Main closes the active
  // child. Without Main the flag is still set and the window stays open.
  if (!Panel->MayClose()) return;
  setCloseAgreed(true);
  if (Main) Main->CloseActiveChild();
}

// SaveFile reports in chosen the name it saved under; an empty result leaves FileName and the
// caption as they were. The modified flag is not touched here.
void TFMainLogisches::MnSpeichernClick() {
  QString chosen;
  getProject()->SaveFile(chosen);
  if (chosen.isEmpty()) return;
  FileName = chosen;
  setWindowTitle(kCaptionPrefix + chosen);
}

void TFMainLogisches::MnSpeichernUnterClick() {
  QString chosen;
  if (!getProject()->SaveAs(chosen)) return;  // cancelled: the modified flag stays as it was
  // FileName takes the chosen name before the empty check; only a non-empty name clears the
  // modified flag and sets the caption.
  FileName = chosen;
  if (chosen.isEmpty()) return;
  getProject()->setModified(false);
  setWindowTitle(kCaptionPrefix + chosen);
}

// With Main, the zoom is limited to 100 before the picture is made; without it, the export uses
// the zoom as it stands.
void TFMainLogisches::MnExportalsBildClick() {
  if (Main) Main->LimitZoomTo100();
  Panel->ExportPicture();
}

// Each table goes to its own temporary file, numbered from 1 after kClipboardFilePrefix, and the
// clipboard gets one text that names all the files under kClipboardLogical. With no tables the
// list is empty and the clipboard text is still replaced.
void TFMainLogisches::MnKopierenAllerEntitiesClick() {
  QStringList files;
  int i = 0;
  for (CEntity* t : getProject()->getEntityList()) {
    const QString file = MakeTempFileName(kClipboardFilePrefix + QStringLiteral("-") + QString::number(++i), QStringLiteral("tmp"));
    t->SaveToFileName(file);
    files.append(file);
  }
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(MakeClipboardText(kClipboardLogical, files));
}

// A missing clipboard and a text that ClipboardFiles does not accept as a logical list give the
// same warning and insert nothing.
void TFMainLogisches::MnInsertEntityFromClipboardClick() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QStringList files;
  if (!clipboard || !ClipboardFiles(clipboard->text(), kClipboardLogical, files)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Falsches Format"));
    return;
  }
  for (const QString& file : files) {
    // A damaged file is reported and inserts nothing; the others still come in.
    Guarded([&] { Panel->InsertEntityFromFile(file); });
  }
}

// Without a dialog service nothing is shown; otherwise the dialog gets the project's model object.
void TFMainLogisches::MnModellEigenschaftenClick() {
  if (DialogService* dialogs = CurrentDialogService()) dialogs->ShowModell(*getProject()->getModell());
}

void TFMainLogisches::MnDomainClick() { ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Noch nicht implementiert")); }

// Without a type list all three actions are disabled. Generators need getGenerator() to hold,
// sequences need getSequenz() above zero, and the domain action needs getDomains().
void TFMainLogisches::UpdateInsertMenu() {
  const CDataBase_TypListe* types = getProject()->getDataBase_TypListe();
  InsertGenerator->setEnabled(types && types->getGenerator());
  InsertSequenz->setEnabled(types && types->getSequenz() > 0);
  Domain->setEnabled(types && types->getDomains());
}

// Other kinds give nullptr. The window is made without a parent, and Main stays null until Init
// runs.
TSubForm* LogicalWindowFactory::Create(std::int32_t kind) {
  if (!CanCreate(kind)) return nullptr;
  return new TFMainLogisches;
}

}  // namespace L
