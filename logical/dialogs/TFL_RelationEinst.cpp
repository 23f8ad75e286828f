/*
 * Builds and runs the relation editor, with pages in the order of the Page enum. Prepare binds the
 * project, relation, both tables and a counter, and creates an L::RelationLinks that holds copies
 * of both tables and the list of linked key pairs. The link page's buttons and menu actions change
 * only that object, then redraw both attribute grids and the link grid. BnOkClick checks the
 * names, the links and the cardinalities, writes the relation, asks the model whether the child
 * ends up weak, and lets links_ apply its work before it is dropped. Cancel never reaches Apply.
 */
#include "logical/dialogs/TFL_RelationEinst.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/NotationPreview.h"
#include "frame/ui/RelationChoices.h"
#include "frame/ui/TOroGrid.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_RelationLinks.h"
#include "platform/Codec.h"
#include "platform/Guard.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
const QString kSelfCaption = QStringLiteral("Position der Relation");
// The preview's table shapes; a shape grows wider where the name it shows needs it.
constexpr int kShapeWidth = 90;
constexpr int kShapeHeight = 50;

// Values follow the order in which the constructor adds the pages, so they can be compared with
// panelClicked indexes and passed to ShowPage.
enum Page { kAllgemein = 0, kIntegritaet, kLinks, kWeak, kSelf, kBeschreibung, kToDo };

// Row 0 holds the captions, and two rows give one empty body row. rowHeightLess shrinks the
// default row height with a floor of 8: a default of 30 less 6 gives 24.
TOroGrid* MakeGrid(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, int>> columns,
                   int rowHeightLess) {
  auto* grid = Named<TOroGrid>(parent, name);
  grid->setColCount(static_cast<int>(columns.size()));
  grid->setRowCount(2);
  int col = 0;
  for (const auto& [caption, width] : columns) {
    grid->setCells(col, 0, QString::fromUtf8(caption));
    grid->setColWidths(col, width);
    ++col;
  }
  // The widths are minimums: a column grows until its caption shows whole.
  grid->WidenColumnsToText();
  grid->verticalHeader()->setDefaultSectionSize(std::max(8, grid->verticalHeader()->defaultSectionSize() - rowHeightLess));
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  return grid;
}

