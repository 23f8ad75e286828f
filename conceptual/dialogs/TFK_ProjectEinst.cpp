/*
 * Builds and runs the modal dialog for a conceptual project's properties on five pages. Prepare
 * copies the project's colours and fonts into member working values and fills the fields. The
 * colour and font buttons change only those working values and their samples, through the
 * replaceable chooseColor and chooseFont functions. BnOkClick checks the diamond height, then
 * writes the fields and working values back and marks the project modified; Abbruch drops them.
 * The two update buttons instead push part of the working values to the project at once. Prepare
 * must run before any handler, since the handlers dereference the stored project.
 */
#include "conceptual/dialogs/TFK_ProjectEinst.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/Notation.h"
#include "frame/NotationPreview.h"
#include "platform/NumberText.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/SpinEdit.h"

namespace {

// Zero-based page indices, in the order the constructor adds the pages: Allgemein 0, Beschreibung
// 1, Entities 2, Relationen 3, Grafiklinien 4.
constexpr int kPageRelationen = 3;
constexpr int kPageGrafiklinien = 4;
// Beyond this the diamond is taller than any box the diagram can show.
constexpr double kMaxZusatzFaktorY = 10.0;

QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// Colour buttons carry a standard style icon instead of text.
QToolButton* ColorButton(QWidget* parent, const char* name) {
  auto* b = Named<QToolButton>(parent, name);
  b->setIcon(b->style()->standardIcon(QStyle::SP_DesktopIcon));
  return b;
}

// A fixed 60 by 20 sample that shows a colour and, through its clicked signal, also opens the
// chooser.
ColorSample* Sample(QWidget* parent, const char* name) {
  auto* s = Named<ColorSample>(parent, name);
  s->setFixedSize(60, 20);
  return s;
}

// Only 1 counts as set: a stored bold of 2 becomes false here, and it is written back as 0 if a
// font is then chosen.
FontChoice ToChoice(const TFK_ProjectEinst::FontRecord& r) {
  FontChoice c;
  c.name = r.name;
  c.size = r.size;
  c.color = r.color;
  c.bold = r.bold == 1;
  c.italic = r.italic == 1;
  return c;
}

void ShowRecord(QLabel* label, const TFK_ProjectEinst::FontRecord& r) {
  ShowFontSample(label, r.name, r.size, r.bold, r.italic, r.color);
}

}  // namespace

