/*
 * Edits one table's settings through a working copy and hands the result back only on OK. Prepare
 * stores the project, table, table list and counter, fills the fields, makes `copy_` as a clone of
 * the table, and makes `preview_` as a separate table that only carries the box colours for the
 * Farben page. The column buttons change `copy_` through `editAttrib`, and grid row i+1 always
 * shows column i, because row 0 holds the captions. OK checks the names, writes position and
 * colours straight into the table, writes everything else into `copy_`, then moves a clone of
 * `copy_` into `result_` for `takeResult`. `done` detaches the preview before freeing it,
 * whichever way the dialog closes.
 */
#include "logical/dialogs/TFL_CEntityEinst.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "frame/ui/TOroGrid.h"
#include "frame/ui/DrawListPainter.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/dialogs/TFL_AttribEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_EntityEinstRules.h"
#include "logical/model/L_Project.h"
#include "platform/TextRules.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/QtTextMeasurer.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// Used only by SetWeakLook, as the caption colour of the weak-table check box.
constexpr TColor kRed = 0x0000FF;

// The diagram's background with the preview table's box on it, as the diagram would draw it.
class EntityPreview : public QWidget {
 public:
  explicit EntityPreview(QWidget* parent) : QWidget(parent) {}
  // Neither pointer is owned. The caller must pass null before the table is freed, which `done`
  // does, because every repaint reads the table.
  void setTable(const L::CEntity* table, const L::CProject* project) {
    table_ = table;
    project_ = project;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // With no project the background is white. With no table only the background is painted.
    painter.fillRect(rect(), ToQColor(project_ ? project_->getDiagrammColor() : clr::White));
    if (!table_) return;
    // The box is built with a default TEntityShow, so what it shows does not depend on the
    // diagram's current display options.
    const EntityBoxContent content = L::MakeBoxContent(*table_, TEntityShow());
    DrawList list;
    // The box is drawn at the table's stored box into a draw list, and PaintDrawList then replays
    // that list onto the widget's painter.
    DrawEntityBox(content, measurer_, table_->getBox(), MeasureEntityBox(content, measurer_), 30, 60, false, list);
    PaintDrawList(painter, list);
  }

 private:
  const L::CEntity* table_ = nullptr;
  const L::CProject* project_ = nullptr;
  QtTextMeasurer measurer_;
};

// The memo becomes the only widget in the page's layout, so it fills the page. The page must not
// already have a layout, or Qt ignores the new one.
QPlainTextEdit* FullMemo(QWidget* page, const char* name) {
  auto* memo = Named<QPlainTextEdit>(page, name);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(memo);
  return memo;
}

// Row 0 is the caption row and the captions start at column 1, so column 0 gets no caption. For
// example, GridIndex gets 5 columns with its 4 captions in columns 1 to 4. The row count of 2
// leaves one blank data row under the captions.
void SetCaptions(TOroGrid* grid, int columns, std::initializer_list<const char*> captions) {
  grid->setColCount(columns);
  grid->setRowCount(2);
  int col = 1;
  for (const char* c : captions) grid->setCells(col++, 0, QString::fromUtf8(c));
}

// A grid page: the grid over a row of buttons that do nothing yet.
TOroGrid* GridPage(QWidget* page, const char* gridName, std::initializer_list<std::pair<const char*, const char*>> buttons) {
  auto* layout = new QVBoxLayout(page);
  auto* grid = Named<TOroGrid>(page, gridName);
  layout->addWidget(grid, 1);
  auto* row = new QHBoxLayout;
  // The grid gets stretch 1, so it takes all the height that the button row leaves.
  for (const auto& [name, caption] : buttons) {
    QPushButton* b = NamedButton(page, name, QString::fromUtf8(caption));
    b->setEnabled(false);
    row->addWidget(b);
  }
  row->addStretch(1);
  layout->addLayout(row);
  return grid;
}

