#pragma once
// The object-tree settings: the tree's font (name, size, colour, bold, italic) and background
// colour. Given plain values, it hands them back when accepted.
#include <QDialog>
#include <functional>

#include "platform/Colors.h"

class ColorSample;
class PagedPanels;
class QLabel;
class QPushButton;
class QToolButton;
struct FontChoice;

class TFTreeEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFTreeEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally. A flag counts as set only when it is 1.
  void Execute(const QString& fontName, int fontSize, TColor fontColor, int bold, int italic, TColor backColor);
  // The part of Execute before the dialog shows.
  void Prepare(const QString& fontName, int fontSize, TColor fontColor, int bold, int italic, TColor backColor);

  bool getAccepted() const { return accepted_; }
  // The six working values, in the order Execute takes them.
  void getValues(QString& fontName, int& fontSize, TColor& fontColor, int& bold, int& italic, TColor& backColor) const;

  void BnOkClick();
  void BnESCClick();
  void BnAttribFontClick();
  void BnDefaultFontClick();
  void BnEntityColorClick();
  void UpdateLTreeFont();

  // The font and colour choices behind the buttons; a test can replace them.
  std::function<bool(QWidget*, FontChoice&)> chooseFont;
  std::function<bool(QWidget*, TColor&)> chooseColor;

 private:
  bool accepted_ = false;
  QString fontName_;
  int fontSize_ = 8;
  TColor fontColor_ = clr::Black;
  int bold_ = 0;
  int italic_ = 0;
  TColor backColor_ = clr::White;

  PagedPanels* pages_;
  QLabel* LTreeFont;
  QPushButton* BnAttribFont;
  QPushButton* BnDefaultFont;
  ColorSample* PaintBoxHintergrundfarbeEntity;
  QToolButton* BnEntityColor;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
