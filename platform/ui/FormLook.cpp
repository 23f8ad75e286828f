/*
 * Palette helpers colour form backgrounds and grey out read-only fields. ColorSample paints a
 * TColor as a filled box or as a thick line and signals left clicks. ShowFontSample gives a label
 * a font and a text colour to preview.
 */
#include "platform/ui/FormLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/ui/ColorConv.h"

void SetFormColor(QWidget* widget, TColor color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(p);
  // Without auto-fill, the Window colour set above is not painted behind the widget.
  widget->setAutoFillBackground(true);
}

namespace {

// An edit paints its text area in the base colour and its margins in the window colour.
void PaintReadOnlyGrey(QWidget* field) {
  // Both roles get the grey, so margins and text area match.
  SetFormColor(field, kReadOnlyFieldColor);
  QPalette p = field->palette();
  p.setColor(QPalette::Base, ToQColor(kReadOnlyFieldColor));
  field->setPalette(p);
}

}  // namespace

void MakeReadOnlyField(QLineEdit* edit) {
  edit->setReadOnly(true);
  PaintReadOnlyGrey(edit);
}

void MakeReadOnlyField(QPlainTextEdit* memo) {
  memo->setReadOnly(true);
  PaintReadOnlyGrey(memo);
}

ColorSample::ColorSample(QWidget* parent) : QWidget(parent) { setMinimumSize(16, 16); }

void ColorSample::setColor(TColor color) {
  color_ = color;
  // repaint draws at once instead of waiting for the next update.
  repaint();
}

void ColorSample::setLineMode(bool on) {
  lineMode_ = on;
  repaint();
}

void ColorSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!lineMode_) {
    painter.fillRect(rect(), ToQColor(color_));
    return;
  }
  painter.setPen(QPen(ToQColor(color_), 3));
  painter.drawLine(0, height() / 2, width(), height() / 2);
}

void ColorSample::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  // The press still reaches QWidget, so its default handling remains.
  QWidget::mousePressEvent(event);
}

void ShowFontSample(QLabel* label, const QString& name, int size, int bold, int italic, TColor color) {
  QFont font(name);
  if (size > 0) font.setPointSize(size);
  // Only the value 1 sets bold or italic; any other value, 2 for instance, leaves it off.
  font.setBold(bold == 1);
  font.setItalic(italic == 1);
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(p);
}
