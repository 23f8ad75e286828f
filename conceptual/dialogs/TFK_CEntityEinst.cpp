/*
 * Builds and runs the entity property dialog declared in its header. The constructor lays out five
 * pages (general, attributes, description, colours, position) and wires every button. Prepare
 * stores the project, counter and entity pointers, builds a preview entity for the colour page,
 * and copies the entity into the working copy "clone". ShowWorkingCopy then fills the fields from
 * that copy. The attribute buttons forward to AttribGridCommands, which works on the clone's
 * attribute list through the replaceable editAttrib. OK checks the name, the short name and
 * uniqueness, writes the position and colours into the real objects, and leaves a result copy for
 * the caller. Prepare must run before exec, because every handler reads the pointers it sets.
 */
#include "conceptual/dialogs/TFK_CEntityEinst.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "catalog/TypedName.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/dialogs/TFK_AttribEinst.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_EntityEinstRules.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/ui/TOroGrid.h"
#include "frame/ui/DrawListPainter.h"
#include "platform/Codec.h"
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

// Builds one grid row of 13 cells, in the same order as the 13 column titles given to
// AttribGridCommands. A non-unique attribute shows "-" in the unique column. A single attribute
// shows an empty multi-attribute cell.
QStringList EntityRowCells(int row, const K::CAttrib& a) {
  return {QString::number(row),
          a.isPrimaryKey() ? QStringLiteral("PK") : QString(),
          a.getName(),
          a.getDataTypName(),
          a.getStringDatentypLen1(),
          a.getStringDatentypLen2(),
          a.getNotNull() ? QStringLiteral("NOT NULL") : QString(),
          a.getHasDefault() ? QStringLiteral("x") : QString(),
          a.getDefaultString(false),
          a.getCheckName(),
          a.getUnique() ? a.getUniqueName() : QStringLiteral("-"),
          a.getMultiAttribut() ? a.getMultiAttributEntityName() : QString(),
          a.getBeschreibung()};
}

// MainTab's second page. ShowWorkingCopy opens the dialog on it when the clone has attributes.
constexpr int kPageAttribute = 1;
constexpr int kWideForm = 1000;
// OK refuses a trimmed short name longer than this.
constexpr int kMaxKurzName = 8;
const QString kCaption = QStringLiteral("Einstellungen eines Entities");
// Handed to the name-length and typed-name checks as the text that names the check.
const QString kNameKind = QStringLiteral("Prüfung auf maximale Länge");

// Returns the box field by reference, so callers can both read and assign through it. Linie, and
// any index outside the enum, falls to LinieColor.
TColor& BoxColor(TEntityBox& box, int i) {
  switch (i) {
    case TFK_CEntityEinst::Back: return box.BackColor;
    case TFK_CEntityEinst::Header: return box.HeaderColor;
    case TFK_CEntityEinst::PKFK: return box.PKFKColor;
    case TFK_CEntityEinst::Attrib: return box.AttribColor;
    case TFK_CEntityEinst::Datentyp: return box.DatentypColor;
    default: return box.LinieColor;
  }
}

// The colour page's preview: the dialog's preview box on the diagram background.
class PreviewPaintBox : public QWidget {
 public:
  // Pulls its drawing from the dialog on every paint, so a plain update() is enough to show a new
  // preview colour.
  PreviewPaintBox(const TFK_CEntityEinst* dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {}
  // Prepare sets this to the project's diagram colour.
  TColor background = clr::White;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(background));
    // Once done has reset the preview, PreviewDrawing returns an empty list, so only the
    // background is painted.
    PaintDrawList(p, dialog_->PreviewDrawing());
  }

 private:
  const TFK_CEntityEinst* dialog_;
};

// Sets both text roles, so the label takes the colour whichever role the widget draws its text
// with.
void SetTextColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

}  // namespace

