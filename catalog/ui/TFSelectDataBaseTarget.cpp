/*
 * Lists the definition files found in DefDir in a grid and returns the chosen one in
 * SelectedDefFile, as DefDir plus its file name. The constructor builds the grid at once through
 * FormCreate. OK and a double-click both go through TakeSelectedRow, which accepts only a
 * non-empty file name and otherwise rejects, so an empty SelectedDefFile means no choice.
 */
#include "catalog/ui/TFSelectDataBaseTarget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog/DefFolder.h"
#include "frame/Records.h"
#include "frame/ui/TOroGrid.h"
#include "platform/Guard.h"
#include "platform/ui/DialogParts.h"

TFSelectDataBaseTarget::TFSelectDataBaseTarget(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSelectDataBaseTarget"));
  setWindowTitle(QStringLiteral("Auswahl einer Zieldatenbank"));

  Label1 = new QLabel(QStringLiteral("Auswahl der Zieldatenbank"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Grid1 = new TOroGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  LabelTabelle = new QLabel(this);
  LabelTabelle->setObjectName(QStringLiteral("LabelTabelle"));
  LabelTabelle->hide();

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  QHBoxLayout* buttons = ButtonRow({BnOk, BnEsc});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Grid1, 1);
  layout->addLayout(buttons);
  setFixedSize(640, 420);

  OnClick(BnOk, this, &TFSelectDataBaseTarget::BnOkClick);
  OnClick(BnEsc, this, &TFSelectDataBaseTarget::BnEscClick);
  connect(Grid1, &TOroGrid::rowDoubleClicked, this, [this] { Guarded([this] { Grid1DblClick(); }); });

  FormCreate();
  Grid1->setFocus();
}

void TFSelectDataBaseTarget::FormCreate() {
  SelectedDefFile.clear();
  Grid1->setColCount(4);
  // Two rows, so that the grid shows a blank data row under the header even when no file is
  // listed.
  Grid1->setRowCount(2);
  Grid1->setFixedCols(1);
  Grid1->setFixedRows(1);
  Grid1->setCells(0, 0, QStringLiteral("Nr"));
  Grid1->setCells(1, 0, QStringLiteral("Dateiname"));
  Grid1->setCells(2, 0, QStringLiteral("Name"));
  Grid1->setCells(3, 0, QStringLiteral("Beschreibung"));
  Grid1->setColWidths(0, 30);

  QList<catalog::DefListEntry> listed;
  // An unreadable file ends the listing with its error box; the rows before it stay.
  Guarded([&listed] { catalog::ListDefinitionFiles(DefDir, listed); });
  // The rows grow one at a time: file n goes to row n, below header row 0.
  for (int n = 1; n <= listed.size(); ++n) {
    const catalog::DefListEntry& e = listed.at(n - 1);
    Grid1->setRowCount(n + 1);
    Grid1->setCells(0, n, QString::number(n));
    Grid1->setCells(1, n, e.fileName);
    Grid1->setCells(2, n, e.name);
    Grid1->setCells(3, n, e.remark);
  }
  Grid1->AutoSizeColumns(LabelTabelle);
  Grid1->setColWidths(0, 50);
  // Cell (1,1) selects the first data row, so OK without a click takes the first file.
  Grid1->setCurrentCell(1, 1);
}

void TFSelectDataBaseTarget::TakeSelectedRow() {
  const int row = Grid1->Row();
  // Rows inside the fixed header give an empty name.
  const QString file = row >= Grid1->FixedRows() ? Grid1->Cells(1, row) : QString();
  // The empty row of an empty list is no choice.
  SelectedDefFile = file.isEmpty() ? QString() : DefDir + file;
  if (SelectedDefFile.isEmpty())
    reject();
  else
    accept();
}

void TFSelectDataBaseTarget::BnOkClick() { TakeSelectedRow(); }

void TFSelectDataBaseTarget::Grid1DblClick() { TakeSelectedRow(); }

void TFSelectDataBaseTarget::BnEscClick() {
  SelectedDefFile.clear();
  reject();
}

// Returns after the modal dialog closes; SelectedDefFile is empty after Abbruch, after closing the
// window, or when an empty row was taken.
QString ChooseDataBaseTarget(QWidget* parent) {
  TFSelectDataBaseTarget form(parent);
  form.exec();
  return form.SelectedDefFile;
}