TFK_ProjectEinst::TFK_ProjectEinst(QWidget* parent)
    : QDialog(parent), chooseColor(ChooseColor), chooseFont(ChooseFontWithColor) {
  setObjectName(QStringLiteral("FK_ProjectEinst"));
  setWindowTitle(QStringLiteral("Projekt-Eigenschaften"));
  SetFormColor(this, 0xC9FAF8);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  // Allgemein
  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"));
  auto* f1 = new QFormLayout(p1);
  EName = Named<QLineEdit>(p1, "EName");
  EFirma = Named<QLineEdit>(p1, "EFirma");
  ECopyright = Named<QLineEdit>(p1, "ECopyright");
  ECreate = Named<QLineEdit>(p1, "ECreate");
  EModified = Named<QLineEdit>(p1, "EModified");
  for (QLineEdit* e : {ECreate, EModified}) MakeReadOnlyField(e);
  f1->addRow(QStringLiteral("Name"), EName);
  f1->addRow(QStringLiteral("Firma / Autor"), EFirma);
  f1->addRow(QStringLiteral("Copyright"), ECopyright);
  f1->addRow(QStringLiteral("Erstellt"), ECreate);
  f1->addRow(QStringLiteral("Geändert"), EModified);
  auto* area = new QGroupBox(QStringLiteral("Abmessungen der Tabellenfläche"), p1);
  auto* fa = new QFormLayout(area);
  // Width must be at least 3000 and height at least 2000; Prepare sets both maximums to 5000.
  spedWidth = Named<SpinEdit>(area, "spedWidth");
  spedWidth->setMinValue(3000);
  spedHeight = Named<SpinEdit>(area, "spedHeight");
  spedHeight->setMinValue(2000);
  fa->addRow(QStringLiteral("Breite"), spedWidth);
  fa->addRow(QStringLiteral("Höhe"), spedHeight);
  f1->addRow(area);
  cbPrimarykeyTyp = Named<QComboBox>(p1, "cbPrimarykeyTyp");
  SpinPrimaryNumerik = Named<SpinEdit>(p1, "SpinPrimaryNumerik");
  auto* keyRow = new QHBoxLayout;
  keyRow->addWidget(cbPrimarykeyTyp, 1);
  keyRow->addWidget(new QLabel(QStringLiteral("N "), p1));
  keyRow->addWidget(SpinPrimaryNumerik);
  f1->addRow(QStringLiteral("Primarykey"), keyRow);

  // Beschreibung
  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Beschreibung"));
  auto* l2 = new QVBoxLayout(p2);
  l2->addWidget(new QLabel(QStringLiteral("Bemerkungen"), p2));
  Memo1 = Named<QPlainTextEdit>(p2, "Memo1");
  l2->addWidget(Memo1, 1);

  // Entities
  QWidget* p3 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Entities"));
  auto* l3 = new QVBoxLayout(p3);
  auto* colors = new QGroupBox(QStringLiteral("Farben der Entities (diese Farben gelten für alle neuen Entities)"), p3);
  auto* gc = new QGridLayout(colors);
  PaintBoxHintergrundfarbeEntity = Sample(colors, "PaintBoxHintergrundfarbeEntity");
  BnEntityBackColor = ColorButton(colors, "BnEntityBackColor");
  PaintBoxLinienFarbeEntity = Sample(colors, "PaintBoxLinienFarbeEntity");
  PaintBoxLinienFarbeEntity->setLineMode(true);
  BnEntityLinieColor = ColorButton(colors, "BnEntityLinieColor");
  gc->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), colors), 0, 0);
  gc->addWidget(PaintBoxHintergrundfarbeEntity, 0, 1);
  gc->addWidget(BnEntityBackColor, 0, 2);
  gc->addWidget(new QLabel(QStringLiteral("Linienfarbe"), colors), 1, 0);
  gc->addWidget(PaintBoxLinienFarbeEntity, 1, 1);
  gc->addWidget(BnEntityLinieColor, 1, 2);
  BnUpdateEntities = NamedButton(colors, "BnUpdateEntities", QStringLiteral("An alle Entities"));
  BnUpdateEntities->setToolTip(QStringLiteral("Die Farben werden an alle Entities gesandt."));
  gc->addWidget(BnUpdateEntities, 0, 3, 2, 1);
  l3->addWidget(colors);
  auto* fonts = new QGroupBox(QStringLiteral("Eigenschaften der Schiften aller Entities"), p3);
  auto* gf = new QGridLayout(fonts);
  // Adds a caption, a sample label and a Schrift button in the given row, and stores the new
  // widgets through the reference parameters.
  auto fontRow = [&](int row, const char* caption, QLabel*& sample, const char* sampleName, QPushButton*& button,
                     const char* buttonName) {
    gf->addWidget(new QLabel(QString::fromUtf8(caption), fonts), row, 0);
    sample = Named<QLabel>(fonts, sampleName);
    gf->addWidget(sample, row, 1);
    button = NamedButton(fonts, buttonName, QStringLiteral("Schrift"));
    gf->addWidget(button, row, 2);
  };
  fontRow(0, "Überschrift", LHeaderFont, "LHeaderFont", BnHeaderFont, "BnHeaderFont");
  fontRow(1, "Schrift (PK,FK)", LPKFKFont, "LPKFKFont", BnPKFKFont, "BnPKFKFont");
  fontRow(2, "Schrift der Attribute", LAttribFont, "LAttribFont", BnAttribFont, "BnAttribFont");
  fontRow(3, "Schrift der Datentypen", LDatentypFont, "LDatentypFont", BnDatentypFont, "BnDatentypFont");
  gf->setColumnStretch(1, 1);
  l3->addWidget(fonts);
  l3->addStretch(1);

  // Relationen
  QWidget* p4 = MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Relationen"));
  auto* l4 = new QVBoxLayout(p4);
  auto* rfont = new QGroupBox(QStringLiteral("Eigenschaften der Schiften aller Relationen"), p4);
  auto* grf = new QGridLayout(rfont);
  grf->addWidget(new QLabel(QStringLiteral("Überschrift"), rfont), 0, 0);
  LHeaderFontRelation = Named<QLabel>(rfont, "LHeaderFontRelation");
  grf->addWidget(LHeaderFontRelation, 0, 1);
  BnHeaderFontRelation = NamedButton(rfont, "BnHeaderFontRelation", QStringLiteral("Schrift"));
  grf->addWidget(BnHeaderFontRelation, 0, 2);
  grf->setColumnStretch(1, 1);
  l4->addWidget(rfont);
  auto* rcolors = new QGroupBox(QStringLiteral("Farben der Relationen (diese Farben gelten für alle neuen Relationen)"), p4);
  auto* grc = new QGridLayout(rcolors);
  grc->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), rcolors), 0, 0);
  PaintBoxHintergrundfarbeRelation = Sample(rcolors, "PaintBoxHintergrundfarbeRelation");
  grc->addWidget(PaintBoxHintergrundfarbeRelation, 0, 1);
  BnRelationBackColor = ColorButton(rcolors, "BnRelationBackColor");
  grc->addWidget(BnRelationBackColor, 0, 2);
  BnUpdateRelationen = NamedButton(rcolors, "BnUpdateRelationen", QStringLiteral("An alle Relationen"));
  BnUpdateRelationen->setToolTip(QStringLiteral("Die Farben werden an alle Relationen gesandt."));
  grc->addWidget(BnUpdateRelationen, 0, 3);
  l4->addWidget(rcolors);
  auto* height = new QGroupBox(QStringLiteral("Vertikale Größe einer Relation"), p4);
  auto* fh = new QFormLayout(height);
  // The hint below advises 0.1 to 1, while BnOkClick accepts anything from 0 to kMaxZusatzFaktorY.
  EZusatzFaktorY = Named<QLineEdit>(height, "EZusatzFaktorY");
  fh->addRow(QStringLiteral("Zusatzhöhe bei der Raute"), EZusatzFaktorY);
  fh->addRow(Text(height, QStringLiteral("Der Wert sollte zwischen 0.1  und 1 liegen, Defaultwert = 0.2")));
  l4->addWidget(height);
  l4->addStretch(1);

  // Grafiklinien
  QWidget* p5 = MainTab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Grafiklinien"));
  auto* l5 = new QVBoxLayout(p5);
  l5->addWidget(Text(p5, QStringLiteral("In diesem Fenster können Sie auswählen, welche Darstellung im "
                                        "ERM-Darstellung Sie wählen.")));
  auto* previewRow = new QWidget(p5);
  auto* preview = new QGridLayout(previewRow);
  preview->setHorizontalSpacing(0);
  // Both labels share cell (0, 1), one aligned left and one right, forming a scale above the
  // preview.
  preview->addWidget(new QLabel(QStringLiteral("1     "), previewRow), 0, 1, Qt::AlignLeft);
  preview->addWidget(new QLabel(QStringLiteral("cm      "), previewRow), 0, 1, Qt::AlignRight);
  preview->addWidget(PreviewEntityShape(previewRow, "ShapeParent_Relation", "LParent_Relation"), 1, 0);
  Image_Relation = Named<SegmentPaintBox>(previewRow, "Image_Relation");
  // The preview size is fixed, and DrawNotation draws to exactly this width and height.
  Image_Relation->setFixedSize(204, 75);
  preview->addWidget(Image_Relation, 1, 1);
  preview->addWidget(PreviewEntityShape(previewRow, "ShapeChild_Relation", "LChild_Relation"), 1, 2);
  preview->setColumnStretch(3, 1);
  l5->addWidget(previewRow);
  auto* lines = new QGroupBox(QStringLiteral("Liniendarstellung"), p5);
  auto* ll = new QVBoxLayout(lines);
  auto radio = [&](const char* name, const char* caption) {
    auto* r = Named<QRadioButton>(lines, name);
    r->setText(QString::fromUtf8(caption));
    ll->addWidget(r);
    return r;
  };
  RKraehenfussHSZorv = radio("RKraehenfussHSZorv", "Krähenfuss-Darstellung HS Zorv");
  RChen = radio("RChen", "Chen-Darstellung");
  RKraehenfussMartin = radio("RKraehenfussMartin", "Krähenfuss-Darstellung Martin-Notation");
  // Checked by default until Prepare reads the project's notation.
  RKraehenfussHSZorv->setChecked(true);
  l5->addWidget(lines);
  auto* diagram = new QGroupBox(QStringLiteral("Diagramm-Farbe"), p5);
  auto* hd = new QHBoxLayout(diagram);
  hd->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), diagram));
  PaintBoxHintergrundfarbe = Sample(diagram, "PaintBoxHintergrundfarbe");
  hd->addWidget(PaintBoxHintergrundfarbe);
  BnDiagrammGrundfarbe = ColorButton(diagram, "BnDiagrammGrundfarbe");
  hd->addWidget(BnDiagrammGrundfarbe);
  hd->addStretch(1);
  l5->addWidget(diagram);
  l5->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  resize(610, 540);

  // Creation
  LHeaderFont->setText(QStringLiteral("ABCDEFGH abcdefg"));
  // Placeholder texts for the samples; Prepare restyles each label through ShowFontSample.
  LPKFKFont->setText(QStringLiteral("ABCDEFGH abcdefg"));
  LAttribFont->setText(QStringLiteral("ABCDEFGH abcdefg"));
  LDatentypFont->setText(QStringLiteral("LDatentypFont"));
  LHeaderFontRelation->setText(QStringLiteral("LHeaderFont"));
  // Item order matters: index 0 stands for key type 1 and index 1 for key type 2 in Prepare and
  // BnOkClick.
  cbPrimarykeyTyp->addItem(QStringLiteral("Primary-Key immer mit Integer"));
  cbPrimarykeyTyp->addItem(QStringLiteral("Primary-Key immer mit Max-Numerik"));
  MainTab->setCurrentPage(0);

  OnClick(BnOk, this, &TFK_ProjectEinst::BnOkClick);
  OnClick(BnEsc, this, &TFK_ProjectEinst::BnESCClick);
  OnClick(BnUpdateEntities, this, &TFK_ProjectEinst::BnUpdateEntitiesClick);
  OnClick(BnUpdateRelationen, this, &TFK_ProjectEinst::BnUpdateRelationenClick);
  // Each row ties a button and its sample to the working colour they change, so a click on either
  // opens the same chooser.
  const struct {
    QToolButton* button;
    ColorSample* sample;
    TColor* color;
  } colorButtons[] = {{BnDiagrammGrundfarbe, PaintBoxHintergrundfarbe, &diagrammColor_},
                      {BnEntityBackColor, PaintBoxHintergrundfarbeEntity, &entityBackColor_},
                      {BnEntityLinieColor, PaintBoxLinienFarbeEntity, &entityLinieColor_},
                      {BnRelationBackColor, PaintBoxHintergrundfarbeRelation, &relationBackColor_}};
  for (const auto& c : colorButtons) {
    // The row is copied into the lambda, so the lambda stays valid after the local array is gone.
    // The colour pointer targets a member and lives as long as the dialog.
    auto choose = [this, c] { Guarded([&] { ChooseWorkingColor(*c.color, c.sample); }); };
    connect(c.button, &QToolButton::clicked, this, choose);
    connect(c.sample, &ColorSample::clicked, this, choose);
  }
  // Same for fonts: the four entity fonts map to entityFonts_ 0 to 3, which are project fonts 1 to
  // 4, and the relation header font maps to relationFont_.
  const struct {
    QPushButton* button;
    QLabel* sample;
    FontRecord* record;
  } fontButtons[] = {{BnHeaderFont, LHeaderFont, &entityFonts_[0]},
                     {BnPKFKFont, LPKFKFont, &entityFonts_[1]},
                     {BnAttribFont, LAttribFont, &entityFonts_[2]},
                     {BnDatentypFont, LDatentypFont, &entityFonts_[3]},
                     {BnHeaderFontRelation, LHeaderFontRelation, &relationFont_}};
  for (const auto& f : fontButtons)
    connect(f.button, &QPushButton::clicked, this, [this, f] { Guarded([&] { ChooseWorkingFont(*f.record, f.sample); }); });
  connect(cbPrimarykeyTyp, &QComboBox::currentIndexChanged, this, [this] { cbPrimarykeyTypChange(); });
  // Switching the notation redraws the preview at once.
  for (QRadioButton* r : {RKraehenfussHSZorv, RChen, RKraehenfussMartin})
    connect(r, &QRadioButton::clicked, this, [this] { DrawNotation(); });
  // Opening the Grafiklinien page also redraws. Prepare never draws, so the preview first appears
  // here or on a radio click.
  connect(MainTab, &PagedPanels::panelClicked, this, [this](int index) {
    if (index == kPageGrafiklinien) DrawNotation();
  });
}