// chooseColor and editAttrib start as the real colour chooser and attribute dialog; a test can
// replace them after construction.
TFK_CEntityEinst::TFK_CEntityEinst(QWidget* parent)
    : QDialog(parent), chooseColor(ChooseColor), editAttrib(RunAttribEinst) {
  setObjectName(QStringLiteral("FK_CEntityEinst"));
  setWindowTitle(kCaption);
  SetFormColor(this, 0xC9FAF8);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  // Kept hidden; it is only handed to AttribGridCommands.
  LabelTabelle->hide();

  // Allgemein
  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"));
  auto* f1 = new QGridLayout(p1);
  EName = new UpperLineEdit(UpperLineEdit::Mode::Upper, p1);
  EName->setObjectName(QStringLiteral("EName"));
  EKurzName = new UpperLineEdit(UpperLineEdit::Mode::Lower, p1);
  EKurzName->setObjectName(QStringLiteral("EKurzName"));
  EKurzName->setToolTip(QStringLiteral("Der Kurzname wird benötigt für eventuelle zusätzliche Beziehungen"));
  MTabellenOptionen = Named<QPlainTextEdit>(p1, "MTabellenOptionen");
  chWeakEntity = Named<QCheckBox>(p1, "chWeakEntity");
  chWeakEntity->setText(QStringLiteral("Entity ist ein Weak-Entity"));
  f1->addWidget(new QLabel(QStringLiteral("Name"), p1), 0, 0);
  f1->addWidget(EName, 0, 1);
  f1->addWidget(new QLabel(QStringLiteral("Kurzname"), p1), 1, 0);
  f1->addWidget(EKurzName, 1, 1);
  f1->addWidget(new QLabel(QStringLiteral("Tabellen-Optionen\nBeschreibungen"), p1), 2, 0, Qt::AlignTop);
  f1->addWidget(MTabellenOptionen, 2, 1);
  f1->addWidget(new QLabel(QStringLiteral("Weak-Entity"), p1), 3, 0);
  f1->addWidget(chWeakEntity, 3, 1);
  f1->setColumnStretch(1, 1);
  f1->setRowStretch(2, 1);

  // Attribute
  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Attribute"));
  auto* l2 = new QHBoxLayout(p2);
  GridAttrib = Named<TOroGrid>(p2, "GridAttrib");
  l2->addWidget(GridAttrib, 1);
  auto* side = new QVBoxLayout;
  // Makes a named push button with its tool tip on the attributes page and stacks it in the side
  // column, in call order.
  auto button = [&](const char* name, const char* text, const char* hint) {
    QPushButton* b = NamedButton(p2, name, QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    side->addWidget(b);
    return b;
  };
  BnAttrib_Add = button("BnAttrib_Add", "Add", "Fügt ein Attribut zum Entity");
  BnAttrib_Edit = button("BnAttrib_Edit", "&Edit", "Bearbeiten des aktuellen Attributes");
  BnAttrib_Delete = button("BnAttrib_Delete", "&Delete", "Löschen des aktuellen Attributes");
  BnAttrib_Copy = button("BnAttrib_Copy", "&Copy", "Erzeugt ein neues Attribut");
  auto arrow = [&](const char* name, Qt::ArrowType type, const char* hint) {
    auto* b = Named<QToolButton>(p2, name);
    b->setArrowType(type);
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(hint));
    side->addWidget(b);
    return b;
  };
  side->addStretch(1);
  BnAttribUp = arrow("BnAttribUp", Qt::UpArrow, "Aktueller Eintrag um eine Position nach oben");
  BnAttribDown = arrow("BnAttribDown", Qt::DownArrow, "Aktueller Eintrag um eine Position nach unten");
  side->addStretch(1);
  l2->addLayout(side);

  // Beschreibung
  QWidget* p3 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Beschreibung"));
  auto* l3 = new QVBoxLayout(p3);
  MemoBeschreibung = Named<QPlainTextEdit>(p3, "MemoBeschreibung");
  MemoBeschreibung->setLineWrapMode(QPlainTextEdit::NoWrap);
  l3->addWidget(MemoBeschreibung);

  // Farben
  QWidget* p4 = MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Farben"));
  auto* l4 = new QHBoxLayout(p4);
  GroupBoxEntityFarben = Named<QGroupBox>(p4, "GroupBoxEntityFarben");
  GroupBoxEntityFarben->setTitle(QStringLiteral("Farben des aktuellen Entities"));
  auto* gc = new QGridLayout(GroupBoxEntityFarben);
  // One row per ColorIndex, in enum order, so row i gives the label, sample and button names of
  // colour i.
  const struct {
    const char* label;
    const char* sample;
    const char* button;
  } rows[ColorCount] = {
      {"Hintergrundfarbe", "PaintBoxHintergrundfarbeEntity", "BnEntityColor"},
      {"Überschrift-Farbe", "PaintBoxHeaderfarbeEntity", "BnEntityHeaderColor"},
      {"Schriftfarbe (PK,FK)", "PaintBoxPKFKFarbeEntity", "BnEntityPKFKColor"},
      {"Schriftfarbe der Attribute", "PaintBoxAttribFarbeEntity", "BnEntityAttribColor"},
      {"Schriftfarbe der Attribute", "PaintBoxDatentypFarbeEntity", "BnEntityDatentypColor"},
      {"Linienfarbe", "PaintBoxLinienFarbeEntity", "BnEntityLinieColor"},
  };
  for (int i = 0; i < ColorCount; ++i) {
    gc->addWidget(new QLabel(QString::fromUtf8(rows[i].label), GroupBoxEntityFarben), i, 0);
    samples_[i] = Named<ColorSample>(GroupBoxEntityFarben, rows[i].sample);
    samples_[i]->setFixedSize(60, 20);
    gc->addWidget(samples_[i], i, 1);
    colorButtons_[i] = Named<QToolButton>(GroupBoxEntityFarben, rows[i].button);
    colorButtons_[i]->setIcon(colorButtons_[i]->style()->standardIcon(QStyle::SP_DesktopIcon));
    gc->addWidget(colorButtons_[i], i, 2);
  }
  // The line colour's sample is drawn as a line rather than a filled area.
  samples_[Linie]->setLineMode(true);
  gc->setRowStretch(ColorCount, 1);
  l4->addWidget(GroupBoxEntityFarben);
  Panel_PaintBox = Named<QWidget>(p4, "Panel_PaintBox");
  auto* lp = new QVBoxLayout(Panel_PaintBox);
  lp->setContentsMargins(0, 0, 0, 0);
  PaintBox1 = new PreviewPaintBox(this, Panel_PaintBox);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setMinimumSize(240, 160);
  lp->addWidget(PaintBox1);
  l4->addWidget(Panel_PaintBox, 1);

  // Position
  QWidget* p5 = MainTab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Position"));
  auto* l5 = new QVBoxLayout(p5);
  auto* position = new QGroupBox(QStringLiteral("Position im Diagramm"), p5);
  auto* fp = new QFormLayout(position);
  spedTop = Named<SpinEdit>(position, "spedTop");
  spedLeft = Named<SpinEdit>(position, "spedLeft");
  spedWidth = Named<SpinEdit>(position, "spedWidth");
  spedHeight = Named<SpinEdit>(position, "spedHeight");
  fp->addRow(QStringLiteral("Position von oben (Top)"), spedTop);
  fp->addRow(QStringLiteral("Position von links (Left)"), spedLeft);
  fp->addRow(QStringLiteral("Breite"), spedWidth);
  fp->addRow(QStringLiteral("Höhe"), spedHeight);
  l5->addWidget(position);
  auto* id = new QGroupBox(QStringLiteral("Objekt-ID"), p5);
  auto* lid = new QHBoxLayout(id);
  L_Objekt_ID = Named<QLabel>(id, "L_Objekt_ID");
  lid->addWidget(L_Objekt_ID);
  l5->addWidget(id);
  l5->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  resize(760, 480);
  // On a wide screen the form takes 1000 pixels; the layouts let the grid and fields grow.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->geometry().width() > kWideForm)
    resize(kWideForm, height());

  // Creation
  L_Objekt_ID->setText(QStringLiteral("-"));
  // Starts on the general page. ShowWorkingCopy may switch to the attributes page later.
  MainTab->setCurrentPage(0);

  OnClick(BnOk, this, &TFK_CEntityEinst::BnOkClick);
  OnClick(BnEsc, this, &TFK_CEntityEinst::BnEscClick);
  OnClick(BnAttrib_Add, this, &TFK_CEntityEinst::BnAttrib_AddClick);
  OnClick(BnAttrib_Edit, this, &TFK_CEntityEinst::BnAttrib_EditClick);
  OnClick(BnAttrib_Delete, this, &TFK_CEntityEinst::BnAttrib_DeleteClick);
  OnClick(BnAttrib_Copy, this, &TFK_CEntityEinst::BnAttrib_CopyClick);
  OnClick(BnAttribUp, this, &TFK_CEntityEinst::BnAttribUpClick);
  OnClick(BnAttribDown, this, &TFK_CEntityEinst::BnAttribDownClick);
  // The grid helper gets its columns and row builder here, but no list yet; setList in
  // ShowWorkingCopy points it at the clone.
  attribs_ = std::make_unique<AttribGridCommands>(
      GridAttrib, LabelTabelle,
      QStringList{"", "Schlüssel", "Name", "Datentyp", "Länge", "Precision", "NOT NULL", "Default-Y/N",
                  "Default-Wert", "Check-Bedingung", "Unique-Bedingung", "Multi-Attrib", "Beschreibung"},
      EntityRowCells);
  // A double-click on a row runs the same path as the Edit button.
  connect(GridAttrib, &TOroGrid::rowDoubleClicked, this, [this] { Guarded([&] { BnAttrib_EditClick(); }); });
  for (int i = 0; i < ColorCount; ++i) {
    // i is captured by value, so each button and sample pair opens the chooser for its own colour.
    // A click on either one does the same.
    auto choose = [this, i] { Guarded([&] { ChooseBoxColor(static_cast<ColorIndex>(i)); }); };
    connect(colorButtons_[i], &QToolButton::clicked, this, choose);
    connect(samples_[i], &ColorSample::clicked, this, choose);
  }
}

