#pragma once
// The lines of one relation, beneath every box and diamond: paints the segments and labels the
// layout computed for the relation. It takes a new drawing only when it differs from the one it
// shows, so an unchanged relation is not repainted.
#include <QGraphicsItem>

#include "conceptual/diagram/K_DiagramLayout.h"

namespace K {

class C_GUI_RelationLines : public QGraphicsItem {
 public:
  C_GUI_RelationLines();

  // True when the drawing differed and was taken.
  bool Refresh(const TRelationLines& lines, bool visible);
  const TRelationLines& getLines() const { return Lines; }

  QRectF boundingRect() const override { return Bounds; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  TRelationLines Lines;
  bool Shown = false;
  bool Taken = false;
  QRectF Bounds;
};

// Paints a relation's lines, last segment first, then its labels in the cardinality font.
void PaintRelationLines(class QPainter& painter, const TRelationLines& lines, QPoint offset = {});

}  // namespace K