// Word-wrapped label for the explanation texts at the top of a page.
QLabel* TextLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TFL_RelationEinst::TFL_RelationEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_RelationEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten einer Beziehung"));
  Maintab = new PagedPanels(QStringLiteral("Maintab"), this);
  auto page = [this](int n, const char* caption) {
    return Maintab->addPage(QStringLiteral("PanelBn%1").arg(n), QString::fromUtf8(caption));
  };

  // ---- page 0
  QWidget* p0 = page(1, "Allgemein");
  auto* l0 = new QVBoxLayout(p0);
  auto* f0 = new QFormLayout;
  ERelationName = Named<UpperLineEdit>(p0, "ERelationName");
  EFK_Name = Named<QLineEdit>(p0, "EFK_Name");
  EFK_Name->setToolTip(QStringLiteral("Diese Bezeichnung dient als Namen im SQL-Skript"));
  EVerb_Phrase = Named<QLineEdit>(p0, "EVerb_Phrase");
  EVerb_Phrase->setToolTip(
      QStringLiteral("Beschreibt die Beziehung zum Child mit einem Verb (z. B. hat eine oder mehrere)"));
  EInversVerb_Phrase = Named<QLineEdit>(p0, "EInversVerb_Phrase");
  EInversVerb_Phrase->setToolTip(QStringLiteral("Beschreibt die Beziehung zum Parent mit einem Verb (z. B. hat)"));
  f0->addRow(QStringLiteral("Beziehungs-Name"), ERelationName);
  f0->addRow(QStringLiteral("FK Constraint Name"), EFK_Name);
  f0->addRow(QStringLiteral("Parent Verb"), EVerb_Phrase);
  f0->addRow(QStringLiteral("Child Verb"), EInversVerb_Phrase);
  l0->addLayout(f0);
  auto* cardGroup = new QGroupBox(QStringLiteral("Kardinalität / Beziehung"), p0);
  auto* cg = new QGridLayout(cardGroup);
  cbParentCardinality = Named<QComboBox>(cardGroup, "cbParentCardinality");
  // The index is the stored cardinality plus 1, so "keine Auswahl" stands for -1, which BnOkClick
  // refuses. The child's entry 3 (CM) is stored as 2.
  cbParentCardinality->addItems({QStringLiteral("keine Auswahl"), QStringLiteral("C  (0 oder 1)"), QStringLiteral("Exakt")});
  cbChildCardinality = Named<QComboBox>(cardGroup, "cbChildCardinality");
  cbChildCardinality->addItems({QStringLiteral("keine Auswahl"), QStringLiteral("C  (0 oder 1)"), QStringLiteral("Exakt"),
                                QStringLiteral("CM (0, 1, oder viele)"), QStringLiteral("M  (1 oder viele)")});
  cg->addWidget(new QLabel(QStringLiteral("Parent"), cardGroup), 0, 0);
  cg->addWidget(new QLabel(QStringLiteral("Child"), cardGroup), 0, 2);
  cg->addWidget(cbParentCardinality, 1, 0);
  cg->addWidget(new QLabel(QStringLiteral("zu"), cardGroup), 1, 1);
  cg->addWidget(cbChildCardinality, 1, 2);
  l0->addWidget(cardGroup);
  auto* f0b = new QFormLayout;
  cbRelation_Identify = Named<QComboBox>(p0, "cbRelation_Identify");
  cbRelation_Identify->addItems({QStringLiteral("Identifizierend"), QStringLiteral("Nicht Identifizierend")});
  // Shown but not editable; it starts at "Nicht Identifizierend" and Prepare sets the stored
  // value.
  cbRelation_Identify->setEnabled(false);
  f0b->addRow(QStringLiteral("Beziehungstyp"), cbRelation_Identify);
  l0->addLayout(f0b);
  cRelationZwingend = Named<QCheckBox>(p0, "cRelationZwingend");
  cRelationZwingend->setText(QStringLiteral("Beziehung ist zwingend"));
  cRelationZwingend->setEnabled(false);
  l0->addWidget(cRelationZwingend);
  auto* preview = new QGridLayout;
  LParentname = Named<QLabel>(p0, "LParentname");
  LChildname = Named<QLabel>(p0, "LChildname");
  // A boxed frame with a name label inside. Prepare later widens the frame to fit the name and
  // centres the label.
  auto shape = [p0](const char* shapeName, const char* labelName, QLabel*& label) {
    auto* frame = Named<QFrame>(p0, shapeName);
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(kShapeWidth, kShapeHeight);
    label = Named<QLabel>(frame, labelName);
    return frame;
  };
  ShapeParent_Relation = shape("ShapeParent_Relation", "LParent_Relation", LParent_Relation);
  ShapeChild_Relation = shape("ShapeChild_Relation", "LChild_Relation", LChild_Relation);
  Image_Relation = Named<SegmentPaintBox>(p0, "Image_Relation");
  Image_Relation->setFixedSize(204, 75);
  preview->addWidget(LParentname, 0, 0, Qt::AlignHCenter);
  preview->addWidget(LChildname, 0, 2, Qt::AlignHCenter);
  // The line runs from the parent's shape to the child's: the three touch, also where a long
  // name widens its column, and the spare width of the page stays right of them.
  preview->setHorizontalSpacing(0);
  preview->addWidget(ShapeParent_Relation, 1, 0, Qt::AlignRight);
  preview->addWidget(Image_Relation, 1, 1);
  preview->addWidget(ShapeChild_Relation, 1, 2, Qt::AlignLeft);
  // Column 3 takes all spare width, so the three preview parts stay packed at the left.
  preview->setColumnStretch(3, 1);
  l0->addLayout(preview);
  l0->addStretch(1);

  // ---- page 1
  QWidget* p1 = page(2, "Integrität");
  auto* l1 = new QVBoxLayout(p1);
  auto* actions = new QGroupBox(QStringLiteral("Verhalten bei Aktionen"), p1);
  auto* fa = new QFormLayout(actions);
  const QStringList actionTexts{QStringLiteral("Nichts"), QStringLiteral("Kaskade"), QStringLiteral("Set Null"),
                                QStringLiteral("Default")};
  cbOnDelete = Named<QComboBox>(actions, "cbOnDelete");
  cbOnUpdate = Named<QComboBox>(actions, "cbOnUpdate");
  cbOnDelete->addItems(actionTexts);
  cbOnUpdate->addItems(actionTexts);
  fa->addRow(QStringLiteral("Beim Löschen"), cbOnDelete);
  fa->addRow(QStringLiteral("Beim Update"), cbOnUpdate);
  // The delete and update actions are loaded and saved, but their group cannot be edited here.
  actions->setEnabled(false);
  l1->addWidget(actions);
  l1->addStretch(1);

  // ---- page 2
  QWidget* p2 = page(3, "Link-Attribute");
  auto* l2 = new QGridLayout(p2);
  l2->addWidget(new QLabel(QStringLiteral("Verknüpfte Attribute"), p2), 0, 0, 1, 2);
  Grid = MakeGrid(p2, "Grid",
                  {{"Nr", 40}, {"Parent-Key", 190}, {"Child-Key", 190}, {"Parent-Index", 65}, {"Child-Index", 60},
                   {"Parent-ID", 50}, {"Child-ID", 50}},
                  6);
  l2->addWidget(Grid, 1, 0, 1, 2);
  BnDisConnect = NamedButton(p2, "BnDisConnect", QStringLiteral("DisConnect"));
  BnConnect = NamedButton(p2, "BnConnect", QStringLiteral("Connect"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BnDisConnect);
  buttons->addStretch(1);
  buttons->addWidget(BnConnect);
  l2->addLayout(buttons, 2, 0, 1, 2);
  LParent = Named<QLabel>(p2, "LParent");
  LChild = Named<QLabel>(p2, "LChild");
  LChild->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l2->addWidget(LParent, 3, 0);
  l2->addWidget(LChild, 3, 1);
  GrdParent_Attrib =
      MakeGrid(p2, "GrdParent_Attrib", {{"Nr", 20}, {"PK", 25}, {"FK", 25}, {"Attribut", 120}, {"Datentyp", 70}}, 8);
  GrdChild_Attrib = MakeGrid(p2, "GrdChild_Attrib",
                             {{"Nr", 20}, {"PK", 25}, {"FK", 25}, {"Neu", 30}, {"Attribut", 120}, {"Datentyp", 70}}, 8);
  l2->addWidget(GrdParent_Attrib, 4, 0);
  l2->addWidget(GrdChild_Attrib, 4, 1);
  // The grid's own popup entries are replaced by this dialog's actions.
  QMenu* parentMenu = GrdParent_Attrib->popupMenu();
  parentMenu->clear();
  LkPrimaerschluesselUebertragen = parentMenu->addAction(QStringLiteral("Primärschlüssel übertragen"));
  LkPrimaerschluesselUebertragen->setObjectName(QStringLiteral("LkPrimaerschluesselUebertragen"));
  parentMenu->addSeparator();
  LkLokalesBearbeitenDesParent = parentMenu->addAction(QStringLiteral("lokales Bearbeiten des Parent"));
  LkLokalesBearbeitenDesParent->setObjectName(QStringLiteral("LkLokalesBearbeitenDesParent"));
  QMenu* childMenu = GrdChild_Attrib->popupMenu();
  childMenu->clear();
  LkLokalesBearbeitenDesChild = childMenu->addAction(QStringLiteral("lokales Bearbeiten des Child"));
  LkLokalesBearbeitenDesChild->setObjectName(QStringLiteral("LkLokalesBearbeitenDesChild"));

  // ---- page 3
  QWidget* p3 = page(4, "Weak-Attribute");
  auto* l3 = new QVBoxLayout(p3);
  l3->addWidget(TextLabel(
      p3, "Ein Weak-Entity ist ein Entity, das ohne ein anderes Entity nicht existieren kann. Sein Schlüssel "
          "enthält den Schlüssel des anderen Entity.\nBeispiel: Parent Mitarbeiter, Child Kind, Kardinalität 1:cm. "
          "Ein Kind wird nur über den Mitarbeiter erfasst."));
  l3->addWidget(BuildWeakChoice(p3, RNoWeakRelation, RWeakRelation));
  l3->addStretch(1);

  // ---- page 4
  QWidget* p4 = page(5, "Self-Relation");
  auto* l4 = new QVBoxLayout(p4);
  l4->addWidget(TextLabel(p4, "Eine Beziehung eines Entity mit sich selbst wird an einer Ecke des Entity "
                              "gezeichnet. Hier legen Sie die Ecke fest."));
  auto* box = new QFrame(p4);
  box->setFrameShape(QFrame::Box);
  box->setFixedSize(120, 60);
  l4->addWidget(BuildCornerSketch(p4, box));
  GroupBox_SelfRelation = Named<QGroupBox>(p4, "GroupBox_SelfRelation");
  GroupBox_SelfRelation->setTitle(kSelfCaption);
  BuildCornerButtons(GroupBox_SelfRelation, RRelation);
  l4->addWidget(GroupBox_SelfRelation);
  l4->addStretch(1);

  // ---- pages 5 and 6
  MemoBeschreibung = Named<QPlainTextEdit>(page(6, "Beschreibung"), "MemoBeschreibung");
  (new QVBoxLayout(Maintab->page(kBeschreibung)))->addWidget(MemoBeschreibung);
  MemoToDo = Named<QPlainTextEdit>(page(7, "Zu Erledigen"), "MemoToDo");
  (new QVBoxLayout(Maintab->page(kToDo)))->addWidget(MemoToDo);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Maintab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));

  OnClick(BnOk, this, &TFL_RelationEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_RelationEinst::BnESCClick);
  OnClick(BnConnect, this, &TFL_RelationEinst::BnConnectClick);
  OnClick(BnDisConnect, this, &TFL_RelationEinst::BnDisConnectClick);
  connect(LkPrimaerschluesselUebertragen, &QAction::triggered, this,
          [this] { Guarded([this] { LkPrimaerschluesselUebertragenClick(); }); });
  for (QAction* a : {LkLokalesBearbeitenDesParent, LkLokalesBearbeitenDesChild}) {
    connect(a, &QAction::triggered, this, [this] { Guarded([this] { LkLokalesBearbeitenClick(); }); });
  }
  // Only switching to weak runs the handler; switching back to non-weak changes nothing.
  connect(RWeakRelation, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Guarded([this] { RWeakRelationClick(); });
  });
  for (QComboBox* box : {cbParentCardinality, cbChildCardinality}) {
    // Every cardinality change redraws the preview, except during Prepare.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { DrawImage_Relation(); }); });
  }
  connect(Maintab, &PagedPanels::panelClicked, this, [this](int index) {
    if (index == kLinks) Guarded([this] { PanelBn3Click(); });
  });

  Maintab->setCurrentPage(kAllgemein);
  cbRelation_Identify->setCurrentIndex(1);
  // links_ is still null here, so the link grid shows only its header and one empty row.
  ShowLinks();
  resize(760, 560);
}

