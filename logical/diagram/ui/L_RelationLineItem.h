#pragma once
// The line of one relation, beneath the boxes: paints the segment list the layout kept for the
// relation. It reads the list only when the relation's change count moved.
#include <QGraphicsItem>

#include "frame/Records.h"

namespace L {

class CRelation;

class RelationLineItem : public QGraphicsItem {
 public:
  explicit RelationLineItem(CRelation* relation);

  CRelation* getRelation() const { return Relation; }
  // Takes the relation's segments when they changed since the last call; true when they did.
  bool Refresh(bool visible);
  // Painted as a weak relation, as the last Refresh found it.
  bool isWeak() const { return Weak; }

  QRectF boundingRect() const override { return Bounds; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  CRelation* Relation;
  QList<TRelationGraphicRec> Segments;
  std::uint64_t SeenChanges = ~std::uint64_t{0};
  bool Weak = false;
  bool Shown = true;
  QRectF Bounds;
};

}  // namespace L
