/*
 * Supplies the three list dialogs of the conceptual model: entities, relations and ternary
 * relations. Each is a TFListForm driven by a ConceptualListKind that maps list rows onto one of
 * the model's collections by index. The kinds reach the model and the pane through base members
 * that PrepareFor sets, so Prepare must precede any use. Init runs Prepare and then the dialog
 * modally.
 */
#include "conceptual/dialogs/TFK_DBS_Menue.h"

#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_PaneCommands.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "platform/ui/FormLook.h"

namespace {

using K::CModell;

// Finds an entity by object ID. When no entity matches, the name is empty and the status cell
// stays blank.
QString EntityName(const CModell& model, std::int32_t id) {
  const K::CEntity* e = model.findCEntity_Object_ID(id);
  return e ? e->getName() : QString();
}

// The relation lists have no "new" of their own: relations are made from the model menu.
bool NotImplementedNotice() {
  // The false return is passed on unchanged by the relation kinds' insertNew.
  ShowWarningBox(QStringLiteral("Hinweis"),
                 QStringLiteral("Noch nicht implementiert\r\nIm Hauptmenü MODELL Eintrag \"Neue Beziehung\""));
  return false;
}

class EntityKind final : public ConceptualListKind {
 public:
  EntityKind() : ConceptualListKind(EntityListTexts()) {}
  int count() const override { return model->getEntityCount(); }
  QString name(int i) const override { return model->getEntity(i)->getName(); }
  void edit(int i) override { model->getEntity(i)->Edit(); }
  // The new entity shows up in the list after the next edit.
  bool insertNew() override {
    // Without a pane nothing is inserted; the result is false in both cases.
    if (pane) pane->InsertEntity();
    return false;
  }
  // An entity that is still joined by relations cannot be deleted; the user is told why and the
  // row stays.
  bool mayDelete(int i) override {
    if (!model->HasRelations(model->getEntity(i))) return true;
    ShowEntityHasRelations();
    return false;
  }
  void remove(int i) override { model->DeleteCObject(model->getEntity(i), true); }
};

class RelationKind final : public ConceptualListKind {
 public:
  RelationKind() : ConceptualListKind(RelationListTexts()) {}
  int count() const override { return model->getRelationCount(); }
  QString name(int i) const override { return model->getRelation(i)->getName(); }
  void edit(int i) override { model->getRelation(i)->EditRelation(); }
  bool insertNew() override { return NotImplementedNotice(); }
  void remove(int i) override { model->DeleteCObject(model->getRelation(i), true); }
  // Two status cells: the parent entity's name, then the child entity's name.
  QStringList statusTexts(int i) const override {
    const K::CRelation* rel = model->getRelation(i);
    return {EntityName(*model, rel->getParentEntity_ID()), EntityName(*model, rel->getChildEntity_ID())};
  }
};

// One status width per entity of a ternary relation, instead of the relation list's layout.
ListFormTexts TernaerTexts() {
  ListFormTexts texts = RelationListTexts();
  texts.statusWidths = {200, 200, 50};
  return texts;
}

class TernaerKind final : public ConceptualListKind {
 public:
  TernaerKind() : ConceptualListKind(TernaerTexts()) {}
  int count() const override { return model->getTernaereRelationCount(); }
  QString name(int i) const override { return model->getTernaereRelation(i)->getName(); }
  void edit(int i) override { model->getTernaereRelation(i)->EditTernaereRelation(); }
  bool insertNew() override { return NotImplementedNotice(); }
  void remove(int i) override { model->DeleteCObject(model->getTernaereRelation(i), true); }
  // Three status cells, for the entities with IDs 1 to 3 of the relation.
  QStringList statusTexts(int i) const override {
    const K::CTernaereRelation* rel = model->getTernaereRelation(i);
    return {EntityName(*model, rel->getEntity_ID(1)), EntityName(*model, rel->getEntity_ID(2)),
            EntityName(*model, rel->getEntity_ID(3))};
  }
};

}  // namespace

TFK_DBS_Menue::TFK_DBS_Menue(std::unique_ptr<ConceptualListKind> kind, const QString& newCaption, QWidget* parent)
    : TFListForm(std::move(kind), newCaption, QString(), parent) {
  // Gives all three list dialogs the same form colour as the entity dialog.
  SetFormColor(this, 0xC9FAF8);
}

void TFK_DBS_Menue::Prepare(K::CModell& model, K::PaneCommands* pane) { PrepareFor(model, pane); }

void TFK_DBS_Menue::Init(K::CModell& model, K::PaneCommands* pane) {
  Prepare(model, pane);
  exec();
}

TFK_DBS_Entity_Menue::TFK_DBS_Entity_Menue(QWidget* parent)
    : TFK_DBS_Menue(std::make_unique<EntityKind>(), QStringLiteral("&Neues Entity"), parent) {
  setObjectName(QStringLiteral("FK_DBS_Entity_Menue"));
  resize(456, 257);
}

TFK_DBS_Relation_Menue::TFK_DBS_Relation_Menue(QWidget* parent)
    : TFK_DBS_Menue(std::make_unique<RelationKind>(), QStringLiteral("&Neue Relation"), parent) {
  setObjectName(QStringLiteral("FK_DBS_Relation_Menue"));
  resize(455, 276);
}

TFK_DBS_TernaerRelation_Menue::TFK_DBS_TernaerRelation_Menue(QWidget* parent)
    : TFK_DBS_Menue(std::make_unique<TernaerKind>(), QStringLiteral("&Neue Relation"), parent) {
  setObjectName(QStringLiteral("FK_DBS_TernaerRelation_Menue"));
  resize(600, 276);
}