TFL_RelationEinst::~TFL_RelationEinst() = default;

void TFL_RelationEinst::Prepare(L::CProject& project, L::CRelation& relation, L::CEntity& parent,
                                L::CEntity& child, CCounter& counter, bool isNew) {
  // While this is true, RWeakRelationClick and DrawImage_Relation return at once. Without it,
  // checking RWeakRelation below would replace the stored cardinalities with 2 and 3.
  initialising_ = true;
  accepted_ = false;
  project_ = &project;
  relation_ = &relation;
  parent_ = &parent;
  child_ = &child;
  isNew_ = isNew;
  // Each Prepare starts a new link set, discarding the one from any earlier call.
  links_ = std::make_unique<L::RelationLinks>(project, relation, parent, child, counter);

  if (child.isWeakEntity()) {
    FixWeakChoice(RNoWeakRelation, RWeakRelation);
  }
  LParentname->setText(parent.getName());
  LChildname->setText(child.getName());
  // Parent and child with the same object ID make a self relation; the corner choice is enabled
  // only then.
  self_ = parent.getObject_ID() == child.getObject_ID();
  weakByUnmarked_ = project.getModell()->WeakByUnmarkedRelations(child);
  tickedForUnmarked_ = false;
  GroupBox_SelfRelation->setEnabled(self_);
  GroupBox_SelfRelation->setTitle(self_ ? kSelfCaption : kSelfCaption + QStringLiteral(" Funktion nicht möglich"));
  LParent->setText(parent.getName());
  LChild->setText(child.getName());
  // Each shape is at least 90 wide, or as wide as its name plus 6 px and the frame on each side. A
  // 100 px label with a 1 px frame gives 114 and x = 7; a 40 px label gives 90 and x = 25.
  for (auto [shape, label, name] : {std::tuple{ShapeParent_Relation, LParent_Relation, parent.getName()},
                                    std::tuple{ShapeChild_Relation, LChild_Relation, child.getName()}}) {
    label->setText(name);
    label->adjustSize();
    shape->setFixedWidth(std::max(kShapeWidth, label->width() + 2 * (shape->frameWidth() + 6)));
    label->move(std::max(0, (shape->width() - label->width()) / 2), (shape->height() - label->height()) / 2);
  }
  ERelationName->setText(relation.getName());
  EFK_Name->setText(relation.getFK_Name());
  EVerb_Phrase->setText(relation.getVerbPhrase());
  EInversVerb_Phrase->setText(relation.getInversVerbPhrase());
  // A new relation can be disconnected at once; FillAttribGrids also enables the button whenever
  // links exist.
  BnDisConnect->setEnabled(isNew);
  FillAttribGrids();
  // A relation without a link opens as "DisConnect" leaves it.
  BnConnect->setEnabled(isNew || links_->linkCount() == 0);
  if (isNew) {
    // A new relation starts as C to CM; the preview is drawn only at the end of Prepare.
    cbParentCardinality->setCurrentIndex(1);
    cbChildCardinality->setCurrentIndex(3);
  } else {
    // Stored cardinalities go back to combo indexes by adding 1.
    cbParentCardinality->setCurrentIndex(relation.getParentCardinality() + 1);
    cbChildCardinality->setCurrentIndex(relation.getChildCardinality() + 1);
    // A table weak through unmarked relations from other tables: OK on one of them keeps it weak.
    tickedForUnmarked_ = !self_ && weakByUnmarked_;
    if (relation.getWeakRelation() || tickedForUnmarked_) RWeakRelation->setChecked(true);
    CheckCorner(RRelation, relation.getSelfRelationPos());
  }
  // The stored identify, delete and update values are used directly as combo indexes.
  cbRelation_Identify->setCurrentIndex(relation.getRelationIdentify());
  cbOnDelete->setCurrentIndex(relation.getOnDelete());
  cbOnUpdate->setCurrentIndex(relation.getOnUpdate());
  SetMemoText(MemoBeschreibung, relation.getBeschreibung());
  SetMemoText(MemoToDo, relation.getToDo());
  initialising_ = false;
  // initialising_ is cleared first so this single draw is not skipped.
  DrawImage_Relation();
}

