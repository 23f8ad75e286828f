#include "frame/ui/DiagramItem.h"

#include <QGraphicsSceneMouseEvent>

DiagramItem::DiagramItem(QGraphicsItem* parent) : QGraphicsObject(parent) {}

void DiagramItem::setHintText(const QString& text) {
  hint_ = text;
  applyHint();
}

void DiagramItem::setHintsShown(bool shown) {
  hintsShown_ = shown;
  applyHint();
}

void DiagramItem::applyHint() { setToolTip(hintsShown_ ? hint_ : QString()); }

void DiagramItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->pos().toPoint();
  if (havePress_ && at == press_) return;
  havePress_ = true;
  press_ = at;
  dragging_ = true;
  dragStarted();
}

void DiagramItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (!dragging_) return;
  const QPoint delta = event->pos().toPoint() - press_;
  if (delta.isNull()) return;
  const QPoint topLeft = pos().toPoint() + delta;
  setPos(topLeft);
  dragMoved(topLeft);
}

void DiagramItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  QPoint topLeft = pos().toPoint();
  if (clamp_) {
    topLeft.setX(std::max(0, topLeft.x()));
    topLeft.setY(std::max(0, topLeft.y()));
    setPos(topLeft);
  }
  dragEnded(topLeft);
}

void DiagramItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  dragging_ = false;
  QGraphicsObject::mouseDoubleClickEvent(event);
}
