#pragma once
// The widget implementation of the logical model's dialogs, installed by the program. A dialog
// it does not carry counts as cancelled (the base class's answer).
#include "logical/model/L_DialogService.h"

#include <memory>

class QWidget;
class TFL_DBS_Menue;

namespace L {

class UiDialogService : public DialogService {
 public:
  std::unique_ptr<CEntity> EditEntity(CProject& project, CEntity& table, const QList<CEntity*>& tables,
                                      CCounter& counter) override;
  bool EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) override;
  bool ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) override;
  bool EditSequenz(CSequenz& sequenz, bool isNew, const CDataBase_TypListe& catalogue) override;
  bool EditGenerator(CGenerator& generator, bool isNew, const CDataBase_TypListe& catalogue) override;
  bool ChooseScriptOptions(CProject& project, QString& fileName, TScriptOptions& options) override;
  bool EditSQLOrders(CProject& project) override;
  bool ChooseNewRelation(CProject& project, std::int32_t& parentIndex, std::int32_t& childIndex) override;
  bool EditProject(CProject& project) override;
  bool EditRelation(CProject& project, CRelation& relation, CEntity* parent, CEntity* child, CCounter& counter,
                    bool isNew) override;
  bool EditDomain(const CDataBase_TypListe& catalogue, CDomain& domain, CProject& project) override;
  void ShowModell(CModell& model) override;
  void EditList(ListDialog kind, CProject& project, const QString& title) override;

  // The list dialog of a kind, not yet filled.
  static std::unique_ptr<TFL_DBS_Menue> MakeList(ListDialog kind, QWidget* parent = nullptr);

 private:
  static QWidget* parentWidget();
};

}  // namespace L