void TFL_RelationEinst::Execute(L::CProject& project, L::CRelation& relation, L::CEntity& parent,
                                L::CEntity& child, CCounter& counter, bool isNew) {
  Prepare(project, relation, parent, child, counter, isNew);
  exec();
}

void TFL_RelationEinst::ShowPage(int index) { Maintab->setCurrentPage(index); }

void TFL_RelationEinst::FillAttribGrids() {
  // Marks are cleared before pairing, so the grids show only this relation's pairs.
  links_->ResetMarks();
  links_->LinkPairs();
  if (links_->linkCount() > 0) BnDisConnect->setEnabled(true);
  ShowAttribGrids();
  ShowLinks();
}

void TFL_RelationEinst::ShowAttribGrids() {
  auto mark = [](bool on, const char* text) { return on ? QString::fromLatin1(text) : QString(); };
  // Numbers of 0 or below show as an empty cell.
  auto nr = [](std::int32_t n) { return n > 0 ? QString::number(n) : QString(); };
  const L::CEntity& parent = links_->parentCopy();
  GrdParent_Attrib->ClearBody();
  // One header row plus one row per attribute, but at least 2, so a table without attributes still
  // shows a body row. Three attributes give 4 rows.
  GrdParent_Attrib->setRowCount(std::max(2, parent.getAttribCount() + 1));
  // The fixed column survives ClearBody, so row 1's number is cleared for the case where no
  // attribute fills it.
  GrdParent_Attrib->setCells(0, 1, QString());
  for (std::int32_t i = 0; i < parent.getAttribCount(); ++i) {
    const L::CAttrib* a = parent.getAttrib(i);
    const int row = i + 1;
    GrdParent_Attrib->setCells(0, row, nr(links_->parentNr(i)));
    GrdParent_Attrib->setCells(1, row, mark(a->getPrimaryKey(), "PK"));
    GrdParent_Attrib->setCells(2, row, mark(a->getForeignKey(), "FK"));
    GrdParent_Attrib->setCells(3, row, a->getName());
    GrdParent_Attrib->setCells(4, row, a->getDataTypName());
  }
  const L::CEntity& child = links_->childCopy();
  GrdChild_Attrib->ClearBody();
  GrdChild_Attrib->setRowCount(std::max(2, child.getAttribCount() + 1));
  GrdChild_Attrib->setCells(0, 1, QString());
  for (std::int32_t i = 0; i < child.getAttribCount(); ++i) {
    const L::CAttrib* a = child.getAttrib(i);
    const int row = i + 1;
    GrdChild_Attrib->setCells(0, row, nr(links_->childNr(i)));
    GrdChild_Attrib->setCells(1, row, mark(a->getPrimaryKey(), "PK"));
    // FK and Neu come from links_, so they show links not yet applied to the child.
    GrdChild_Attrib->setCells(2, row, mark(links_->childFK(i), "FK"));
    GrdChild_Attrib->setCells(3, row, mark(links_->childNew(i), "Neu"));
    GrdChild_Attrib->setCells(4, row, a->getName());
    GrdChild_Attrib->setCells(5, row, a->getDataTypName());
  }
  GrdParent_Attrib->WidenColumnsToText();
  GrdChild_Attrib->WidenColumnsToText();
}

