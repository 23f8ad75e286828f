#include "conceptual/dialogs/TFK_NewRelation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "frame/Messages.h"
#include "platform/NumberText.h"
#include "platform/ui/DialogParts.h"

namespace {

QComboBox* EntityCombo(QWidget* parent, const char* name) {
  auto* c = Named<QComboBox>(parent, name);
  c->setMaxVisibleItems(20);
  return c;
}

const QString kHinweis = QStringLiteral("Hinweis");

}  // namespace

TFK_NewRelation::TFK_NewRelation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FK_NewRelation"));
  setWindowTitle(QStringLiteral("Neue Beziehung"));
  auto* group = new QGroupBox(QStringLiteral("Beziehung definieren"), this);
  auto* form = new QFormLayout(group);
  cParentEntity = EntityCombo(group, "cParentEntity");
  cChildEntity = EntityCombo(group, "cChildEntity");
  form->addRow(QStringLiteral("Parent Entity (c, 1, cm, m), PK"), cParentEntity);
  form->addRow(QStringLiteral("Child Entity (c, 1, cm, m), FK"), cChildEntity);
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &TFK_NewRelation::BnOkClick);
  OnClick(BnEsc, this, &TFK_NewRelation::BnESCClick);
  setFocusProxy(cParentEntity);
}

void TFK_NewRelation::Prepare(const K::EntityList& entities) {
  entities_ = &entities;
  QStringList names;
  names.reserve(entities.size());
  for (const K::CEntity* e : entities)
    names << (e->isWeakEntity() ? e->getName() + QStringLiteral(" (Weak-Entity)") : e->getName());
  for (QComboBox* c : {cParentEntity, cChildEntity}) {
    c->clear();
    c->addItems(names);
    c->setCurrentIndex(-1);
  }
  cParentEntity->setFocus();
}

void TFK_NewRelation::Execute(const K::EntityList& entities) {
  Prepare(entities);
  exec();
}

std::int32_t TFK_NewRelation::getParentIndex() const { return cParentEntity->currentIndex(); }
std::int32_t TFK_NewRelation::getChildIndex() const { return cChildEntity->currentIndex(); }

void TFK_NewRelation::BnOkClick() {
  const int parent = cParentEntity->currentIndex();
  if (parent < 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte das \"Parent Entity\" auswählen"));
    return;
  }
  if (cChildEntity->currentIndex() < 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte das \"Child Entity\" auswählen"));
    return;
  }
  const K::CEntity* p = entities_->at(parent);
  if (p->isWeakEntity()) {
    ShowWarningBox(kHinweis, QStringLiteral("Das Parent-Entity ") + p->getName() +
                                 QStringLiteral(" ist ein Weak-Entity\r\nEs kann nicht als Schlüssel-Entity definiert werden"));
    return;
  }
  accepted_ = true;
  accept();
}

TFK_NewTernaereRelation::TFK_NewTernaereRelation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FK_NewTernaereRelation"));
  setWindowTitle(QStringLiteral("Neue Ternäre Beziehung"));
  auto* group = new QGroupBox(QStringLiteral("Beziehung definieren"), this);
  auto* form = new QFormLayout(group);
  cParentEntity1 = EntityCombo(group, "cParentEntity1");
  cParentEntity2 = EntityCombo(group, "cParentEntity2");
  cParentEntity3 = EntityCombo(group, "cParentEntity3");
  form->addRow(QStringLiteral("1. Parent Entity (c, 1, cm, m), PK"), cParentEntity1);
  form->addRow(QStringLiteral("2. Parent Entity (c, 1, cm, m), PK"), cParentEntity2);
  form->addRow(QStringLiteral("3. Parent Entity (c, 1, cm, m), PK"), cParentEntity3);
  cbIndexliste = Named<QComboBox>(this, "cbIndexliste");
  cbIndexliste->hide();
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &TFK_NewTernaereRelation::BnOkClick);
  OnClick(BnEsc, this, &TFK_NewTernaereRelation::BnESCClick);
}

void TFK_NewTernaereRelation::Prepare(const K::EntityList& entities) {
  entities_ = &entities;
  QStringList names;
  QStringList positions;
  for (qsizetype i = 0; i < entities.size(); ++i) {
    const K::CEntity* e = entities.at(i);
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
      ShowWarningBox(kHinweis, QStringLiteral("Bitte das \"%1. Parent Entity\" auswählen").arg(k + 1));
      return;
    }
  }
  std::int32_t positions[3];
  for (int k = 0; k < 3; ++k) {
    if (!TryStrToInt32(cbIndexliste->itemText(lists[k]->currentIndex()), positions[k])) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Fehlerhafter Index in cbIndexliste, Modul K_NewTernaereRelation"));
      return;
    }
  }
  if (positions[0] == positions[1] || positions[0] == positions[2] || positions[1] == positions[2]) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte wählen Sie drei unterschiedliche Entities aus"));
    return;
  }
  for (int k = 0; k < 3; ++k) chosen_[k] = positions[k];
  accepted_ = true;
  accept();
}
