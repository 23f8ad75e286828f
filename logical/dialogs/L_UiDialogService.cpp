/*
 * Answers each dialog request of the logical model by building the matching modal dialog on the
 * stack, parented to the active window. It runs the dialog and turns its confirmation into the
 * return value. Outputs such as file names, options or indices are written back only when the
 * dialog was confirmed. List dialogs come from MakeList by kind and run against the project's
 * model and pane commands.
 */
#include "logical/dialogs/L_UiDialogService.h"

#include <QApplication>

#include "frame/ui/ModelDialogs.h"
#include "logical/dialogs/TFL_CEntityEinst.h"
#include "logical/dialogs/TFL_DBS_Menue.h"
#include "logical/dialogs/TFL_DomainEinst.h"
#include "logical/dialogs/TFL_GeneratorEinst.h"
#include "logical/dialogs/TFL_ModellEinst.h"
#include "logical/dialogs/TFL_NewRelation.h"
#include "logical/dialogs/TFL_ProjectEinst.h"
#include "logical/dialogs/TFL_RelationEinst.h"
#include "logical/dialogs/TFL_SequenzenEinst.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"
#include "logical/script/ui/TFL_CreateDB.h"
#include "logical/script/ui/TFSQL_Orders.h"

namespace L {

// QApplication::activeWindow can be null when no window of the application is active; the dialogs
// then open without a parent.
QWidget* UiDialogService::parentWidget() { return QApplication::activeWindow(); }

// An empty pointer means the dialog was cancelled; otherwise the caller gets the dialog's new
// table.
std::unique_ptr<CEntity> UiDialogService::EditEntity(CProject& project, CEntity& table, const QList<CEntity*>& tables,
                                                     CCounter& counter) {
  TFL_CEntityEinst dialog(parentWidget());
  dialog.Execute(project, table, tables, counter);
  if (!dialog.getConfirmed()) return {};
  return dialog.takeResult();
}

bool UiDialogService::EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) {
  return RunDiagrammEinst(parentWidget(), color, width, height);
}

bool UiDialogService::ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) {
  return RunSaveDialog(parentWidget(), request, fileName);
}

// The confirmation is read right after Init, so fileName and options are overwritten only when it
// is set.
bool UiDialogService::ChooseScriptOptions(CProject& project, QString& fileName, TScriptOptions& options) {
  TFL_CreateDB dialog(parentWidget());
  dialog.Init(project.getProjektName(), fileName, *project.getModell());
  if (!dialog.getConfirmed()) return false;
  fileName = dialog.getFileName();
  options = dialog.getOptions();
  return true;
}

bool UiDialogService::EditSQLOrders(CProject& project) {
  TFSQL_Orders dialog(parentWidget());
  dialog.Execute(project);
  return dialog.getConfirmed();
}

bool UiDialogService::EditSequenz(CSequenz& sequenz, bool isNew, const CDataBase_TypListe& catalogue) {
  TFL_SequenzenEinst dialog(parentWidget());
  dialog.Execute(sequenz, isNew, catalogue);
  return dialog.getAccepted();
}

bool UiDialogService::EditGenerator(CGenerator& generator, bool isNew, const CDataBase_TypListe& catalogue) {
  TFL_GeneratorEinst dialog(parentWidget());
  dialog.Execute(generator, isNew, catalogue);
  return dialog.getAccepted();
}

// The indices are written only on acceptance; on cancel, parentIndex and childIndex keep the
// values the caller passed in.
bool UiDialogService::ChooseNewRelation(CProject& project, std::int32_t& parentIndex, std::int32_t& childIndex) {
  TFL_NewRelation dialog(parentWidget());
  dialog.Execute(project.getEntityList());
  if (!dialog.getAccepted()) return false;
  parentIndex = dialog.getParentIndex();
  childIndex = dialog.getChildIndex();
  return true;
}

bool UiDialogService::EditProject(CProject& project) {
  TFL_ProjectEinst dialog(parentWidget());
  dialog.Execute(project);
  return dialog.getAccepted();
}

bool UiDialogService::EditRelation(CProject& project, CRelation& relation, CEntity* parent, CEntity* child,
                                   CCounter& counter, bool isNew) {
  // Without both tables there is nothing to link.
  if (!parent || !child) return false;
  TFL_RelationEinst dialog(parentWidget());
  dialog.Execute(project, relation, *parent, *child, counter, isNew);
  return dialog.getAccepted();
}

bool UiDialogService::EditDomain(const CDataBase_TypListe& catalogue, CDomain& domain, CProject& project) {
  TFL_DomainEinst dialog(parentWidget());
  dialog.Execute(catalogue, domain, project);
  return dialog.getAccepted();
}

// Shown for reading only: the title gets a write-protected suffix, and no answer comes back.
void UiDialogService::ShowModell(CModell& model) {
  TFL_ModellEinst dialog(parentWidget());
  dialog.setWindowTitle(dialog.windowTitle() + QStringLiteral(" (Schreibgeschützt)"));
  dialog.Execute(model);
}

// Each of the five enumerators maps to one list dialog subclass; any other value leaves the switch
// and gives nullptr.
std::unique_ptr<TFL_DBS_Menue> UiDialogService::MakeList(ListDialog kind, QWidget* parent) {
  switch (kind) {
    case ListDialog::Entities: return std::make_unique<TFL_DBS_Entity_Menue>(parent);
    case ListDialog::Relations: return std::make_unique<TFL_DBS_Relation_Menue>(parent);
    case ListDialog::Domains: return std::make_unique<TFL_DBS_Domain_Menue>(parent);
    case ListDialog::Generatoren: return std::make_unique<TFL_DBS_Generator_Menue>(parent);
    case ListDialog::Sequenzen: return std::make_unique<TFL_DBS_Sequenz_Menue>(parent);
  }
  return nullptr;
}

// Without a model nothing opens. The result of MakeList is used directly, so kind must be one of
// the five kinds it handles.
void UiDialogService::EditList(ListDialog kind, CProject& project, const QString& title) {
  CModell* model = project.getModell();
  if (!model) return;
  std::unique_ptr<TFL_DBS_Menue> dialog = MakeList(kind, parentWidget());
  dialog->setWindowTitle(title);
  dialog->Execute(*model, project.getPaneCommands());
}

}  // namespace L