void TFL_RelationEinst::ShowLinks() {
  const std::int32_t n = links_ ? links_->linkCount() : 0;
  // The current row is kept and clamped to the body rows. Row 4 with 2 links gives 3 rows and
  // lands on row 2; no links gives row 1.
  const int keep = Grid->Row();
  Grid->ClearBody();
  Grid->setRowCount(std::max(2, n + 1));
  Grid->setCells(0, 1, QString());  // the fixed column keeps its text through ClearBody
  for (std::int32_t r = 1; r <= n; ++r) {
    const L::RelationLinks::Link& link = links_->links()[r - 1];
    Grid->setCells(0, r, QString::number(r));
    Grid->setCells(1, r, link.parentName);
    Grid->setCells(2, r, link.childName);
    Grid->setCells(3, r, QString::number(link.parentIndex));
    Grid->setCells(4, r, QString::number(link.childIndex));
    Grid->setCells(5, r, QString::number(link.parentId));
    Grid->setCells(6, r, QString::number(link.childId));
  }
  Grid->WidenColumnsToText();
  Grid->setRow(std::clamp(keep, 1, Grid->RowCount() - 1));
}

void TFL_RelationEinst::BnConnectClick() {
  if (!links_) return;
  // Grid row minus 1 gives the attribute position, since row 0 holds the captions.
  if (links_->Connect(GrdParent_Attrib->Row() - 1, GrdChild_Attrib->Row() - 1, true)) {
    BnDisConnect->setEnabled(true);
  }
  ShowAttribGrids();
  ShowLinks();
}

