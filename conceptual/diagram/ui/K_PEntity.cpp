/*
 * The pane of the conceptual diagram. It owns the CProject and the tree's two roots, and keeps
 * three maps: entity to box, relation to diamond, and kind with id to lines item. Model objects
 * report to it through Int_AddCObject, Int_RenameCObject and Int_deleteCObject, and freed items
 * come back through ItemFreed. Relayout recomputes the whole layout from the model, brings the
 * lines items in line with it and shows new messages. Loading and drags (LinesDrawn false) hold
 * back that work. Insert commands build model objects, add them to the project and lay out;
 * ExportPicture paints the model into an image and puts it on the clipboard.
 */
#include "conceptual/diagram/ui/K_PEntity.h"

#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <climits>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/NewEntityName.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_GUI_RelationLines.h"
#include "conceptual/diagram/ui/K_GUI_TernaereRelation.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_Project.h"
#include "frame/DiagramZoom.h"
#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Notation.h"
#include "frame/ui/DiagramPicture.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/DrawListPainter.h"
#include "platform/Guard.h"
#include "platform/ui/ColorConv.h"

namespace K {

namespace {

// kFehler also decides, in Relayout, whether a layout message opens an error box or a warning box.
const QString kFehler = QStringLiteral("Fehler");
const QString kHinweis = QStringLiteral("Hinweis");
// The object's kind: the image is the same for relations of both kinds.
constexpr int kKindRole = Qt::UserRole + 2;

bool KnownKind(std::int32_t kind) {
  return kind == kTypEntity || kind == kTypRelation || kind == kTypTernaereRelation;
}

}  // namespace

TK_PEntity::TK_PEntity(QWidget* parent)
    : DiagramPaneBase(QStringLiteral("K_PEntity"), parent) {
  // The project must exist before the roots and the settings, which read from it.
  replaceProject();

  addRoots({QStringLiteral("Entities"), QStringLiteral("Beziehungen")});
  // Roots carry kind 0, which matches no object kind.
  for (QTreeWidgetItem* r : std::as_const(Roots)) r->setData(0, kKindRole, 0);
  CreateDiagramPopup({});
  applyDiagramSettings();
}

TK_PEntity::~TK_PEntity() {
  // Items go first, so no object reports to a half-destroyed pane.
  DropItems();
  // The project is unlinked from this pane before it is destroyed, so it keeps no pointer back to
  // it while it is torn down.
  Project->setPEntity(nullptr);
  Project->setPaneCommands(nullptr);
  Project.reset();
}

void TK_PEntity::replaceProject() {
  Project = std::make_unique<CProject>(this);
  Project->setPaneCommands(this);
}

void TK_PEntity::setMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  // Clearing the reported messages makes the next layout show all of its messages again, as found
  // with the new measurer.
  Reported.clear();
  DiagramPaneBase::setMeasurer(std::move(measurer));
}

void TK_PEntity::setImages(const QList<QIcon>& images) {
  Images = images;
  auto apply = [this](QTreeWidgetItem* node) {
    const int image = ImageOf(node);
    // An image index outside the list gives an empty icon.
    node->setIcon(0, image >= 0 && image < Images.size() ? Images[image] : QIcon());
  };
  for (QTreeWidgetItem* r : std::as_const(Roots)) {
    apply(r);
    for (int i = 0; i < r->childCount(); ++i) apply(r->child(i));
  }
}

// ---- project

ProjectProperties& TK_PEntity::properties() const { return *Project; }

bool TK_PEntity::openFile(const QString& fileName) { return Project->OpenFile(fileName); }

bool TK_PEntity::catalogueRead() const { return Project->getCatalogueRead(); }

QString TK_PEntity::projectFileName() const { return Project->getFileName(); }

bool TK_PEntity::saveBeforeClose() {
  Project->SaveFile();
  // A cancelled save dialog saved nothing: the window stays open.
  return !Project->isModified();
}

bool TK_PEntity::editProjectSettings() { return Project->ShowProjectEinst(); }

bool TK_PEntity::editDiagramSettings() { return Project->ShowDiagrammEinst(); }

