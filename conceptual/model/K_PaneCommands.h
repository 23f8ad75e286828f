#pragma once
// The insert commands of the conceptual diagram pane that dialogs start. The pane implements
// them; the project holds the pane's commands without owning them.
namespace K {

class PaneCommands {
 public:
  virtual ~PaneCommands() = default;
  virtual void InsertEntity() = 0;
};

}  // namespace K