// The red is set in the box's own palette, so it lasts until that palette changes again.
void SetWeakLook(QCheckBox* box, const QString& caption) {
  box->setText(caption);
  QPalette p = box->palette();
  p.setColor(QPalette::WindowText, ToQColor(kRed));
  box->setPalette(p);
}

}  // namespace

// The colour chooser and the column dialog are reached only through these two members, so
// replacing them changes what every colour row and column button opens.
TFL_CEntityEinst::TFL_CEntityEinst(QWidget* parent) : QDialog(parent), chooseColor(ChooseColor) {
  editAttrib = [](QWidget* parent, const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, L::CEntity& table,
                  bool isNew, std::int32_t keyTyp, std::int32_t keyNumerik) {
    // The column dialog lives only for this call. Only its OK counts as a change.
    TFL_AttribEinst dialog(parent);
    dialog.Execute(catalogue, attrib, table, isNew, keyTyp, keyNumerik);
    return dialog.getAccepted();
  };
  setObjectName(QStringLiteral("FL_CEntityEinst"));
  setWindowTitle(QStringLiteral("Einstellungen eines Entities"));
  Maintab = new PagedPanels(QStringLiteral("Maintab"), this);
  // Page n gets the object names PanelBn<n> and TabSheet<n>. Pages are added in order, so page n
  // has index n-1, which is what setCurrentPage(0) and setCurrentPage(1) rely on.
  auto page = [this](int n, const char* caption) {
    return Maintab->addPage(QStringLiteral("PanelBn%1").arg(n), QString::fromUtf8(caption),
                            QStringLiteral("TabSheet%1").arg(n));
  };

  QWidget* p0 = page(1, "Allgemein");
  auto* f0 = new QFormLayout(p0);
  EName = Named<UpperLineEdit>(p0, "EName");
  // Unlike the other line edits, this one is built in Lower mode, so it is not created through
  // Named.
  EKurzName = new UpperLineEdit(UpperLineEdit::Mode::Lower, p0);
  EKurzName->setObjectName(QStringLiteral("EKurzName"));
  EPKName = Named<UpperLineEdit>(p0, "EPKName");
  chWeakEntity = Named<QCheckBox>(p0, "chWeakEntity");
  chWeakEntity->setText(QStringLiteral("Entity ist ein Weak-Entity"));
  MTabellenOptionen = Named<QPlainTextEdit>(p0, "MTabellenOptionen");
  // Nothing stands behind this memo: it only shows the description.
  MakeReadOnlyField(MTabellenOptionen);
  f0->addRow(QStringLiteral("Name"), EName);
  f0->addRow(QStringLiteral("Kurzname"), EKurzName);
  f0->addRow(QStringLiteral("PK Constraint Name"), EPKName);
  f0->addRow(QString(), chWeakEntity);
  f0->addRow(QStringLiteral("Tabellen-Optionen"), MTabellenOptionen);

  QWidget* p1 = page(2, "Attribute");
  auto* l1 = new QVBoxLayout(p1);
  GridAttrib = Named<TOroGrid>(p1, "GridAttrib");
  l1->addWidget(GridAttrib, 1);
  auto* attribRow = new QHBoxLayout;
  QPushButton* bnAdd = NamedButton(p1, "BnAttrib_Add", QStringLiteral("Add"));
  QPushButton* bnInsert = NamedButton(p1, "BnAttrib_Insert", QStringLiteral("Insert"));
  QPushButton* bnEdit = NamedButton(p1, "BnAttrib_Edit", QStringLiteral("&Edit"));
  QPushButton* bnDelete = NamedButton(p1, "BnAttrib_Delete", QStringLiteral("&Delete"));
  QPushButton* bnCopy = NamedButton(p1, "BnAttrib_Copy", QStringLiteral("&Copy"));
  // Push buttons in a QDialog default to autoDefault, so without this, Enter would press whichever
  // of these buttons had focus.
  for (QPushButton* b : {bnAdd, bnInsert, bnEdit, bnDelete, bnCopy}) {
    b->setAutoDefault(false);
    attribRow->addWidget(b);
  }
  attribRow->addStretch(1);
  auto* bnUp = Named<QToolButton>(p1, "BnAttribUp");
  bnUp->setArrowType(Qt::UpArrow);
  bnUp->setToolTip(QStringLiteral("Aktueller Eintrag um eine Position nach oben"));
  auto* bnDown = Named<QToolButton>(p1, "BnAttribDown");
  bnDown->setArrowType(Qt::DownArrow);
  bnDown->setToolTip(QStringLiteral("Aktueller Eintrag um eine Position nach unten"));
  attribRow->addWidget(bnUp);
  attribRow->addWidget(bnDown);
  l1->addLayout(attribRow);

  GridIndex = GridPage(page(3, "Indizes"), "GridIndex",
                       {{"BnIndex_Add", "Add"}, {"BnIndex_Edit", "Edit"}, {"BnIndex_Delete", "Delete"}});
  GridTrigger = GridPage(page(4, "Triggers"), "GridTrigger",
                         {{"BnTriggers_Add", "Add"}, {"BnTriggers_Edit", "Edit"}, {"BnTriggers_Delete", "Delete"}});
  GridConstraint = GridPage(page(5, "Constraints"), "GridConstraint",
                            {{"BnConstraint_AddCheck", "Add Check"},
                             {"BnConstraint_AddUnique", "Add Unique"},
                             {"BnConstraint_Edit", "Edit"},
                             {"BnConstraint_Delete", "Delete"}});

  QWidget* p5 = page(6, "Tabellen-Skripte");
  auto* split = new QSplitter(Qt::Horizontal, p5);
  // Each script memo sits under its label in its own holder, and the two holders sit side by side
  // in the splitter.
  auto scriptMemo = [split](const char* name, const char* label) {
    auto* holder = new QWidget(split);
    auto* l = new QVBoxLayout(holder);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QString::fromUtf8(label), holder));
    auto* memo = Named<QPlainTextEdit>(holder, name);
    l->addWidget(memo, 1);
    split->addWidget(holder);
    return memo;
  };
  Memo_Script_Start = scriptMemo("Memo_Script_Start", "Script vor dem Generieren der Tabelle");
  Memo_Script_Ende = scriptMemo("Memo_Script_Ende", "Script nach dem Generieren der Tabelle");
  (new QVBoxLayout(p5))->addWidget(split);

  MemoBeschreibung = FullMemo(page(7, "Beschreibungen"), "MemoBeschreibung");
  MemoToDo = FullMemo(page(8, "zu Erledigen"), "MemoToDo");

  QWidget* p8 = page(9, "Farben");
  auto* l8 = new QHBoxLayout(p8);
  auto* colours = new QGroupBox(QStringLiteral("Farben des aktuellen Entities"), p8);
  colours->setObjectName(QStringLiteral("GroupBoxEntityFarben"));
  auto* cg = new QGridLayout(colours);
  // The row order is the index used by `colors_`, `samples_` and the arguments of setBoxColors, so
  // all of them must keep it.
  const struct {
    const char* label;
    const char* sample;
    const char* button;
  } rows[] = {
      {"Hintergrundfarbe", "PaintBoxHintergrundfarbeEntity", "BnEntityColor"},
      {"Überschrift-Farbe", "PaintBoxHeaderfarbeEntity", "BnEntityHeaderColor"},
      {"Schriftfarbe (PK,FK)", "PaintBoxPKFKFarbeEntity", "BnEntityPKFKColor"},
      {"Schriftfarbe der Attribute", "PaintBoxAttribFarbeEntity", "BnEntityAttribColor"},
      {"Schriftfarbe der Datentypen", "PaintBoxDatentypFarbeEntity", "BnEntityDatentypColor"},
      {"Linienfarbe", "PaintBoxLinienFarbeEntity", "BnEntityLinieColor"},
  };
  for (int k = 0; k < 6; ++k) {
    cg->addWidget(new QLabel(QString::fromUtf8(rows[k].label), colours), k, 0);
    samples_[k] = Named<ColorSample>(colours, rows[k].sample);
    samples_[k]->setFixedSize(60, 20);
    cg->addWidget(samples_[k], k, 1);
    auto* b = Named<QToolButton>(colours, rows[k].button);
    b->setText(QStringLiteral("..."));
    cg->addWidget(b, k, 2);
    // Both the button and the sample open the same row's chooser. k is captured by value, so each
    // row keeps its own index.
    connect(b, &QToolButton::clicked, this, [this, k] { Guarded([this, k] { ColorRowClick(k); }); });
    connect(samples_[k], &ColorSample::clicked, this, [this, k] { Guarded([this, k] { ColorRowClick(k); }); });
  }
  // Row 5 is the line colour, so its sample is drawn as a line.
  samples_[5]->setLineMode(true);
  // The empty stretch row below the six entries keeps them at the top of the group box.
  cg->setRowStretch(6, 1);
  l8->addWidget(colours);
  auto* panel = Named<QFrame>(p8, "Panel_PaintBox");
  panel->setFrameShape(QFrame::StyledPanel);
  // Later code casts PaintBox1 back to EntityPreview, which holds only because it is created here
  // as that type.
  PaintBox1 = new EntityPreview(panel);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  (new QVBoxLayout(panel))->addWidget(PaintBox1);
  panel->setMinimumSize(260, 220);
  l8->addWidget(panel, 1);

  QWidget* p9 = page(10, "Position");
  auto* l9 = new QVBoxLayout(p9);
  auto* f9 = new QFormLayout;
  auto spin = [p9, f9](const char* name, const char* label) {
    auto* s = Named<SpinEdit>(p9, name);
    f9->addRow(QString::fromUtf8(label), s);
    return s;
  };
  spedTop = spin("spedTop", "Position von oben (Top)");
  spedLeft = spin("spedLeft", "Position von links (Left)");
  spedWidth = spin("spedWidth", "Breite");
  spedHeight = spin("spedHeight", "Höhe");
  l9->addLayout(f9);
  auto* idGroup = new QGroupBox(QStringLiteral("Objekt-ID"), p9);
  L_Objekt_ID = Named<QLabel>(idGroup, "L_Objekt_ID");
  L_Objekt_ID->setText(QStringLiteral("-"));
  (new QVBoxLayout(idGroup))->addWidget(L_Objekt_ID);
  l9->addWidget(idGroup);
  l9->addStretch(1);

  // Never shown; it is only passed to AutoSizeColumns in sizeColumns.
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  LabelTabelle->setVisible(false);
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Maintab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));

  OnClick(BnOk, this, &TFL_CEntityEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_CEntityEinst::BnESCClick);
  OnClick(bnAdd, this, &TFL_CEntityEinst::BnAttrib_AddClick);
  OnClick(bnInsert, this, &TFL_CEntityEinst::BnAttrib_InsertClick);
  OnClick(bnEdit, this, &TFL_CEntityEinst::BnAttrib_EditClick);
  OnClick(bnDelete, this, &TFL_CEntityEinst::BnAttrib_DeleteClick);
  OnClick(bnCopy, this, &TFL_CEntityEinst::BnAttrib_CopyClick);
  OnClick(bnUp, this, &TFL_CEntityEinst::BnAttribUpClick);
  OnClick(bnDown, this, &TFL_CEntityEinst::BnAttribDownClick);
  connect(GridAttrib, &TOroGrid::rowDoubleClicked, this, [this] { Guarded([this] { BnAttrib_EditClick(); }); });

  // The primary screen may be null. A screen wider than 1000 gives 1000 by 560; a screen exactly
  // 1000 wide, or no screen, gives 764 by 560.
  const QScreen* screen = QGuiApplication::primaryScreen();
  resize(screen && screen->geometry().width() > 1000 ? 1000 : 764, 560);
  Maintab->setCurrentPage(0);
}

