/*
 * Builds and runs the object-tree settings dialog on two pages: a font page with a sample label
 * and two font buttons, and a colour page with a colour button and sample. Prepare copies the six
 * incoming values into members and refreshes both previews, and Execute calls it and then shows
 * the dialog modally. The buttons change only these members, and getValues hands them back in
 * Execute's order. Bold and italic are held as ints and converted to and from FontChoice's bools
 * around the font dialog.
 */
#include "frame/ui/TFTreeEinst.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/DialogParts.h"

// chooseFont and chooseColor default to the platform dialogs and are looked up only when their
// buttons are clicked.
TFTreeEinst::TFTreeEinst(QWidget* parent)
    : QDialog(parent), chooseFont(ChooseFontWithColor), chooseColor(ChooseColor) {
  setObjectName(QStringLiteral("FTreeEinst"));
  setWindowTitle(QStringLiteral("Eigenschaften der Objekt-Baumes"));

  pages_ = new PagedPanels(QStringLiteral("MainTab"), this);
  QWidget* fontPage = pages_->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Schrift"));
  QWidget* colorPage = pages_->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Farbe"));

  auto* fontLayout = new QVBoxLayout(fontPage);
  fontLayout->addWidget(new QLabel(QStringLiteral("Schrift des Objekt-Baumes"), fontPage));
  LTreeFont = new QLabel(fontPage);
  LTreeFont->setObjectName(QStringLiteral("LTreeFont"));
  LTreeFont->setMinimumHeight(40);
  fontLayout->addWidget(LTreeFont);
  auto* fontButtons = new QHBoxLayout;
  BnAttribFont = new QPushButton(QStringLiteral("Schrift"), fontPage);
  BnAttribFont->setObjectName(QStringLiteral("BnAttribFont"));
  BnDefaultFont = new QPushButton(QStringLiteral("Default-Schrift"), fontPage);
  BnDefaultFont->setObjectName(QStringLiteral("BnDefaultFont"));
  fontButtons->addWidget(BnAttribFont);
  fontButtons->addWidget(BnDefaultFont);
  fontButtons->addStretch(1);
  fontLayout->addLayout(fontButtons);
  fontLayout->addStretch(1);

  auto* colorLayout = new QVBoxLayout(colorPage);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), colorPage));
  BnEntityColor = new QToolButton(colorPage);
  BnEntityColor->setObjectName(QStringLiteral("BnEntityColor"));
  BnEntityColor->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  colorRow->addWidget(BnEntityColor);
  colorRow->addStretch(1);
  colorLayout->addLayout(colorRow);
  PaintBoxHintergrundfarbeEntity = new ColorSample(colorPage);
  PaintBoxHintergrundfarbeEntity->setObjectName(QStringLiteral("PaintBoxHintergrundfarbeEntity"));
  PaintBoxHintergrundfarbeEntity->setFixedHeight(60);
  colorLayout->addWidget(PaintBoxHintergrundfarbeEntity);
  colorLayout->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  QHBoxLayout* buttons = ButtonRow({BnOk, BnEsc});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  setFixedSize(488, 319);

  OnClick(BnOk, this, &TFTreeEinst::BnOkClick);
  OnClick(BnEsc, this, &TFTreeEinst::BnESCClick);
  OnClick(BnAttribFont, this, &TFTreeEinst::BnAttribFontClick);
  OnClick(BnDefaultFont, this, &TFTreeEinst::BnDefaultFontClick);
  OnClick(BnEntityColor, this, &TFTreeEinst::BnEntityColorClick);

  // The sample text is set once. Prepare and the font buttons then pass the label to
  // ShowFontSample with the current font values.
  LTreeFont->setText(QStringLiteral("ABCDEFGH abcdefg"));
  // The dialog opens on the font page, the first page added.
  pages_->setCurrentPage(0);
}

void TFTreeEinst::Prepare(const QString& fontName, int fontSize, TColor fontColor, int bold, int italic,
                          TColor backColor) {
  fontName_ = fontName;
  fontSize_ = fontSize;
  fontColor_ = fontColor;
  bold_ = bold;
  italic_ = italic;
  backColor_ = backColor;
  // Both previews are refreshed from the new values, since the constructor showed only the member
  // defaults.
  UpdateLTreeFont();
  PaintBoxHintergrundfarbeEntity->setColor(backColor_);
}

void TFTreeEinst::Execute(const QString& fontName, int fontSize, TColor fontColor, int bold, int italic,
                          TColor backColor) {
  Prepare(fontName, fontSize, fontColor, bold, italic, backColor);
  exec();
}

void TFTreeEinst::getValues(QString& fontName, int& fontSize, TColor& fontColor, int& bold, int& italic,
                            TColor& backColor) const {
  fontName = fontName_;
  fontSize = fontSize_;
  fontColor = fontColor_;
  bold = bold_;
  italic = italic_;
  backColor = backColor_;
}

void TFTreeEinst::BnOkClick() {
  accepted_ = true;
  accept();
}

// Clears accepted_, so getAccepted reports false after a cancel even on a dialog that was accepted
// before.
void TFTreeEinst::BnESCClick() {
  accepted_ = false;
  reject();
}

void TFTreeEinst::UpdateLTreeFont() { ShowFontSample(LTreeFont, fontName_, fontSize_, bold_, italic_, fontColor_); }

// The font dialog edits a FontChoice copy. A flag counts as set only when it is exactly 1, so
// bold_ 2 enters as false and comes back as 0 after an accepted choice. A declined choice changes
// no member and no preview.
void TFTreeEinst::BnAttribFontClick() {
  FontChoice choice;
  choice.name = fontName_;
  choice.size = fontSize_;
  choice.color = fontColor_;
  choice.bold = bold_ == 1;
  choice.italic = italic_ == 1;
  if (!chooseFont(this, choice)) return;
  fontName_ = choice.name;
  fontSize_ = choice.size;
  fontColor_ = choice.color;
  bold_ = choice.bold ? 1 : 0;
  italic_ = choice.italic ? 1 : 0;
  UpdateLTreeFont();
}

// Resets the background colour as well as the font, to Arial 8 black on white with no flags. Both
// previews are refreshed, and no dialog is involved.
void TFTreeEinst::BnDefaultFontClick() {
  fontName_ = QStringLiteral("Arial");
  fontSize_ = 8;
  fontColor_ = clr::Black;
  backColor_ = clr::White;
  bold_ = 0;
  italic_ = 0;
  UpdateLTreeFont();
  PaintBoxHintergrundfarbeEntity->setColor(backColor_);
}

// Works on a copy of backColor_, so a declined choice keeps the old colour and sample.
void TFTreeEinst::BnEntityColorClick() {
  TColor c = backColor_;
  if (!chooseColor(this, c)) return;
  backColor_ = c;
  PaintBoxHintergrundfarbeEntity->setColor(backColor_);
}