// Stores the project's address; every later handler writes through it, so the project must outlive
// the dialog's use of it.
void TFK_ProjectEinst::Prepare(K::CProject& project) {
  project_ = &project;
  SetMemoText(Memo1, project.getBemerkung());
  EName->setText(project.getProjektName());
  EFirma->setText(project.getFirma());
  ECopyright->setText(project.getCopyright());
  ECreate->setText(project.getCreateDate());
  EModified->setText(project.getModifiedDate());

  // Working copies: the choosers change these, and only BnOkClick or an update button hands them
  // back to the project.
  diagrammColor_ = project.getDiagrammColor();
  entityBackColor_ = project.getEntityBackColor();
  entityLinieColor_ = project.getEntityLinieColor();
  relationBackColor_ = project.getRelationBackColor();
  relationFont_ = {project.getRelationFontName(), project.getRelationFontSize(), project.getRelationFontBold(),
                   project.getRelationFontItalic(), project.getRelationFontColor()};

  // Written with a dot separator so that TryStrToFloatDot can read it back in BnOkClick.
  EZusatzFaktorY->setText(FloatToStrDot(project.getZusatzFaktorY()));

  // Chen and Martin are checked explicitly; any other stored value shows as the HS Zorv crow's
  // foot.
  switch (project.getNotation()) {
    case kNotationChen: RChen->setChecked(true); break;
    case kNotationMartin: RKraehenfussMartin->setChecked(true); break;
    default: RKraehenfussHSZorv->setChecked(true); break;
  }

  const std::int32_t keyTyp = project.getPrimarykeyTyp();
  // Key types 1 and 2 select items 0 and 1. Any other value leaves the combo empty (-1), which
  // BnOkClick writes back as 0.
  cbPrimarykeyTyp->setCurrentIndex(keyTyp >= 1 && keyTyp <= 2 ? keyTyp - 1 : -1);
  SpinPrimaryNumerik->setValue(project.getPrimaryNumerik());
  // Called directly because QComboBox sends no change signal when the index stays the same; it
  // enables the N field only for Max-Numerik.
  cbPrimarykeyTypChange();

  // The project counts entity fonts from 1 to 4, the array from 0 to 3.
  for (std::int32_t k = 1; k <= 4; ++k) {
    entityFonts_[k - 1] = {project.getEntityFontName(k), project.getEntityFontSize(k), project.getEntityFontBold(k),
                           project.getEntityFontItalic(k), project.getEntityFontColor(k)};
  }
  UpdateFontSamples();
  PaintAlleFarben();

  // Once Prepare has run, both sizes range up to 5000.
  spedWidth->setMaxValue(5000);
  spedHeight->setMaxValue(5000);
  spedWidth->setValue(project.getDiagrammWidth());
  spedHeight->setValue(project.getDiagrammHeight());
}