TFL_CEntityEinst::~TFL_CEntityEinst() = default;

// Hands over ownership. The result is null unless OK ran, and it is null on any call after the
// first.
std::unique_ptr<L::CEntity> TFL_CEntityEinst::takeResult() { return std::move(result_); }

void TFL_CEntityEinst::Prepare(L::CProject& project, L::CEntity& table, const QList<L::CEntity*>& tables,
                               CCounter& counter) {
  // Clearing these lets a reused dialog start without the previous run's result.
  confirmed_ = false;
  result_.reset();
  project_ = &project;
  table_ = &table;
  tables_ = tables;
  counter_ = &counter;
  catalogue_ = project.getDataBase_TypListe();

  // The preview table receives only the box colours, so the Farben page can show colour changes
  // without touching the edited table.
  preview_ = std::make_unique<L::CEntity>(QStringLiteral("noname"), true, &project, &counter);

  EName->setText(table.getName());
  EKurzName->setText(table.getKurzName());
  // An empty short name is proposed from the name field.
  if (EKurzName->text().isEmpty()) MakeKurzName();
  EPKName->setText(table.getPKName());
  // The proposed key constraint name is limited by the catalogue's maximum name length.
  if (EPKName->text().isEmpty()) EPKName->setText(L::ProposedPKName(EName->text(), catalogue_->getMaxNameLength()));

  chWeakEntity->setChecked(table.isWeakEntity());
  // The plain caption is restored first; only a weak table gets the red look.
  chWeakEntity->setText(QStringLiteral("Entity ist ein Weak-Entity"));
  if (table.isWeakEntity()) SetWeakLook(chWeakEntity, chWeakEntity->text());
  // A table that is weak through a relation is shown as checked and locked. BnOkClick then skips
  // the weak flag, because the box is disabled.
  if (table.isWeakByRelation()) {
    chWeakEntity->setChecked(true);
    SetWeakLook(chWeakEntity, QStringLiteral("Entity ist ein Weak-Entity / Relation"));
    chWeakEntity->setEnabled(false);
  }

  SetMemoText(MemoBeschreibung, table.getBeschreibung());
  SetMemoText(MemoToDo, table.getToDo());
  L_Objekt_ID->setText(QString::number(table.getObject_ID()));
  setWindowTitle(QStringLiteral("Einstellungen eines Entities:  ") + table.getName());

  // The colours are the table's own, whatever other table shares its name.
  colors_ = {table.getBackColor(),   table.getHeaderColor(),   table.getPKFKColor(),
             table.getAttribColor(), table.getDatentypColor(), table.getLinieColor()};
  // The preview must carry the colours before it is handed to the widget, so its first paint
  // already uses them.
  applyPreviewColors();
  static_cast<EntityPreview*>(PaintBox1)->setTable(preview_.get(), &project);

  SetMemoText(Memo_Script_Start, table.getScriptStart());
  SetMemoText(Memo_Script_Ende, table.getScriptEnde());

  // Every later edit except position and colours goes to this clone, so the table itself stays
  // untouched when the dialog is cancelled.
  copy_ = std::make_unique<L::CEntity>(QStringLiteral("clone"), false, &project, &counter);
  copy_->Assign(table);
  // Must follow the creation of `copy_`, since ShowEntity reads only the clone for its names and
  // columns.
  ShowEntity();
}

