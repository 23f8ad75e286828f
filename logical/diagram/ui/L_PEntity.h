#pragma once
// The working area of a logical model window: the object tree beside the diagram. The pane owns
// the project, keeps the tree and the boxes and lines in step with the model (EntityInterface),
// carries out the insert commands (PaneCommands), the close question, loading, zoom, show
// options and the picture export.
#include <QHash>
#include <QSplitter>
#include <QStringList>
#include <memory>

#include "logical/diagram/L_EntityLayout.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_PaneCommands.h"

class DiagramView;
class QAction;
class QMenu;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TextMeasurer;

namespace L {

class C_GUI_Entity;
class C_GUI_Relation;
class CTransferReceiver;
class TransferTarget;
class CEntity;
class CObject;
class CProject;

class TL_PEntity : public QSplitter, public EntityInterface, public PaneCommands {
  Q_OBJECT
 public:
  explicit TL_PEntity(QWidget* parent = nullptr);
  ~TL_PEntity() override;

  CProject* getProject() const { return Project.get(); }
  QTreeWidget* getTree() const { return Tree; }
  DiagramView* getView() const { return View; }
  const TextMeasurer& measurer() const { return *Measurer; }
  // Tests measure with fixed metrics.
  void setMeasurer(std::unique_ptr<TextMeasurer> measurer);
  const TEntityShow& getShow() const { return Show; }
  int getZoom() const { return Show.Zoom; }
  bool linesDrawn() const { return LinesDrawn; }

  // A new, empty project for that target system.
  void NewProject(const QString& defFile);
  // Reads the file into a fresh project; one that cannot be read leaves an empty project
  // without a file name, one that fails after its catalogue keeps what was read (the failure
  // itself still raises either way).
  bool LoadFromFile(const QString& fileName);
  // Builds what a conceptual transfer hands over in the current project.
  TransferTarget& getTransferTarget();
  void UpdateInsertMenu();
  void setStatusBar(QStatusBar* bar) { StatusBar = bar; }
  // The close question: yes saves, no discards, cancel or a save that did not happen refuses.
  // The project stays as it is either way.
  bool MayClose();
  void ExportPicture();
  void setShowOption(int showOption, int nameLength);
  void setZoom(int percent);
  void ShowProjectEinst();
  void ShowDiagrammEinst();
  void ShowSQL_Orders();
  void ShowTreeEinst();
  void ApplyTreeFont();

  // PaneCommands
  void InsertEntity() override;
  void InsertRelation() override;
  void InsertDomain() override;
  void InsertGenerator() override;
  void InsertSequenz() override;
  void InsertExample(int example);
  void InsertExample1() { InsertExample(1); }
  void InsertExample2() { InsertExample(2); }
  void InsertExample3() { InsertExample(3); }
  void InsertEntityFromFile(const QString& fileName);
  // Reads every file first: one damaged file is reported and the paste inserts none.
  void InsertEntitiesFromFiles(const QStringList& fileNames);

  // EntityInterface
  void Int_AddCObject(CObject* object) override;
  void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) override;
  void Int_DeleteCObject(CObject* object) override;
  void RepaintDiagram() override;
  void setMoving(bool moving) override;

  // Routes the lines afresh, shows what the layout found, updates the lines that changed.
  void Relayout();
  // Everything pending: boxes measured again, lines routed.
  void Neuzeichnen();

  // The tree node of an object, found by kind and number; nullptr when none.
  QTreeWidgetItem* findNode(std::int32_t kind, std::int32_t id) const;
  QTreeWidgetItem* root(std::int32_t kind) const;
  C_GUI_Entity* boxOf(const CEntity* table) const { return Boxes.value(table, nullptr); }
  qsizetype lineCount() const { return Lines.size(); }

  // Tree commands.
  void TreeDblClick();
  void MnNeuClick();
  void TreePopupMenuPopup();
  QMenu* getTreePopup() const { return TreePopup; }
  QMenu* getDiagramPopup() const { return DiagramPopup; }
  QAction* getGeneratorItem() const { return GeneratorItem; }
  QAction* getSequenzItem() const { return SequenzItem; }

  // A box whose table is gone.
  void BoxFreed(C_GUI_Entity* box);

 private:
  void CreatePopupMenus();
  // Drops boxes and nodes and takes a new, empty project.
  void StartEmptyProject();
  // Shows what the project read: settings, tree font, relayout; not modified.
  void ShowLoaded();
  void ClearObjectNodes();
  void DropItems();
  C_GUI_Entity* makeBox(CEntity* table);
  void applyDiagramSettings();
  void SyncLines();

  std::unique_ptr<CProject> Project;
  std::unique_ptr<CTransferReceiver> Receiver;  // made for the current project, dropped with it
  std::unique_ptr<TextMeasurer> Measurer;
  QTreeWidget* Tree;
  DiagramView* View;
  QList<QTreeWidgetItem*> Roots;
  QHash<quint64, QTreeWidgetItem*> Nodes;
  QHash<const CEntity*, C_GUI_Entity*> Boxes;
  QHash<const void*, C_GUI_Relation*> Lines;
  QMenu* TreePopup = nullptr;
  QMenu* DiagramPopup = nullptr;
  QAction* GeneratorItem = nullptr;
  QAction* SequenzItem = nullptr;
  QStatusBar* StatusBar = nullptr;
  QString DefFile;
  TEntityShow Show;
  bool LinesDrawn = true;
  bool Loading = false;
};

}  // namespace L