void TK_PEntity::DropItems() {
  // The pending timed layout is stopped before any item is deleted.
  LayoutTimer->stop();
  for (C_GUI_Entity* box : std::as_const(Boxes)) delete box;
  Boxes.clear();
  for (C_GUI_RelationBase* diamond : std::as_const(Diamonds)) delete diamond;
  Diamonds.clear();
  // Lines items are owned by this pane and deleted here. Boxes and diamonds are deleted one by one
  // above.
  qDeleteAll(Lines);
  Lines.clear();
}

void TK_PEntity::NewProject() {
  // Order: items, tree nodes, then a fresh model, its settings and the layout.
  DropItems();
  ClearObjectNodes();
  Project->Init();
  applyDiagramSettings();
  Relayout();
}

void TK_PEntity::ShowLoaded() {
  // Reading entered every object (tree node, box, diamond) through Int_AddCObject already;
  // the fonts of the file are known only now.
  applyDiagramSettings();
  ApplyTreeFont();
  Tree->expandAll();
  Neuzeichnen();
  // The loaded file counts as unchanged once it has been measured and shown.
  Project->setModified(false);
}

// ---- diagram

void TK_PEntity::setShowOption(int showOption, int nameLength) {
  Show.ShowOption = showOption;
  Show.NameLength = nameLength;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setShowOption(showOption, nameLength);
  // Boxes changed their size: the lines follow, as after a zoom.
  Relayout();
}

void TK_PEntity::setZoom(int percent) {
  // A zero or negative zoom is ignored, so no box or diamond is scaled by it.
  if (percent <= 0) return;
  Show.Zoom = percent;
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->setZoom(percent);
  for (C_GUI_RelationBase* diamond : std::as_const(Diamonds)) diamond->setZoom(percent);
  Relayout();
}

void TK_PEntity::setAllRelationFont(int step) {
  for (C_GUI_RelationBase* diamond : std::as_const(Diamonds)) diamond->setFontStep(step);
  // The diamonds changed their size: their lines start from the new corners.
  Relayout();
}

void TK_PEntity::Neuzeichnen() {
  for (C_GUI_Entity* box : std::as_const(Boxes)) box->CalcGrenzen();
  for (C_GUI_RelationBase* diamond : std::as_const(Diamonds)) diamond->CalcGrenzen();
  Relayout();
}

C_GUI_RelationLines* TK_PEntity::linesOf(std::int32_t kind, std::int32_t id) const {
  // Returns null for a relation that has no lines item.
  return Lines.value(ObjectNodeKey(kind, id), nullptr);
}

// Example: items exist for relations 1 and 2, and the layout lists 2 and 3. Item 2 is reused, 3 is
// created and added to the scene, and 1 is deleted with the leftovers.
void TK_PEntity::SyncLines(const TDiagramLayout& layout) {
  QHash<quint64, C_GUI_RelationLines*> kept;
  kept.reserve(static_cast<qsizetype>(layout.Relations.size()));
  // Whether lines are drawn at all depends on the notation; with it off, the items are kept but
  // hidden.
  const bool visible = NotationOf(Project->getNotation()).DrawsLines;
  for (const TRelationLines& r : layout.Relations) {
    const quint64 key = ObjectNodeKey(r.Ternary ? kTypTernaereRelation : kTypRelation, r.RelationId);
    C_GUI_RelationLines* item = Lines.take(key);
    if (!item) item = kept.value(key, nullptr);  // a number given twice: one item
    if (!item) {
      item = new C_GUI_RelationLines;
      View->diagramScene()->addItem(item);
    }
    item->Refresh(r, visible);
    kept.insert(key, item);
  }
  qDeleteAll(Lines);  // lines of relations that are gone
  Lines = std::move(kept);
}

void TK_PEntity::Relayout() {
  // While a file is being read nothing is laid out; ShowLoaded does it once reading is done.
  if (Loading) return;
  LayoutTimer->stop();
  // During a drag only the scene rectangle follows; the lines are recomputed when the drag ends.
  if (!LinesDrawn) {
    View->updateSceneRect();
    return;
  }
  const TDiagramLayout layout =
      K::Relayout(*Project->getModell(), Project->getNotation(), *Measurer, TLayoutMode::Screen);
  SyncLines(layout);
  View->updateSceneRect();
  // Each message once, after the layout; again only after a layout that did not find it.
  QList<TLayoutMessage> found;
  // Example: the last layout found A; this one finds A and B, so only B is shown. If the next
  // finds only B, nothing is shown; if the one after finds A and B, A is shown again.
  for (const TLayoutMessage& m : layout.Messages) {
    if (!Reported.contains(m)) found.append(m);
  }
  Reported = layout.Messages;
  for (const TLayoutMessage& m : std::as_const(found)) {
    if (m.Caption == kFehler) {
      ShowErrorBox(m.Caption, m.Text);
    } else {
      ShowWarningBox(m.Caption, m.Text);
    }
  }
}

