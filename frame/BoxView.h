#pragma once
// The view that shows one model object on a diagram (a table's or an entity's box, a
// relation's diamond). It draws the object's data; the object tells it when that data changed.
// Installed by the diagram, never owned by the object.
class BoxView {
 public:
  virtual ~BoxView() = default;
  // Size recomputed from the data, then redrawn.
  virtual void Neuzeichnen() = 0;
  // The hint shows the name and whether the object is weak.
  virtual void setHint() = 0;
  // The position changed through the model.
  virtual void Moved() = 0;
  // The object is being destroyed; the view must drop its reference.
  virtual void Freed() = 0;
};
