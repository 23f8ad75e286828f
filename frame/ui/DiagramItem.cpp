#include "frame/ui/DiagramItem.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include "frame/ui/DrawListPainter.h"
#include "platform/Guard.h"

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

QRectF DiagramItem::boundingRect() const { return QRectF(0, 0, size_.width(), size_.height()); }

const DrawList& DiagramItem::drawing() {
  // Made when first painted: most items of a large diagram are never on screen.
  const Colours colours = modelColours();
  if (drawingStale_ || colours != drawnColours_) {
    drawingStale_ = false;
    drawnColours_ = colours;
    drawing_.clear();
    makeDrawing(drawing_);
  }
  return drawing_;
}

void DiagramItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // An item draws only inside itself, as a control would.
  painter->setClipRect(boundingRect());
  PaintDrawList(*painter, drawing());
}

void DiagramItem::rebuildDrawing() {
  drawingStale_ = true;
  update();
}

void DiagramItem::setItemSize(int width, int height) {
  const QSize size(width, height);
  if (size == size_) return;
  prepareGeometryChange();
  size_ = size;
}

QAction* DiagramItem::addItemCommand(QMenu* into, const QString& caption, const std::function<void()>& work) {
  QAction* a = into->addAction(caption);
  if (!work) return a;
  QPointer<DiagramItem> self(this);
  QObject::connect(a, &QAction::triggered, into, [self, work] {
    if (self) Guarded(work);
  });
  return a;
}

void DiagramItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
  event->accept();
  // The menu takes the mouse, so no release comes back here: a drag under way ends now, and the
  // item lets go of the mouse, or the next press anywhere would come to it.
  if (dragging_) endDrag();
  releaseMouseGrab();
  QMenu* menu = CreatePopupMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->screenPos());
}

void DiagramItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Only a left press takes the mouse: an item that took a right press would keep it while its
  // menu swallows the release, and the next left press, wherever it hits, would drag this item.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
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
  endDrag();
}

void DiagramItem::endDrag() {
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
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  dragging_ = false;
  // The properties dialog takes the release of this click: the item lets go of the mouse first.
  releaseMouseGrab();
  Guarded([this] { MnEigenschaftenClick(); });
}

void DiagramItem::releaseMouseGrab() {
  if (scene() && scene()->mouseGrabberItem() == this) ungrabMouse();
}
