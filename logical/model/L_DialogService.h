#pragma once
// The property, list and file dialogs that the logical model opens. The user interface installs
// an implementation; with none installed, and for every dialog an implementation leaves out,
// the dialog counts as cancelled.
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "frame/SaveDialogRequest.h"
#include "platform/Colors.h"

class CCounter;

namespace L {

class CDataBase_TypListe;
class CDomain;
class CEntity;
class CGenerator;
class CModell;
class CProject;
class CRelation;
class CSequenz;
struct TScriptOptions;

using SaveDialogRequest = ::SaveDialogRequest;

enum class ListDialog { Entities, Relations, Domains, Generatoren, Sequenzen };

class DialogService {
 public:
  virtual ~DialogService() = default;

  // The table dialog on a working copy of the table; the edited copy after OK, else nothing.
  virtual std::unique_ptr<CEntity> EditEntity(CProject& /*project*/, CEntity& /*table*/,
                                              const QList<CEntity*>& /*tables*/, CCounter& /*counter*/);
  // The relation dialog; true after OK (the dialog has written the relation).
  virtual bool EditRelation(CProject& /*project*/, CRelation& /*relation*/, CEntity* /*parent*/,
                            CEntity* /*child*/, CCounter& /*counter*/, bool /*isNew*/) {
    return false;
  }
  // The project dialog; true after OK.
  virtual bool EditProject(CProject& /*project*/) { return false; }
  // The diagram dialog; true after OK with the chosen values.
  virtual bool EditDiagramm(TColor& /*color*/, std::int32_t& /*width*/, std::int32_t& /*height*/) { return false; }
  // The additional-statements dialog; true after OK.
  virtual bool EditSQLOrders(CProject& /*project*/) { return false; }
  // A list dialog on the current model.
  virtual void EditList(ListDialog /*kind*/, CProject& /*project*/, const QString& /*title*/) {}
  // A save dialog; true with the chosen name.
  virtual bool ChooseSaveFile(const SaveDialogRequest& /*request*/, QString& /*fileName*/) { return false; }
  // The sequence and generator dialogs for the model's catalogue; true after OK.
  virtual bool EditSequenz(CSequenz&, bool /*isNew*/, const CDataBase_TypListe&) { return false; }
  virtual bool EditGenerator(CGenerator&, bool /*isNew*/, const CDataBase_TypListe&) { return false; }
  // The new-relation dialog over the project's tables; true after OK with the chosen parent and
  // child as indexes into the table list.
  virtual bool ChooseNewRelation(CProject&, std::int32_t& /*parentIndex*/, std::int32_t& /*childIndex*/) {
    return false;
  }
  // The domain dialog on the model's catalogue; true after OK (which marks the project modified).
  virtual bool EditDomain(const CDataBase_TypListe&, CDomain&, CProject&) { return false; }
  // The script dialog on the project's current model, opened with that script file name; true
  // after OK, with the chosen file name and options, one selection entry per table.
  virtual bool ChooseScriptOptions(CProject&, QString& /*fileName*/, TScriptOptions& /*options*/) { return false; }
  // The model dialog, read-only.
  virtual void ShowModell(CModell&) {}
};

// Installs a service (not owned); nullptr returns to none.
void InstallDialogService(DialogService* service);
DialogService* CurrentDialogService();

}  // namespace L