void TK_PEntity::RepaintDiagram() { Relayout(); }

void TK_PEntity::setMoving(bool moving) {
  // Ending a move lays out at once.
  LinesDrawn = !moving;
  if (LinesDrawn) Relayout();
}

void TK_PEntity::ItemFreed(const EntityBase* entity, EntityBoxItem* box) {
  // Boxes are keyed by CEntity, so the base pointer is cast back to find the entry.
  Boxes.remove(static_cast<const CEntity*>(entity));
  ReleaseItem(box);
  requestLayout();
}

bool TK_PEntity::DeleteUnrelatedEntity(EntityBase& entity) {
  auto* e = static_cast<CEntity*>(&entity);
  // An entity that still has relations is not deleted, and false is returned.
  if (Project->getModell()->HasRelations(e)) return false;
  Project->DeleteEntity(e);
  return true;
}

void TK_PEntity::ItemFreed(const CRelationBase* relation, C_GUI_RelationBase* diamond) {
  Diamonds.remove(relation);
  ReleaseItem(diamond);
  requestLayout();
}

C_GUI_Entity* TK_PEntity::makeBox(CEntity* entity) {
  // Asking twice for the same entity returns the existing box.
  if (C_GUI_Entity* box = Boxes.value(entity, nullptr)) return box;
  auto* box = new C_GUI_Entity(entity, this);
  Boxes.insert(entity, box);
  View->diagramScene()->addItem(box);
  if (entity->getBox().Zoom != Show.Zoom) box->setZoom(Show.Zoom);
  // A file being read measures every box once it is read, with its own fonts.
  if (!Loading) box->setShowOption(Show.ShowOption, Show.NameLength);
  // Placed last, after zoom and measuring have settled the box.
  box->setTopLeft();
  return box;
}

C_GUI_RelationBase* TK_PEntity::makeDiamond(CRelationBase* relation) {
  if (C_GUI_RelationBase* d = Diamonds.value(relation, nullptr)) return d;
  C_GUI_RelationBase* d = nullptr;
  if (relation->getTyp() == kTypTernaereRelation) {
    d = new C_GUI_TernaereRelation(static_cast<CTernaereRelation*>(relation), this);
  } else {
    d = new C_GUI_Relation(static_cast<CRelation*>(relation), this);
  }
  Diamonds.insert(relation, d);
  View->diagramScene()->addItem(d);
  // While loading, diamonds are measured later by ShowLoaded's Neuzeichnen; the hint is set in
  // either case.
  if (!Loading) d->CalcGrenzen();
  d->setHint();
  return d;
}

// ---- EntityInterface

void TK_PEntity::Int_AddCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  if (!KnownKind(kind)) {
    warnBadKind("Int_AddCObject", kind);
    return;
  }
  if (kind == kTypEntity) {
    makeBox(static_cast<CEntity*>(object));
  } else {
    makeDiamond(static_cast<CRelationBase*>(object));
  }
  // Reading a file does not mark the project as changed.
  if (!Loading) Project->setModified(true);
  // Ternary relations stand with the binary ones: the tree has no third root.
  const int image = kind == kTypEntity ? 1 : 2;
  QTreeWidgetItem* parent = root(image - 1);
  QTreeWidgetItem* node = addObjectNode(parent, kind, object->getObject_ID(), object->getName(), image);
  node->setData(0, kKindRole, kind);
  // The icon is set only when the image list has that index.
  if (image < Images.size()) node->setIcon(0, Images[image]);
}

void TK_PEntity::Int_RenameCObject(CObject* object, const QString&, const QString& newName) {
  renameObjectNode(object->getTyp(), object->getObject_ID(), newName, 8);
}