void TFK_ProjectEinst::SetProject(K::CProject& project) {
  Prepare(project);
  exec();
}

void TFK_ProjectEinst::BnOkClick() {
  double factor = 0;
  const QString text = EZusatzFaktorY->text().trimmed();
  QString error;
  // The negated range test also rejects NaN, since every comparison with NaN is false. Example:
  // 0.2 passes, while 12 fails with the range error.
  if (!TryStrToFloatDot(text, factor))
    error = QStringLiteral("Fehlerhafter Eintrag im Zusatzhöhe bei der Raute");
  else if (!(factor >= 0 && factor <= kMaxZusatzFaktorY))
    error = QStringLiteral("Die Zusatzhöhe bei der Raute muss zwischen 0 und 10 liegen");
  // On any error nothing is written; the Relationen page is shown and the field focused so the
  // user can correct it.
  if (!error.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), error);
    MainTab->setCurrentPage(kPageRelationen);
    EZusatzFaktorY->setFocus();
    return;
  }
  K::CProject& p = *project_;
  p.setZusatzFaktorY(factor);
  p.setBemerkung(MemoText(Memo1));
  p.setProjektName(EName->text());
  p.setFirma(EFirma->text());
  p.setCopyright(ECopyright->text());
  // Combo index 0 or 1 becomes key type 1 or 2; an empty combo (-1) gives 0.
  p.setPrimarykeyTyp(cbPrimarykeyTyp->currentIndex() + 1);
  p.setPrimaryNumerik(SpinPrimaryNumerik->Value());
  p.setDiagrammColor(diagrammColor_);
  p.setRelationBackColor(relationBackColor_);
  p.setRelationFontName(relationFont_.name);
  p.setRelationFontSize(relationFont_.size);
  p.setRelationFontBold(relationFont_.bold);
  p.setRelationFontItalic(relationFont_.italic);
  p.setRelationFontColor(relationFont_.color);
  p.setEntityBackColor(entityBackColor_);
  p.setEntityLinieColor(entityLinieColor_);
  for (std::int32_t k = 1; k <= 4; ++k) {
    const FontRecord& r = entityFonts_[k - 1];
    p.setEntityFontName(k, r.name);
    p.setEntityFontSize(k, r.size);
    p.setEntityFontBold(k, r.bold);
    p.setEntityFontItalic(k, r.italic);
    p.setEntityFontColor(k, r.color);
  }
  // If no radio button is checked, the project's notation stays as it was.
  if (RKraehenfussHSZorv->isChecked())
    p.setNotation(kNotationCrowsFoot);
  else if (RChen->isChecked())
    p.setNotation(kNotationChen);
  else if (RKraehenfussMartin->isChecked())
    p.setNotation(kNotationMartin);
  // The project is marked modified on every OK, whether or not a value changed; getAccepted
  // reports the OK to the caller.
  p.setModified(true);
  accepted_ = true;
  accept();
}