void TFL_CEntityEinst::Execute(L::CProject& project, L::CEntity& table, const QList<L::CEntity*>& tables,
                               CCounter& counter) {
  Prepare(project, table, tables, counter);
  exec();
}

void TFL_CEntityEinst::ShowEntity() {
  SetCaptions(GridAttrib, 13,
              {"Schlüssel", "Name", "Datentyp", "Länge", "Precision", "Domain", "NOT NULL", "Default-Y/N",
               "Default-Wert", "Check-Bedingung", "Unique-Bedingung", "Beschreibung"});
  SetCaptions(GridIndex, 5, {"Index-Name", "Attribute", "Type", "Sortier Option"});
  SetCaptions(GridTrigger, 3, {"Trigger Name", "Event"});
  SetCaptions(GridConstraint, 5, {"ID", "Type", "Constraints-Name", "Constraint"});
  // These grids stay empty: their captions alone set the widths.
  for (TOroGrid* g : {GridIndex, GridTrigger, GridConstraint}) g->WidenColumnsToText();

  EName->setText(copy_->getName());
  EKurzName->setText(copy_->getKurzName());
  if (EKurzName->text().isEmpty()) MakeKurzName();
  // The key constraint name is only proposed when empty; a value set by Prepare is kept.
  if (EPKName->text().isEmpty()) EPKName->setText(L::ProposedPKName(EName->text(), catalogue_->getMaxNameLength()));
  SetMemoText(MTabellenOptionen, copy_->getBeschreibung());
  const std::int32_t n = copy_->getAttribCount();
  // With no columns the grid keeps the two rows from SetCaptions: the captions and one blank row.
  if (n > 0) {
    // One caption row plus one row per column; for example, 3 columns give 4 rows.
    GridAttrib->setRowCount(n + 1);
    writeAllRows();
  }
  sizeColumns();
  // Opens on the Attribute page when the table has columns, otherwise on the General page.
  Maintab->setCurrentPage(n > 0 ? 1 : 0);
  SetMemoText(MemoToDo, copy_->getToDo());
  // The stored position, which is what OK sets; the size as the box shows it.
  spedTop->setValue(table_->getBox().Top);
  spedLeft->setValue(table_->getBox().Left);
  spedWidth->setValue(table_->getWidth());
  spedHeight->setValue(table_->getHeight());
}

