#pragma once
// The look shared by the dialogs: form colours and the colour sample that shows a chosen colour.
#include <QWidget>

#include "platform/Colors.h"

// Paints the widget's background in the colour.
void SetFormColor(QWidget* widget, TColor color);

class QLineEdit;
class QPlainTextEdit;

// The grey of the fields that only show their text.
constexpr TColor kReadOnlyFieldColor = 0xD4D4D4;
// Makes the field read-only and gives it that grey, so that it does not look editable.
void MakeReadOnlyField(QLineEdit* edit);
void MakeReadOnlyField(QPlainTextEdit* memo);

// A box filled with one colour, repainted at once when the colour changes.
class ColorSample : public QWidget {
  Q_OBJECT
 public:
  explicit ColorSample(QWidget* parent = nullptr);
  TColor color() const { return color_; }
  void setColor(TColor color);
  // Line mode: a horizontal line 3 pixels wide across the middle instead of a filled box.
  void setLineMode(bool on);
  bool lineMode() const { return lineMode_; }

 signals:
  // A click on the sample; the dialogs treat it as a click on the sample's colour button.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TColor color_ = clr::White;
  bool lineMode_ = false;
};

class QLabel;

// Gives a sample label the font (style from the flags that equal 1) and its colour.
void ShowFontSample(QLabel* label, const QString& name, int size, int bold, int italic, TColor color);