void TFK_ProjectEinst::BnESCClick() { reject(); }

// Hands the working entity colours to the project before UpdateEntityColors uses them. This
// happens at once and stays even if the dialog is later cancelled. Only the colours of entity
// fonts 1 to 3 are handed over here.
void TFK_ProjectEinst::BnUpdateEntitiesClick() {
  K::CProject& p = *project_;
  p.setEntityBackColor(entityBackColor_);
  for (std::int32_t k = 1; k <= 3; ++k) p.setEntityFontColor(k, entityFonts_[k - 1].color);
  p.setEntityLinieColor(entityLinieColor_);
  p.UpdateEntityColors();
}

// Writes the working relation colours before UpdateRelationColors applies them, without waiting
// for OK.
void TFK_ProjectEinst::BnUpdateRelationenClick() {
  K::CProject& p = *project_;
  p.setRelationBackColor(relationBackColor_);
  p.setRelationFontColor(relationFont_.color);
  p.UpdateRelationColors();
  // The boxes changed even when the dialog is cancelled: the project must be saved.
  p.setModified(true);
}

// The N field applies only to item 1, Primary-Key immer mit Max-Numerik; with item 0 or no item it
// is disabled.
void TFK_ProjectEinst::cbPrimarykeyTypChange() { SpinPrimaryNumerik->setEnabled(cbPrimarykeyTyp->currentIndex() == 1); }

