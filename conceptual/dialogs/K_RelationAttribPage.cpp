/*
 * Builds the relation attribute page and leaves the list work to an AttribGridCommands. Each
 * button, and a double click on a row, calls one command, and a true result marks the project
 * modified. The page shows only titles until Fill gives it a list and the project. Fill also
 * passes the project's primary-key type and precision on to the attribute dialog.
 */
#include "conceptual/dialogs/K_RelationAttribPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_Project.h"
#include "frame/ui/TOroGrid.h"
#include "platform/ui/DialogParts.h"

namespace {

// Eleven cells, one per column title in the constructor; the first is the row number, and an
// attribute without a unique constraint shows -.
QStringList RowCells(int row, const K::CAttrib& a) {
  return {QString::number(row),
          a.isPrimaryKey() ? QStringLiteral("PK") : QString(),
          a.getName(),
          a.getDataTypName(),
          a.getStringDatentypLen1(),
          a.getStringDatentypLen2(),
          a.isNotNull() ? QStringLiteral("NOT NULL") : QString(),
          a.getDefaultString(false),
          a.getCheckName(),
          a.getUnique() ? a.getUniqueName() : QStringLiteral("-"),
          a.getBeschreibung()};
}

}  // namespace

RelationAttribPage::RelationAttribPage(QWidget* parent, const AttribEditor* editor)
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
  // Hidden, because it only lends its font to the column fitting.
  LabelTabelle->hide();

  auto* layout = new QGridLayout(this);
  // The grid spans six layout rows beside the two arrow buttons. Row 2 stretches so the arrows
  // stay at the top, and the command buttons take row 6 across both columns.
  layout->addWidget(GridAttrib, 0, 0, 6, 1);
  layout->addWidget(BnAttribUp, 0, 1);
  layout->addWidget(BnAttribDown, 1, 1);
  layout->setRowStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {BnAttrib_Add, BnAttrib_Edit, BnAttrib_Delete, BnAttrib_Copy}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons, 6, 0, 1, 2);

  commands_ = std::make_unique<AttribGridCommands>(
      GridAttrib, LabelTabelle,
      QStringList{"", "Schlüssel", "Name", "Datentyp", "Länge", "Precision", "NOT NULL", "Default-Wert",
                  "Check-Bedingung", "Unique-Bedingung", "Beschreibung"},
      RowCells);
  // No list is set yet, so this shows only the title rows.
  commands_->Show();

  OnClick(BnAttrib_Add, this, &RelationAttribPage::BnAttrib_AddClick);
  OnClick(BnAttrib_Edit, this, &RelationAttribPage::BnAttrib_EditClick);
  OnClick(BnAttrib_Delete, this, &RelationAttribPage::BnAttrib_DeleteClick);
  OnClick(BnAttrib_Copy, this, &RelationAttribPage::BnAttrib_CopyClick);
  OnClick(BnAttribUp, this, &RelationAttribPage::BnAttribUpClick);
  OnClick(BnAttribDown, this, &RelationAttribPage::BnAttribDownClick);
  // A double click on a row takes the same path as the Edit button.
  connect(GridAttrib, &TOroGrid::rowDoubleClicked, this, [this] { Guarded([this] { BnAttrib_EditClick(); }); });
}

void RelationAttribPage::Fill(K::CProject& project, K::CAttribliste& list, CCounter& counter) {
  project_ = &project;
  commands_->setList(&list, &counter, project.getPrimarykeyTyp(), project.getPrimaryNumerik());
  commands_->Show();
}

void RelationAttribPage::Changed(bool changed) {
  // Before Fill, every command returns false because no list is set, so the still null project_ is
  // never reached.
  if (changed) project_->setModified(true);
}

// The editor is dereferenced at each click, and window() is the parent of its dialog.
void RelationAttribPage::BnAttrib_AddClick() { Changed(commands_->Add(window(), *editor_, QString())); }
void RelationAttribPage::BnAttrib_EditClick() { Changed(commands_->Edit(window(), *editor_, QString())); }
void RelationAttribPage::BnAttrib_DeleteClick() { Changed(commands_->Delete()); }
void RelationAttribPage::BnAttrib_CopyClick() { Changed(commands_->Copy(window(), *editor_, QString())); }
void RelationAttribPage::BnAttribUpClick() { Changed(commands_->Up()); }
void RelationAttribPage::BnAttribDownClick() { Changed(commands_->Down()); }
