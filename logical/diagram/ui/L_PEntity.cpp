/*
 * Runs the logical model pane: it owns the CProject and keeps the object tree, one box per table
 * and one line item per relation in step with it. Model changes arrive through Int_AddCObject and
 * Int_DeleteCObject, which add or remove tree nodes, boxes and lines. Relayout asks the project to
 * route the lines, then SyncLines matches line items to the relation list by pointer. Each insert
 * command builds the object, hands it to the project, registers it and relays out. DropItems
 * clears boxes and lines before a new project or the pane's end.
 */
#include "logical/diagram/ui/L_PEntity.h"

#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>
#include <vector>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/NewEntityName.h"
#include "frame/DiagramZoom.h"
#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Notation.h"
#include "frame/ui/DiagramPicture.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/DrawListPainter.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_RelationLineItem.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_ExampleTables.h"
#include "logical/model/L_ModelOrder.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"
#include "platform/IOError.h"
#include "platform/ui/ColorConv.h"

namespace L {

namespace {

// The title of every error box this pane shows.
const QString kFehler = QStringLiteral("Fehler");

// The object of a list by its number; a node may outlive an object removed without it.
template <typename List>
CObject* FindById(const List& list, std::int32_t id) {
  // A linear scan by object number; with no match, callers skip the edit.
  for (CObject* o : list) {
    if (o->getObject_ID() == id) return o;
  }
  return nullptr;
}

}  // namespace

TL_PEntity::TL_PEntity(QWidget* parent) : DiagramPaneBase(QStringLiteral("L_PEntity"), parent) {
  // The project is made first, so Project exists before the roots, menus and diagram settings
  // below are set up.
  replaceProject();
  // Only the width is set to 170; the height stays as it is.
  Tree->resize(170, Tree->height());
  // An object node's image is its kind.
  addRoots({QStringLiteral("Entities"), QStringLiteral("Beziehungen"), QStringLiteral("Domains"),
            QStringLiteral("Generator"), QStringLiteral("Sequenzen"), QStringLiteral("Prozeduren"),
            QStringLiteral("Views")});
  CreatePopupMenus();
  applyDiagramSettings();
}

TL_PEntity::~TL_PEntity() {
  // Boxes go first, so no table reports to a half-destroyed pane.
  DropItems();
  // The pane is unhooked from the project before the project is released, so the project's
  // teardown finds no pane or command target to call back into.
  Project->setPEntity(nullptr);
  Project->setPaneCommands(nullptr);
  Project.reset();
}

void TL_PEntity::CreatePopupMenus() {
  // In the insert submenu, Domain, Prozedur and View are always disabled. Generator and Sequenz
  // are kept in fields so UpdateInsertMenu can enable them by the target system.
  CreateDiagramPopup([this](QMenu& insert) {
    PopupCommand(&insert, QStringLiteral("Domain"), {})->setEnabled(false);
    GeneratorItem = PopupCommand(&insert, QStringLiteral("Generator"), [this] { InsertGenerator(); });
    SequenzItem = PopupCommand(&insert, QStringLiteral("Sequenz"), [this] { InsertSequenz(); });
    PopupCommand(&insert, QStringLiteral("Prozedur"), {})->setEnabled(false);
    PopupCommand(&insert, QStringLiteral("View"), {})->setEnabled(false);
  });
  DiagramPopup->addSeparator();
  PopupCommand(DiagramPopup, QStringLiteral("Entities löschen"), [this] { Project->EditEntitiesDialog(); });
  PopupCommand(DiagramPopup, QStringLiteral("Beziehungen löschen"), [this] { Project->EditRelationsDialog(); });
}

// ---- project

ProjectProperties& TL_PEntity::properties() const { return *Project; }

bool TL_PEntity::openFile(const QString& fileName) { return Project->OpenFile(fileName); }

bool TL_PEntity::catalogueRead() const { return Project->getCatalogueRead(); }

QString TL_PEntity::projectFileName() const { return Project->getSavedFileName(); }

// SaveFile returns through chosen the name it saved under; the close goes on by SaveFile's result.
bool TL_PEntity::saveBeforeClose() {
  QString chosen;
  return Project->SaveFile(chosen);  // a cancelled dialog saved nothing
}

bool TL_PEntity::editProjectSettings() { return Project->ShowProjectEinst(); }

bool TL_PEntity::editDiagramSettings() { return Project->ShowDiagrammEinst(); }

void TL_PEntity::DropItems() {
  // The pending layout is stopped first, so it cannot run over boxes being deleted.
  LayoutTimer->stop();
  for (C_GUI_Entity* box : std::as_const(Boxes)) delete box;
  Boxes.clear();
  // Line items are owned by the pane, not by the scene.
  qDeleteAll(Lines);
  Lines.clear();
}

void TL_PEntity::NewProject(const QString& defFile) {
  // The old boxes, nodes and receiver go before Init, so nothing of the previous model stays on
  // screen or receives transfers.
  DropItems();
  ClearObjectNodes();
  Receiver.reset();
  Project->Init(defFile);
  DefFile = defFile;
  applyDiagramSettings();
}

void TL_PEntity::replaceProject() {
  // The receiver is made with a reference to the project, so it must go before that project is
  // replaced.
  Receiver.reset();
  Project = std::make_unique<CProject>(this);
  Project->setPaneCommands(this);
}

TransferTarget& TL_PEntity::getTransferTarget() {
  // The receiver is made on first use and reused until NewProject or replaceProject drops it.
  if (!Receiver) Receiver = std::make_unique<CTransferReceiver>(*Project);
  return *Receiver;
}

void TL_PEntity::TakeProjectRecord(const TProjektRecord& record) {
  getTransferTarget().setProjectProperties(record);
  applyDiagramSettings();
  // A transfer hands the record over before its first table: the tree opens as a loaded
  // model's does, so what follows shows as it comes.
  ApplyTreeFont();
  Tree->expandAll();
}

void TL_PEntity::TransferDone() {
  getTransferTarget().TransferDone();
  // The transfer entered its objects in the order it made them; reading enters them sorted.
  QList<std::int32_t> ids;
  // For example, tables made in the order "B", "A" leave their nodes ordered as the id list of A
  // then B.
  const QList<CEntity*> tables = SortedByKurzName(Project->getEntityList().toList());
  ids.reserve(tables.size());
  for (const CEntity* t : tables) ids.append(t->getObject_ID());
  orderObjectNodes(root(kTypEntity), kTypEntity, ids);
  ids.clear();
  // Relations are ordered by FK name in the same way.
  const QList<CRelation*> relations = SortedByFK_Name(Project->getRelationList().toList());
  ids.reserve(relations.size());
  for (const CRelation* r : relations) ids.append(r->getObject_ID());
  orderObjectNodes(root(kTypRelation), kTypRelation, ids);
}

void TL_PEntity::ShowLoaded() {
  // Reading entered every object (tree node, box) through Int_AddCObject already.
  applyDiagramSettings();
  ApplyTreeFont();
  Tree->expandAll();
  Relayout();
  // Loading set the modified flag; a freshly read model is shown as unchanged.
  Project->setModified(false);
}

void TL_PEntity::UpdateInsertMenu() {
  const CDataBase_TypListe* types = Project->getDataBase_TypListe();
  // With no type list, both entries are disabled. Sequences are enabled only when their count is
  // above zero.
  GeneratorItem->setEnabled(types && types->getGenerator());
  SequenzItem->setEnabled(types && types->getSequenz() > 0);
}

// ---- diagram

void TL_PEntity::setShowOption(int showOption, int nameLength) {
  // The settings are kept in Show as well, so boxes made later and the picture export use them.
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setShowOption(showOption, nameLength);
  Relayout();
}

void TL_PEntity::setZoom(int percent) {
  // Zero or a negative percent is ignored and leaves the zoom as it was.
  if (percent <= 0) return;
  Show.Zoom = percent;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setZoom(percent);
  Relayout();
}

void TL_PEntity::Neuzeichnen() {
  // Every box is measured again before one relayout routes the lines around the new sizes.
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->CalcGrenzen();
  Relayout();
}

void TL_PEntity::SyncLines() {
  const RelationList& relations = Project->getRelationList();
  {
    QHash<const void*, RelationLineItem*> kept;
    kept.reserve(relations.size());
    for (CRelation* r : relations) {
      // take removes each found line from Lines. What remains after the loop belongs only to
      // relations no longer in the list.
      RelationLineItem* line = Lines.take(r);
      if (!line) {
        line = new RelationLineItem(r);
        // A new line goes into the scene here; its ownership stays with Lines.
        View->diagramScene()->addItem(line);
      }
      kept.insert(r, line);
    }
    // For example, Lines {r1, r2} with relations {r2, r3}: r2's line is kept, r3 gets a new one,
    // and r1's line is deleted here.
    qDeleteAll(Lines);  // lines of relations that are gone
    Lines = std::move(kept);
  }
  const bool visible = NotationOf(Project->getNotation()).DrawsLines;
  // Refresh rereads only the lines whose relation changed. A notation without lines hides every
  // line.
  for (RelationLineItem* line : std::as_const(Lines)) line->Refresh(visible);
}

void TL_PEntity::Relayout() {
  // Nothing is laid out while a project is loading; ShowLoaded relays out once at the end.
  if (Loading) return;
  // This call does the pending layout now, so a timed one would only repeat it.
  LayoutTimer->stop();
  // While a box is dragged, LinesDrawn is false and only the scene rectangle is updated.
  if (LinesDrawn) {
    const QStringList found = Project->Relayout();
    SyncLines();
    // The messages are shown after SyncLines, so the lines are already current behind the modal
    // boxes.
    for (const QString& text : found) ShowErrorBox(kFehler, text);
  }
  View->updateSceneRect();
}

void TL_PEntity::RepaintDiagram() { Relayout(); }

std::optional<EntityBoxSize> TL_PEntity::FullBoxSize(const CEntity& table) const {
  // Boxes that show every column were measured so already.
  if (Show.ShowOption == 1) return std::nullopt;
  // Otherwise the table is measured with show option 1, the pane's name length and the table's own
  // zoom.
  return MeasureEntityBox(MakeBoxContent(table, TEntityShow{1, Show.NameLength, table.getZoom()}), *Measurer);
}

void TL_PEntity::setMoving(bool moving) {
  // Dragging stops line routing; the end of the drag routes once.
  LinesDrawn = !moving;
  if (LinesDrawn) Relayout();
}

void TL_PEntity::ItemFreed(const EntityBase* table, EntityBoxItem* box) {
  // The table is removed from the map before the box is released, so boxOf never returns a freed
  // box.
  Boxes.remove(static_cast<const CEntity*>(table));
  ReleaseItem(box);
}

bool TL_PEntity::DeleteUnrelatedEntity(EntityBase& table) {
  auto* t = static_cast<CEntity*>(&table);
  // A table that still takes part in a relation is kept, and the false result tells the caller so.
  if (Project->getModell()->HasRelations(t)) return false;
  Project->DeleteEntity(t);
  return true;
}

C_GUI_Entity* TL_PEntity::makeBox(CEntity* table) {
  // A table that already has a box keeps it, so a second add makes no duplicate.
  if (C_GUI_Entity* box = Boxes.value(table, nullptr)) return box;
  auto* box = new C_GUI_Entity(table, this);
  Boxes.insert(table, box);
  View->diagramScene()->addItem(box);
  // The box's zoom changes only when the table's stored zoom differs from the pane's.
  if (table->getZoom() != Show.Zoom) box->setZoom(Show.Zoom);
  // The box is measured before it is placed, since the placement uses its size.
  box->CalcGrenzen();
  box->setTopLeft();
  return box;
}

// ---- EntityInterface

void TL_PEntity::Int_AddCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  // Kinds 1 to 7 match the seven roots; anything else is only warned about and adds nothing.
  if (kind < 1 || kind > 7) {
    warnBadKind("Int_AddCObject", kind);
    return;
  }
  // Only tables get a box; every kind gets a tree node.
  if (kind == kTypEntity) makeBox(static_cast<CEntity*>(object));
  // Objects entered while loading leave the project unmodified.
  if (!Loading) Project->setModified(true);
  QTreeWidgetItem* parent = root(kind);
  if (!parent) {
    ShowErrorBox(kFehler, QStringLiteral("Fehler in Modul PEntity, Methode Int_AddCObject, CNode_Parent"));
    return;
  }
  // The node's image is its kind, which TreeDblClick and MnNeuClick read back.
  addObjectNode(parent, kind, object->getObject_ID(), object->getName(), kind);
}

