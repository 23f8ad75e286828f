#pragma once
// Base of the boxes and symbols of a diagram. A left press starts a drag unless it hits the
// same item-relative point as the press that started the previous drag; while dragging the item
// follows the mouse; the release ends the drag and, unless told otherwise, moves a negative
// position to 0.
#include <QGraphicsObject>
#include <QPoint>

class DiagramItem : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit DiagramItem(QGraphicsItem* parent = nullptr);

  bool isDragging() const { return dragging_; }
  // The tooltip, shown only when hints are on.
  void setHintText(const QString& text);
  void setHintsShown(bool shown);
  // Whether the release moves a negative position to 0 (the default).
  void setClampOnRelease(bool clamp) { clamp_ = clamp; }

 protected:
  // Hooks of a drag: started, moved to a new top-left, ended (after the clamp).
  virtual void dragStarted() {}
  virtual void dragMoved(QPoint topLeft) { Q_UNUSED(topLeft); }
  virtual void dragEnded(QPoint topLeft) { Q_UNUSED(topLeft); }

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  // A double click ends any drag.
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  void applyHint();
  bool dragging_ = false;
  bool havePress_ = false;
  QPoint press_;
  QString hint_;
  bool hintsShown_ = true;
  bool clamp_ = true;
};
