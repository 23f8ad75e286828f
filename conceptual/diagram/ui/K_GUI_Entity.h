#pragma once
// The box of one entity on the conceptual diagram: a view of the entity's data, measured and
// drawn through the core's box geometry. Its pop-up menu has six colour presets and a colour
// choice; a box that moved or changed its size has its relation lines laid out again.
#include <QStringList>
#include <functional>

#include "conceptual/diagram/K_EntityBoxGeometry.h"
#include "conceptual/model/K_EntityInterface.h"
#include "frame/ui/EntityBoxItem.h"

class QMenu;

namespace K {

class CEntity;
class CProject;
class TK_PEntity;

class C_GUI_Entity : public EntityBoxItem, public EntityBoxView {
  Q_OBJECT
 public:
  C_GUI_Entity(CEntity* entity, TK_PEntity* pane);
  ~C_GUI_Entity() override;

  CEntity* getC_Entity() const { return Entity; }
  const TEntityShow& getShow() const { return Show; }

  // EntityBoxView
  void Neuzeichnen() override { EntityBoxItem::Neuzeichnen(); }
  void setHint() override { EntityBoxItem::setHint(); }
  void Moved() override { EntityBoxItem::Moved(); }
  void Freed() override;

  void setShowOption(int showOption, int typeMode);
  // Asks, refuses while a relation uses the entity, else deletes the entity with its box.
  void DeleteEntity() override;
  // The colour entries of the pop-up menu, 1 to 6 in menu order; 7 asks for a colour.
  void SetColorPreset(int preset) override;

 protected:
  void makeDrawing(DrawList& list) override;
  const TEntityBox* entityBox() const override;
  QString entityName() const override;
  bool entityWeak() const override;
  EntityBoxSize measure() const override;
  void storeSize(EntityBoxSize size) override;
  void setShownPosition(std::int32_t top, std::int32_t left) override;
  void zoomEntity(std::int32_t percent) override;
  void editEntity() override;
  void markProjectModified() override;
  void setPaneMoving(bool moving) override;
  void writeRecord(BinWriter& file) override;
  QString clipboardKind() const override;
  QStringList colorCaptions() const override;
  void addNewEntityEntries(QMenu* menu) override;
  // Its relation lines are laid out again.
  void boxChanged() override;

 private:
  CEntity* Entity;
  TK_PEntity* Pane;
  TEntityShow Show;
};

// The colours of the pop-up menu's six fixed entries.
struct TColorPreset {
  TColor Back;
  TColor Font;
  // The key colour stays as it is where this is false.
  bool SetsKey;
};
const TColorPreset& ColorPreset(int preset);
// The captions of the colour entries, in menu order.
const QStringList& ColorPresetCaptions();
// A colour entry on a box or diamond: 7 asks for the back colour (false when cancelled), 1 to 6
// set the preset's back colour and hand the preset to others for the rest. The project is
// marked modified before any colour changes.
bool ApplyColorEntry(int preset, TColor& back, CProject& project, const std::function<void(const TColorPreset&)>& others);

}  // namespace K
