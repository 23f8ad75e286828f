#pragma once
// The working area of a conceptual model window: the object tree beside the diagram of entity
// boxes and relation diamonds, with the relation lines beneath them. The pane owns the project,
// keeps the tree and the diagram in step with the model (EntityInterface), carries out the insert
// commands (PaneCommands), the close question, loading, zoom, show options, relation size steps
// and the picture export.
#include <QHash>
#include <QIcon>
#include <memory>

#include "conceptual/diagram/K_DiagramLayout.h"
#include "conceptual/model/K_EntityInterface.h"
#include "conceptual/model/K_PaneCommands.h"
#include "frame/ui/DiagramPaneBase.h"

class QTreeWidgetItem;

namespace K {

class C_GUI_Entity;
class C_GUI_RelationBase;
class C_GUI_RelationLines;
class CEntity;
class CObject;
class CProject;
class CRelationBase;

class TK_PEntity : public DiagramPaneBase, public EntityInterface, public PaneCommands {
  Q_OBJECT
 public:
  explicit TK_PEntity(QWidget* parent = nullptr);
  ~TK_PEntity() override;

  CProject* getProject() const { return Project.get(); }
  // The layout measures with the same metrics.
  void setMeasurer(std::unique_ptr<TextMeasurer> measurer) override;
  // The symbols of the tree: 0 roots, 1 entities, 2 relations.
  void setImages(const QList<QIcon>& images);

  void NewProject();
  void ExportPicture();
  void setShowOption(int showOption, int nameLength);
  void setZoom(int percent);
  void setAllRelationFont(int step);

  // PaneCommands and the other insert commands.
  void InsertEntity() override;
  void InsertRelation() override;
  void InsertTernaereRelation();
  void InsertExample1() override;
  void InsertExample2() override;
  void InsertExample3() override;
  void InsertEntityFromFile(const QString& fileName);

  // EntityInterface
  void Int_AddCObject(CObject* object) override;
  void Int_RenameCObject(CObject* object, const QString& oldName, const QString& newName) override;
  void Int_deleteCObject(CObject* object) override;
  void RepaintDiagram() override;
  void setMoving(bool moving) override;

  // Lays out every line, updates those that changed, then shows what the layout found.
  void Relayout() override;
  // Every box and diamond measured again, then the lines laid out.
  void Neuzeichnen() override;
  QTreeWidgetItem* root(int index) const;
  C_GUI_Entity* boxOf(const CEntity* entity) const { return Boxes.value(entity, nullptr); }
  C_GUI_RelationBase* diamondOf(const CRelationBase* relation) const { return Diamonds.value(relation, nullptr); }
  C_GUI_RelationLines* linesOf(std::int32_t kind, std::int32_t id) const;

  // Tree commands.
  void TreeDblClick() override;
  void MnNeuClick() override;

  // A box or diamond whose object is gone.
  void ItemFreed(const EntityBase* entity, EntityBoxItem* box) override;
  void ItemFreed(const CRelationBase* relation, C_GUI_RelationBase* diamond);
  bool DeleteUnrelatedEntity(EntityBase& entity) override;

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
  // Shows what the project read: settings, tree font, redraw; not modified.
  void ShowLoaded() override;

  C_GUI_Entity* makeBox(CEntity* entity);
  C_GUI_RelationBase* makeDiamond(CRelationBase* relation);
  void SyncLines(const TDiagramLayout& layout);
  CEntity* newEntity(const QString& name);
  void placeNew(CEntity* entity);

  std::unique_ptr<CProject> Project;
  // What the last layout found: a message is shown again only after a layout without it.
  QList<TLayoutMessage> Reported;
  QList<QIcon> Images;
  QHash<const CEntity*, C_GUI_Entity*> Boxes;
  QHash<const CRelationBase*, C_GUI_RelationBase*> Diamonds;
  QHash<quint64, C_GUI_RelationLines*> Lines;
};

}  // namespace K
