/*
 * Two modal choosers for the entities of a new relation, both built on NewRelationForm: one picks
 * parent and child, the other three parents. Prepare fills the combo boxes from an entity list and
 * keeps its address. Execute runs Prepare and then the dialog, and BnOkClick checks the choice
 * before Accept. The binary chooser lists every entity, so a combo index is already a list
 * position. The ternary one leaves weak entities out and keeps their positions in a hidden
 * parallel combo.
 */
#include "conceptual/dialogs/TFK_NewRelation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "frame/Messages.h"
#include "platform/NumberText.h"
#include "platform/ui/DialogParts.h"

namespace {

// Entity combos show up to 20 rows before they scroll.
QComboBox* EntityCombo(QWidget* parent, const char* name) {
  auto* c = Named<QComboBox>(parent, name);
  c->setMaxVisibleItems(20);
  return c;
}

}  // namespace

TFK_NewRelation::TFK_NewRelation(QWidget* parent)
    : NewRelationForm(parent, "FK_NewRelation", QStringLiteral("Neue Beziehung")) {
  auto* form = new QFormLayout(Group);
  cParentEntity = EntityCombo(Group, "cParentEntity");
  cChildEntity = EntityCombo(Group, "cChildEntity");
  form->addRow(ParentCaption(), cParentEntity);
  form->addRow(ChildCaption(), cChildEntity);
  AddButtons(0);
  setFocusProxy(cParentEntity);
}

void TFK_NewRelation::Prepare(const K::EntityList& entities) {
  entities_ = &entities;
  QStringList names;
  names.reserve(entities.size());
  for (const K::CEntity* e : entities) names << EntryText(e->getName(), e->isWeakEntity());
  for (QComboBox* c : {cParentEntity, cChildEntity}) {
    c->clear();
    c->addItems(names);
    // Nothing is chosen at first, so the index stays -1 until the user picks an entry.
    c->setCurrentIndex(-1);
  }
  cParentEntity->setFocus();
}

void TFK_NewRelation::Execute(const K::EntityList& entities) {
  Prepare(entities);
  exec();
}

// The combo index equals the position in the list given to Prepare, because every entity is listed
// in order; it is -1 when nothing was chosen.
std::int32_t TFK_NewRelation::getParentIndex() const { return cParentEntity->currentIndex(); }
std::int32_t TFK_NewRelation::getChildIndex() const { return cChildEntity->currentIndex(); }

void TFK_NewRelation::BnOkClick() {
  const int parent = cParentEntity->currentIndex();
  if (!CheckChosen(parent, cChildEntity->currentIndex())) return;
  const K::CEntity* p = entities_->at(parent);
  // A weak entity may not be the parent: its name is shown with a leading space and the dialog
  // stays open.
  if (p->isWeakEntity()) {
    ShowWeakParent(QStringLiteral(" ") + p->getName());
    return;
  }
  Accept();
}

TFK_NewTernaereRelation::TFK_NewTernaereRelation(QWidget* parent)
    : NewRelationForm(parent, "FK_NewTernaereRelation", QStringLiteral("Neue Ternäre Beziehung")) {
  auto* form = new QFormLayout(Group);
  cParentEntity1 = EntityCombo(Group, "cParentEntity1");
  cParentEntity2 = EntityCombo(Group, "cParentEntity2");
  cParentEntity3 = EntityCombo(Group, "cParentEntity3");
  form->addRow(QStringLiteral("1. ") + ParentCaption(), cParentEntity1);
  form->addRow(QStringLiteral("2. ") + ParentCaption(), cParentEntity2);
  form->addRow(QStringLiteral("3. ") + ParentCaption(), cParentEntity3);
  cbIndexliste = Named<QComboBox>(this, "cbIndexliste");
  cbIndexliste->hide();
  AddButtons(0);
}

void TFK_NewTernaereRelation::Prepare(const K::EntityList& entities) {
  entities_ = &entities;
  QStringList names;
  QStringList positions;
  for (qsizetype i = 0; i < entities.size(); ++i) {
    const K::CEntity* e = entities.at(i);
    // Weak entities are skipped, and positions records each kept entity's place in the full list.
    // Example: with entities A, W (weak), B, C, the combos hold A, B, C and positions holds 0, 2,
    // 3.
    if (e->isWeakEntity()) continue;
    names << e->getName();
    positions << QString::number(i);
  }
  for (QComboBox* c : {cParentEntity1, cParentEntity2, cParentEntity3}) {
    c->clear();
    c->addItems(names);
    c->setCurrentIndex(-1);
  }
  cbIndexliste->clear();
  cbIndexliste->addItems(positions);
}

void TFK_NewTernaereRelation::Execute(const K::EntityList& entities) {
  Prepare(entities);
  exec();
}

void TFK_NewTernaereRelation::BnOkClick() {
  QComboBox* lists[3] = {cParentEntity1, cParentEntity2, cParentEntity3};
  for (int k = 0; k < 3; ++k) {
    if (lists[k]->currentIndex() < 0) {
      ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte das \"%1. Parent Entity\" auswählen").arg(k + 1));
      return;
    }
  }
  std::int32_t positions[3];
  for (int k = 0; k < 3; ++k) {
    // The picked combo index looks up the hidden list: choosing B in the example above (index 1)
    // gives position 2.
    if (!TryStrToInt32(cbIndexliste->itemText(lists[k]->currentIndex()), positions[k])) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Fehlerhafter Index in cbIndexliste, Modul K_NewTernaereRelation"));
      return;
    }
  }
  // Positions are compared, not names, so two entities that share a name still count as different.
  if (positions[0] == positions[1] || positions[0] == positions[2] || positions[1] == positions[2]) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte wählen Sie drei unterschiedliche Entities aus"));
    return;
  }
  for (int k = 0; k < 3; ++k) chosen_[k] = positions[k];
  Accept();
}