void TFL_RelationEinst::BnDisConnectClick() {
  if (!links_ || links_->linkCount() == 0) return;
  // Links made by a key transfer are removed together and re-enable Connect; otherwise only the
  // link on the current grid row goes, and that row number is the link's Nr.
  if (links_->getPKTransfer()) {
    if (!links_->DisconnectTransferred()) return;
    BnDisConnect->setEnabled(false);
    BnConnect->setEnabled(true);
  } else {
    if (!links_->DisconnectLink(Grid->Row())) return;
    BnDisConnect->setEnabled(links_->linkCount() > 0);
  }
  ShowAttribGrids();
  ShowLinks();
}

void TFL_RelationEinst::LkPrimaerschluesselUebertragenClick() {
  if (!links_) return;
  // Connect is disabled only when the transfer reports Done.
  if (links_->TransferPrimaryKeys() == L::RelationLinks::Transfer::Done) BnConnect->setEnabled(false);
  if (links_->linkCount() > 0) BnDisConnect->setEnabled(true);
  ShowAttribGrids();
  ShowLinks();
}

void TFL_RelationEinst::LkLokalesBearbeitenClick() { ShowWarningBox(kHinweis, QStringLiteral("Zur Zeit außer Betrieb")); }

void TFL_RelationEinst::RWeakRelationClick() {
  // Opening shows the stored cardinalities, also where it marks the relation weak: only the
  // user's choice replaces them.
  if (initialising_) return;
  // Marking the relation weak sets it to Exakt to CM.
  cbParentCardinality->setCurrentIndex(2);
  cbChildCardinality->setCurrentIndex(3);
}

