#include "logical/diagram/ui/L_PEntity.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>
#include <vector>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/DiagramZoom.h"
#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/PasteFile.h"
#include "frame/ui/DiagramPane.h"
#include "frame/ui/DiagramPicture.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/DrawListPainter.h"
#include "frame/ui/TreeLook.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_GUI_Relation.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_ExampleTables.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"
#include "platform/IOError.h"
#include "platform/MessageService.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/QtTextMeasurer.h"

namespace L {

namespace {

const QString kFehler = QStringLiteral("Fehler");
constexpr int kIdRole = Qt::UserRole;

std::int32_t IdOf(const QTreeWidgetItem* node) { return node ? node->data(0, kIdRole).toInt() : 0; }

// The object of a list by its number; a node may outlive an object removed without it.
template <typename List>
CObject* FindById(const List& list, std::int32_t id) {
  for (CObject* o : list) {
    if (o->getObject_ID() == id) return o;
  }
  return nullptr;
}

// Roots carry image index 0, object nodes their kind.
int KindOf(const QTreeWidgetItem* node) { return node ? node->data(0, Qt::UserRole + 1).toInt() : -1; }

}  // namespace

TL_PEntity::TL_PEntity(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), Measurer(std::make_unique<QtTextMeasurer>()) {
  setObjectName(QStringLiteral("L_PEntity"));
  setChildrenCollapsible(false);
  Project = std::make_unique<CProject>(this);
  Project->setPaneCommands(this);

  const PaneParts parts = AddTreeAndDiagram(*this);
  Tree = parts.Tree;
  View = parts.View;
  Tree->resize(170, Tree->height());

  const QString roots[] = {QStringLiteral("Entities"),  QStringLiteral("Beziehungen"), QStringLiteral("Domains"),
                           QStringLiteral("Generator"), QStringLiteral("Sequenzen"),   QStringLiteral("Prozeduren"),
                           QStringLiteral("Views")};
  for (const QString& text : roots) {
    auto* node = new QTreeWidgetItem(Tree, QStringList{text});
    node->setData(0, Qt::UserRole + 1, 0);
    Roots.append(node);
  }
  CreatePopupMenus();
  applyDiagramSettings();
}

TL_PEntity::~TL_PEntity() {
  // Boxes go first, so no table reports to a half-destroyed pane.
  DropItems();
  Project->setPEntity(nullptr);
  Project->setPaneCommands(nullptr);
  Project.reset();
}

void TL_PEntity::setMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  Measurer = std::move(measurer);
  Neuzeichnen();
}

void TL_PEntity::CreatePopupMenus() {
  TreePopup = MakeTreePopup(this, [this] { TreeDblClick(); }, [this] { MnNeuClick(); }, [this] { ShowTreeEinst(); });

  DiagramPopup = new QMenu(this);
  DiagramPopup->setObjectName(QStringLiteral("PopupMenuDiagramm"));
  QMenu* insert = DiagramPopup->addMenu(QStringLiteral("Einfügen"));
  PopupCommand(insert, QStringLiteral("Entity"), [this] { InsertEntity(); });
  PopupCommand(insert, QStringLiteral("Beziehung"), [this] { InsertRelation(); });
  PopupCommand(insert, QStringLiteral("Domain"), {})->setEnabled(false);
  GeneratorItem = PopupCommand(insert, QStringLiteral("Generator"), [this] { InsertGenerator(); });
  SequenzItem = PopupCommand(insert, QStringLiteral("Sequenz"), [this] { InsertSequenz(); });
  PopupCommand(insert, QStringLiteral("Prozedur"), {})->setEnabled(false);
  PopupCommand(insert, QStringLiteral("View"), {})->setEnabled(false);
  insert->addSeparator();
  PopupCommand(insert, QStringLiteral("Entities 1. Beispiel, Kunde, Bestellung"), [this] { InsertExample1(); });
  PopupCommand(insert, QStringLiteral("Entities 2. Beispiel, Kunde, Artikel Bestellung"), [this] { InsertExample2(); });
  PopupCommand(insert, QStringLiteral("Entities 3. Beispiel, Mitarbeiter, Abteilung, Kind (weak)"), [this] { InsertExample3(); });
  DiagramPopup->addSeparator();
  PopupCommand(DiagramPopup, QStringLiteral("Grafik-Eigenschaften"), [this] { ShowDiagrammEinst(); });
  DiagramPopup->addSeparator();
  PopupCommand(DiagramPopup, QStringLiteral("Entities löschen"), [this] { Project->EditEntitiesDialog(); });
  PopupCommand(DiagramPopup, QStringLiteral("Beziehungen löschen"), [this] { Project->EditRelationsDialog(); });
}

