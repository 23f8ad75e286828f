/*
 * Runs the logical model window around a single TL_PEntity pane. Its menu commands call the pane
 * or the pane's project. Its transfer methods pass each handed-over piece to the pane's transfer
 * receiver, so a conceptual transfer builds the model there. Init opens or creates the project,
 * then sets the insert menus and starts Timer1. Tables are copied and pasted through temporary
 * files listed in the clipboard text.
 */
#include "logical/diagram/ui/TFMainLogisches.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"
#include "platform/Guard.h"

namespace L {

TFMainLogisches::TFMainLogisches(QWidget* parent) : TModelWindow(parent) {
  setKind(kLogisch);
  setObjectName(QStringLiteral("FMainLogisches"));
  // The pane is made before SetPane and BuildMenus, since the menu commands call Panel.
  Panel = new TL_PEntity(this);
  SetPane(Panel);
  BuildMenus();
}

TFMainLogisches::~TFMainLogisches() = default;

CProject* TFMainLogisches::getProject() const { return Panel->getProject(); }

void TFMainLogisches::BuildMenus() {
  BuildFileMenu(QStringLiteral("MnOeffnen"));
  BuildProjectMenu();

  // Copying writes every table to a temporary file.
  QMenu* k = addMergedMenu(QStringLiteral("&Kopieren"), 1, QStringLiteral("MnKopieren"));
  Command(k, QStringLiteral("MnKopierenAllerEntities"), QStringLiteral("&Kopieren aller Entities"), {},
          [this] { MnKopierenAllerEntitiesClick(); });

  InsertMenu = addMergedMenu(QStringLiteral("Einfügen"), 1, QStringLiteral("MnEinfuegen"));
  // The shortcuts are Ctrl+E for a table and Ctrl+R for a relation.
  Command(InsertMenu, QStringLiteral("MnInsertEntity2"), QStringLiteral("&Entity..."), QStringLiteral("Fügt ein neues Entity ein"),
          [this] { Panel->InsertEntity(); }, QKeySequence(Qt::CTRL | Qt::Key_E));
  Command(InsertMenu, QStringLiteral("MnInsertRelation2"), QStringLiteral("&Beziehung..."),
          QStringLiteral("Fügt eine neue Beziehung ein"), [this] { Panel->InsertRelation(); },
          QKeySequence(Qt::CTRL | Qt::Key_R));
  InsertMenu->addSeparator();
  // The Generator, Sequenz and Domain actions are kept, so UpdateInsertMenu can enable them.
  InsertGenerator = Command(InsertMenu, QStringLiteral("MnInsertGenerator"), QStringLiteral("&Generator"),
                            QStringLiteral("Einfügen eines Generators"), [this] { Panel->InsertGenerator(); });
  InsertSequenz = Command(InsertMenu, QStringLiteral("MnInsertSequenz"), QStringLiteral("&Sequenz"),
                          QStringLiteral("Einfügen einer Sequenz"), [this] { Panel->InsertSequenz(); });
  InsertMenu->addSeparator();
  Domain = Command(InsertMenu, QStringLiteral("MnDomain"), QStringLiteral("Domain"), {}, [this] { MnDomainClick(); });
  InsertMenu->addSeparator();
  Command(InsertMenu, QStringLiteral("MnInsertEntityFromClipboard"), QStringLiteral("Entity aus der Zwischenablage"), {},
          [this] { MnInsertEntityFromClipboardClick(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
  // The enabled states are recomputed each time the menu opens, inside Guarded.
  connect(InsertMenu, &QMenu::aboutToShow, this, [this] { Guarded([this] { UpdateInsertMenu(); }); });

  QMenu* m = addMergedMenu(QStringLiteral("&Modell"), 1, QStringLiteral("MnModell"));
  m->menuAction()->setStatusTip(QStringLiteral("In diesem Menü hat man Zugriff auf alle Module des Projektes"));
  Command(m, QStringLiteral("MnModellEigenschaften"), QStringLiteral("Eigenschaften"), {}, [this] { MnModellEigenschaftenClick(); });
  m->addSeparator();
  Command(m, QStringLiteral("MnModell_InsertEntity1"), QStringLiteral("Neues Entities"), QStringLiteral("Fügt ein neues Entity ein"),
          [this] { Panel->InsertEntity(); });
  // F5 opens the table list and F6 the relation list.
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
  // The domain entries exist but are hidden.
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

  BuildSchemaMenu(QStringLiteral("Generierung Datenbank..."),
                  QStringLiteral("Generiert das Datenbank-Script mit vielen Optionen"));
}

// ---- TSubForm

void TFMainLogisches::setShowEntityOption(int viewOption, int nameLength) { Panel->setShowOption(viewOption, nameLength); }

void TFMainLogisches::setZoom(int percent) { Panel->setZoom(percent); }

QString TFMainLogisches::getFileName() { return getProject()->getSavedFileName(); }

void TFMainLogisches::CheckDatabase() { getProject()->CheckModell(); }

void TFMainLogisches::CreateDataBase() { getProject()->CreateSQLScript(); }

void TFMainLogisches::Init(const ChildInit& init) {
  // A failure while opening is captured rather than thrown, so the menus, status bar and timer are
  // set up first.
  const std::exception_ptr failure =
      OpenModel(init, [this, &init] { Panel->NewProject(init.defFile); },
                [this](const QString& file) { return Panel->LoadFromFile(file); },
                [this] { return getProject()->getCatalogueRead(); });
  Panel->UpdateInsertMenu();
  UpdateInsertMenu();
  Panel->setStatusBar(init.statusBar);
  Timer1->start();
  // The captured failure is rethrown only after the window is fully set up.
  if (failure) std::rethrow_exception(failure);
}

bool TFMainLogisches::MayClose() { return Panel->MayClose(); }

void TFMainLogisches::MnNeuzeichnenClick() { Panel->Neuzeichnen(); }

bool TFMainLogisches::isNoName() const { return getProject()->getNoName(); }

void TFMainLogisches::ShowProjectProperties() { Panel->ShowProjectEinst(); }

void TFMainLogisches::ExportPicture() { Panel->ExportPicture(); }

void TFMainLogisches::ExportNachWinword() { getProject()->ExportNachWinword(); }

void TFMainLogisches::ExportNachNotepad() { getProject()->ExportNachNotepad(); }

// ---- TransferTarget

void TFMainLogisches::setProjectFileName(const QString& fileName) { Panel->getTransferTarget().setProjectFileName(fileName); }

void TFMainLogisches::setProjectProperties(const TProjektRecord& record) { Panel->TakeProjectRecord(record); }

std::int32_t TFMainLogisches::AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                                        const QString& description, bool weak, std::int32_t entityNumber,
                                        std::int32_t top, std::int32_t left) {
  return Panel->getTransferTarget().AddEntity(name, shortName, pkName, description, weak, entityNumber, top, left);
}

void TFMainLogisches::AddAttribute(std::int32_t table, const TAttribRec& attrib, std::int32_t attribNumber) {
  Panel->getTransferTarget().AddAttribute(table, attrib, attribNumber);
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
                                    std::int32_t selfRelationPos, const QList<TAttribRec>& attribs, bool weak) {
  Panel->getTransferTarget().AddRelationEx(name, fkName, parentCardinality, childCardinality, parentTable, childTable,
                                           verbPhrase, inversVerbPhrase, description, selfRelationPos, attribs, weak);
}

void TFMainLogisches::EntitiesDone() { Panel->getTransferTarget().EntitiesDone(); }

void TFMainLogisches::TransferDone() {
  Panel->TransferDone();
  // The transfer's closing notice comes next. Every box was measured after its last column: the
  // redraw a new window waits for would only measure and lay out again behind the notice.
  Timer1->stop();
  // The layout and paint happen at once, before the notice appears.
  Panel->LayoutAndPaintNow();
}

// ---- commands

void TFMainLogisches::MnSpeichernClick() {
  QString chosen;
  // SaveFile leaves chosen empty when nothing was saved, and then no saved notice is shown.
  getProject()->SaveFile(chosen);
  if (chosen.isEmpty()) return;
  ShowSavedAs(chosen);
}

bool TFMainLogisches::SaveProjectAs(QString& fileName) { return getProject()->SaveAs(fileName); }

void TFMainLogisches::MnKopierenAllerEntitiesClick() {
  QStringList files;
  int i = 0;
  for (CEntity* t : getProject()->getEntityList()) {
    // Each table gets its own file, numbered from 1: the clipboard prefix, "-1", "-2", and so on,
    // with the extension "tmp".
    const QString file = MakeTempFileName(kClipboardFilePrefix + QStringLiteral("-") + QString::number(++i), QStringLiteral("tmp"));
    t->SaveToFileName(file);
    files.append(file);
  }
  // The clipboard text lists all the files under the logical tag, which
  // MnInsertEntityFromClipboardClick parses back.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(MakeClipboardText(kClipboardLogical, files));
}

void TFMainLogisches::MnInsertEntityFromClipboardClick() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QStringList files;
  // A missing clipboard, or text that is not a logical file list, gives the warning and inserts
  // nothing.
  if (!clipboard || !ClipboardFiles(clipboard->text(), kClipboardLogical, files)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Falsches Format"));
    return;
  }
  Panel->InsertEntitiesFromFiles(files);
}

void TFMainLogisches::MnModellEigenschaftenClick() {
  if (DialogService* dialogs = CurrentDialogService()) dialogs->ShowModell(*getProject()->getModell());
}

// The Domain command shows only a notice.
void TFMainLogisches::MnDomainClick() { ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Noch nicht implementiert")); }

void TFMainLogisches::UpdateInsertMenu() {
  const CDataBase_TypListe* types = getProject()->getDataBase_TypListe();
  // With no type list, all three entries are disabled.
  InsertGenerator->setEnabled(types && types->getGenerator());
  InsertSequenz->setEnabled(types && types->getSequenz() > 0);
  Domain->setEnabled(types && types->getDomains());
}

TSubForm* LogicalWindowFactory::Create(std::int32_t kind) {
  // Kinds this factory cannot create give null.
  if (!CanCreate(kind)) return nullptr;
  return new TFMainLogisches;
}

}  // namespace L
