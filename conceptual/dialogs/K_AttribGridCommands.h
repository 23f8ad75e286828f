#pragma once
// The attribute grid of the entity and relation dialogs with its commands Add, Edit, Delete,
// Copy, Up and Down on one attribute list. Row 0 holds the titles, row i + 1 attribute i; the
// columns are the dialog's own. The current row designates no attribute beyond the list.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class CCounter;
class QWidget;
class TOroGrid;

namespace K {
class CAttrib;
class CAttribliste;
class CDataBase_TypListe;
}  // namespace K

// The attribute dialog: (parent, attribute, owner name, list, is new, type list, primary-key
// type, primary-key precision); true after OK.
using AttribEditor = std::function<bool(QWidget*, K::CAttrib&, const QString&, K::CAttribliste&, bool,
                                        K::CDataBase_TypListe*, std::int32_t, std::int32_t)>;

class AttribGridCommands {
 public:
  using RowCells = QStringList (*)(int row, const K::CAttrib& attrib);

  // measure is the invisible label whose font fits the column widths.
  AttribGridCommands(TOroGrid* grid, QWidget* measure, const QStringList& titles, RowCells cells);

  // The list the commands work on and what the attribute dialog gets besides.
  void setList(K::CAttribliste* list, CCounter* counter, std::int32_t pkTyp, std::int32_t pkPrecision);

  // Two rows with the titles, then a row for each attribute, widths fitted.
  void Show();
  // The rows again after a removal: two empty rows, titles too, when none is left.
  void Refill();
  void FillRow(int row);
  int CurrentAttrib() const;

  // Each is true when it changed the list.
  bool Add(QWidget* parent, const AttribEditor& editor, const QString& ownerName);
  bool Edit(QWidget* parent, const AttribEditor& editor, const QString& ownerName);
  bool Delete();
  bool Copy(QWidget* parent, const AttribEditor& editor, const QString& ownerName);
  bool Up();
  bool Down();

 private:
  std::unique_ptr<K::CAttrib> NewAttrib() const;
  bool Append(QWidget* parent, const AttribEditor& editor, const QString& ownerName,
              std::unique_ptr<K::CAttrib> attrib);
  bool Run(QWidget* parent, const AttribEditor& editor, const QString& ownerName, K::CAttrib& attrib,
           bool isNew) const;
  void FitColumns();

  TOroGrid* grid_;
  QWidget* measure_;
  QStringList titles_;
  RowCells cells_;
  K::CAttribliste* list_ = nullptr;
  CCounter* counter_ = nullptr;
  std::int32_t pkTyp_ = 1;
  std::int32_t pkPrecision_ = 0;
};
