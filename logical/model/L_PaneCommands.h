#pragma once
// The diagram pane's commands that create objects, for the list dialogs that offer "Neu". The
// pane installs itself on its project; headless code runs with none.
namespace L {

class PaneCommands {
 public:
  virtual ~PaneCommands() = default;
  virtual void InsertEntity() = 0;
  virtual void InsertRelation() = 0;
  virtual void InsertDomain() = 0;
  virtual void InsertGenerator() = 0;
  virtual void InsertSequenz() = 0;
};

}  // namespace L