void TFL_RelationEinst::PanelBn3Click() {
  ShowPage(kLinks);
  // When OfferTransfer returns true, the key transfer runs just as from the parent grid's menu.
  if (links_ && links_->OfferTransfer()) LkPrimaerschluesselUebertragenClick();
}

void TFL_RelationEinst::DrawImage_Relation() {
  // Skipped during Prepare; the final call of Prepare draws the preview once.
  if (initialising_) return;
  Image_Relation->setDrawing(CardinalityPreview(cbParentCardinality->currentIndex(), cbChildCardinality->currentIndex(),
                                                Image_Relation->width(), Image_Relation->height()));
}

void TFL_RelationEinst::BnOkClick() {
  if (!links_) return;
  const L::CDataBase_TypListe& catalogue = *project_->getDataBase_TypListe();
  QString name = ERelationName->text().trimmed();
  // MakeValidName may change the text; the result goes back into the edit at once.
  if (!catalogue.MakeValidName(name)) {
    ShowPage(kAllgemein);
    ERelationName->setFocus();
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return;
  }
  ERelationName->setText(name);
  // A name that fails the length check ends the OK without accepting.
  if (!catalogue.CheckNameLength(true, QStringLiteral("Relations"), name)) return;
  // The constraint name becomes a name of the script like any other.
  QString fkName = EFK_Name->text().trimmed();
  if (!catalogue.MakeValidName(fkName)) {
    ShowPage(kAllgemein);
    EFK_Name->setFocus();
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return;
  }
  EFK_Name->setText(fkName);
  if (!catalogue.CheckNameLength(true, QStringLiteral("Relations"), fkName)) return;
  // With no link, the link page opens and may offer a key transfer. If no link exists afterwards,
  // the warning shows and the page opens again.
  if (links_->linkCount() == 0) {
    PanelBn3Click();
    // The offer linked the key: the page shows the new links, and the next OK stores them.
    if (links_->linkCount() > 0) return;
    ShowWarningBox(kHinweis, QStringLiteral("Bitte definieren Sie die Übertragung des \"Fremdschlüssels\"\r\n"
                                            "Schalter \"Connect\" oder \r\nRechte Maustaste auf linke Tabelle, "
                                            "Eintrag \"Primärschlüssel übertragen\""));
    PanelBn3Click();
    return;
  }
  // The child is checked first, so its combo gets the focus when both are unset.
  for (QComboBox* box : {cbChildCardinality, cbParentCardinality}) {
    if (box->currentIndex() <= 0) {
      ShowPage(kAllgemein);
      ShowWarningBox(kHinweis, QStringLiteral("Bitte legen Sie die Beziehungen (c:cm) fest"));
      box->setFocus();
      return;
    }
  }

  accepted_ = true;
  L::CRelation& r = *relation_;
  r.setPKTransfer(links_->getPKTransfer());
  // The edit shows the name in upper case: unchanged, it keeps the letter case it was given.
  r.setName(name == codec::AnsiUpperCase(r.getName()) ? r.getName() : name);
  // The edit already holds the checked fkName from above.
  r.setFK_Name(EFK_Name->text());
  r.setVerbPhrase(EVerb_Phrase->text());
  r.setInversVerbPhrase(EInversVerb_Phrase->text());
  // Combo indexes go back to stored cardinalities by subtracting 1.
  r.setParentCardinality(cbParentCardinality->currentIndex() - 1);
  r.setChildCardinality(cbChildCardinality->currentIndex() - 1);
  r.setRelationIdentify(cbRelation_Identify->currentIndex());
  const bool weak = RWeakRelation->isChecked();
  r.setWeakRelation(weak);
  r.setSelfRelationPos(CheckedCorner(RRelation));
  r.setOnDelete(cbOnDelete->currentIndex());
  r.setOnUpdate(cbOnUpdate->currentIndex());
  r.setBeschreibung(MemoText(MemoBeschreibung));
  r.setToDo(MemoText(MemoToDo));
  // Weak through a relation: this relation as chosen here, every other one as it stands; the
  // unmarked relations from other tables keep their say unless the user unticked the choice
  // they showed.
  const bool weakByRelation = project_->getModell()->ChildWeakAfter(child_->getObject_ID(), &r, weakByUnmarked_,
                                                                    tickedForUnmarked_ && !weak);
  links_->Apply(r, *child_, weakByRelation);
  // Once applied the link set is dropped, so a second OK click returns at the first check.
  links_.reset();
  project_->setModified(true);
  accept();
}
