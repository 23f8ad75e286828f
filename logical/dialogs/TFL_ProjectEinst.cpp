/*
 * Builds and runs the project properties dialog: eight pages, four page buttons per row. Prepare
 * copies the project into the widgets and into the members diagramColor_, entityBack_, entityLine_
 * and fonts_[1..4]. The colour and font buttons change only those members, through the chooseColor
 * and chooseFont functions. BnOkClick writes every field back and marks the project modified,
 * while BnUpdateEntitiesClick writes the table colours at once. Prepare must run before any
 * handler, since the handlers dereference project_.
 */
#include "logical/dialogs/TFL_ProjectEinst.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Notation.h"
#include "frame/NotationPreview.h"
#include "logical/model/L_Project.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/SpinEdit.h"

namespace {

// Tooltip shared by both "An alle Entities" buttons, which run the same handler.
const QString kToAll = QStringLiteral("Die Farben werden an alle Entities gesandt.");

// A tool button that shows the standard desktop icon of its parent's style.
QToolButton* GlyphButton(QWidget* parent, const char* name) {
  auto* b = Named<QToolButton>(parent, name);
  b->setIcon(parent->style()->standardIcon(QStyle::SP_DesktopIcon));
  return b;
}

// A page with a caption above a memo; the memo's stretch of 1 gives it all spare height.
QPlainTextEdit* MemoPage(QWidget* page, const char* name, const char* label) {
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QString::fromUtf8(label), page));
  auto* memo = Named<QPlainTextEdit>(page, name);
  layout->addWidget(memo, 1);
  return memo;
}

}  // namespace

