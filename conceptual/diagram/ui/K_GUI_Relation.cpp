/*
 * Scene items for relation diamonds. A diamond registers itself as its relation's view on
 * construction and unregisters on destruction. When the model frees the relation, Freed nulls the
 * pointer and tells the pane, which is why nearly every method first checks Relation. CalcGrenzen
 * measures through the diamond geometry and stores the size in the item and the relation's box. A
 * drag runs from dragStarted, which switches the pane's lines off, through dragMoved to dragEnded,
 * which stores the final position and lays out again. The binary and ternary subclasses only cast
 * back to their model type.
 */
#include "conceptual/diagram/ui/K_GUI_Relation.h"

#include <QMenu>
#include <QStringList>

#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_GUI_TernaereRelation.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"

namespace K {

C_GUI_RelationBase::C_GUI_RelationBase(CRelationBase* relation, TK_PEntity* pane) : Pane(pane), Relation(relation) {
  // The zoom is taken from the pane first, so the comparison below uses the pane's current zoom.
  Show.Zoom = pane->getZoom();
  Relation->setView(this);
  // A diamond may stand left of or above the diagram's corner.
  setClampOnRelease(false);
  setAcceptHoverEvents(false);
  // A diamond from a file or a new one stands where its stored position falls at the zoom.
  if (Relation->getZoom() != Show.Zoom) Relation->setZoom(Show.Zoom);
  setPos(shownTopLeft());
}

QPoint C_GUI_RelationBase::shownTopLeft() const {
  // Once the relation is gone, the item's own scene position stands in.
  if (!Relation) return pos().toPoint();
  return QPoint(Relation->getBox().ShownLeft, Relation->getBox().ShownTop);
}

C_GUI_RelationBase::~C_GUI_RelationBase() {
  if (Relation) Relation->setView(nullptr);
}

void C_GUI_RelationBase::makeDrawing(DrawList& list) {
  // Offsets 0, 0 draw at the item's origin. Picture export calls zeichne2 itself with shifted
  // offsets.
  if (Relation) zeichne2(*Relation, Pane->measurer(), Show, Size, 0, 0, list);
}

DiagramItem::Colours C_GUI_RelationBase::modelColours() const {
  if (!Relation) return {};
  const TDiamondBox& box = Relation->getBox();
  return {box.BackColor, box.LinieColor, box.FontColor, 0, 0, 0};
}

void C_GUI_RelationBase::CalcGrenzen() {
  if (!Relation) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setGrenzen: _C_Relation is nil"));
    return;
  }
  // The measured size goes to three places: Size for drawing, the item size for the scene, and the
  // relation's box, which the layout and the model read.
  const EntityBoxSize size = setGrenzen(*Relation, Pane->measurer(), Show);
  Size = size;
  setItemSize(size.Width, size.Height);
  Relation->getBox().Width = size.Width;
  Relation->getBox().Height = size.Height;
  rebuildDrawing();
}

void C_GUI_RelationBase::Neuzeichnen() {
  CalcGrenzen();
  if (Relation) Pane->requestLayout();
}

void C_GUI_RelationBase::setHint() {
  if (!Relation) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul setTopLeft: _C_Relation is nil"));
    return;
  }
  // Example: a relation "hat" with attributes a of type int and b of type text gives "hat: [a:
  // int]  [b: text]", entries joined by two spaces.
  QString hint = Relation->getName() + QStringLiteral(": ");
  const CAttribliste& attribs = Relation->getAttribliste();
  if (attribs.getAttribCount() == 0) {
    hint += QStringLiteral("Keine Attribute definiert");
  } else {
    QStringList items;
    for (std::int32_t i = 0; i < attribs.getAttribCount(); ++i) {
      const CAttrib* a = attribs.getAttrib(i);
      items << QStringLiteral("[") + a->getName() + QStringLiteral(": ") + a->getDataTypName() + QStringLiteral("]");
    }
    hint += items.join(QStringLiteral("  "));
  }
  setHintText(hint);
  setHintsShown(true);
}

void C_GUI_RelationBase::Moved() {
  if (!Relation) return;
  setPos(shownTopLeft());
  Pane->requestLayout();
}

void C_GUI_RelationBase::Freed() {
  // Relation is nulled before the pane is told, so any call that reaches this diamond from then on
  // sees no relation.
  const CRelationBase* relation = Relation;
  Relation = nullptr;
  Pane->ItemFreed(relation, this);
}

void C_GUI_RelationBase::setFontStep(int step) {
  Show.FontStep = step;
  CalcGrenzen();
}