void TL_PEntity::Int_RenameCObject(CObject* object, const QString&, const QString& newName) {
  // The node is found by kind and object number.
  renameObjectNode(object->getTyp(), object->getObject_ID(), newName, 7);
}

void TL_PEntity::Int_DeleteCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  if (kind < 1 || kind > 7) {
    warnBadKind("Int_DeleteCObject", kind);
    return;
  }
  // takeObjectNode detaches the node from the tree; it is deleted here.
  QTreeWidgetItem* node = takeObjectNode(kind, object->getObject_ID());
  if (!node) {
    ShowErrorBox(kFehler, QStringLiteral("Fehler in Modul L_PEntity, Methode Delete_AddCObject, CNode_Parent"));
    return;
  }
  delete node;
  // A relation's line item goes with its node. When the node is missing, the method returns before
  // this, so the line stays.
  if (kind == kTypRelation) delete Lines.take(object);
}

QTreeWidgetItem* TL_PEntity::root(std::int32_t kind) const {
  // Kind 1 maps to the first root, "Entities"; kinds outside the roots give null.
  return kind >= 1 && kind <= Roots.size() ? Roots[kind - 1] : nullptr;
}

// ---- tree

void TL_PEntity::TreeDblClick() {
  QTreeWidgetItem* node = Tree->currentItem();
  const std::int32_t id = IdOf(node);
  CModell* model = Project->getModell();
  // The node's image gives the object's kind. Nodes of other kinds, and numbers the model no
  // longer has, do nothing.
  switch (ImageOf(node)) {
    case kTypEntity:
      if (CEntity* t = model->findCEntity_Object_ID(id)) t->Edit();
      break;
    case kTypRelation:
      if (CObject* r = FindById(model->getRelationList(), id)) r->Edit();
      break;
    case kTypGenerator:
      if (CObject* g = FindById(model->getGeneratorList(), id)) {
        // Generators and sequences are edited against the project's type list.
        static_cast<CGenerator*>(g)->Edit(*Project->getDataBase_TypListe());
      }
      break;
    case kTypSequenz:
      if (CObject* q = FindById(model->getSequenzList(), id)) {
        static_cast<CSequenz*>(q)->Edit(*Project->getDataBase_TypListe());
      }
      break;
    default:
      break;
  }
}