void TFL_CEntityEinst::MakeKurzName() { EKurzName->setText(ProposeKurzName(EName->text())); }

// Column i is written to grid row i+1, starting at grid column 0.
void TFL_CEntityEinst::setGridAttribRow(std::int32_t i) {
  const QStringList cells = L::AttribGridRow(*copy_->getAttrib(i), i);
  for (int col = 0; col < cells.size(); ++col) GridAttrib->setCells(col, i + 1, cells[col]);
}

void TFL_CEntityEinst::writeAllRows() {
  for (std::int32_t i = 0; i < copy_->getAttribCount(); ++i) setGridAttribRow(i);
}

void TFL_CEntityEinst::sizeColumns() { GridAttrib->AutoSizeColumns(LabelTabelle); }

// Named after the next position; for example, with 3 columns the new one is "Attribut4". The name
// is not checked against the existing columns.
std::unique_ptr<L::CAttrib> TFL_CEntityEinst::freshAttrib() const {
  return std::make_unique<L::CAttrib>(catalogue_, QStringLiteral("Attribut") + QString::number(copy_->getAttribCount() + 1),
                                      counter_);
}

// The working copy is passed as the table, so the column dialog sees the columns edited so far,
// together with the project's settings for new key columns.
bool TFL_CEntityEinst::runAttribDialog(L::CAttrib& attrib, bool isNew) {
  return editAttrib(this, *catalogue_, attrib, *copy_, isNew, project_->getPrimarykeyTyp(),
                    project_->getPrimaryNumerik());
}