// ---- project

void TL_PEntity::applyDiagramSettings() { ApplyDiagramSettings(*View, *Project); }

void TL_PEntity::DropItems() {
  for (C_GUI_Entity* box : std::as_const(Boxes)) delete box;
  Boxes.clear();
  qDeleteAll(Lines);
  Lines.clear();
}

void TL_PEntity::ClearObjectNodes() {
  for (QTreeWidgetItem* r : std::as_const(Roots)) qDeleteAll(r->takeChildren());
  Nodes.clear();
}

void TL_PEntity::NewProject(const QString& defFile) {
  DropItems();
  ClearObjectNodes();
  Receiver.reset();
  Project->Init(defFile);
  DefFile = defFile;
  applyDiagramSettings();
}

void TL_PEntity::StartEmptyProject() {
  DropItems();
  ClearObjectNodes();
  Receiver.reset();
  Project = std::make_unique<CProject>(this);
  Project->setPaneCommands(this);
  applyDiagramSettings();
}

TransferTarget& TL_PEntity::getTransferTarget() {
  if (!Receiver) Receiver = std::make_unique<CTransferReceiver>(*Project);
  return *Receiver;
}

bool TL_PEntity::LoadFromFile(const QString& fileName) {
  DropItems();
  ClearObjectNodes();
  bool read = false;
  Loading = true;
  try {
    read = Project->OpenFile(fileName);
  } catch (...) {
    Loading = false;
    // Up to its catalogue a damaged file gives a model that can be worked with; short of that
    // nothing of it is kept.
    if (Project->getCatalogueRead())
      ShowLoaded();
    else
      StartEmptyProject();
    throw;
  }
  Loading = false;
  if (!read) {
    StartEmptyProject();
    return false;
  }
  ShowLoaded();
  return true;
}

void TL_PEntity::ShowLoaded() {
  // Reading entered every object (tree node, box) through Int_AddCObject already.
  applyDiagramSettings();
  ApplyTreeFont();
  Tree->expandAll();
  Relayout();
  Project->setModified(false);
}

void TL_PEntity::UpdateInsertMenu() {
  const CDataBase_TypListe* types = Project->getDataBase_TypListe();
  GeneratorItem->setEnabled(types && types->getGenerator());
  SequenzItem->setEnabled(types && types->getSequenz() > 0);
}

bool TL_PEntity::MayClose() {
  if (!Project->isModified()) return true;
  const int answer = AskYesNoCancel(QStringLiteral("Projekt schließen"),
                                    QStringLiteral("Sollen die Änderungen gespeichert werden?\r\nDatei: ") +
                                        Project->getFileName());
  if (answer == kIdCancel) return false;
  if (answer == kIdYes) {
    QString chosen;
    if (!Project->SaveFile(chosen)) return false;  // a cancelled dialog saved nothing
  }
  return true;
}

// ---- diagram

void TL_PEntity::setShowOption(int showOption, int nameLength) {
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setShowOption(showOption, nameLength);
  Relayout();
}

void TL_PEntity::setZoom(int percent) {
  if (percent <= 0) return;
  Show.Zoom = percent;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setZoom(percent);
  Relayout();
}

