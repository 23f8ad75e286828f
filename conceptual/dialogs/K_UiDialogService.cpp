/*
 * Serves each dialog request from the model by creating a modal dialog on the stack, parented to
 * the application's active window, and turning its outcome into a return value or output
 * parameters. The edit requests report OK through getAccepted. EditEntity instead hands over a new
 * entity object on OK and an empty pointer on cancel. Diagram and save-file requests go to free
 * functions that receive the same parent widget. Each dialog is destroyed when its function
 * returns.
 */
#include "conceptual/dialogs/K_UiDialogService.h"

#include <QApplication>
#include <memory>

#include "conceptual/dialogs/TFK_CEntityEinst.h"
#include "conceptual/dialogs/TFK_DBS_Menue.h"
#include "conceptual/dialogs/TFK_ModellEinst.h"
#include "conceptual/dialogs/TFK_NewRelation.h"
#include "conceptual/dialogs/TFK_ProjectEinst.h"
#include "conceptual/dialogs/TFK_RelationEinst.h"
#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"
#include "conceptual/model/K_Project.h"
#include "frame/ui/ModelDialogs.h"

namespace K {

// activeWindow returns null when no application window is active; the dialog then opens without a
// parent.
QWidget* UiDialogService::parentWidget() { return QApplication::activeWindow(); }

std::unique_ptr<CEntity> UiDialogService::EditEntity(CProject& project, CEntity& entity, const EntityList* entities,
                                                     CCounter& counter) {
  TFK_CEntityEinst dialog(parentWidget());
  dialog.Execute(project, entity, entities, counter);
  // Cancel gives an empty pointer; only an accepted dialog gives up its result through takeResult.
  if (!dialog.getAccepted()) return {};
  return dialog.takeResult();
}

bool UiDialogService::EditRelation(CProject& project, CRelation& relation, CEntity* parent, CEntity* child,
                                   CCounter& counter, bool isNew) {
  // A missing end entity refuses without opening any dialog, giving the same answer as a cancel.
  if (!parent || !child) return false;
  TFK_RelationEinst dialog(parentWidget());
  dialog.Execute(project, relation, *parent, *child, counter, isNew);
  return dialog.getAccepted();
}

bool UiDialogService::EditTernaereRelation(CProject& project, CTernaereRelation& relation, CEntity* first,
                                           CEntity* second, CEntity* third, CCounter& counter, bool isNew) {
  // All three entities must be present before the dialog is built.
  if (!first || !second || !third) return false;
  TFK_TernaereRelationEinst dialog(parentWidget());
  dialog.Execute(project, relation, *first, *second, *third, counter, isNew);
  return dialog.getAccepted();
}

bool UiDialogService::EditProject(CProject& project) {
  TFK_ProjectEinst dialog(parentWidget());
  dialog.SetProject(project);
  return dialog.getAccepted();
}

bool UiDialogService::ShowModell(CProject&, CModell& model) {
  TFK_ModellEinst dialog(parentWidget());
  dialog.Execute(model);
  // This always returns false, whatever the user does in the dialog.
  return false;
}

bool UiDialogService::EditList(ListDialog list, CProject& project, const QString& title) {
  std::unique_ptr<TFK_DBS_Menue> dialog;
  // Each list kind picks its own TFK_DBS_Menue subclass; the unique_ptr deletes it on return.
  switch (list) {
    case ListDialog::Entities: dialog = std::make_unique<TFK_DBS_Entity_Menue>(parentWidget()); break;
    case ListDialog::Relations: dialog = std::make_unique<TFK_DBS_Relation_Menue>(parentWidget()); break;
    case ListDialog::TernaereRelationen: dialog = std::make_unique<TFK_DBS_TernaerRelation_Menue>(parentWidget()); break;
  }
  dialog->setWindowTitle(title);
  // Only the entity list receives the project's pane commands; the relation lists get null.
  dialog->Init(*project.getModell(), list == ListDialog::Entities ? project.getPaneCommands() : nullptr);
  // A result of 0 or more counts as success, and a negative one as cancel.
  return dialog->getResult() >= 0;
}

bool UiDialogService::ChooseNewRelation(const EntityList& entities, std::int32_t& parent, std::int32_t& child) {
  TFK_NewRelation dialog(parentWidget());
  dialog.Execute(entities);
  if (!dialog.getAccepted()) return false;
  // The indices are written only on acceptance, so after a cancel the caller's values stay
  // unchanged.
  parent = dialog.getParentIndex();
  child = dialog.getChildIndex();
  return true;
}

bool UiDialogService::ChooseNewTernaereRelation(const EntityList& entities, std::int32_t& first,
                                                std::int32_t& second, std::int32_t& third) {
  TFK_NewTernaereRelation dialog(parentWidget());
  dialog.Execute(entities);
  if (!dialog.getAccepted()) return false;
  first = dialog.getParentEntity1();
  second = dialog.getParentEntity2();
  third = dialog.getParentEntity3();
  return true;
}

bool UiDialogService::EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) {
  return RunDiagrammEinst(parentWidget(), color, width, height);
}

bool UiDialogService::ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) {
  return RunSaveDialog(parentWidget(), request, fileName);
}

}  // namespace K
