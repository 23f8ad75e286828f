#pragma once
// What the working areas of both model windows share: the object tree beside the diagram with
// the bookkeeping of its nodes and its popups, the measurer of the boxes' texts, what the entity
// boxes ask of their pane, loading a file, the close question and the settings dialogs. A pane
// of a model kind adds its project, its items and their layout through the hooks below.
#include <QHash>
#include <QList>
#include <QPoint>
#include <QSplitter>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "frame/EntityBoxShape.h"
#include "frame/ui/EntityBoxPane.h"

class DiagramView;
class ProjectProperties;
class QAction;
class QGraphicsObject;
class QMenu;
class QStatusBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// What a pane does on the mouse commands of its tree and diagram. The double clicks run
// guarded; a right click on a tree node makes it current first.
struct PaneReactions {
  std::function<void()> TreeDoubleClick;
  std::function<void(QPoint globalPos)> TreeMenu;
  std::function<void(QPoint globalPos)> DiagramMenu;
  std::function<void()> DiagramDoubleClick;
};

struct PaneParts {
  QTreeWidget* Tree;
  DiagramView* View;
};

// The tree ("TreeView1", 170 wide) left of the diagram ("ScrollBox1"), which takes what the
// pane grows by.
PaneParts AddTreeAndDiagram(QSplitter& pane, const PaneReactions& reactions);

// A popup command whose work runs guarded; without work the item does nothing.
QAction* PopupCommand(QMenu* menu, const QString& caption, const std::function<void()>& work);

// An object's tree node by its kind and number.
quint64 ObjectNodeKey(std::int32_t kind, std::int32_t id);

class DiagramPaneBase : public QSplitter, public EntityBoxPane {
  Q_OBJECT
 public:
  ~DiagramPaneBase() override;

  QTreeWidget* getTree() const { return Tree; }
  DiagramView* getView() const { return View; }
  const TextMeasurer& measurer() const final { return *Measurer; }
  // How the entity boxes show their entities, and the zoom.
  const TEntityShow& getShow() const final { return Show; }
  int getZoom() const { return Show.Zoom; }
  // Tests measure with fixed metrics; everything is measured again.
  virtual void setMeasurer(std::unique_ptr<TextMeasurer> measurer);
  bool linesDrawn() const { return LinesDrawn; }
  void setStatusBar(QStatusBar* bar) { StatusBar = bar; }

  // Reads the file into a fresh project; one that cannot be read leaves an empty project
  // without a file name, one that fails after its catalogue keeps what was read (the failure
  // itself still raises either way).
  bool LoadFromFile(const QString& fileName);
  // The close question: yes saves, no discards, cancel or a save that did not happen refuses.
  // The project stays as it is either way.
  bool MayClose();
  void ShowProjectEinst();
  void ShowDiagrammEinst();
  void ShowTreeEinst();
  void ApplyTreeFont();

  virtual void Relayout() = 0;
  // Every item measured again, then the lines laid out.
  virtual void Neuzeichnen() = 0;

  // The tree node of an object, found by kind and number; nullptr when none.
  QTreeWidgetItem* findNode(std::int32_t kind, std::int32_t id) const;

  // Tree commands.
  virtual void TreeDblClick() = 0;
  virtual void MnNeuClick() = 0;
  void TreePopupMenuPopup();
  QMenu* getTreePopup() const { return TreePopup; }
  QMenu* getDiagramPopup() const { return DiagramPopup; }

  // The insert commands both diagram popups offer.
  void InsertEntity() override = 0;
  virtual void InsertRelation() = 0;
  virtual void InsertExample1() = 0;
  virtual void InsertExample2() = 0;
  virtual void InsertExample3() = 0;

  // What the entity boxes ask besides. A box that moved or changed its size on its own has its
  // lines laid out again before the next frame: requests until then make one layout, and a
  // layout meanwhile stops the timer (Relayout does).
  void markProjectModified() final;
  void requestLayout() override;
  QTimer* getLayoutTimer() const { return LayoutTimer; }
  // The layout asked for runs now instead of from the timer, and a shown diagram paints at once:
  // for a command that ends in a modal box, so that the box stands over a finished diagram and
  // its own event loop has none of that work left.
  void LayoutAndPaintNow();

 protected:
  // name is the pane's object name and the module its messages name.
  DiagramPaneBase(const QString& name, QWidget* parent);

  // Node data: the object's number, and the image (0 on a root).
  static constexpr int kIdRole = Qt::UserRole;
  static constexpr int kImageRole = Qt::UserRole + 1;
  static int ImageOf(const QTreeWidgetItem* node);  // -1 without a node
  static std::int32_t IdOf(const QTreeWidgetItem* node);  // 0 without a node

  // The project's part both kinds share, and what differs between their projects.
  virtual ProjectProperties& properties() const = 0;
  virtual bool openFile(const QString& fileName) = 0;
  virtual bool catalogueRead() const = 0;
  // The file the project was read from or saved to; empty for one never saved.
  virtual QString projectFileName() const = 0;
  // The save of the close question; false when nothing was saved.
  virtual bool saveBeforeClose() = 0;
  // The settings dialogs; true on OK.
  virtual bool editProjectSettings() = 0;
  virtual bool editDiagramSettings() = 0;

  // Removes every item from the diagram.
  virtual void DropItems() = 0;
  // A new, empty project object takes the place of the current one.
  virtual void replaceProject() = 0;
  // Shows what the project read; not modified.
  virtual void ShowLoaded() = 0;

  // Drops items and nodes and takes a new, empty project.
  void StartEmptyProject();
  void applyDiagramSettings();

  void addRoots(const QStringList& texts);
  QTreeWidgetItem* addObjectNode(QTreeWidgetItem* parent, std::int32_t kind, std::int32_t id, const QString& name,
                                 int image);
  // Puts the root's nodes of that kind in the order of the numbers; nodes not named keep their
  // order after them.
  void orderObjectNodes(QTreeWidgetItem* root, std::int32_t kind, const QList<std::int32_t>& ids);
  // The node leaves the bookkeeping; the caller deletes it. nullptr when none.
  QTreeWidgetItem* takeObjectNode(std::int32_t kind, std::int32_t id);
  void ClearObjectNodes();
  // Kinds 1 to lastKind have nodes; another kind is warned about.
  void renameObjectNode(std::int32_t kind, std::int32_t id, const QString& newName, std::int32_t lastKind);
  // The warning on an object kind the method does not know.
  void warnBadKind(const char* method, std::int32_t kind) const;

  // The diagram's popup: "Einfügen" with entity and relation, what the model kind inserts
  // besides, the three examples; then the diagram settings.
  void CreateDiagramPopup(const std::function<void(QMenu& insert)>& kindInserts);
  // An item whose object is gone leaves the scene and is deleted once its event is done.
  static void ReleaseItem(QGraphicsObject* item);

  std::unique_ptr<TextMeasurer> Measurer;
  QTreeWidget* Tree;
  DiagramView* View;
  QList<QTreeWidgetItem*> Roots;
  QMenu* TreePopup = nullptr;
  QMenu* DiagramPopup = nullptr;
  QStatusBar* StatusBar = nullptr;
  bool LinesDrawn = true;
  bool Loading = false;
  TEntityShow Show;
  QTimer* LayoutTimer;

 private:
  QHash<quint64, QTreeWidgetItem*> Nodes;
};
