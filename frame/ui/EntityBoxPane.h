#pragma once
// What an entity box asks of the pane that shows it: the measurer of its texts, the show
// options, the project's modified mark, the hold on the relation lines while it is dragged, a
// layout after it moved or changed its size, its end once its entity is gone, the deletion of
// its entity and a new entity.
class EntityBase;
class EntityBoxItem;
class TextMeasurer;
struct TEntityShow;

class EntityBoxPane {
 public:
  virtual const TextMeasurer& measurer() const = 0;
  virtual const TEntityShow& getShow() const = 0;
  virtual void markProjectModified() = 0;
  // True while a box is dragged: relation lines are not drawn meanwhile.
  virtual void setMoving(bool moving) = 0;
  // A box moved or changed its size on its own.
  virtual void requestLayout() = 0;
  // The box of an entity that is gone; the pane lets go of it.
  virtual void ItemFreed(const EntityBase* entity, EntityBoxItem* box) = 0;
  // Deletes the entity, and with it its box, unless a relation uses it; false then.
  virtual bool DeleteUnrelatedEntity(EntityBase& entity) = 0;
  // A new entity, asked for by name.
  virtual void InsertEntity() = 0;

 protected:
  ~EntityBoxPane() = default;
};