TFL_ProjectEinst::TFL_ProjectEinst(QWidget* parent)
    : QDialog(parent), chooseColor(ChooseColor), chooseFont(ChooseFontWithColor) {
  setObjectName(QStringLiteral("FL_ProjectEinst"));
  setWindowTitle(QStringLiteral("Projekt-Eigenschaften"));
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);
  MainTab->setPanelsPerRow(4);
  // Page n is named PanelBn<n> and counts from 1, while page indexes count from 0, so page(8) is
  // index 7.
  auto page = [this](int n, const char* caption) {
    return MainTab->addPage(QStringLiteral("PanelBn%1").arg(n), QString::fromUtf8(caption));
  };

  QWidget* p0 = page(1, "Allgemein");
  auto* f0 = new QFormLayout(p0);
  auto edit = [](QWidget* parent, QFormLayout* form, const char* name, const char* label) {
    auto* e = Named<QLineEdit>(parent, name);
    form->addRow(QString::fromUtf8(label), e);
    return e;
  };
  EName = edit(p0, f0, "EName", "Name");
  EFirma = edit(p0, f0, "EFirma", "Firma / Autor");
  ECopyright = edit(p0, f0, "ECopyright", "Copyright");
  ECreate = edit(p0, f0, "ECreate", "Erstellt");
  EModified = edit(p0, f0, "EModified", "Geändert");
  // Prepare fills both date fields, and BnOkClick never writes them back.
  for (QLineEdit* e : {ECreate, EModified}) MakeReadOnlyField(e);
  cbPrimarykeyTyp = Named<QComboBox>(p0, "cbPrimarykeyTyp");
  // Entry 0 or 1 stands for the project's key type 1 or 2: Prepare subtracts 1, BnOkClick adds 1.
  cbPrimarykeyTyp->addItems({QStringLiteral("Primary-Key immer mit Integer"),
                             QStringLiteral("Primary-Key immer mit Max-Numerik")});
  SpinPrimaryNumerik = Named<SpinEdit>(p0, "SpinPrimaryNumerik");
  auto* keyRow = new QHBoxLayout;
  keyRow->addWidget(cbPrimarykeyTyp, 1);
  keyRow->addWidget(new QLabel(QStringLiteral("N "), p0));
  keyRow->addWidget(SpinPrimaryNumerik);
  f0->addRow(QStringLiteral("Primarykey"), keyRow);
  auto* area = new QGroupBox(QStringLiteral("Abmessungen der Tabellenfläche"), p0);
  auto* areaForm = new QFormLayout(area);
  spedWidth = Named<SpinEdit>(area, "spedWidth");
  spedHeight = Named<SpinEdit>(area, "spedHeight");
  for (SpinEdit* s : {spedWidth, spedHeight}) {
    // Both area sizes are limited to 6000 through 100000.
    s->setMinValue(6000);
    s->setMaxValue(100000);
  }
  areaForm->addRow(QStringLiteral("Breite"), spedWidth);
  areaForm->addRow(QStringLiteral("Höhe"), spedHeight);
  f0->addRow(area);

  Memo1 = MemoPage(page(2, "Beschreibung"), "Memo1", "Bemerkungen");

  QWidget* p2 = page(3, "Templates");
  auto* l2 = new QVBoxLayout(p2);
  l2->addWidget(new QLabel(QStringLiteral("Diese Regeln dienen für die automatische Bennung der zusätzlichen Objekte"), p2));
  auto* constraints = new QGroupBox(QStringLiteral("Templates für Constraint Namen"), p2);
  auto* cf = new QFormLayout(constraints);
  EConstraint_Name_PK = edit(constraints, cf, "EConstraint_Name_PK", "Constraint-Name Primärschlüssel");
  EConstraint_Name_FK = edit(constraints, cf, "EConstraint_Name_FK", "Constraint-Name Fremdschlüssel");
  EUnique_Name = edit(constraints, cf, "EUnique_Name", "Unique Constraint-Name");
  ECheck_Name = edit(constraints, cf, "ECheck_Name", "Check Constraint-Name");
  l2->addWidget(constraints);
  auto* relations = new QGroupBox(QStringLiteral("Templates für Namen der Beziehungen"), p2);
  ERelation_Name = Named<QLineEdit>(relations, "ERelation_Name");
  (new QVBoxLayout(relations))->addWidget(ERelation_Name);
  l2->addWidget(relations);
  l2->addStretch(1);

  Memo_Start = MemoPage(page(4, "Datenbank-Skript"), "Memo_Start", "Datenbank-Script (vor Generierung)");
  // Both script pages share one caption; only their names PanelBn4 and PanelBn5 tell them apart.
  Memo_Ende = MemoPage(page(5, "Datenbank-Skript"), "Memo_Ende", "Datenbank-Script (nach Generierung)");

  QWidget* p5 = page(6, "Farben");
  auto* l5 = new QVBoxLayout(p5);
  // Builds a label, a sample and a button in one grid row. It returns the button and sets the
  // sample by reference, so both can be connected to the same chooser later.
  auto colorRow = [](QWidget* parent, QGridLayout* grid, int row, const char* label, ColorSample*& sample,
                     const char* sampleName, const char* buttonName) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, 0);
    sample = Named<ColorSample>(parent, sampleName);
    sample->setFixedHeight(24);
    grid->addWidget(sample, row, 1);
    QToolButton* b = GlyphButton(parent, buttonName);
    grid->addWidget(b, row, 2);
    return b;
  };
  auto* diagram = new QGroupBox(QStringLiteral("Diagramm-Farbe"), p5);
  auto* dg = new QGridLayout(diagram);
  QToolButton* bnDiagram = colorRow(diagram, dg, 0, "Hintergrundfarbe", PaintBoxHintergrundfarbe,
                                    "PaintBoxHintergrundfarbe", "BnDiagrammGrundfarbe");
  l5->addWidget(diagram);
  auto* entities = new QGroupBox(QStringLiteral("Farben der Entities (diese Farben gelten für alle neuen Entities)"), p5);
  auto* eg = new QGridLayout(entities);
  QToolButton* bnBack = colorRow(entities, eg, 0, "Hintergrundfarbe", PaintBoxHintergrundfarbeEntity,
                                 "PaintBoxHintergrundfarbeEntity", "BnEntityColor");
  QToolButton* bnLine =
      colorRow(entities, eg, 1, "Linienfarbe", PaintBoxLinienFarbeEntity, "PaintBoxLinienFarbeEntity", "BnEntityLinieColor");
  // The line-colour sample draws its colour as a line, not as a filled area.
  PaintBoxLinienFarbeEntity->setLineMode(true);
  l5->addWidget(entities);
  QPushButton* bnUpdate = NamedButton(p5, "BnUpdateEntities", QStringLiteral("An alle Entities"));
  bnUpdate->setToolTip(kToAll);
  l5->addWidget(bnUpdate);
  l5->addStretch(1);

  QWidget* p6 = page(7, "Entities");
  auto* l6 = new QVBoxLayout(p6);
  auto* fontGroup = new QGroupBox(QStringLiteral("Eigenschaften der Schiften aller Entities"), p6);
  auto* fg = new QGridLayout(fontGroup);
  const struct {
    const char* caption;
    const char* label;
    const char* button;
  } fontRows[] = {{"Überschrift", "LHeaderFont", "BnHeaderFont"},
                  {"Schrift (PK,FK)", "LPKFKFont", "BnPKFKFont"},
                  {"Schrift der Attribute", "LAttribFont", "BnAttribFont"},
                  {"Schrift der Datentypen", "LDatentypFont", "BnDatentypFont"}};
  // k runs from 1 to 4 so the array index equals the project's font number; element 0 of fonts_
  // and fontSamples_ is never used.
  for (int k = 1; k <= 4; ++k) {
    const auto& r = fontRows[k - 1];
    fg->addWidget(new QLabel(QString::fromUtf8(r.caption), fontGroup), k, 0);
    fontSamples_[k] = Named<QLabel>(fontGroup, r.label);
    fontSamples_[k]->setText(QStringLiteral("ABCDEFGH abcdefg"));
    fg->addWidget(fontSamples_[k], k, 1);
    QPushButton* b = NamedButton(fontGroup, r.button, QStringLiteral("Schrift"));
    fg->addWidget(b, k, 2);
    // k is captured by value, so each "Schrift" button edits only its own font.
    connect(b, &QPushButton::clicked, this, [this, k] { Guarded([this, k] { chooseFontFor(k); }); });
  }
  l6->addWidget(fontGroup);
  QPushButton* bitBtn1 = NamedButton(p6, "BitBtn1", QStringLiteral("An alle Entities"));
  bitBtn1->setToolTip(kToAll);
  l6->addWidget(bitBtn1);
  l6->addStretch(1);

  QWidget* p7 = page(8, "Grafiklinien");
  auto* l7 = new QVBoxLayout(p7);
  l7->addWidget(new QLabel(
      QStringLiteral("In diesem Fenster können Sie auswählen, welche Darstellung im ERM-Darstellung Sie wählen."), p7));
  auto* lines = new QGroupBox(QStringLiteral("Liniendarstellung"), p7);
  auto* ll = new QVBoxLayout(lines);
  RKraehenfussHSZorv = Named<QRadioButton>(lines, "RKraehenfussHSZorv");
  RKraehenfussHSZorv->setText(QStringLiteral("Krähenfuss-Darstellung HS Zorv"));
  RKraehenfussMartin = Named<QRadioButton>(lines, "RKraehenfussMartin");
  RKraehenfussMartin->setText(QStringLiteral("Krähenfuss-Darstellung Martin-Notation"));
  RChen = Named<QRadioButton>(lines, "RChen");
  RChen->setText(QStringLiteral("Chen-Darstellung"));
  // Chen stays disabled but can still be checked, by Prepare, when the project uses that notation.
  RChen->setEnabled(false);
  // A checked option exists before Prepare, so PaintNotation always has a notation to show.
  RKraehenfussHSZorv->setChecked(true);
  for (QRadioButton* r : {RKraehenfussHSZorv, RKraehenfussMartin, RChen}) {
    ll->addWidget(r);
    // toggled fires for the option turned off and for the one turned on; the filter repaints once
    // per change.
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Guarded([this] { PaintNotation(); });
    });
  }
  l7->addWidget(lines);
  auto* preview = new QGridLayout;
  preview->addWidget(new QLabel(QStringLiteral("1    "), p7), 0, 0, Qt::AlignRight);
  preview->addWidget(new QLabel(QStringLiteral("cm       "), p7), 0, 2, Qt::AlignLeft);
  auto shape = [p7](const char* name, const char* labelName, const char* text) {
    QFrame* box = PreviewEntityShape(p7, name, labelName);
    box->findChild<QLabel*>(QString::fromLatin1(labelName))->setText(QString::fromUtf8(text));
    return box;
  };
  preview->addWidget(shape("ShapeParent_Relation", "LParent_Relation", "Parent"), 1, 0);
  Image_Relation = Named<SegmentPaintBox>(p7, "Image_Relation");
  Image_Relation->setFixedSize(204, 75);
  preview->addWidget(Image_Relation, 1, 1);
  preview->addWidget(shape("ShapeChild_Relation", "LChild_Relation", "Child"), 1, 2);
  l7->addLayout(preview);
  l7->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));

  OnClick(BnOk, this, &TFL_ProjectEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_ProjectEinst::BnESCClick);
  OnClick(bnUpdate, this, &TFL_ProjectEinst::BnUpdateEntitiesClick);
  OnClick(bitBtn1, this, &TFL_ProjectEinst::BnUpdateEntitiesClick);
  // A click on a sample chooses its colour just like its button.
  const struct {
    QToolButton* button;
    ColorSample* sample;
    TColor* color;
  } colorRows[] = {{bnDiagram, PaintBoxHintergrundfarbe, &diagramColor_},
                   {bnBack, PaintBoxHintergrundfarbeEntity, &entityBack_},
                   {bnLine, PaintBoxLinienFarbeEntity, &entityLine_}};
  for (const auto& r : colorRows) {
    auto choose = [this, r] { Guarded([this, r] { chooseColorFor(*r.color, r.sample); }); };
    connect(r.button, &QToolButton::clicked, this, choose);
    connect(r.sample, &ColorSample::clicked, this, choose);
  }
  // Switching between Integer and Max-Numerik enables or disables the digit count.
  connect(cbPrimarykeyTyp, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { cbPrimarykeyTypChange(); }); });
  // Index 7 is the eighth page, "Grafiklinien": opening it repaints the notation preview.
  connect(MainTab, &PagedPanels::panelClicked, this, [this](int index) {
    if (index == 7) Guarded([this] { PaintNotation(); });
  });
  MainTab->setCurrentPage(0);
  resize(603, 518);
}

