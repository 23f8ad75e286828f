/*
 * Declares the Qt widget side of DialogService. Its overrides open modal dialogs and turn what the
 * user did into return values, output parameters or, for entities, a new object.
 */
#pragma once
// The widget implementation of the conceptual model's dialogs, installed by the program. A
// dialog it does not carry counts as cancelled (the base class's answer).
#include "conceptual/model/K_DialogService.h"

class QWidget;

namespace K {

class UiDialogService : public DialogService {
 public:
  // Returns an object only when the user confirms; an empty pointer means cancel.
  std::unique_ptr<CEntity> EditEntity(CProject& project, CEntity& entity, const EntityList* entities,
                                      CCounter& counter) override;
  bool EditRelation(CProject& project, CRelation& relation, CEntity* parent, CEntity* child, CCounter& counter,
                    bool isNew) override;
  bool EditTernaereRelation(CProject& project, CTernaereRelation& relation, CEntity* first, CEntity* second,
                            CEntity* third, CCounter& counter, bool isNew) override;
  bool EditProject(CProject& project) override;
  bool ShowModell(CProject& project, CModell& model) override;
  bool EditList(ListDialog list, CProject& project, const QString& title) override;
  bool ChooseNewRelation(const EntityList& entities, std::int32_t& parent, std::int32_t& child) override;
  bool ChooseNewTernaereRelation(const EntityList& entities, std::int32_t& first, std::int32_t& second,
                                 std::int32_t& third) override;
  bool EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) override;
  bool ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) override;

 private:
  // The parent is looked up anew for each request rather than stored, so each dialog attaches to
  // whichever window is active at that moment.
  static QWidget* parentWidget();
};

}  // namespace K