void TK_PEntity::Int_deleteCObject(CObject* object) {
  const std::int32_t kind = object->getTyp();
  QTreeWidgetItem* node = takeObjectNode(kind, object->getObject_ID());
  if (!node) {
    ShowErrorBox(kFehler, QStringLiteral("Fehler in Modul K_PEntity, Methode Int_deleteCObject, CNode_Parent"));
  } else {
    delete node;
  }
  // Only relations have lines items; an entity's lines disappear with the next layout.
  if (kind != kTypEntity) delete Lines.take(ObjectNodeKey(kind, object->getObject_ID()));
  requestLayout();
}

QTreeWidgetItem* TK_PEntity::root(int index) const {
  return index >= 0 && index < Roots.size() ? Roots[index] : nullptr;
}

// ---- tree

void TK_PEntity::TreeDblClick() {
  QTreeWidgetItem* node = Tree->currentItem();
  // Only object nodes (images 1 and 2) open a dialog; roots and other nodes are ignored.
  if (ImageOf(node) != 1 && ImageOf(node) != 2) return;
  const std::int32_t id = IdOf(node);
  CModell* model = Project->getModell();
  // The stored kind tells binary and ternary relations apart, since both use image 2.
  switch (node->data(0, kKindRole).toInt()) {
    case kTypEntity:
      if (CEntity* e = model->findCEntity_Object_ID(id)) {
        e->Edit();
        if (C_GUI_Entity* box = boxOf(e)) box->setHint();
      }
      break;
    case kTypRelation:
      for (CRelation* r : model->getRelationList()) {
        if (r->getObject_ID() == id) {
          r->Edit();
          break;
        }
      }
      break;
    case kTypTernaereRelation:
      for (CTernaereRelation* t : model->getTernaereRelationList()) {
        if (t->getObject_ID() == id) {
          t->Edit();
          break;
        }
      }
      break;
    default:
      break;
  }
  // A dialog may have changed a relation's ends.
  requestLayout();
}

void TK_PEntity::MnNeuClick() {
  QTreeWidgetItem* node = Tree->currentItem();
  if (!node) return;
  // A root is recognised by its text, an object node by its image; ternary relations are not
  // inserted from here.
  switch (ImageOf(node)) {
    case 0:
      if (node->text(0) == QLatin1String("Entities")) InsertEntity();
      if (node->text(0) == QLatin1String("Beziehungen")) InsertRelation();
      break;
    case 1: InsertEntity(); break;
    case 2: InsertRelation(); break;
    default: break;
  }
}

// ---- insert commands

CEntity* TK_PEntity::newEntity(const QString& name) {
  // The box gets the pane's zoom and its shown position before the entity is added, so the new box
  // stands at the current zoom.
  auto fresh = std::make_unique<CEntity>(name, true, Project.get(), Project->getCounter());
  TEntityBox& box = fresh->getBox();
  box.Zoom = Show.Zoom;
  box.showStoredPosition();
  return Project->AddEntity(std::move(fresh));
}

void TK_PEntity::placeNew(CEntity* entity) {
  Int_AddCObject(entity);
  Relayout();
}

void TK_PEntity::InsertEntity() {
  const QString name = AskNewEntityName(*Project->getDataBase_TypListe());
  // An empty name means the dialog was cancelled.
  if (name.isEmpty()) return;
  CEntity* entity = newEntity(name);
  placeNew(entity);
  // The dialog opens after the entity is on the diagram and in the tree.
  entity->Edit();
}

void TK_PEntity::InsertRelation() {
  if (Project->getEntityCount() == 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte erst mindestens ein Entity einfügen"));
    return;
  }
  DialogService* dialogs = CurrentDialogService();
  const EntityList& entities = Project->getEntityList();
  std::int32_t parentIndex = -1, childIndex = -1;
  // Without a dialog service, or when the choice is cancelled, nothing is created.
  if (!dialogs || !dialogs->ChooseNewRelation(entities, parentIndex, childIndex)) return;
  // Both indices must lie inside the entity list that was offered.
  if (parentIndex < 0 || childIndex < 0 || parentIndex >= entities.size() || childIndex >= entities.size()) return;
  CEntity* parent = entities[parentIndex];
  CEntity* child = entities[childIndex];
  // Default name parent_child, for example "Kunden_Bestellung". The relation stays outside the
  // project until added, so a cancelled edit below simply drops it.
  auto relation = std::make_unique<CRelation>(Project.get(), true, parent->getName() + QStringLiteral("_") + child->getName(),
                                              Project->getCounter());
  relation->setParentEntity_ID(parent->getObject_ID());
  relation->setChildEntity_ID(child->getObject_ID());
  if (!dialogs->EditRelation(*Project, *relation, parent, child, *Project->getCounter(), true)) return;
  relation->setParentEntity_ID(parent->getObject_ID());
  relation->setChildEntity_ID(child->getObject_ID());
  if (C_GUI_Entity* box = boxOf(child)) box->CalcGrenzen();
  CRelation* added = Project->AddRelation(std::move(relation));
  Relayout();
  // The hint is set only when the added relation has a diamond.
  if (C_GUI_RelationBase* d = diamondOf(added)) d->setHint();
}

