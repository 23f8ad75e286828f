/*
 * Runs the scrollable diagram view over a scene of its own, without an index, aligned top-left and
 * drawn without antialiasing. The scene rectangle is the union of the diagram size and the items'
 * bounds. Clicks on an item keep Qt's normal handling; right clicks and double clicks on the
 * background become signals.
 */
#include "frame/ui/DiagramView.h"

#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/ui/ColorConv.h"

DiagramView::DiagramView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  setScene(scene_);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setRenderHint(QPainter::Antialiasing, false);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  // Items are added and moved in large numbers; the default index costs more than it saves.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
}

void DiagramView::setDiagramColor(TColor color) { scene_->setBackgroundBrush(ToQColor(color)); }

void DiagramView::setDiagramSize(int width, int height) {
  // Negative sizes count as 0.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  updateSceneRect();
}

void DiagramView::updateSceneRect() {
  qreal right = width_, bottom = height_;
  // Not items(): that sorts every item by its stacking order first.
  const QRectF r = scene_->itemsBoundingRect();
  // With no items the bounding rectangle is null, and the diagram size alone decides.
  if (!r.isNull()) {
    right = std::max(right, r.right());
    bottom = std::max(bottom, r.bottom());
  }
  // Only when the scene is first given a size does the view scroll to the top-left. Later updates
  // keep the user's scroll position.
  const bool first = sceneRect().isEmpty();
  scene_->setSceneRect(0, 0, right, bottom);
  if (first) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  }
}

void DiagramView::contextMenuEvent(QContextMenuEvent* event) {
  // itemAt takes view coordinates. A click over any item goes to the scene, which passes it to
  // that item.
  if (itemAt(event->pos())) {
    QGraphicsView::contextMenuEvent(event);
    return;
  }
  event->accept();
  emit backgroundContextMenu(event->globalPos());
}

void DiagramView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (itemAt(event->pos())) {
    QGraphicsView::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  emit backgroundDoubleClicked();
}
