#pragma once
// The diamond of a ternary relation: as the binary one, without a weak variant.
#include "conceptual/diagram/ui/K_GUI_Relation.h"

namespace K {

class CTernaereRelation;

class C_GUI_TernaereRelation : public C_GUI_RelationBase {
  Q_OBJECT
 public:
  C_GUI_TernaereRelation(CTernaereRelation* relation, TK_PEntity* pane);
  CTernaereRelation* getC_TernaereRelation() const;
};

}  // namespace K
