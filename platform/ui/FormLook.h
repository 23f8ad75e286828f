#pragma once
// The look shared by the dialogs: form colours and the colour sample that shows a chosen colour.
#include <QWidget>

#include "platform/Colors.h"

// Paints the widget's background in the colour.
void SetFormColor(QWidget* widget, TColor color);

// A box filled with one colour, repainted at once when the colour changes.
class ColorSample : public QWidget {
  Q_OBJECT
 public:
  explicit ColorSample(QWidget* parent = nullptr);
  TColor color() const { return color_; }
  void setColor(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_ = clr::White;
};