// n is read before the dialog opens. On cancel the unique_ptr frees the new column and nothing
// else changes.
void TFL_CEntityEinst::NewAttrib(bool insert) {
  if (!copy_) return;
  const std::int32_t n = copy_->getAttribCount();
  std::unique_ptr<L::CAttrib> attrib = freshAttrib();
  if (!runAttribDialog(*attrib, true)) return;
  const int r = GridAttrib->Row();
  // Inserts only when the cursor is on a data row. For example, r=2 with n=3 puts the new column
  // at index 1, and every later column moves down one row. In any other case the column is
  // appended.
  if (insert && r >= 1 && r - 1 < n) {
    copy_->insertAttrib(r - 1, std::move(attrib));
  } else {
    copy_->addAttrib(std::move(attrib));
  }
  // Caption row plus n+1 columns. Every row is rewritten, because an insert shifts all the rows
  // below it.
  GridAttrib->setRowCount(n + 2);
  writeAllRows();
  sizeColumns();
}

void TFL_CEntityEinst::BnAttrib_EditClick() {
  if (!copy_) return;
  const int r = GridAttrib->Row();
  // Row 0 is the caption row, so it and any row past the last column do nothing.
  if (r < 1 || r > copy_->getAttribCount()) return;
  // The column is edited in place and changes only on OK in the column dialog, so only its own row
  // needs redrawing.
  if (!runAttribDialog(*copy_->getAttrib(r - 1), false)) return;
  setGridAttribRow(r - 1);
  sizeColumns();
}