void TL_PEntity::Neuzeichnen() {
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->CalcGrenzen();
  Relayout();
}

void TL_PEntity::SyncLines() {
  const RelationList& relations = Project->getRelationList();
  {
    QHash<const void*, C_GUI_Relation*> kept;
    kept.reserve(relations.size());
    for (CRelation* r : relations) {
      C_GUI_Relation* line = Lines.take(r);
      if (!line) {
        line = new C_GUI_Relation(r);
        View->diagramScene()->addItem(line);
      }
      kept.insert(r, line);
    }
    qDeleteAll(Lines);  // lines of relations that are gone
    Lines = std::move(kept);
  }
  const bool visible = Project->getNotation() != 0;
  for (C_GUI_Relation* line : std::as_const(Lines)) line->Refresh(visible);
}

void TL_PEntity::Relayout() {
  if (Loading) return;
  if (LinesDrawn) {
    const QStringList found = Project->Relayout();
    SyncLines();
    for (const QString& text : found) ShowErrorBox(kFehler, text);
  }
  View->updateSceneRect();
}

void TL_PEntity::RepaintDiagram() { Relayout(); }

void TL_PEntity::setMoving(bool moving) {
  LinesDrawn = !moving;
  if (LinesDrawn) Relayout();
}

void TL_PEntity::BoxFreed(C_GUI_Entity* box) {
  for (auto it = Boxes.begin(); it != Boxes.end(); ++it) {
    if (it.value() == box) {
      Boxes.erase(it);
      break;
    }
  }
  if (box->scene()) box->scene()->removeItem(box);
  box->deleteLater();
}

C_GUI_Entity* TL_PEntity::makeBox(CEntity* table) {
  if (C_GUI_Entity* box = Boxes.value(table, nullptr)) return box;
  auto* box = new C_GUI_Entity(table, this);
  Boxes.insert(table, box);
  View->diagramScene()->addItem(box);
  if (table->getZoom() != Show.Zoom) box->setZoom(Show.Zoom);
  box->CalcGrenzen();
  box->setTopLeft();
  return box;
}

// ---- EntityInterface

void TL_PEntity::Int_AddCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  if (kind < 1 || kind > 7) {
    ShowWarningBox(kFehler, QStringLiteral("Falscher Index in Modul L_PEntity, Methode Int_AddCObject\r\nIndex: ") +
                                QString::number(kind));
    return;
  }
  if (kind == kTypEntity) makeBox(static_cast<CEntity*>(object));
  if (!Loading) Project->setModified(true);
  QTreeWidgetItem* parent = root(kind);
  if (!parent) {
    ShowErrorBox(kFehler, QStringLiteral("Fehler in Modul PEntity, Methode Int_AddCObject, CNode_Parent"));
    return;
  }
  auto* node = new QTreeWidgetItem(parent, QStringList{object->getName()});
  node->setData(0, kIdRole, object->getObject_ID());
  node->setData(0, Qt::UserRole + 1, kind);
  Nodes.insert(ObjectNodeKey(kind, object->getObject_ID()), node);
}

void TL_PEntity::Int_RenameCObject(CObject* object, const QString&, const QString& newName) {
  const std::int32_t kind = object->getTyp();
  if (kind < 1 || kind > 7) {
    ShowWarningBox(kFehler, QStringLiteral("Falscher Index in Modul L_PEntity, Methode Int_RenameCObject\r\nIndex: ") +
                                QString::number(kind));
    return;
  }
  if (QTreeWidgetItem* node = findNode(kind, object->getObject_ID())) node->setText(0, newName);
}

void TL_PEntity::Int_DeleteCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  if (kind < 1 || kind > 7) {
    ShowWarningBox(kFehler, QStringLiteral("Falscher Index in Modul L_PEntity, Methode Int_DeleteCObject\r\nIndex: ") +
                                QString::number(kind));
    return;
  }
  QTreeWidgetItem* node = Nodes.take(ObjectNodeKey(kind, object->getObject_ID()));
  if (!node) {
    ShowErrorBox(kFehler, QStringLiteral("Fehler in Modul L_PEntity, Methode Delete_AddCObject, CNode_Parent"));
    return;
  }
  delete node;
  if (kind == kTypRelation) delete Lines.take(object);
}