void C_GUI_RelationBase::setZoom(int percent) {
  // A zero or negative zoom is ignored. The relation is rescaled first, so shownTopLeft reads the
  // position at the new zoom.
  if (!Relation || percent <= 0) return;
  Relation->setZoom(percent);
  Show.Zoom = percent;
  setPos(shownTopLeft());
  // At 50 % the hints show; at 100 % they are switched off.
  setHintsShown(percent <= 70);
  CalcGrenzen();
}

void C_GUI_RelationBase::setShown(QPoint topLeft) {
  // setShownPosition takes the row (y) before the column (x).
  if (Relation) Relation->setShownPosition(topLeft.y(), topLeft.x());
}

void C_GUI_RelationBase::dragStarted() { Pane->setMoving(true); }

void C_GUI_RelationBase::dragMoved(QPoint topLeft) {
  if (!Relation) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul MouseMove: _C_Relation is nil"));
    return;
  }
  // Every drag step marks the project as changed, not only the last one.
  Pane->getProject()->setModified(true);
  setShown(topLeft);
}

void C_GUI_RelationBase::dragEnded(QPoint topLeft) {
  // setMoving(false) comes last: it turns the lines back on and runs a layout with the diamond
  // already at its final place.
  setShown(topLeft);
  if (Relation) Pane->requestLayout();
  rebuildDrawing();
  Pane->setMoving(false);
}

void C_GUI_RelationBase::MnEigenschaftenClick() {
  if (!Relation) return;
  Relation->Edit();
  // Edit may delete the relation, which clears Relation through Freed, so it is checked again
  // before measuring.
  if (!Relation) return;
  CalcGrenzen();
  Pane->requestLayout();
}

void C_GUI_RelationBase::SetColorPreset(int preset) {
  if (!Relation) return;
  TDiamondBox& box = Relation->getBox();
  const bool set = ApplyColorEntry(preset, box.BackColor, *Pane->getProject(), [&box](const TColorPreset& p) {
    // Unlike entity boxes, a diamond takes the preset's font colour as its text colour and zeros
    // its two extra colours.
    box.FontColor = p.Font;
    box.LinieColor = clr::Black;
    box.Color2 = 0;
    box.Color3 = 0;
  });
  if (set) rebuildDrawing();
}

void C_GUI_RelationBase::DeleteRelation() {
  if (!Relation) return;
  if (!AskYesNo(QStringLiteral("Relation löschen"),
                DeleteQuestionText(QStringLiteral("Wollen Sie wirklich die Relation"), Relation->getName()))) {
    return;
  }
  // Frees the relation, which frees this diamond through Freed.
  CProject* project = Pane->getProject();
  // The relation's type decides which project list the relation is deleted from.
  if (Relation->getTyp() == kTypTernaereRelation) {
    project->DeleteTernaereRelation(static_cast<CTernaereRelation*>(Relation));
  } else {
    project->DeleteRelation(static_cast<CRelation*>(Relation));
  }
}

QMenu* C_GUI_RelationBase::CreatePopupMenu() {
  auto* menu = new QMenu;
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  addItemCommand(menu, QStringLiteral("Eigenschaften"), [this] { MnEigenschaftenClick(); });
  menu->addSeparator();
  QMenu* colours = menu->addMenu(QStringLiteral("Farben"));
  for (int i = 0; i < ColorPresetCaptions().size(); ++i) {
    // Entry i calls preset i + 1, so the six presets map to 1 to 6 and the last caption, the
    // colour choice, maps to 7.
    addItemCommand(colours, ColorPresetCaptions()[i], [this, i] { SetColorPreset(i + 1); });
  }
  menu->addSeparator();
  addItemCommand(menu, QStringLiteral("Relation löschen"), [this] { DeleteRelation(); });
  return menu;
}

// ---- binary and ternary

C_GUI_Relation::C_GUI_Relation(CRelation* relation, TK_PEntity* pane) : C_GUI_RelationBase(relation, pane) {}

// The cast holds because this class's constructor accepts only a CRelation.
CRelation* C_GUI_Relation::getC_Relation() const { return static_cast<CRelation*>(getRelationBase()); }

void C_GUI_Relation::setBackColor(TColor colour) {
  // Nothing happens once the relation has been freed.
  if (CRelationBase* r = getRelationBase()) r->getBox().BackColor = colour;
}

void C_GUI_Relation::setFontColor(TColor colour) {
  if (CRelationBase* r = getRelationBase()) r->getBox().FontColor = colour;
}

C_GUI_TernaereRelation::C_GUI_TernaereRelation(CTernaereRelation* relation, TK_PEntity* pane)
    : C_GUI_RelationBase(relation, pane) {}

CTernaereRelation* C_GUI_TernaereRelation::getC_TernaereRelation() const {
  return static_cast<CTernaereRelation*>(getRelationBase());
}

}  // namespace K