// Chen is tested first, then Martin; when neither is checked, the crow's foot preview is drawn.
void TFK_ProjectEinst::DrawNotation() {
  const int notation = RChen->isChecked()               ? kNotationChen
                       : RKraehenfussMartin->isChecked() ? kNotationMartin
                                                         : kNotationCrowsFoot;
  Image_Relation->setDrawing(
      NotationPreview(notation, Image_Relation->width(), Image_Relation->height(), Image_Relation->letterHeight()));
}

// Works on a copy, so a cancelled chooser leaves the working colour and its sample unchanged.
void TFK_ProjectEinst::ChooseWorkingColor(TColor& color, ColorSample* sample) {
  TColor c = color;
  if (!chooseColor(this, c)) return;
  color = c;
  sample->setColor(color);
}

// Same pattern for fonts: the record changes only when the chooser returns true, and bold and
// italic are stored back as 1 or 0.
void TFK_ProjectEinst::ChooseWorkingFont(FontRecord& record, QLabel* sample) {
  FontChoice choice = ToChoice(record);
  if (!chooseFont(this, choice)) return;
  record.name = choice.name;
  record.size = choice.size;
  record.color = choice.color;
  record.bold = choice.bold ? 1 : 0;
  record.italic = choice.italic ? 1 : 0;
  ShowRecord(sample, record);
}

// Restyles every sample label from the working records; it runs after Prepare loads them.
void TFK_ProjectEinst::UpdateFontSamples() {
  ShowRecord(LHeaderFontRelation, relationFont_);
  ShowRecord(LHeaderFont, entityFonts_[0]);
  ShowRecord(LPKFKFont, entityFonts_[1]);
  ShowRecord(LAttribFont, entityFonts_[2]);
  ShowRecord(LDatentypFont, entityFonts_[3]);
}

// Repaints the four colour samples from the working colours that Prepare loaded.
void TFK_ProjectEinst::PaintAlleFarben() {
  PaintBoxHintergrundfarbe->setColor(diagrammColor_);
  PaintBoxHintergrundfarbeEntity->setColor(entityBackColor_);
  PaintBoxLinienFarbeEntity->setColor(entityLinieColor_);
  PaintBoxHintergrundfarbeRelation->setColor(relationBackColor_);
}
