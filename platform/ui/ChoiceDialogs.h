#pragma once
// The colour choice and the font choice of the dialogs. The font choice carries a colour, as
// the dialogs keep one with every font.
#include <QDialog>
#include <QString>

#include "platform/Colors.h"

class QFontDialog;
class QPushButton;
class ColorSample;

// Opens the colour choice preset with the colour; true and the chosen colour after OK.
bool ChooseColor(QWidget* parent, TColor& color);

struct FontChoice {
  QString name;
  int size = 8;
  TColor color = clr::Black;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const FontChoice&) const = default;
};

// The font choice with a colour row below it.
class FontColorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FontColorDialog(QWidget* parent = nullptr);
  void setChoice(const FontChoice& choice);
  FontChoice choice() const;
  // The colour button's choice; a test can replace it.
  bool (*chooseColor)(QWidget*, TColor&) = ChooseColor;

 private:
  void BnColorClick();

  QFontDialog* fonts_;
  ColorSample* sample_;
  QPushButton* bnColor_;
  TColor color_ = clr::Black;
  // A font name the system lacks is shown as its substitute; unless the user picks another
  // family, the name given comes back.
  QString givenName_;
  QString shownName_;
};

// Opens the font choice preset with the choice; true and the chosen font after OK.
bool ChooseFontWithColor(QWidget* parent, FontChoice& choice);