TFK_CEntityEinst::~TFK_CEntityEinst() = default;

// Calling this again replaces the preview and the clone, so each run starts from the entity's
// current state.
void TFK_CEntityEinst::Prepare(K::CProject& project, K::CEntity& entity, const K::EntityList* entities,
                               CCounter& counter) {
  project_ = &project;
  counter_ = &counter;
  typListe_ = project.getDataBase_TypListe();
  entity_ = &entity;
  entities_ = entities;

  // A separate entity placed at left 60, top 30, so PreviewDrawing draws its box inside the paint
  // box and not at the real entity's position.
  preview_ = std::make_unique<K::CEntity>(QStringLiteral("noname"), true, &project, &counter);
  preview_->setTop(30);
  preview_->setLeft(60);
  static_cast<PreviewPaintBox*>(PaintBox1)->background = project.getDiagrammColor();

  EName->setText(entity.getName());
  EKurzName->setText(entity.getKurzName());
  // An empty stored short name gets a proposal built from the name field.
  if (EKurzName->text().isEmpty()) ProposeKurzName();

  // Set again on every call, because the weak-by-relation branch below replaces this text.
  chWeakEntity->setText(QStringLiteral("Entity ist ein Weak-Entity"));
  chWeakEntity->setChecked(entity.isWeakEntity());
  if (entity.isWeakEntity()) SetTextColor(chWeakEntity, Qt::red);
  // Forces the check and disables the box. OK tests isEnabled, so the clone's weak flag is then
  // left as it was.
  if (entity.isWeakByRelation()) {
    chWeakEntity->setChecked(true);
    chWeakEntity->setText(QStringLiteral("Entity ist ein Weak-Entity / Relation"));
    SetTextColor(chWeakEntity, Qt::red);
    chWeakEntity->setEnabled(false);
  }

  SetMemoText(MemoBeschreibung, entity.getBeschreibung());
  L_Objekt_ID->setText(QString::number(entity.getObject_ID()));
  setWindowTitle(kCaption + QStringLiteral(":  ") + entity.getName());

  // The own entry is the entity itself, so a model with two equal names edits the right box.
  index_ = -1;
  modelEntity_ = nullptr;
  if (entities) {
    // -1 when the entity is not in the list. In that case modelEntity_ stays null, the colours are
    // disabled, and OK's duplicate check skips no entry.
    index_ = static_cast<int>(entities->indexOf(&entity));
    if (index_ >= 0) modelEntity_ = &entity;
  } else {
    // Without a list there is no duplicate check, so the name cannot be changed.
    MakeReadOnlyField(EName);
  }

  // With a model entity, its colours seed the preview. Otherwise the preview keeps its own box
  // colours. In both cases colors_ mirrors the preview's box.
  for (int i = 0; i < ColorCount; ++i) {
    if (modelEntity_) BoxColor(preview_->getBox(), i) = BoxColor(modelEntity_->getBox(), i);
    colors_[i] = BoxColor(preview_->getBox(), i);
  }
  GroupBoxEntityFarben->setEnabled(modelEntity_ != nullptr);
  PaintAlleFarben();

  // From here on, every edit goes to this copy, not to the entity.
  clone_ = std::make_unique<K::CEntity>(QStringLiteral("clone"), false, &project, &counter);
  clone_->Assign(entity);
  ShowWorkingCopy();
}