void TL_PEntity::MnNeuClick() {
  QTreeWidgetItem* node = Tree->currentItem();
  if (!node) return;
  const int kind = ImageOf(node);
  // Image 0 marks a root node. Only the "Entities" and "Beziehungen" roots are matched by caption
  // and start an insert.
  if (kind == 0) {
    if (node->text(0) == QLatin1String("Entities")) InsertEntity();
    if (node->text(0) == QLatin1String("Beziehungen")) InsertRelation();
    return;
  }
  switch (kind) {
    case kTypEntity: InsertEntity(); break;
    case kTypRelation: InsertRelation(); break;
    case kTypDomain: InsertDomain(); break;
    case kTypGenerator: InsertGenerator(); break;
    case kTypSequenz: InsertSequenz(); break;
    default: break;
  }
}

// ---- dialogs

void TL_PEntity::ShowSQL_Orders() { Project->ShowSQL_Orders(); }

// ---- insert commands

void TL_PEntity::InsertEntity() {
  const QString name = AskNewEntityName(*Project->getDataBase_TypListe());
  // An empty name means the dialog was cancelled, and nothing is made.
  if (name.isEmpty()) return;
  auto fresh = std::make_unique<CEntity>(name, true, Project.get(), Project->getCounter());
  fresh->setZoomValue(Show.Zoom);
  // Each new table starts at (100, 100) with the pane's current zoom.
  fresh->setShownPosition(100, 100);
  // The project takes ownership; the returned pointer is the table it keeps.
  CEntity* table = Project->AddEntity(std::move(fresh));
  Int_AddCObject(table);
  // The box is placed and the lines are routed before the edit dialog opens over it.
  Relayout();
  table->Edit();
}