void TK_PEntity::InsertTernaereRelation() {
  if (Project->getEntityCount() < 3) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte erst mindestens drei Entities einfügen"));
    return;
  }
  DialogService* dialogs = CurrentDialogService();
  const EntityList& entities = Project->getEntityList();
  std::int32_t index[3] = {-1, -1, -1};
  if (!dialogs || !dialogs->ChooseNewTernaereRelation(entities, index[0], index[1], index[2])) return;
  CEntity* chosen[3] = {};
  for (int i = 0; i < 3; ++i) {
    // Any index outside the list abandons the insert before anything is built.
    if (index[i] < 0 || index[i] >= entities.size()) return;
    chosen[i] = entities[index[i]];
  }
  const QString name = chosen[0]->getName() + QStringLiteral("_") + chosen[1]->getName() + QStringLiteral("_") +
                       chosen[2]->getName();
  auto relation = std::make_unique<CTernaereRelation>(Project.get(), true, name, 3, Project->getCounter());
  for (int i = 0; i < 3; ++i) relation->setEntity_ID(i + 1, chosen[i]->getObject_ID());
  if (!dialogs->EditTernaereRelation(*Project, *relation, chosen[0], chosen[1], chosen[2], *Project->getCounter(),
                                     true)) {
    return;
  }
  for (int i = 0; i < 3; ++i) relation->setEntity_ID(i + 1, chosen[i]->getObject_ID());
  CTernaereRelation* added = Project->AddTernaereRelation(std::move(relation));
  Relayout();
  if (C_GUI_RelationBase* d = diamondOf(added)) d->setHint();
}

void TK_PEntity::InsertExample1() {
  const MessageBatch messages;
  const struct {
    const char* name;
    int number;
  } entities[] = {{"Kunden", 1}, {"Bestellung", 3}};
  for (const auto& e : entities) {
    auto fresh = std::make_unique<CEntity>(QString::fromLatin1(e.name), true, Project.get(), Project->getCounter());
    fresh->CreateExample1(e.number);
    fresh->getBox().Zoom = Show.Zoom;
    fresh->getBox().showStoredPosition();
    Int_AddCObject(Project->AddEntity(std::move(fresh)));
  }
  Relayout();
}

void TK_PEntity::InsertExample2() {
  const MessageBatch messages;
  const struct {
    const char* name;
    int number;
  } entities[] = {{"Kunden", 1}, {"Artikel", 2}, {"Bestellung", 3}};
  for (const auto& e : entities) {
    auto fresh = std::make_unique<CEntity>(QString::fromLatin1(e.name), true, Project.get(), Project->getCounter());
    fresh->CreateExample2(e.number);
    fresh->getBox().Zoom = Show.Zoom;
    fresh->getBox().showStoredPosition();
    Int_AddCObject(Project->AddEntity(std::move(fresh)));
  }
  Relayout();
}

void TK_PEntity::InsertExample3() {
  const MessageBatch messages;
  const struct {
    const char* name;
    int number;
    const char* shortName;
    bool weak;
  } entities[] = {{"ABTEILUNG", 102, "abtlg", false}, {"MITARBEITER", 101, "mitarb", false}, {"KIND", 103, "kind", true}};
  for (const auto& e : entities) {
    auto fresh = std::make_unique<CEntity>(QString::fromLatin1(e.name), true, Project.get(), Project->getCounter());
    fresh->CreateExample1(e.number);
    fresh->getBox().Zoom = Show.Zoom;
    fresh->getBox().showStoredPosition();
    fresh->setKurzName(QString::fromLatin1(e.shortName));
    // Of the three entities, only "KIND" is made weak.
    if (e.weak) fresh->setWeakEntity(true);
    Int_AddCObject(Project->AddEntity(std::move(fresh)));
  }
  Relayout();
}

