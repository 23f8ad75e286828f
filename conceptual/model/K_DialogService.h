#pragma once
// The property, list and file dialogs that the conceptual model opens. The user interface
// installs an implementation; with none installed, and for every method an implementation does
// not override, the dialog counts as cancelled.
#include <QString>
#include <cstdint>
#include <memory>

#include "conceptual/model/K_CEntity.h"
#include "frame/SaveDialogRequest.h"
#include "platform/Colors.h"

class CCounter;

namespace K {

class CProject;
class CModell;
class CRelation;
class CTernaereRelation;

enum class ListDialog { Entities, Relations, TernaereRelationen };

class DialogService {
 public:
  virtual ~DialogService() = default;

  // The entity dialog on a working copy; the edited copy after OK, else nothing.
  virtual std::unique_ptr<CEntity> EditEntity(CProject&, CEntity&, const EntityList*, CCounter&) { return {}; }
  // The relation dialogs; true after OK (the dialog has written the relation).
  virtual bool EditRelation(CProject&, CRelation&, CEntity* /*parent*/, CEntity* /*child*/, CCounter&,
                            bool /*isNew*/) {
    return false;
  }
  virtual bool EditTernaereRelation(CProject&, CTernaereRelation&, CEntity*, CEntity*, CEntity*, CCounter&,
                                    bool /*isNew*/) {
    return false;
  }
  // The project dialog; true after OK.
  virtual bool EditProject(CProject&) { return false; }
  // The model dialog.
  virtual bool ShowModell(CProject&, CModell&) { return false; }
  // A list dialog on the current model; true when it ended with an object chosen.
  virtual bool EditList(ListDialog, CProject&, const QString& /*title*/) { return false; }
  // The new-relation dialogs: indexes into the entity list, true after OK.
  virtual bool ChooseNewRelation(const EntityList&, std::int32_t& /*parent*/, std::int32_t& /*child*/) {
    return false;
  }
  virtual bool ChooseNewTernaereRelation(const EntityList&, std::int32_t&, std::int32_t&, std::int32_t&) {
    return false;
  }
  // The diagram dialog; true after OK with the chosen values.
  virtual bool EditDiagramm(TColor& /*color*/, std::int32_t& /*width*/, std::int32_t& /*height*/) { return false; }
  // A save dialog; true with the chosen name.
  virtual bool ChooseSaveFile(const SaveDialogRequest&, QString& /*fileName*/) { return false; }
};

// Installs a service (not owned); nullptr returns to none.
void InstallDialogService(DialogService* service);
DialogService* CurrentDialogService();

}  // namespace K
