#pragma once
// The property, list and file dialogs that the logical model opens. The user interface installs
// an implementation; with none installed every dialog counts as cancelled.
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "frame/SaveDialogRequest.h"
#include "platform/Colors.h"

class CCounter;

namespace L {

class CDataBase_TypListe;
class CEntity;
class CGenerator;
class CProject;
class CRelation;
class CSequenz;

using SaveDialogRequest = ::SaveDialogRequest;

enum class ListDialog { Entities, Relations, Domains, Generatoren, Sequenzen };

class DialogService {
 public:
  virtual ~DialogService() = default;

  // The table dialog on a working copy of the table; the edited copy after OK, else nothing.
  virtual std::unique_ptr<CEntity> EditEntity(CProject& project, CEntity& table, const QList<CEntity*>& tables,
                                              CCounter& counter) = 0;
  // The relation dialog; true after OK (the dialog has written the relation).
  virtual bool EditRelation(CProject& project, CRelation& relation, CEntity* parent, CEntity* child,
                            CCounter& counter, bool isNew) = 0;
  // The project dialog; true after OK.
  virtual bool EditProject(CProject& project) = 0;
  // The diagram dialog; true after OK with the chosen values.
  virtual bool EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) = 0;
  // The additional-statements dialog; true after OK.
  virtual bool EditSQLOrders(CProject& project) = 0;
  // A list dialog on the current model.
  virtual void EditList(ListDialog kind, CProject& project, const QString& title) = 0;
  // A save dialog; true with the chosen name.
  virtual bool ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) = 0;
  // The sequence and generator dialogs for the model's catalogue; true after OK.
  virtual bool EditSequenz(CSequenz&, bool /*isNew*/, const CDataBase_TypListe&) { return false; }
  virtual bool EditGenerator(CGenerator&, bool /*isNew*/, const CDataBase_TypListe&) { return false; }
};

// Installs a service (not owned); nullptr returns to none.
void InstallDialogService(DialogService* service);
DialogService* CurrentDialogService();

}  // namespace L