void TFL_ProjectEinst::Prepare(L::CProject& p) {
  project_ = &p;
  accepted_ = false;
  SetMemoText(Memo1, p.getBemerkung());
  EName->setText(p.getProjektName());
  EFirma->setText(p.getFirma());
  ECopyright->setText(p.getCopyright());
  ECreate->setText(p.getCreateDate());
  EModified->setText(p.getModifiedDate());
  EConstraint_Name_PK->setText(p.getConstraint_Name_PK());
  EConstraint_Name_FK->setText(p.getConstraint_Name_FK());
  EUnique_Name->setText(p.getUnique_Name());
  ECheck_Name->setText(p.getCheck_Name());
  ERelation_Name->setText(p.getRelation_Name());
  SetMemoText(Memo_Start, p.getScriptStart());
  SetMemoText(Memo_Ende, p.getScriptEnde());
  // Stored 1 or 2 selects entry 0 or 1. Any other value, such as 0 or 3, gives -1 and no entry,
  // and an OK then writes 0 back.
  const int keyType = p.getPrimarykeyTyp() - 1;
  cbPrimarykeyTyp->setCurrentIndex(keyType == 0 || keyType == 1 ? keyType : -1);
  SpinPrimaryNumerik->setValue(p.getPrimaryNumerik());
  // Called directly because currentIndexChanged is not emitted when the index stays the same,
  // which would leave the spin box in its old state.
  cbPrimarykeyTypChange();
  diagramColor_ = p.getDiagrammColor();
  entityBack_ = p.getEntityBackColor();
  entityLine_ = p.getEntityLinieColor();
  paintColors();
  // An unknown notation leaves whichever option was checked before.
  switch (p.getNotation()) {
    case kNotationCrowsFoot: RKraehenfussHSZorv->setChecked(true); break;
    case kNotationMartin: RKraehenfussMartin->setChecked(true); break;
    case kNotationChen: RChen->setChecked(true); break;
    default: break;
  }
  // setChecked on an option that is already checked emits no toggled, so the preview is drawn
  // here.
  PaintNotation();
  for (int k = 1; k <= 4; ++k) {
    fonts_[k] = FontRec{p.getEntityFontSize(k), p.getEntityFontName(k), p.getEntityFontBold(k),
                        p.getEntityFontItalic(k), p.getEntityFontColor(k)};
    updateFontSample(k);
  }
  spedWidth->setValue(p.getDiagrammWidth());
  spedHeight->setValue(p.getDiagrammHeight());
}

