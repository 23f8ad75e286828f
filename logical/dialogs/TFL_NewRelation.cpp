#include "logical/dialogs/TFL_NewRelation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "frame/Messages.h"
#include "platform/TextRules.h"
#include "platform/ui/DialogParts.h"

namespace {

QString EntryText(const L::CEntity* t) {
  return t->isWeakEntity() ? t->getName() + QStringLiteral(" (Weak-Entity)") : t->getName();
}

// The model position of the entry chosen in a sorted list, -1 without a choice.
std::int32_t ChosenPosition(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

}  // namespace

TFL_NewRelation::TFL_NewRelation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_NewRelation"));
  setWindowTitle(QStringLiteral("Neue Beziehung"));
  auto* group = new QGroupBox(QStringLiteral("Beziehung definieren"), this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(QStringLiteral("Parent Entity (c, 1, cm, m), PK"), group), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Child Entity (c, 1, cm, m), FK"), group), 0, 1);
  lstParentEntity = Named<QListWidget>(group, "lstParentEntity");
  lstChildEntity = Named<QListWidget>(group, "lstChildEntity");
  grid->addWidget(lstParentEntity, 1, 0);
  grid->addWidget(lstChildEntity, 1, 1);
  cParentEntity = Named<QComboBox>(this, "cParentEntity");
  cChildEntity = Named<QComboBox>(this, "cChildEntity");
  cParentEntity->hide();
  cChildEntity->hide();
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  OnClick(BnOk, this, &TFL_NewRelation::BnOkClick);
  OnClick(BnEsc, this, &TFL_NewRelation::BnESCClick);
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
    texts << EntryText(t);
    keys.push_back(FoldedSortKey(texts.back()));
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });

  for (QComboBox* box : {cParentEntity, cChildEntity}) {
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(-1);
  }
  QStringList sorted;
  sorted.reserve(n);
  for (int pos : order) sorted << texts[pos];
  for (QListWidget* list : {lstParentEntity, lstChildEntity}) {
    list->clear();
    list->addItems(sorted);  // one insertion for all rows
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
  if (parent < 0) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte das \"Parent Entity\" auswählen"));
    return;
  }
  const std::int32_t child = ChosenPosition(lstChildEntity);
  if (child < 0) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte das \"Child Entity\" auswählen"));
    return;
  }
  cParentEntity->setCurrentIndex(parent);
  cChildEntity->setCurrentIndex(child);
  if (tables_->at(parent)->isWeakEntity()) {
    ShowWarningBox(QStringLiteral("Hinweis"),
                   QStringLiteral("Das Parent-Entity ist ein Weak-Entity\r\nEs kann nicht als Schlüssel-Entity "
                                  "definiert werden"));
    return;
  }
  accepted_ = true;
  accept();
}
