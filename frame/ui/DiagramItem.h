#pragma once
// Base of the boxes and symbols of a diagram. A left press starts a drag unless it hits the
// same item-relative point as the press that started the previous drag; while dragging the item
// follows the mouse; the release (or the item's menu) ends the drag and, unless told otherwise,
// moves a negative position to 0. The item paints a drawing made when first painted after a change, clipped to
// its size; a right click pops up its menu and a double click opens its properties.
#include <QGraphicsObject>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>

#include "frame/DrawList.h"

class QAction;
class QMenu;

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

  // What the item paints: the drawing made at the last paint, or made now after a change.
  const DrawList& drawing();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  virtual void MnEigenschaftenClick() = 0;
  // Builds the pop-up menu; the caller owns it.
  virtual QMenu* CreatePopupMenu() = 0;

 protected:
  // Hooks of a drag: started, moved to a new top-left, ended (after the clamp).
  virtual void dragStarted() {}
  virtual void dragMoved(QPoint topLeft) { Q_UNUSED(topLeft); }
  virtual void dragEnded(QPoint topLeft) { Q_UNUSED(topLeft); }

  // What the item shows, drawn at its own top-left.
  virtual void makeDrawing(DrawList& list) = 0;
  // The colours the drawing takes from the item's object. The model changes them without a word
  // to the item (a dialog sends them to every box), so a drawing made with others is made again
  // when painted; they change no size.
  using Colours = std::array<TColor, 6>;
  virtual Colours modelColours() const { return {}; }
  // The drawing is made again at the next paint.
  void rebuildDrawing();
  void setItemSize(int width, int height);
  // A pop-up command that runs guarded while the item still exists; the menu may outlive it.
  // Without work the command does nothing.
  QAction* addItemCommand(QMenu* into, const QString& caption, const std::function<void()>& work);

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  // A left double click ends any drag and opens the properties.
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

 private:
  void applyHint();
  // The release of a drag: clamped, reported.
  void endDrag();
  // Lets go of the mouse when the item holds it; before anything that takes the mouse away.
  void releaseMouseGrab();
  bool dragging_ = false;
  bool havePress_ = false;
  QPoint press_;
  QString hint_;
  bool hintsShown_ = true;
  bool clamp_ = true;
  QSize size_{0, 0};
  DrawList drawing_;
  Colours drawnColours_{};
  bool drawingStale_ = true;
};
