#include "conceptual/dialogs/K_RelationAttribPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

#include "conceptual/model/K_CAttribliste.h"
#include "conceptual/model/K_Project.h"
#include "frame/TFOroGrid.h"
#include "platform/ui/DialogParts.h"

namespace {

constexpr int kColumns = 11;

const char* const kTitles[kColumns] = {"",         "Schlüssel",       "Name",           "Datentyp",
                                       "Länge",    "Precision",       "NOT NULL",       "Default-Wert",
                                       "Check-Bedingung", "Unique-Bedingung", "Beschreibung"};

}  // namespace

bool RunRelationAttribEinst(QWidget*, K::CAttrib&, K::CAttribliste&, bool, K::CProject&) { return false; }

RelationAttribPage::RelationAttribPage(QWidget* parent, const RelationAttribEditor* editor)
    : QWidget(parent), editor_(editor) {
  GridAttrib = Named<TOroGrid>(this, "GridAttrib");
  GridAttrib->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridAttrib->setSelectionMode(QAbstractItemView::SingleSelection);
  BnAttrib_Add = NamedButton(this, "BnAttrib_Add", QStringLiteral("Add"));
  BnAttrib_Add->setToolTip(QStringLiteral("Fügt ein Attribut zum Entity"));
  BnAttrib_Edit = NamedButton(this, "BnAttrib_Edit", QStringLiteral("&Edit"));
  BnAttrib_Edit->setToolTip(QStringLiteral("Bearbeiten des aktuellen Attributes"));
  BnAttrib_Delete = NamedButton(this, "BnAttrib_Delete", QStringLiteral("&Delete"));
  BnAttrib_Delete->setToolTip(QStringLiteral("Löschen des aktuellen Attributes"));
  BnAttrib_Copy = NamedButton(this, "BnAttrib_Copy", QStringLiteral("&Copy"));
  BnAttrib_Copy->setToolTip(QStringLiteral("Erzeugt ein neues Attribut"));
  BnAttribUp = NamedButton(this, "BnAttribUp", QString());
  BnAttribUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  BnAttribUp->setFlat(true);
  BnAttribUp->setToolTip(QStringLiteral("Aktueller Eintrag um eine Position nach oben"));
  BnAttribDown = NamedButton(this, "BnAttribDown", QString());
  BnAttribDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  BnAttribDown->setFlat(true);
  BnAttribDown->setToolTip(QStringLiteral("Aktueller Eintrag um eine Position nach unten"));
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  LabelTabelle->hide();

  auto* layout = new QGridLayout(this);
  layout->addWidget(GridAttrib, 0, 0, 6, 1);
  layout->addWidget(BnAttribUp, 0, 1);
  layout->addWidget(BnAttribDown, 1, 1);
  layout->setRowStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {BnAttrib_Add, BnAttrib_Edit, BnAttrib_Delete, BnAttrib_Copy}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons, 6, 0, 1, 2);

  GridAttrib->setRowCount(2);
  GridAttrib->setColCount(kColumns);
  for (int c = 0; c < kColumns; ++c) GridAttrib->setCells(c, 0, QString::fromUtf8(kTitles[c]));

  OnClick(BnAttrib_Add, this, &RelationAttribPage::BnAttrib_AddClick);
  OnClick(BnAttrib_Edit, this, &RelationAttribPage::BnAttrib_EditClick);
  OnClick(BnAttrib_Delete, this, &RelationAttribPage::BnAttrib_DeleteClick);
  OnClick(BnAttrib_Copy, this, &RelationAttribPage::BnAttrib_CopyClick);
  OnClick(BnAttribUp, this, &RelationAttribPage::BnAttribUpClick);
  OnClick(BnAttribDown, this, &RelationAttribPage::BnAttribDownClick);
  connect(GridAttrib, &QTableWidget::cellDoubleClicked, this, [this] { Guarded([this] { BnAttrib_EditClick(); }); });
}

