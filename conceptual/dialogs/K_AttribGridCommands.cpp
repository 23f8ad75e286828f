/*
 * Keeps a TOroGrid in step with one attribute list, where grid row r shows attribute r - 1 through
 * the caller's RowCells function. setList must come before any command. Each changing command runs
 * the attribute dialog where needed and changes the list only on confirmation. It then refills
 * just the rows it touched, except Delete, which refills all.
 */
#include "conceptual/dialogs/K_AttribGridCommands.h"

#include "conceptual/model/K_CAttribliste.h"
#include "frame/ui/TOroGrid.h"

AttribGridCommands::AttribGridCommands(TOroGrid* grid, QWidget* measure, const QStringList& titles, RowCells cells)
    : grid_(grid), measure_(measure), titles_(titles), cells_(cells) {}

void AttribGridCommands::setList(K::CAttribliste* list, CCounter* counter, std::int32_t pkTyp,
                                 std::int32_t pkPrecision) {
  list_ = list;
  counter_ = counter;
  pkTyp_ = pkTyp;
  pkPrecision_ = pkPrecision;
}

void AttribGridCommands::Show() {
  // Two rows even without attributes, so a data row sits under the titles.
  grid_->setRowCount(2);
  grid_->setColCount(static_cast<int>(titles_.size()));
  for (int c = 0; c < titles_.size(); ++c) grid_->setCells(c, 0, titles_[c]);
  if (list_ && list_->getAttribCount() > 0) {
    Refill();
    return;
  }
  FitColumns();
}

void AttribGridCommands::Refill() {
  const int count = list_->getAttribCount();
  if (count > 0) {
    // Example: three attributes give four rows, with rows 1 to 3 filled from indices 0 to 2.
    grid_->setRowCount(count + 1);
    for (int r = 1; r <= count; ++r) FillRow(r);
  } else {
    grid_->setRowCount(2);
    grid_->ClearAll();
  }
  FitColumns();
}

void AttribGridCommands::FillRow(int row) {
  const QStringList cells = cells_(row, *list_->items().at(row - 1));
  for (int c = 0; c < cells.size(); ++c) grid_->setCells(c, row, cells[c]);
}

void AttribGridCommands::FitColumns() { grid_->AutoSizeColumns(measure_); }

int AttribGridCommands::CurrentAttrib() const {
  if (!list_) return -1;
  const int r = grid_->Row();
  // The title row and rows past the list give -1, which Edit, Delete, Copy, Up and Down treat as
  // nothing selected.
  return r >= 1 && r <= list_->getAttribCount() ? r - 1 : -1;
}

std::unique_ptr<K::CAttrib> AttribGridCommands::NewAttrib() const {
  // The name counts on from the list size: with four attributes the new one is Attribut5.
  return std::make_unique<K::CAttrib>(list_->getDataBase_TypListe(),
                                      QStringLiteral("Attribut") + QString::number(list_->getAttribCount() + 1),
                                      counter_);
}

bool AttribGridCommands::Run(QWidget* parent, const AttribEditor& editor, const QString& ownerName,
                             K::CAttrib& attrib, bool isNew) const {
  // An empty editor counts as cancelled.
  return editor && editor(parent, attrib, ownerName, *list_, isNew, list_->getDataBase_TypListe(), pkTyp_,
                          pkPrecision_);
}

bool AttribGridCommands::Append(QWidget* parent, const AttribEditor& editor, const QString& ownerName,
                                std::unique_ptr<K::CAttrib> attrib) {
  // The list takes ownership only after the dialog confirms; on cancel the attribute is destroyed
  // with the unique_ptr.
  if (!Run(parent, editor, ownerName, *attrib, true)) return false;
  list_->addAttrib(std::move(attrib));
  const int count = list_->getAttribCount();
  grid_->setRowCount(count + 1);
  FillRow(count);
  FitColumns();
  return true;
}

bool AttribGridCommands::Add(QWidget* parent, const AttribEditor& editor, const QString& ownerName) {
  if (!list_) return false;
  return Append(parent, editor, ownerName, NewAttrib());
}

bool AttribGridCommands::Edit(QWidget* parent, const AttribEditor& editor, const QString& ownerName) {
  const int i = CurrentAttrib();
  if (i < 0 || !Run(parent, editor, ownerName, *list_->items().at(i), false)) return false;
  FillRow(i + 1);
  FitColumns();
  return true;
}

bool AttribGridCommands::Delete() {
  const int i = CurrentAttrib();
  // Every row below the removed one moves up, so all rows are refilled.
  if (i < 0 || !list_->DeleteAttrib(i, true)) return false;
  Refill();
  return true;
}

bool AttribGridCommands::Copy(QWidget* parent, const AttribEditor& editor, const QString& ownerName) {
  const int i = CurrentAttrib();
  if (i < 0) return false;
  std::unique_ptr<K::CAttrib> attrib = NewAttrib();
  attrib->Assign(*list_->items().at(i));
  return Append(parent, editor, ownerName, std::move(attrib));
}

bool AttribGridCommands::Up() {
  const int i = CurrentAttrib();
  if (i < 1) return false;
  list_->moveAttribUp(i);
  // Example: i = 2 sits in grid row 3. After the move it is index 1, so rows 2 and 3 are refilled
  // and the cursor follows to row 2.
  FillRow(i);
  FillRow(i + 1);
  grid_->setRow(i);
  return true;
}

bool AttribGridCommands::Down() {
  const int i = CurrentAttrib();
  if (i < 0 || i + 1 >= list_->getAttribCount()) return false;
  list_->moveAttribDown(i);
  // Example: i = 2 moves to index 3, which is grid row 4, so the cursor goes there.
  FillRow(i + 1);
  FillRow(i + 2);
  grid_->setRow(i + 2);
  return true;
}