QTreeWidgetItem* TL_PEntity::findNode(std::int32_t kind, std::int32_t id) const {
  return Nodes.value(ObjectNodeKey(kind, id), nullptr);
}

QTreeWidgetItem* TL_PEntity::root(std::int32_t kind) const {
  return kind >= 1 && kind <= Roots.size() ? Roots[kind - 1] : nullptr;
}

// ---- tree

void TL_PEntity::TreePopupMenuPopup() {
  PrepareTreePopup(*TreePopup, KindOf(Tree->currentItem()) > 0);
}

void TL_PEntity::TreeDblClick() {
  QTreeWidgetItem* node = Tree->currentItem();
  const std::int32_t id = IdOf(node);
  CModell* model = Project->getModell();
  switch (KindOf(node)) {
    case kTypEntity:
      if (CEntity* t = model->findCEntity_Object_ID(id)) t->Edit();
      break;
    case kTypRelation:
      if (CObject* r = FindById(model->getRelationList(), id)) r->Edit();
      break;
    case kTypGenerator:
      if (CObject* g = FindById(model->getGeneratorList(), id)) {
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
  const int kind = KindOf(node);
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

void TL_PEntity::ShowTreeEinst() { EditTreeLook(this, *Tree, *Project); }

void TL_PEntity::ApplyTreeFont() { ApplyTreeLook(*Tree, *Project); }

// ---- dialogs

void TL_PEntity::ShowProjectEinst() {
  if (!Project->ShowProjectEinst()) return;
  applyDiagramSettings();
  Neuzeichnen();
}

void TL_PEntity::ShowDiagrammEinst() {
  if (!Project->ShowDiagrammEinst()) return;
  applyDiagramSettings();
  Neuzeichnen();
}

void TL_PEntity::ShowSQL_Orders() { Project->ShowSQL_Orders(); }

// ---- insert commands

void TL_PEntity::InsertEntity() {
  const QString name = AskNewEntityName(*Project->getDataBase_TypListe());
  if (name.isEmpty()) return;
  auto fresh = std::make_unique<CEntity>(name, true, Project.get(), Project->getCounter());
  fresh->setZoomValue(Show.Zoom);
  fresh->setShownPosition(100, 100);
  CEntity* table = Project->AddEntity(std::move(fresh));
  Int_AddCObject(table);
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
  if (parentIndex < 0 || childIndex < 0 || parentIndex >= tables.size() || childIndex >= tables.size()) return;
  CEntity* parent = tables[parentIndex];
  CEntity* child = tables[childIndex];
  auto relation = std::make_unique<CRelation>(Project.get(), parent->getName() + QStringLiteral("_") + child->getName(),
                                              Project->getCounter());
  relation->setFK_Name(QStringLiteral("FK_") + parent->getName() + QStringLiteral("_") + child->getName());
  relation->setParentEntity_ID(parent->getObject_ID());
  relation->setChildEntity_ID(child->getObject_ID());
  if (!dialogs->EditRelation(*Project, *relation, parent, child, *Project->getCounter(), true)) return;
  if (C_GUI_Entity* box = boxOf(child)) box->Neuzeichnen();
  Project->AddRelation(std::move(relation));
  Relayout();
}

void TL_PEntity::InsertDomain() {
  DialogService* dialogs = CurrentDialogService();
  // The model holds no domains: the dialog runs on a domain that is dropped afterwards.
  CDomain domain(Project->getDataBase_TypListe(), QStringLiteral("Domain_1"), Project->getCounter());
  if (dialogs) dialogs->EditDomain(*Project->getDataBase_TypListe(), domain, *Project);
}

void TL_PEntity::InsertGenerator() {
  DialogService* dialogs = CurrentDialogService();
  auto generator = std::make_unique<CGenerator>(QStringLiteral("Gen_1"), Project.get(), Project->getCounter());
  if (!dialogs || !dialogs->EditGenerator(*generator, true, *Project->getDataBase_TypListe())) return;
  Project->AddGenerator(std::move(generator));
  Project->setModified(true);
}

void TL_PEntity::InsertSequenz() {
  DialogService* dialogs = CurrentDialogService();
  auto sequenz = std::make_unique<CSequenz>(QStringLiteral("Seq_1"), Project.get(), Project->getCounter());
  if (!dialogs || !dialogs->EditSequenz(*sequenz, true, *Project->getDataBase_TypListe())) return;
  Project->AddSequenz(std::move(sequenz));
  Project->setModified(true);
}

void TL_PEntity::InsertExample(int example) {
  const MessageBatch messages;
  for (const ExampleTable& e : ExampleTables(example)) {
    auto fresh = CreateExampleTable(*Project, e);
    fresh->setZoomValue(Show.Zoom);
    fresh->setShownPosition(100, 100);
    CEntity* table = Project->AddEntity(std::move(fresh));
    Int_AddCObject(table);
  }
  Relayout();
}

void TL_PEntity::InsertEntityFromFile(const QString& fileName) { InsertEntitiesFromFiles({fileName}); }

void TL_PEntity::InsertEntitiesFromFiles(const QStringList& fileNames) {
  if (fileNames.isEmpty()) return;
  const MessageBatch messages;
  std::vector<std::unique_ptr<CEntity>> pasted;
  pasted.reserve(static_cast<size_t>(fileNames.size()));
  for (const QString& fileName : fileNames) {
    auto table = std::make_unique<CEntity>(QStringLiteral("noname"), true, Project.get(), Project->getCounter());
    const std::int32_t id = table->getObject_ID();
    ReadPastedEntity(fileName, *table, [](CEntity& t, BinReader& reader) { t.LoadFromPaste(reader); });
    table->setObject_ID(id);
    pasted.push_back(std::move(table));
  }
  for (std::unique_ptr<CEntity>& table : pasted) {
    table->setName(PastedEntityName(table->getName(), Project->getEntityList()));
    for (std::int32_t i = 0; i < table->getAttribCount(); ++i) {
      table->getAttrib(i)->setObject_ID(Project->getCounter()->getNext());
    }
    const std::int32_t top = table->getTop(), left = table->getLeft();
    table->setZoomValue(Show.Zoom);
    table->setShownPosition(top + 50, left + 50);
    Int_AddCObject(Project->AddEntity(std::move(table)));
  }
  Relayout();
}

// ---- picture

void TL_PEntity::ExportPicture() {
  std::int32_t margin = 0;
  if (!AskPictureMargin(margin)) return;
  QList<QRect> boxes;
  const EntityList& tables = Project->getEntityList();
  boxes.reserve(tables.size());
  for (CEntity* t : tables) boxes.append(QRect(t->getLeft(), t->getTop(), t->getWidth(), t->getHeight()));
  const QImage image = MakeDiagramPicture(boxes, margin, Project->getDiagrammColor(), [&](QPainter& painter, QPoint offset) {
    for (CEntity* t : tables) {
      DrawList list;
      const TEntitySize size{t->getWidth(), t->getHeight()};
      TEntityShow show = Show;
      if (C_GUI_Entity* box = boxOf(t)) show = box->getShow();
      show.Dragging = false;
      zeichne2(*t, *Measurer, show, size, t->getTop() - offset.y(), t->getLeft() - offset.x(), list);
      PaintDrawList(painter, list);
    }
    if (Project->getNotation() == 0) return;
    for (CRelation* r : Project->getRelationList()) PaintSegments(painter, r->getSegments(), r->getWeakRelation(), -offset);
  });
  CopyPictureToClipboard(image);
}

}  // namespace L
