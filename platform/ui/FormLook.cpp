#include "platform/ui/FormLook.h"

#include <QPainter>

#include "platform/ui/ColorConv.h"

void SetFormColor(QWidget* widget, TColor color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

ColorSample::ColorSample(QWidget* parent) : QWidget(parent) { setMinimumSize(16, 16); }

void ColorSample::setColor(TColor color) {
  color_ = color;
  repaint();
}

void ColorSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
}
