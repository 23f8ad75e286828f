/*
 * Paints a list of preview segments on the button-face colour, and builds the rounded entity frame
 * shown beside a preview. setDrawing replaces the whole drawing and schedules a repaint.
 */
#include "platform/ui/SegmentPaintBox.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

SegmentPaintBox::SegmentPaintBox(QWidget* parent) : QWidget(parent) {}

void SegmentPaintBox::setDrawing(const PreviewDrawing& drawing) {
  drawing_ = drawing;
  update();
}

int SegmentPaintBox::letterHeight() const { return QFontMetrics(font()).height(); }

void SegmentPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(rect(), face);
  for (const PreviewSegment& s : drawing_) {
    painter.setPen(QPen(Qt::black, 1, s.pen == PreviewSegment::Pen::Dash ? Qt::DashLine : Qt::SolidLine));
    switch (s.kind) {
      case PreviewSegment::Kind::Line: painter.drawLine(s.x1, s.y1, s.x2, s.y2); break;
      case PreviewSegment::Kind::Ellipse:
      case PreviewSegment::Kind::Disc:
        // An ellipse is filled with the face colour, so it hides lines drawn before it; a disc is
        // filled black. The brush is reset afterwards so later shapes stay unfilled.
        painter.setBrush(s.kind == PreviewSegment::Kind::Disc ? QColor(Qt::black) : face);
        // x2 and y2 are exclusive. A segment from (0,0) to (10,10) gives the inclusive rect
        // (0,0)-(9,9), which is 10 pixels across.
        painter.drawEllipse(QRect(QPoint(s.x1, s.y1), QPoint(s.x2 - 1, s.y2 - 1)));
        painter.setBrush(Qt::NoBrush);
        break;
      case PreviewSegment::Kind::Text:
        // y1 is the top of the text, but drawText takes the baseline, so the font's ascent is
        // added.
        painter.drawText(s.x1, s.y1 + QFontMetrics(font()).ascent(), s.text);
        break;
    }
  }
}

QFrame* PreviewEntityShape(QWidget* parent, const char* shapeName, const char* labelName) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(QString::fromLatin1(shapeName));
  // 130 x 75 at least; wider where the name it shows would be cut.
  shape->setMinimumSize(130, 75);
  shape->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The object-name selector limits the border and rounding to the frame itself, not the QLabel
  // inside it, which is also a QFrame.
  shape->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid black; border-radius: 10px; background: white; }")
                           .arg(QString::fromLatin1(shapeName)));
  auto* label = new QLabel(QString::fromLatin1(labelName), shape);
  label->setObjectName(QString::fromLatin1(labelName));
  auto* l = new QVBoxLayout(shape);
  l->addWidget(label, 0, Qt::AlignCenter);
  return shape;
}