void TFL_CEntityEinst::BnAttrib_DeleteClick() {
  if (!copy_) return;
  const int r = GridAttrib->Row();
  if (r < 1 || r > copy_->getAttribCount()) return;
  if (!copy_->DeleteAttrib(r - 1, true)) return;  // the column handed back is freed here
  const std::int32_t left = copy_->getAttribCount();
  if (left > 0) {
    GridAttrib->setRowCount(left + 1);
    writeAllRows();
  } else {
    // With the last column gone, the grid returns to a caption row and one blank row, as
    // ShowEntity shows a table without columns.
    GridAttrib->setRowCount(2);
    GridAttrib->ClearAll();
  }
  sizeColumns();
}

void TFL_CEntityEinst::BnAttrib_CopyClick() {
  if (!copy_) return;
  const int r = GridAttrib->Row();
  const std::int32_t n = copy_->getAttribCount();
  if (r < 1 || r > n) return;
  // The copy gets a fresh name first, then takes the selected column's data.
  std::unique_ptr<L::CAttrib> attrib = freshAttrib();
  attrib->AssignData(*copy_->getAttrib(r - 1));
  if (!runAttribDialog(*attrib, true)) return;
  // A copy is always appended, whatever row is selected, so only its new row n+1 is written.
  copy_->addAttrib(std::move(attrib));
  GridAttrib->setRowCount(n + 2);
  setGridAttribRow(n);
  sizeColumns();
}

void TFL_CEntityEinst::BnAttribUpClick() {
  if (!copy_) return;
  const int r = GridAttrib->Row();
  // The first data row cannot move up. For example, r=3 swaps columns 2 and 1, rewrites grid rows
  // 3 and 2, and moves the cursor to row 2.
  if (r <= 1 || r > copy_->getAttribCount()) return;
  copy_->moveAttribUp(r - 1);
  setGridAttribRow(r - 1);
  setGridAttribRow(r - 2);
  GridAttrib->setRow(r - 1);
}

void TFL_CEntityEinst::BnAttribDownClick() {
  if (!copy_) return;
  const int r = GridAttrib->Row();
  // The last data row cannot move down. For example, r=2 with 4 columns swaps columns 1 and 2,
  // rewrites grid rows 2 and 3, and moves the cursor to row 3.
  if (r < 1 || r >= copy_->getAttribCount()) return;
  copy_->moveAttribDown(r - 1);
  setGridAttribRow(r - 1);
  setGridAttribRow(r);
  GridAttrib->setRow(r + 1);
}

void TFL_CEntityEinst::applyPreviewColors() {
  // Without the setters' modified mark: looking at a table changes nothing.
  if (preview_) preview_->setBoxColors(colors_[0], colors_[1], colors_[2], colors_[3], colors_[4], colors_[5]);
  // The samples are updated from `colors_` as well, so both the preview and the samples follow
  // every change.
  for (int k = 0; k < 6; ++k) samples_[k]->setColor(colors_[k]);
  PaintBox1->update();
}

