#pragma once
// The working area of a logical model window: the object tree beside the diagram. The pane owns
// the project, keeps the tree and the boxes and lines in step with the model (EntityInterface),
// carries out the insert commands (PaneCommands), the close question, loading, zoom, show
// options and the picture export.
#include <QHash>
#include <QStringList>
#include <memory>

#include "frame/ui/DiagramPaneBase.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_PaneCommands.h"

class QAction;
class QTreeWidgetItem;
struct TProjektRecord;

namespace L {

class C_GUI_Entity;
class RelationLineItem;
class CTransferReceiver;
class TransferTarget;
class CEntity;
class CObject;
class CProject;

class TL_PEntity : public DiagramPaneBase, public EntityInterface, public PaneCommands {
  Q_OBJECT
 public:
  explicit TL_PEntity(QWidget* parent = nullptr);
  ~TL_PEntity() override;

  CProject* getProject() const { return Project.get(); }

  // A new, empty project for that target system.
  void NewProject(const QString& defFile);
  // Builds what a conceptual transfer hands over in the current project.
  TransferTarget& getTransferTarget();
  // The project record a transfer hands over, shown at once as the saved and reopened model
  // shows it: diagram colour and size, tree look, the tree expanded.
  void TakeProjectRecord(const TProjektRecord& record);
  // The transfer has handed everything over: its tables are placed, and the tree lists tables
  // and relations in the order a save writes them, as the model shows them when opened again.
  void TransferDone();
  void UpdateInsertMenu();
  void ExportPicture();
  void setShowOption(int showOption, int nameLength);
  void setZoom(int percent);
  void ShowSQL_Orders();

  // PaneCommands
  void InsertEntity() override;
  void InsertRelation() override;
  void InsertDomain() override;
  void InsertGenerator() override;
  void InsertSequenz() override;
  void InsertExample(int example);
  void InsertExample1() override { InsertExample(1); }
  void InsertExample2() override { InsertExample(2); }
  void InsertExample3() override { InsertExample(3); }
  void InsertEntityFromFile(const QString& fileName);
  // Reads every file first: one damaged file is reported and the paste inserts none.
  void InsertEntitiesFromFiles(const QStringList& fileNames);

  // EntityInterface
  void Int_AddCObject(CObject* object) override;
  void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) override;
  void Int_DeleteCObject(CObject* object) override;
  void RepaintDiagram() override;
  void requestLayout() override { DiagramPaneBase::requestLayout(); }
  void setMoving(bool moving) override;
  std::optional<EntityBoxSize> FullBoxSize(const CEntity& table) const override;

  // Routes the lines afresh, shows what the layout found, updates the lines that changed.
  void Relayout() override;
  // Everything pending: boxes measured again, lines routed.
  void Neuzeichnen() override;

  QTreeWidgetItem* root(std::int32_t kind) const;
  C_GUI_Entity* boxOf(const CEntity* table) const { return Boxes.value(table, nullptr); }
  qsizetype lineCount() const { return Lines.size(); }

  // Tree commands.
  void TreeDblClick() override;
  void MnNeuClick() override;
  QAction* getGeneratorItem() const { return GeneratorItem; }
  QAction* getSequenzItem() const { return SequenzItem; }

  // EntityBoxPane
  void ItemFreed(const EntityBase* table, EntityBoxItem* box) override;
  bool DeleteUnrelatedEntity(EntityBase& table) override;

 private:
  ProjectProperties& properties() const override;
  bool openFile(const QString& fileName) override;
  bool catalogueRead() const override;
  QString projectFileName() const override;
  bool saveBeforeClose() override;
  bool editProjectSettings() override;
  bool editDiagramSettings() override;
  void DropItems() override;
  void replaceProject() override;
  // Shows what the project read: settings, tree font, relayout; not modified.
  void ShowLoaded() override;

  void CreatePopupMenus();
  C_GUI_Entity* makeBox(CEntity* table);
  void SyncLines();

  std::unique_ptr<CProject> Project;
  std::unique_ptr<CTransferReceiver> Receiver;  // made for the current project, dropped with it
  QHash<const CEntity*, C_GUI_Entity*> Boxes;
  QHash<const void*, RelationLineItem*> Lines;
  QAction* GeneratorItem = nullptr;
  QAction* SequenzItem = nullptr;
  QString DefFile;
};

}  // namespace L
