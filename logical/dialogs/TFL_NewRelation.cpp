/*
 * Lets the user pick the parent and child tables of a new relation. Two visible lists show the
 * table entries sorted by a folded key, and each row stores its position in the model's table
 * list. Two hidden combo boxes hold the same entries in model order; after OK their current
 * indexes are the positions that getParentIndex and getChildIndex return. Prepare must run before
 * exec or a click, because BnOkClick reads tables_.
 */
#include "logical/dialogs/TFL_NewRelation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/TextRules.h"
#include "platform/ui/DialogParts.h"

namespace {

// The model position of the entry chosen in a sorted list, -1 without a choice.
std::int32_t ChosenPosition(const QListWidget* list) {
  // A row that is current but not selected counts as no choice, so a row that only has the focus
  // gives -1.
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

}  // namespace

TFL_NewRelation::TFL_NewRelation(QWidget* parent)
    : NewRelationForm(parent, "FL_NewRelation", QStringLiteral("Neue Beziehung")) {
  auto* grid = new QGridLayout(Group);
  grid->addWidget(new QLabel(ParentCaption(), Group), 0, 0);
  grid->addWidget(new QLabel(ChildCaption(), Group), 0, 1);
  lstParentEntity = Named<QListWidget>(Group, "lstParentEntity");
  lstChildEntity = Named<QListWidget>(Group, "lstChildEntity");
  grid->addWidget(lstParentEntity, 1, 0);
  grid->addWidget(lstChildEntity, 1, 1);
  cParentEntity = Named<QComboBox>(this, "cParentEntity");
  cChildEntity = Named<QComboBox>(this, "cChildEntity");
  // Hidden: the combos only keep the result, in model order.
  cParentEntity->hide();
  cChildEntity->hide();
  AddButtons(1);
  resize(520, 380);
}

void TFL_NewRelation::Prepare(const L::EntityList& tables) {
  tables_ = &tables;
  accepted_ = false;
  const int n = static_cast<int>(tables.size());
  QStringList texts;
  texts.reserve(n);
  std::vector<QByteArray> keys;
  keys.reserve(n);
  for (const L::CEntity* t : tables) {
    texts << EntryText(t->getName(), t->isWeakEntity());
    keys.push_back(FoldedSortKey(texts.back()));
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps tables with equal keys in model order. Keys b, a, b give order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });

  for (QComboBox* box : {cParentEntity, cChildEntity}) {
    box->clear();
    box->addItems(texts);
    // The combos start with no entry, so both getters return -1 until an OK gets through.
    box->setCurrentIndex(-1);
  }
  QStringList sorted;
  sorted.reserve(n);
  for (int pos : order) sorted << texts[pos];
  for (QListWidget* list : {lstParentEntity, lstChildEntity}) {
    list->clear();
    list->addItems(sorted);  // one insertion for all rows
    // The user data maps the sorted row back to its model position.
    for (int row = 0; row < n; ++row) list->item(row)->setData(Qt::UserRole, order[row]);
    list->setCurrentRow(-1);
  }
}

void TFL_NewRelation::Execute(const L::EntityList& tables) {
  Prepare(tables);
  exec();
}

std::int32_t TFL_NewRelation::getParentIndex() const { return cParentEntity->currentIndex(); }
std::int32_t TFL_NewRelation::getChildIndex() const { return cChildEntity->currentIndex(); }

void TFL_NewRelation::BnOkClick() {
  const std::int32_t parent = ChosenPosition(lstParentEntity);
  const std::int32_t child = ChosenPosition(lstChildEntity);
  if (!CheckChosen(parent, child)) return;
  // The positions are stored before the weak check, so they stay set when that check ends the
  // click.
  cParentEntity->setCurrentIndex(parent);
  cChildEntity->setCurrentIndex(child);
  if (tables_->at(parent)->isWeakEntity()) {
    ShowWeakParent(QString());
    return;
  }
  Accept();
}