void TFK_CEntityEinst::Execute(K::CProject& project, K::CEntity& entity, const K::EntityList* entities,
                               CCounter& counter) {
  Prepare(project, entity, entities, counter);
  exec();
}

// Fills the name, table options, attribute grid and tab from the clone, and the position fields
// from the real entity.
void TFK_CEntityEinst::ShowWorkingCopy() {
  EName->setText(clone_->getName());
  if (EKurzName->text().isEmpty()) ProposeKurzName();
  SetMemoText(MTabellenOptionen, clone_->getBeschreibung());
  // The grid edits the clone's attribute list, so adding, deleting or reordering attributes
  // touches the real entity only through the caller's later Assign.
  attribs_->setList(&clone_->getAttribliste(), counter_, project_->getPrimarykeyTyp(), project_->getPrimaryNumerik());
  attribs_->Show();
  const int count = clone_->getAttribCount();
  // For example, three attributes open page 1 and none opens page 0.
  MainTab->setCurrentPage(count > 0 ? kPageAttribute : 0);
  spedTop->setValue(entity_->getTop());
  spedLeft->setValue(entity_->getLeft());
  spedWidth->setValue(entity_->getWidth());
  spedHeight->setValue(entity_->getHeight());
}

// Add, Edit and Copy pass the name as typed as the owner name, even when it has not yet passed
// OK's checks.
void TFK_CEntityEinst::BnAttrib_AddClick() { attribs_->Add(this, editAttrib, EName->text()); }
void TFK_CEntityEinst::BnAttrib_EditClick() { attribs_->Edit(this, editAttrib, EName->text()); }
void TFK_CEntityEinst::BnAttrib_DeleteClick() { attribs_->Delete(); }
void TFK_CEntityEinst::BnAttrib_CopyClick() { attribs_->Copy(this, editAttrib, EName->text()); }
void TFK_CEntityEinst::BnAttribUpClick() { attribs_->Up(); }
void TFK_CEntityEinst::BnAttribDownClick() { attribs_->Down(); }