void TFL_ProjectEinst::Execute(L::CProject& project) {
  Prepare(project);
  exec();
}

// The digit count is used only with Max-Numerik (entry 1); no entry (-1) disables it as well.
void TFL_ProjectEinst::cbPrimarykeyTypChange() { SpinPrimaryNumerik->setEnabled(cbPrimarykeyTyp->currentIndex() == 1); }

void TFL_ProjectEinst::paintColors() {
  PaintBoxHintergrundfarbe->setColor(diagramColor_);
  PaintBoxHintergrundfarbeEntity->setColor(entityBack_);
  PaintBoxLinienFarbeEntity->setColor(entityLine_);
}

// The dialog edits a copy, so a cancelled choice leaves both the member and its sample unchanged.
void TFL_ProjectEinst::chooseColorFor(TColor& color, ColorSample* sample) {
  TColor c = color;
  if (!chooseColor(this, c)) return;
  color = c;
  sample->setColor(c);
}

void TFL_ProjectEinst::updateFontSample(int k) {
  const FontRec& f = fonts_[k];
  ShowFontSample(fontSamples_[k], f.name, f.size, f.bold, f.italic, f.color);
}

// FontRec keeps bold and italic as ints and the chooser uses bools. Only 1 reads as true, and the
// result is stored as 1 or 0.
void TFL_ProjectEinst::chooseFontFor(int k) {
  FontRec& f = fonts_[k];
  FontChoice choice;
  choice.name = f.name;
  choice.size = f.size;
  choice.color = f.color;
  choice.bold = f.bold == 1;
  choice.italic = f.italic == 1;
  if (!chooseFont(this, choice)) return;
  f.name = choice.name;
  f.size = choice.size;
  f.color = choice.color;
  f.bold = choice.bold ? 1 : 0;
  f.italic = choice.italic ? 1 : 0;
  updateFontSample(k);
}

