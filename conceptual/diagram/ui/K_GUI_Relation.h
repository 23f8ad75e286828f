#pragma once
// The diamonds of the conceptual diagram: a view of a relation's data, which holds the position
// at 100 % zoom and where the diamond stands at its zoom. It measures and draws
// through the core's diamond geometry, is dragged with the left button (and may stand at
// negative coordinates), and carries the pop-up menu of properties, colours and deletion.
#include <QPoint>

#include "conceptual/diagram/K_DiamondGeometry.h"
#include "conceptual/model/K_EntityInterface.h"
#include "frame/ui/DiagramItem.h"

class QMenu;

namespace K {

class CRelation;
class CRelationBase;
class TK_PEntity;

class C_GUI_RelationBase : public DiagramItem, public RelationBoxView {
  Q_OBJECT
 public:
  C_GUI_RelationBase(CRelationBase* relation, TK_PEntity* pane);
  ~C_GUI_RelationBase() override;

  CRelationBase* getRelationBase() const { return Relation; }
  const TDiamondShow& getShow() const { return Show; }
  EntityBoxSize getSize() const { return Size; }
  // Where the diamond stands at its zoom.
  QPoint shownTopLeft() const;

  // RelationBoxView
  void Neuzeichnen() override;
  void setHint() override;
  void Moved() override;
  void Freed() override;

  void CalcGrenzen();
  void setFontStep(int step);
  // Rescales the shown position to the zoom and measures again; hints show at 70 % or less.
  void setZoom(int percent);

  void MnEigenschaftenClick() override;
  // Asks, then deletes the relation with its diamond.
  void DeleteRelation();
  // The colour entries of the pop-up menu, 1 to 6 in menu order; 7 asks for a colour.
  void SetColorPreset(int preset);
  QMenu* CreatePopupMenu() override;

 protected:
  void dragStarted() override;
  void dragMoved(QPoint topLeft) override;
  void dragEnded(QPoint topLeft) override;
  void makeDrawing(DrawList& list) override;
  Colours modelColours() const override;

  TK_PEntity* Pane;

 private:
  void setShown(QPoint topLeft);

  CRelationBase* Relation;
  TDiamondShow Show;
  EntityBoxSize Size;
};

// The diamond of a binary relation.
class C_GUI_Relation : public C_GUI_RelationBase {
  Q_OBJECT
 public:
  C_GUI_Relation(CRelation* relation, TK_PEntity* pane);
  CRelation* getC_Relation() const;
  // Stored only; the caller redraws.
  void setBackColor(TColor colour);
  void setFontColor(TColor colour);
};

}  // namespace K
