#pragma once
// The properties of a logical project: general data, key defaults, drawing area, table colours
// and fonts, notation, name templates and the two script texts. Writes the project on OK only,
// except "An alle Entities", which sends the table colours at once.
#include <QDialog>
#include <functional>

#include "platform/Colors.h"
#include "platform/ui/ChoiceDialogs.h"

class ColorSample;
class PagedPanels;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class SegmentPaintBox;
class SpinEdit;

namespace L {
class CProject;
}

class TFL_ProjectEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFL_ProjectEinst(QWidget* parent = nullptr);

  void Prepare(L::CProject& project);
  void Execute(L::CProject& project);
  bool getAccepted() const { return accepted_; }

  void BnOkClick();
  void BnESCClick() { reject(); }
  void cbPrimarykeyTypChange();
  void BnUpdateEntitiesClick();
  // The notation preview of the checked option.
  void PaintNotation();

  // The colour and font choices behind the buttons; a test can replace them.
  std::function<bool(QWidget*, TColor&)> chooseColor;
  std::function<bool(QWidget*, FontChoice&)> chooseFont;

 private:
  struct FontRec {
    int size = 8;
    QString name;
    int bold = 0;
    int italic = 0;
    TColor color = clr::Black;
  };
  void chooseColorFor(TColor& color, ColorSample* sample);
  void chooseFontFor(int k);
  void updateFontSample(int k);
  void paintColors();

  bool accepted_ = false;
  L::CProject* project_ = nullptr;
  TColor diagramColor_ = clr::White;
  TColor entityBack_ = clr::White;
  TColor entityLine_ = clr::Black;
  FontRec fonts_[5];  // 1 to 4
  QLabel* fontSamples_[5] = {};

  PagedPanels* MainTab;
  QLineEdit* EName;
  QLineEdit* EFirma;
  QLineEdit* ECopyright;
  QLineEdit* ECreate;
  QLineEdit* EModified;
  QComboBox* cbPrimarykeyTyp;
  SpinEdit* SpinPrimaryNumerik;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QPlainTextEdit* Memo1;
  QLineEdit* EConstraint_Name_PK;
  QLineEdit* EConstraint_Name_FK;
  QLineEdit* EUnique_Name;
  QLineEdit* ECheck_Name;
  QLineEdit* ERelation_Name;
  QPlainTextEdit* Memo_Start;
  QPlainTextEdit* Memo_Ende;
  ColorSample* PaintBoxHintergrundfarbe;
  ColorSample* PaintBoxHintergrundfarbeEntity;
  ColorSample* PaintBoxLinienFarbeEntity;
  QRadioButton* RKraehenfussHSZorv;
  QRadioButton* RKraehenfussMartin;
  QRadioButton* RChen;
  SegmentPaintBox* Image_Relation;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