void TFL_ProjectEinst::PaintNotation() {
  // Checked in the order HSZorv, Chen, Martin; with no option checked the preview gets
  // kNotationNone.
  const int notation = RKraehenfussHSZorv->isChecked()   ? kNotationCrowsFoot
                       : RChen->isChecked()              ? kNotationChen
                       : RKraehenfussMartin->isChecked() ? kNotationMartin
                                                         : kNotationNone;
  Image_Relation->setDrawing(
      NotationPreview(notation, Image_Relation->width(), Image_Relation->height(), Image_Relation->letterHeight()));
}

// Writes straight to the project even if the dialog is later cancelled. It sends the background
// colour, font colours 1 to 3 and the line colour, then has the project pass them to its tables.
void TFL_ProjectEinst::BnUpdateEntitiesClick() {
  project_->setEntityBackColor(entityBack_);
  for (int k = 1; k <= 3; ++k) project_->setEntityFontColor(k, fonts_[k].color);
  project_->setEntityLinieColor(entityLine_);
  project_->UpdateEntityColors();
}

// accepted_ is set before the writes; getAccepted reads it once exec returns.
void TFL_ProjectEinst::BnOkClick() {
  accepted_ = true;
  L::CProject& p = *project_;
  p.setBemerkung(MemoText(Memo1));
  p.setProjektName(EName->text());
  p.setFirma(EFirma->text());
  p.setCopyright(ECopyright->text());
  p.setConstraint_Name_PK(EConstraint_Name_PK->text());
  p.setConstraint_Name_FK(EConstraint_Name_FK->text());
  p.setUnique_Name(EUnique_Name->text());
  p.setCheck_Name(ECheck_Name->text());
  p.setRelation_Name(ERelation_Name->text());
  p.setScriptStart(MemoText(Memo_Start));
  p.setScriptEnde(MemoText(Memo_Ende));
  // No selected entry (-1) is stored as key type 0.
  p.setPrimarykeyTyp(cbPrimarykeyTyp->currentIndex() + 1);
  p.setPrimaryNumerik(SpinPrimaryNumerik->Value());
  p.setDiagrammColor(diagramColor_);
  p.setEntityBackColor(entityBack_);
  p.setEntityLinieColor(entityLine_);
  p.setDiagrammWidth(spedWidth->Value());
  p.setDiagrammHeight(spedHeight->Value());
  for (int k = 1; k <= 4; ++k) {
    const FontRec& f = fonts_[k];
    p.setEntityFontName(k, f.name);
    p.setEntityFontSize(k, f.size);
    p.setEntityFontBold(k, f.bold);
    p.setEntityFontItalic(k, f.italic);
    p.setEntityFontColor(k, f.color);
  }
  // The three options share one parent, so at most one is checked; with none checked the notation
  // stays as it was.
  if (RKraehenfussHSZorv->isChecked()) p.setNotation(kNotationCrowsFoot);
  if (RKraehenfussMartin->isChecked()) p.setNotation(kNotationMartin);
  if (RChen->isChecked()) p.setNotation(kNotationChen);
  // The project is marked modified on every OK, whether or not a value changed.
  p.setModified(true);
  accept();
}