void TL_PEntity::InsertRelation() {
  if (Project->getEntityCount() == 0) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte erst mindestens ein Entity einfügen"));
    return;
  }
  DialogService* dialogs = CurrentDialogService();
  std::int32_t parentIndex = -1, childIndex = -1;
  if (!dialogs || !dialogs->ChooseNewRelation(*Project, parentIndex, childIndex)) return;
  const EntityList& tables = Project->getEntityList();
  // Indexes the dialog returns outside the table list end the command without a relation.
  if (parentIndex < 0 || childIndex < 0 || parentIndex >= tables.size() || childIndex >= tables.size()) return;
  CEntity* parent = tables[parentIndex];
  CEntity* child = tables[childIndex];
  // For example, parent "Kunde" and child "Auftrag" give the name "Kunde_Auftrag" and the FK name
  // "FK_Kunde_Auftrag".
  auto relation = std::make_unique<CRelation>(Project.get(), parent->getName() + QStringLiteral("_") + child->getName(),
                                              Project->getCounter());
  relation->setFK_Name(QStringLiteral("FK_") + parent->getName() + QStringLiteral("_") + child->getName());
  relation->setParentEntity_ID(parent->getObject_ID());
  relation->setChildEntity_ID(child->getObject_ID());
  // A cancelled edit returns here, and the unique_ptr drops the unsaved relation.
  if (!dialogs->EditRelation(*Project, *relation, parent, child, *Project->getCounter(), true)) return;
  // The child's box is redrawn before the project takes the relation.
  if (C_GUI_Entity* box = boxOf(child)) box->Neuzeichnen();
  Project->AddRelation(std::move(relation));
  Relayout();
}

