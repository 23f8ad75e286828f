/*
 * Two modal choices: a plain colour dialog, and a font dialog set inside a frame of its own with a
 * colour row below it, whose button opens the colour choice through a replaceable function
 * pointer. setChoice must run before exec. It maps the FontChoice onto a QFont, looks for a
 * fitting style name, and records the given and the shown family names. choice() later uses those
 * two names to hand back the given name when the family was left alone. ChooseFontWithColor runs
 * setChoice, exec and choice in that order.
 */
#include "platform/ui/ChoiceDialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/FormLook.h"

bool ChooseColor(QWidget* parent, TColor& color) {
  QColorDialog dialog(ToQColor(color), parent);
  dialog.setObjectName(QStringLiteral("ColorDialog1"));
  dialog.setWindowTitle(QStringLiteral("Farbe"));
  // Cancel or closing the dialog leaves color as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  color = FromQColor(dialog.selectedColor());
  return true;
}

FontColorDialog::FontColorDialog(QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(this)), sample_(new ColorSample(this)),
      bnColor_(new QPushButton(QStringLiteral("&Farbe..."), this)) {
  setObjectName(QStringLiteral("FontDialog1"));
  setWindowTitle(QStringLiteral("Schriftart"));
  // Without buttons and flagged as a plain widget, the font dialog sits inside this dialog's
  // layout; OK and Cancel come from the button box below.
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setObjectName(QStringLiteral("Fonts"));
  sample_->setObjectName(QStringLiteral("ColorSample"));
  sample_->setFixedSize(40, 20);
  bnColor_->setObjectName(QStringLiteral("BnColor"));

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Farbe:"), this));
  colorRow->addWidget(sample_);
  colorRow->addWidget(bnColor_);
  colorRow->addStretch(1);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("BnOk"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BnEsc"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The colour button's click runs through Guarded's error handling, so anything BnColorClick
  // raises is handled there.
  connect(bnColor_, &QPushButton::clicked, this, [this] { Guarded([this] { BnColorClick(); }); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_, 1);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
}

void FontColorDialog::setChoice(const FontChoice& choice) {
  QFont font(choice.name);
  // A family the system lacks is shown as the one that stands in for it when drawing.
  if (!QFontDatabase::hasFamily(choice.name)) font.setFamily(QFontInfo(font).family());
  // A size of 0 or less keeps the QFont's default point size.
  if (choice.size > 0) font.setPointSize(choice.size);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setUnderline(choice.underline);
  font.setStrikeOut(choice.strikeOut);
  // The dialog looks the style up by its translated name ("Fett") among the font's own style
  // names ("Bold"); naming the font's own style keeps bold and italic when Qt speaks German.
  // Of the styles that fit, the shortest name is the plain one ("Bold", not "Condensed Bold").
  const QString family = font.family();
  QString fitting;
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont f = QFontDatabase::font(family, style, 12);
    // Bold wants DemiBold or heavier; not bold accepts Light up to below DemiBold, so a Thin style
    // never counts as the plain one.
    const bool weightFits = choice.bold ? f.weight() >= QFont::DemiBold
                                        : f.weight() >= QFont::Light && f.weight() < QFont::DemiBold;
    if (weightFits && (f.style() != QFont::StyleNormal) == choice.italic &&
        (fitting.isEmpty() || style.size() < fitting.size()))
      fitting = style;
  }
  if (!fitting.isEmpty()) font.setStyleName(fitting);
  fonts_->setCurrentFont(font);
  givenName_ = choice.name;
  // The family the dialog settled on, which may stand in for givenName_.
  shownName_ = fonts_->currentFont().family();
  color_ = choice.color;
  sample_->setColor(color_);
}

FontChoice FontColorDialog::choice() const {
  const QFont font = fonts_->currentFont();
  FontChoice c;
  // Unless the user chose a family other than shownName_, the name given comes back, so a font
  // missing on this system is not replaced by its substitute.
  c.name = font.family() == shownName_ ? givenName_ : font.family();
  c.size = font.pointSize();
  c.color = color_;
  c.bold = font.bold();
  c.italic = font.italic();
  c.underline = font.underline();
  c.strikeOut = font.strikeOut();
  return c;
}

void FontColorDialog::BnColorClick() {
  TColor c = color_;
  // The colour changes only after OK in the colour choice.
  if (!chooseColor(this, c)) return;
  color_ = c;
  sample_->setColor(color_);
}

bool ChooseFontWithColor(QWidget* parent, FontChoice& choice) {
  FontColorDialog dialog(parent);
  dialog.setChoice(choice);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = dialog.choice();
  return true;
}
