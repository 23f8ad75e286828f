#pragma once
// The properties of a conceptual project: names, remarks, primary-key type, the colours and
// fonts of entities and relations, the diamond's extra height, the line notation and the diagram
// colour. It writes into the project only on OK, except for the two "An alle" buttons, which
// hand their colours to the project and every box at once.
#include <QDialog>
#include <array>
#include <functional>

#include "platform/Colors.h"

class ColorSample;
class PagedPanels;
class SegmentPaintBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class SpinEdit;
struct FontChoice;

namespace K {
class CProject;
}

class TFK_ProjectEinst : public QDialog {
  Q_OBJECT
 public:
  // A font as the project keeps it: bold and italic count as set when 1.
  struct FontRecord {
    QString name;
    std::int32_t size = 8;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    TColor color = clr::Black;
  };

  explicit TFK_ProjectEinst(QWidget* parent = nullptr);

  // Fills the dialog from the project and shows it modally.
  void SetProject(K::CProject& project);
  // The part of SetProject before the dialog shows.
  void Prepare(K::CProject& project);
  bool getAccepted() const { return accepted_; }

  void BnOkClick();
  void BnESCClick();
  void BnUpdateEntitiesClick();
  void BnUpdateRelationenClick();
  void cbPrimarykeyTypChange();
  // Draws the preview of the checked notation.
  void DrawNotation();

  // The colour and font choices behind the buttons; a test can replace them.
  std::function<bool(QWidget*, TColor&)> chooseColor;
  std::function<bool(QWidget*, FontChoice&)> chooseFont;

 private:
  void ChooseWorkingColor(TColor& color, ColorSample* sample);
  void ChooseWorkingFont(FontRecord& record, QLabel* sample);
  void UpdateFontSamples();
  void PaintAlleFarben();

  K::CProject* project_ = nullptr;
  bool accepted_ = false;
  TColor diagrammColor_ = clr::White;
  TColor entityBackColor_ = clr::White;
  TColor entityLinieColor_ = clr::Black;
  std::array<FontRecord, 4> entityFonts_;
  TColor relationBackColor_ = clr::White;
  FontRecord relationFont_;

  PagedPanels* MainTab;
  QLineEdit* EName;
  QLineEdit* EFirma;
  QLineEdit* ECopyright;
  QLineEdit* ECreate;
  QLineEdit* EModified;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QComboBox* cbPrimarykeyTyp;
  SpinEdit* SpinPrimaryNumerik;
  QPlainTextEdit* Memo1;
  ColorSample* PaintBoxHintergrundfarbeEntity;
  QToolButton* BnEntityBackColor;
  ColorSample* PaintBoxLinienFarbeEntity;
  QToolButton* BnEntityLinieColor;
  QPushButton* BnUpdateEntities;
  QLabel* LHeaderFont;
  QPushButton* BnHeaderFont;
  QLabel* LPKFKFont;
  QPushButton* BnPKFKFont;
  QLabel* LAttribFont;
  QPushButton* BnAttribFont;
  QLabel* LDatentypFont;
  QPushButton* BnDatentypFont;
  QLabel* LHeaderFontRelation;
  QPushButton* BnHeaderFontRelation;
  ColorSample* PaintBoxHintergrundfarbeRelation;
  QToolButton* BnRelationBackColor;
  QPushButton* BnUpdateRelationen;
  QLineEdit* EZusatzFaktorY;
  SegmentPaintBox* Image_Relation;
  QRadioButton* RKraehenfussHSZorv;
  QRadioButton* RChen;
  QRadioButton* RKraehenfussMartin;
  ColorSample* PaintBoxHintergrundfarbe;
  QToolButton* BnDiagrammGrundfarbe;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
