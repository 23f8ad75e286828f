#pragma once
// The scrollable drawing area of a model window: a QGraphicsView over a scene in the diagram
// colour. Items stand at their shown positions; there is no view transform, zoom is applied to
// the model's positions and fonts. The scene always covers the diagram size and every item,
// and the view opens at its top-left corner.
#include <QGraphicsView>

#include "platform/Colors.h"

class DiagramView : public QGraphicsView {
  Q_OBJECT
 public:
  explicit DiagramView(QWidget* parent = nullptr);

  QGraphicsScene* diagramScene() const { return scene_; }
  void setDiagramColor(TColor color);
  // The diagram's own size; the scene grows beyond it to cover every item.
  void setDiagramSize(int width, int height);
  // Recomputes the scene rectangle from the diagram size and the items.
  void updateSceneRect();

 signals:
  // A right click or double click on the background, not on an item.
  void backgroundContextMenu(QPoint globalPos);
  void backgroundDoubleClicked();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QGraphicsScene* scene_;
  int width_ = 0;
  int height_ = 0;
};
