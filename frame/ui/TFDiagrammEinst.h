#pragma once
// The diagram settings: background colour, width and height of a diagram's drawing area. Given
// plain values, it hands plain values back when accepted.
#include <QDialog>
#include <functional>

#include "platform/Colors.h"

class ColorSample;
class QPushButton;
class QToolButton;
class SpinEdit;

class TFDiagrammEinst : public QDialog {
  Q_OBJECT
 public:
  explicit TFDiagrammEinst(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally.
  void Execute(TColor color, int width, int height);
  // The part of Execute before the dialog shows.
  void Prepare(TColor color, int width, int height);

  bool getAccepted() const { return accepted_; }
  TColor getColor() const { return color_; }
  int getWidth() const;
  int getHeight() const;

  void BnOkClick();
  void BnESCClick();
  void BnGrundfarbeClick();
  void PaintFarbe();

  // The colour choice behind BnGrundfarbe; a test can replace it.
  std::function<bool(QWidget*, TColor&)> chooseColor;

 private:
  bool accepted_ = false;
  TColor color_ = clr::White;
  QToolButton* BnGrundfarbe;
  ColorSample* PaintBoxHintergrundfarbe;
  SpinEdit* spedWidth;
  SpinEdit* spedHeight;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