void TK_PEntity::InsertEntityFromFile(const QString& fileName) {
  // The pasted entity enters the tree and the diagram, then the layout runs.
  placeNew(Project->PasteEntity(fileName, Show.Zoom));
}

// ---- picture

void TK_PEntity::ExportPicture() {
  std::int32_t margin = 0;
  // A cancelled margin dialog exports nothing.
  if (!AskPictureMargin(margin)) return;
  CModell& model = *Project->getModell();
  // One set of positions feeds both the picture bounds and the layout inside the painter, so boxes
  // and lines agree.
  const TLayoutPositions positions = ModelPositions();
  auto rect = [](const TStationBox& b) { return PictureBox(b.Left, b.Top, b.Width, b.Height); };
  QList<QRect> boxes;
  boxes.reserve(model.getEntityCount() + model.getRelationCount() + model.getTernaereRelationCount());
  for (const CEntity* e : model.getEntityList()) boxes.append(rect(positions.Entity(*e)));
  for (const CRelation* r : model.getRelationList()) boxes.append(rect(positions.Diamond(*r)));
  for (const CTernaereRelation* t : model.getTernaereRelationList()) boxes.append(rect(positions.Diamond(*t)));

  // The painter callback receives the picture's offset, and every coordinate is shifted by it.
  const QImage image = MakeDiagramPicture(boxes, margin, Project->getDiagrammColor(), [&](QPainter& painter, QPoint offset) {
    const TDiagramLayout layout = K::Relayout(model, Project->getNotation(), *Measurer, TLayoutMode::Picture, positions);
    auto diamond = [&](const CRelationBase& r) {
      const C_GUI_RelationBase* d = diamondOf(&r);
      // A relation without a diamond item is drawn at the pane's zoom with font step 1.
      const TDiamondShow show = d ? d->getShow() : TDiamondShow{Show.Zoom, 1};
      const TStationBox b = positions.Diamond(r);
      DrawList list;
      zeichne2(r, *Measurer, show, EntityBoxSize{static_cast<std::int32_t>(b.Width), static_cast<std::int32_t>(b.Height)},
               static_cast<std::int32_t>(b.Top - offset.y()), static_cast<std::int32_t>(b.Left - offset.x()), list);
      PaintDrawList(painter, list);
    };
    for (const CEntity* e : model.getEntityList()) {
      const C_GUI_Entity* box = boxOf(e);
      // An entity without a box item is drawn with the pane's show settings.
      const TEntityShow show = box ? box->getShow() : Show;
      const TStationBox b = positions.Entity(*e);
      DrawList list;
      DrawEntityBox(MakeBoxContent(*e, show), *Measurer, e->getBox(),
                    EntityBoxSize{static_cast<std::int32_t>(b.Width), static_cast<std::int32_t>(b.Height)},
                    static_cast<std::int32_t>(b.Top - offset.y()), static_cast<std::int32_t>(b.Left - offset.x()), false,
                    list);
      PaintDrawList(painter, list);
    }
    for (const CRelation* r : model.getRelationList()) diamond(*r);
    // Binary lines above boxes and diamonds; each ternary relation's lines below its diamond.
    const bool notation = NotationOf(Project->getNotation()).DrawsLines;
    std::size_t i = 0;
    // The loop assumes the layout lists all binary relations first. Example: with two binary
    // relations and one ternary, entries 0 and 1 are painted here and entry 2 is paired below with
    // the ternary diamond, which is painted over it.
    for (; i < layout.Relations.size() && !layout.Relations[i].Ternary; ++i) {
      if (notation) PaintRelationLines(painter, layout.Relations[i], -offset);
    }
    for (const CTernaereRelation* t : model.getTernaereRelationList()) {
      if (notation && i < layout.Relations.size()) PaintRelationLines(painter, layout.Relations[i], -offset);
      ++i;
      diamond(*t);
    }
  });
  // The finished image goes to the clipboard; it is not written to a file.
  CopyPictureToClipboard(image);
}

}  // namespace K