// The chooser works on a copy, so a cancel leaves the row's colour as it was. Colours reach the
// table only on OK.
void TFL_CEntityEinst::ColorRowClick(int k) {
  TColor c = colors_[k];
  if (!chooseColor(this, c)) return;
  colors_[k] = c;
  applyPreviewColors();
}

void TFL_CEntityEinst::BnOkClick() {
  if (!copy_) return;
  L::TEntityNames names{EName->text(), EKurzName->text(), EPKName->text()};
  bool hasKey = false;
  // The table counts as having a key when any column of the working copy is a primary key.
  for (std::int32_t i = 0; i < copy_->getAttribCount() && !hasKey; ++i) hasKey = copy_->getAttrib(i)->getPrimaryKey();
  const L::EntityNameField failed = L::CheckEntityNames(*catalogue_, names, *table_, tables_, hasKey);
  // CheckEntityNames may correct the names, and the corrections reach the fields even when a check
  // fails.
  if (EName->text() != names.Name) EName->setText(names.Name);
  if (EKurzName->text() != names.KurzName) EKurzName->setText(names.KurzName);
  if (EPKName->text() != names.PKName) EPKName->setText(names.PKName);
  // On failure the dialog stays open on the General page. Any failed field other than Name or
  // KurzName puts the focus in EPKName.
  if (failed != L::EntityNameField::None) {
    Maintab->setCurrentPage(0);
    QWidget* focus = failed == L::EntityNameField::Name       ? static_cast<QWidget*>(EName)
                     : failed == L::EntityNameField::KurzName ? static_cast<QWidget*>(EKurzName)
                                                               : static_cast<QWidget*>(EPKName);
    focus->setFocus();
    return;
  }

  confirmed_ = true;
  // The project is marked modified on every OK, even when nothing was changed.
  project_->setModified(true);
  // The position moves the box at once; the working copy keeps the same value, so that the
  // copy that comes back does not put the old one into the table.
  if (spedTop->Value() >= 0) {
    table_->setTop(spedTop->Value());
    copy_->setTop(spedTop->Value());
  }
  if (spedLeft->Value() >= 0) {
    table_->setLeft(spedLeft->Value());
    copy_->setLeft(spedLeft->Value());
  }
  // Control characters are trimmed only from the name and the short name; the key constraint name
  // is stored as typed.
  copy_->setName(TrimControl(EName->text()));
  copy_->setKurzName(TrimControl(EKurzName->text()));
  if (chWeakEntity->isEnabled()) copy_->setWeakEntity(chWeakEntity->isChecked());
  copy_->setBeschreibung(MemoText(MemoBeschreibung));
  copy_->setToDo(MemoText(MemoToDo));
  copy_->setPKName(EPKName->text());
  copy_->setScriptStart(MemoText(Memo_Script_Start));
  copy_->setScriptEnde(MemoText(Memo_Script_Ende));
  // Colours go straight into the table rather than the copy, so the copy handed back does not
  // carry them.
  table_->setBackColor(colors_[0]);
  table_->setHeaderColor(colors_[1]);
  table_->setPKFKColor(colors_[2]);
  table_->setAttribColor(colors_[3]);
  table_->setDatentypColor(colors_[4]);
  table_->setLinieColor(colors_[5]);
  // `copy_` is freed after cloning, so any column button pressed afterwards returns at once.
  result_ = std::make_unique<L::CEntity>(QStringLiteral("clone"), false, project_, counter_);
  result_->Assign(*copy_);
  copy_.reset();
  accept();
}

// accept, reject and the end of exec all close through done. The preview is detached before it is
// freed, so a late repaint never reads a freed table. `copy_` is not freed here.
void TFL_CEntityEinst::done(int result) {
  static_cast<EntityPreview*>(PaintBox1)->setTable(nullptr, project_);
  preview_.reset();
  QDialog::done(result);
}
