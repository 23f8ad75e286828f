#pragma once
// The window of one logical model: the diagram pane with its menus, the file name and caption,
// saving, the copy and paste of tables through the clipboard, and what the main window asks of
// a model window.
#include <QString>

#include "frame/ui/ModelWindow.h"
#include "logical/model/L_TransferReceiver.h"

class QAction;
class QMenu;

namespace L {

class CProject;
class TL_PEntity;

class TFMainLogisches : public TModelWindow, public TransferTarget {
  Q_OBJECT
 public:
  explicit TFMainLogisches(QWidget* parent = nullptr);
  ~TFMainLogisches() override;

  TL_PEntity* getPanel() const { return Panel; }
  CProject* getProject() const;

  void setShowEntityOption(int viewOption, int nameLength) override;
  void setZoom(int percent) override;
  QString getFileName() override;
  void CheckDatabase() override;
  void CreateDataBase() override;
  void Init(const ChildInit& init) override;
  bool MayClose() override;
  void MnNeuzeichnenClick() override;

  // TransferTarget: each call goes unchanged to the pane. The file name is the project's only;
  // the window's own name and caption stay. When the transfer is done the window lays its
  // diagram out and paints it at once, and skips the redraw it waits for after opening.
  void setProjectFileName(const QString& fileName) override;
  void setProjectProperties(const TProjektRecord& record) override;
  std::int32_t AddEntity(const QString& name, const QString& shortName, const QString& pkName,
                         const QString& description, bool weak, std::int32_t entityNumber, std::int32_t top,
                         std::int32_t left) override;
  void AddAttribute(std::int32_t table, const TAttribRec& attrib, std::int32_t attribNumber) override;
  bool HasDataType(std::int32_t typeCode) override;
  void AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& participants,
                   const QString& description, const QList<TAttribRec>& attribs) override;
  void AddRelationEx(const QString& name, const QString& fkName, std::int32_t parentCardinality,
                     std::int32_t childCardinality, std::int32_t parentTable, std::int32_t childTable,
                     const QString& verbPhrase, const QString& inversVerbPhrase, const QString& description,
                     std::int32_t selfRelationPos, const QList<TAttribRec>& attribs, bool weak) override;
  void EntitiesDone() override;
  void TransferDone() override;

  // Menu commands, named after their components.
  void MnSpeichernClick() override;
  void MnKopierenAllerEntitiesClick();
  void MnInsertEntityFromClipboardClick();
  void MnModellEigenschaftenClick();
  void MnDomainClick();
  // Enables the insert menu's items by the target system's options.
  void UpdateInsertMenu();

 protected:
  bool isNoName() const override;
  bool SaveProjectAs(QString& fileName) override;
  void ShowProjectProperties() override;
  void ExportPicture() override;
  void ExportNachWinword() override;
  void ExportNachNotepad() override;

 private:
  void BuildMenus();

  TL_PEntity* Panel;
  QMenu* InsertMenu = nullptr;
  QAction* InsertGenerator = nullptr;
  QAction* InsertSequenz = nullptr;
  QAction* Domain = nullptr;
};

// Makes the logical model windows for the main window.
class LogicalWindowFactory : public ChildWindowFactory {
 public:
  bool CanCreate(std::int32_t kind) const override { return kind == TSubForm::kLogisch; }
  TSubForm* Create(std::int32_t kind) override;
};

}  // namespace L