// The chooser starts at the current colour. A false return (cancel) leaves the colour, the sample
// and the preview unchanged.
void TFK_CEntityEinst::ChooseBoxColor(ColorIndex i) {
  TColor c = colors_[i];
  if (!chooseColor(this, c)) return;
  colors_[i] = c;
  samples_[i]->setColor(c);
  // Only the preview changes now; the entity's box gets the colours at OK.
  BoxColor(preview_->getBox(), i) = c;
  PaintBox1->update();
}

// Shows colors_ in the six samples and repaints the preview.
void TFK_CEntityEinst::PaintAlleFarben() {
  for (int i = 0; i < ColorCount; ++i) samples_[i]->setColor(colors_[i]);
  PaintBox1->update();
}

// Measures the preview's box content with Qt text metrics and draws it at the preview's top and
// left into a fresh list. Without a preview the list is empty.
DrawList TFK_CEntityEinst::PreviewDrawing() const {
  DrawList out;
  if (!preview_) return out;
  const QtTextMeasurer measurer;
  const EntityBoxContent content = K::MakeBoxContent(*preview_, TEntityShow());
  DrawEntityBox(content, measurer, preview_->getBox(), MeasureEntityBox(content, measurer), preview_->getTop(),
                preview_->getLeft(), false, out);
  return out;
}

void TFK_CEntityEinst::ProposeKurzName() { EKurzName->setText(::ProposeKurzName(EName->text())); }