void RelationAttribPage::Fill(K::CProject& project, K::CAttribliste& list, CCounter& counter) {
  project_ = &project;
  list_ = &list;
  counter_ = &counter;
  if (list.getAttribCount() > 0) FillRows();
  FitColumns();
}

int RelationAttribPage::currentAttrib() const {
  if (!list_) return -1;
  const int r = GridAttrib->Row();
  return r >= 1 && r <= list_->getAttribCount() ? r - 1 : -1;
}

void RelationAttribPage::ShowRow(int row) {
  const K::CAttrib* a = list_->getAttrib(row - 1);
  if (!a) return;
  const QString cells[kColumns] = {QString::number(row),
                                   a->isPrimaryKey() ? QStringLiteral("PK") : QString(),
                                   a->getName(),
                                   a->getDataTypName(),
                                   a->getStringDatentypLen1(),
                                   a->getStringDatentypLen2(),
                                   a->isNotNull() ? QStringLiteral("NOT NULL") : QString(),
                                   a->getDefaultString(false),
                                   a->getCheckName(),
                                   a->getUnique() ? a->getUniqueName() : QStringLiteral("-"),
                                   a->getBeschreibung()};
  for (int c = 0; c < kColumns; ++c) GridAttrib->setCells(c, row, cells[c]);
}

void RelationAttribPage::FillRows() {
  const int count = list_->getAttribCount();
  if (count == 0) {
    GridAttrib->setRowCount(2);
    GridAttrib->ClearAll();
    return;
  }
  GridAttrib->setRowCount(count + 1);
  for (int row = 1; row <= count; ++row) ShowRow(row);
}

void RelationAttribPage::FitColumns() { GridAttrib->AutoSizeColumns(LabelTabelle); }

bool RelationAttribPage::RunEditor(K::CAttrib& attrib, bool isNew) {
  return *editor_ && (*editor_)(window(), attrib, *list_, isNew, *project_);
}

void RelationAttribPage::AppendNew(std::unique_ptr<K::CAttrib> attrib) {
  if (!RunEditor(*attrib, true)) return;
  list_->addAttrib(std::move(attrib));
  GridAttrib->setRowCount(list_->getAttribCount() + 1);
  ShowRow(list_->getAttribCount());
  FitColumns();
  project_->setModified(true);
}

void RelationAttribPage::BnAttrib_AddClick() {
  if (!list_) return;
  AppendNew(std::make_unique<K::CAttrib>(list_->getDataBase_TypListe(),
                                         QStringLiteral("Attribut%1").arg(list_->getAttribCount() + 1), counter_));
}

void RelationAttribPage::BnAttrib_EditClick() {
  const int i = currentAttrib();
  if (i < 0) return;
  if (!RunEditor(*list_->getAttrib(i), false)) return;
  ShowRow(i + 1);
  FitColumns();
  project_->setModified(true);
}

void RelationAttribPage::BnAttrib_DeleteClick() {
  const int i = currentAttrib();
  if (i < 0) return;
  if (!list_->DeleteAttrib(i, true)) return;
  FillRows();
  FitColumns();
  project_->setModified(true);
}

void RelationAttribPage::BnAttrib_CopyClick() {
  const int i = currentAttrib();
  if (i < 0) return;
  auto copy = std::make_unique<K::CAttrib>(list_->getDataBase_TypListe(),
                                           QStringLiteral("Attribut%1").arg(list_->getAttribCount() + 1), counter_);
  copy->Assign(*list_->getAttrib(i));
  AppendNew(std::move(copy));
}

void RelationAttribPage::BnAttribUpClick() {
  const int i = currentAttrib();
  if (i < 1) return;
  list_->moveAttribUp(i);
  ShowRow(i);
  ShowRow(i + 1);
  GridAttrib->setRow(i);
  project_->setModified(true);
}

void RelationAttribPage::BnAttribDownClick() {
  const int i = currentAttrib();
  if (i < 0 || i + 1 >= list_->getAttribCount()) return;
  list_->moveAttribDown(i);
  ShowRow(i + 1);
  ShowRow(i + 2);
  GridAttrib->setRow(i + 2);
  project_->setModified(true);
}