void TL_PEntity::InsertDomain() {
  DialogService* dialogs = CurrentDialogService();
  // The model holds no domains: the dialog runs on a domain that is dropped afterwards.
  CDomain domain(Project->getDataBase_TypListe(), QStringLiteral("Domain_1"), Project->getCounter());
  // Without a dialog service, nothing happens.
  if (dialogs) dialogs->EditDomain(*Project->getDataBase_TypListe(), domain, *Project);
}

void TL_PEntity::InsertGenerator() {
  DialogService* dialogs = CurrentDialogService();
  // The name is the first free one the model finds for the prefix "Gen_".
  auto generator = std::make_unique<CGenerator>(Project->getModell()->FreeObjectName(QStringLiteral("Gen_")),
                                                Project.get(), Project->getCounter());
  // A missing dialog service or a cancelled dialog drops the generator unsaved.
  if (!dialogs || !dialogs->EditGenerator(*generator, true, *Project->getDataBase_TypListe())) return;
  Project->AddGenerator(std::move(generator));
  Project->setModified(true);
}

void TL_PEntity::InsertSequenz() {
  DialogService* dialogs = CurrentDialogService();
  auto sequenz = std::make_unique<CSequenz>(Project->getModell()->FreeObjectName(QStringLiteral("Seq_")),
                                            Project.get(), Project->getCounter());
  // The same as generators, with the prefix "Seq_".
  if (!dialogs || !dialogs->EditSequenz(*sequenz, true, *Project->getDataBase_TypListe())) return;
  Project->AddSequenz(std::move(sequenz));
  Project->setModified(true);
}

void TL_PEntity::InsertExample(int example) {
  // The batch lives through every insert of the example.
  const MessageBatch messages;
  for (const ExampleTable& e : ExampleTables(example)) {
    auto fresh = CreateExampleTable(*Project, e);
    fresh->setZoomValue(Show.Zoom);
    fresh->setShownPosition(100, 100);
    CEntity* table = Project->AddEntity(std::move(fresh));
    Int_AddCObject(table);
  }
  // All the example's tables are laid out in one pass after the loop.
  Relayout();
}

void TL_PEntity::InsertEntityFromFile(const QString& fileName) { InsertEntitiesFromFiles({fileName}); }

void TL_PEntity::InsertEntitiesFromFiles(const QStringList& fileNames) {
  // An empty list returns before the relayout.
  if (fileNames.isEmpty()) return;
  for (CEntity* table : Project->PasteTables(fileNames, Show.Zoom)) Int_AddCObject(table);
  Relayout();
}

// ---- picture

void TL_PEntity::ExportPicture() {
  std::int32_t margin = 0;
  // A cancelled margin question exports nothing.
  if (!AskPictureMargin(margin)) return;
  QList<QRect> boxes;
  const EntityList& tables = Project->getEntityList();
  boxes.reserve(tables.size());
  // The table rectangles set the picture's extent before anything is drawn.
  for (CEntity* t : tables) boxes.append(PictureBox(t->getLeft(), t->getTop(), t->getWidth(), t->getHeight()));
  const QImage image = MakeDiagramPicture(boxes, margin, Project->getDiagrammColor(), [&](QPainter& painter, QPoint offset) {
    for (CEntity* t : tables) {
      DrawList list;
      const EntityBoxSize size{t->getWidth(), t->getHeight()};
      TEntityShow show = Show;
      // A table with a box is drawn with that box's own show settings; without one, the pane's
      // settings apply.
      if (C_GUI_Entity* box = boxOf(t)) show = box->getShow();
      // Table positions are moved by the picture offset, so the leftmost and topmost content lands
      // at the margin.
      DrawEntityBox(MakeBoxContent(*t, show), *Measurer, t->getBox(), size, t->getTop() - offset.y(),
                    t->getLeft() - offset.x(), false, list);
      PaintDrawList(painter, list);
    }
    // As on screen, lines are drawn only when the notation draws lines.
    if (!NotationOf(Project->getNotation()).DrawsLines) return;
    for (CRelation* r : Project->getRelationList()) PaintSegments(painter, r->getSegments(), r->getWeakRelation(), -offset);
  });
  CopyPictureToClipboard(image);
}

}  // namespace L