void TFK_CEntityEinst::Refuse(QWidget* field) {
  // The page first, so that the field can take the focus.
  MainTab->setCurrentPage(0);
  field->setFocus();
}

// The checks run in order: name, length, typed name, short name, then uniqueness. The first
// failure focuses its field on the general page and returns, so the dialog stays open and nothing
// is written.
void TFK_CEntityEinst::BnOkClick() {
  const QString name = TrimControl(EName->text());
  if (name.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte eine Bezeichnung eingeben"));
    return Refuse(EName);
  }
  // A false return refuses here without any box of this method's own.
  if (!typListe_->CheckNameLength(true, kNameKind, name)) return Refuse(EName);
  // Umlauts grow when cleaned; the stored name must fit as well.
  QString clean = name;
  // Cleans clean in place. Invalid shows the invalid-name text; TooLong refuses without a box
  // here.
  switch (TakeTypedName(*typListe_, clean, kNameKind)) {
    case TypedName::Taken: break;
    case TypedName::Invalid: ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText()); return Refuse(EName);
    case TypedName::TooLong: return Refuse(EName);
  }
  // The cleaned form goes back into the field, so the uniqueness check and the clone's name use
  // it.
  EName->setText(clean);

  const QString kurz = TrimControl(EKurzName->text());
  if (kurz.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte eine Bezeichnung für den Kurznamen eingeben"));
    return Refuse(EKurzName);
  }
  // For example, "kundenkonto" (11 letters) is refused, and the box shows its first 8, "kundenko".
  if (kurz.size() > kMaxKurzName) {
    ShowErrorBox(QStringLiteral("Hinweis"),
                 QStringLiteral("Für den Kurznamen ist eine maximale Länge von 8 Buchstaben erlaubt\r\n") +
                     kurz.left(kMaxKurzName));
    return Refuse(EKurzName);
  }
  EKurzName->setText(kurz);
  // The transfer composes names of the logical model with the short name.
  QString kurzClean = kurz;
  // The cleaned short name is what the clone stores. The field keeps the trimmed text.
  if (!K::TakeKurzName(*typListe_, kurzClean)) {
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return Refuse(EKurzName);
  }

  // Compares case-insensitively through AnsiUpperCase and skips the entity's own index. On a clash
  // the field goes back to the entity's stored name.
  if (entities_) {
    const QString upper = codec::AnsiUpperCase(EName->text());
    for (qsizetype i = 0; i < entities_->size(); ++i) {
      if (i == index_ || codec::AnsiUpperCase(entities_->at(i)->getName()) != upper) continue;
      ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Der Entityname ist schon vergeben!"));
      EName->setText(entity_->getName());
      return Refuse(EName);
    }
  }

  // Past every check: the project counts as modified even when no field changed.
  accepted_ = true;
  project_->setModified(true);
  // The working copy takes the new position too, so the caller's Assign keeps it.
  if (const std::int32_t top = spedTop->Value(); top >= 0) {
    entity_->setTop(top);
    clone_->setTopValue(top);
  }
  if (const std::int32_t left = spedLeft->Value(); left >= 0) {
    entity_->setLeft(left);
    clone_->setLeftValue(left);
  }
  clone_->setName(TrimControl(EName->text()));
  clone_->setKurzName(kurzClean);
  // A disabled box (weak by relation) leaves the clone's flag as it is.
  if (chWeakEntity->isEnabled()) clone_->setWeakEntity(chWeakEntity->isChecked());
  clone_->setBeschreibung(MemoText(MemoBeschreibung));
  // Colours go straight into the real entity's box; without a model entity they are dropped.
  if (modelEntity_) {
    for (int i = 0; i < ColorCount; ++i) BoxColor(modelEntity_->getBox(), i) = colors_[i];
  }
  // The caller takes this copy through takeResult. Resetting the clone makes workingCopy() return
  // null after OK.
  result_ = std::make_unique<K::CEntity>(QStringLiteral("clone"), false, project_, counter_);
  result_->Assign(*clone_);
  clone_.reset();
  accept();
}

void TFK_CEntityEinst::BnEscClick() { reject(); }

void TFK_CEntityEinst::done(int r) {
  // The preview box goes with the dialog's closing, however it closes.
  preview_.reset();
  QDialog::done(r);
}
