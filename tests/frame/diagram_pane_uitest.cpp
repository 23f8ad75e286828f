#include <gtest/gtest.h>

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <functional>
#include <stdexcept>

#include "frame/ProjectProperties.h"
#include "frame/ui/DiagramPaneBase.h"
#include "frame/ui/DiagramView.h"
#include "platform/MessageService.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "support/QStringPrinter.h"

namespace {

// A pane whose reactions only record what reached them.
struct RecordedPane {
  // The handlers go, in order, to the tree's double click, the tree's menu, the background's menu
  // and the background's double click; the last one throws to show that the pane guards it. pane
  // is declared before parts, so it already exists when it is handed to AddTreeAndDiagram.
  RecordedPane()
      : parts(AddTreeAndDiagram(pane, {[this] { calls << "tree double"; },
                                       [this](QPoint at) {
                                         calls << "tree menu";
                                         menuAt = at;
                                       },
                                       [this](QPoint at) {
                                         calls << "diagram menu";
                                         menuAt = at;
                                       },
                                       [this] { throw std::runtime_error("broken"); }})) {}
  QSplitter pane;
  PaneParts parts;
  QStringList calls;
  QPoint menuAt;
};

// A pane of neither model side: the kit's pane base alone, recording what it asks of its side.
class BarePane final : public DiagramPaneBase {
 public:
  // This name is the module name the base writes into its index error, as the tree node test
  // shows.
  BarePane() : DiagramPaneBase("BarePane", nullptr) {}

  using DiagramPaneBase::addObjectNode;
  using DiagramPaneBase::addRoots;
  using DiagramPaneBase::renameObjectNode;
  using DiagramPaneBase::takeObjectNode;

  void Relayout() override { Calls << "relayout"; }
  void Neuzeichnen() override { Calls << "redraw"; }
  void TreeDblClick() override {}
  void MnNeuClick() override {}
  void InsertEntity() override {}
  void InsertRelation() override {}
  void InsertExample1() override {}
  void InsertExample2() override {}
  void InsertExample3() override {}
  void setMoving(bool) override {}
  void ItemFreed(const EntityBase*, EntityBoxItem*) override {}
  bool DeleteUnrelatedEntity(EntityBase&) override { return false; }

  // It is mutable because the const properties() override hands out a writable reference to it.
  mutable ProjectProperties Project{"TEST", DefaultProjektRecord(800, 600, 0xFFFFFF, 0)};
  // What opening a file does; true when it was read.
  std::function<bool()> Open;
  bool CatalogueRead = false;
  bool Saves = false;
  bool DiagramOk = false;
  QStringList Calls;

 private:
  ProjectProperties& properties() const override { return Project; }
  // Open must be set before LoadFromFile reaches this point, since calling an empty std::function
  // throws std::bad_function_call. The logged text shows whether the base had set Loading before
  // opening.
  bool openFile(const QString&) override {
    Calls << (Loading ? "open while loading" : "open");
    return Open();
  }
  bool catalogueRead() const override { return CatalogueRead; }
  QString projectFileName() const override { return "model.dbx"; }
  // Logged so the close test sees whether a yes reached the save; the return value stands for
  // whether saving succeeded.
  bool saveBeforeClose() override {
    Calls << "save";
    return Saves;
  }
  bool editProjectSettings() override { return false; }
  bool editDiagramSettings() override {
    Calls << "diagram dialog";
    return DiagramOk;
  }
  void DropItems() override { Calls << "drop"; }
  void replaceProject() override { Calls << "new project"; }
  void ShowLoaded() override { Calls << "shown"; }
};

}  // namespace

TEST(DiagramPane, TreeLeftOfTheDiagramAndItsMouseCommandsReachThePane) {
  RecordedPane p;
  ASSERT_EQ(p.pane.count(), 2);
  EXPECT_EQ(p.pane.widget(0), p.parts.Tree);
  EXPECT_EQ(p.pane.widget(1), p.parts.View);
  EXPECT_EQ(p.parts.Tree->objectName(), "TreeView1");
  EXPECT_EQ(p.parts.View->objectName(), "ScrollBox1");
  EXPECT_EQ(p.parts.Tree->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_FALSE(p.parts.Tree->expandsOnDoubleClick());
  // The handle between tree and diagram is blue.
  const QImage handle = p.pane.handle(1)->grab().toImage();
  ASSERT_FALSE(handle.isNull());
  EXPECT_EQ(handle.pixelColor(handle.rect().center()), QColor(Qt::blue));

  // Resizing and showing the pane lays out the tree, so visualItemRect gives the node's real
  // rectangle to click on.
  auto* node = new QTreeWidgetItem(p.parts.Tree, QStringList{"Entities"});
  new QTreeWidgetItem(p.parts.Tree, QStringList{"Beziehungen"});
  p.pane.resize(600, 400);
  p.pane.show();
  const QPoint onNode = p.parts.Tree->visualItemRect(node).center();
  emit p.parts.Tree->customContextMenuRequested(onNode);
  // The right click makes the node under it current before the menu shows, at screen position.
  EXPECT_EQ(p.parts.Tree->currentItem(), node);
  // The tree's menu gets the point mapped to global coordinates, while the background's menu below
  // passes its point on unchanged.
  EXPECT_EQ(p.menuAt, p.parts.Tree->viewport()->mapToGlobal(onNode));
  emit p.parts.Tree->itemDoubleClicked(node, 0);
  emit p.parts.View->backgroundContextMenu(QPoint(7, 9));
  EXPECT_EQ(p.menuAt, QPoint(7, 9));
  EXPECT_EQ(p.calls, QStringList({"tree menu", "tree double", "diagram menu"}));

  // A double click's work runs guarded: what it throws is shown, not passed on.
  RecordingMessageService messages;
  // The fourth handler throws; the base catches the exception and reports it once instead of
  // letting it leave the signal.
  emit p.parts.View->backgroundDoubleClicked();
  EXPECT_EQ(messages.entries().size(), 1);
}

TEST(DiagramPaneBase, MayCloseAsksOnlyWhenModifiedAndYesSaves) {
  // An unmodified project closes without a question. Cancel refuses, no closes without saving, and
  // yes closes only when saveBeforeClose returns true.
  const struct Case {
    const char* what;
    bool modified;
    int answer;
    bool saves, mayClose;
    QStringList calls;
  } cases[] = {
      {"unmodified", false, kIdCancel, false, true, {}},
      {"cancel", true, kIdCancel, true, false, {}},
      {"no", true, kIdNo, false, true, {}},
      {"yes, nothing saved", true, kIdYes, false, false, {"save"}},
      {"yes, saved", true, kIdYes, true, true, {"save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMessageService messages;
    BarePane pane;
    pane.Project.setModified(c.modified);
    pane.Saves = c.saves;
    messages.answerYesNoCancel(c.answer);
    EXPECT_EQ(pane.MayClose(), c.mayClose);
    EXPECT_EQ(pane.Calls, c.calls);
    EXPECT_EQ(pane.Project.isModified(), c.modified);  // the pane leaves the flag to the save
    const QList<RecordingMessageService::Entry> asked{
        {"yesnocancel", "Projekt schließen", "Sollen die Änderungen gespeichert werden?\r\nDatei: model.dbx"}};
    EXPECT_EQ(messages.entries(), c.modified ? asked : QList<RecordingMessageService::Entry>{});
  }
}

// A file that cannot be read, or fails before its catalogue, leaves an empty project; one that
// fails later keeps what was read. Nodes of the old project go either way.
TEST(DiagramPaneBase, LoadingKeepsWhatAFileGaveAndStartsEmptyOtherwise) {
  // Each load first drops the current items, then opens with the loading flag set. The outcome
  // then either shows the loaded project or drops again for a new, empty one.
  const QStringList start = {"drop", "open while loading"};
  const struct Case {
    const char* what;
    std::function<bool()> open;
    bool catalogueRead, throws, result;
    QStringList calls;
  } cases[] = {
      {"read", [] { return true; }, false, false, true, start + QStringList{"shown"}},
      {"not read", [] { return false; }, false, false, false, start + QStringList{"drop", "new project"}},
      {"fails after the catalogue", [] () -> bool { throw std::runtime_error("damaged"); }, true, true, false,
       start + QStringList{"shown"}},
      {"fails before the catalogue", [] () -> bool { throw std::runtime_error("damaged"); }, false, true, false,
       start + QStringList{"drop", "new project"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BarePane pane;
    pane.addRoots({"Entities"});
    pane.addObjectNode(pane.getTree()->topLevelItem(0), 1, 7, "OLD", 1);
    pane.Open = c.open;
    pane.CatalogueRead = c.catalogueRead;
    // A throw from Open still reaches the caller, after the cleanup that the catalogue flag chose.
    if (c.throws) {
      EXPECT_THROW(pane.LoadFromFile("model.dbx"), std::runtime_error);
    } else {
      EXPECT_EQ(pane.LoadFromFile("model.dbx"), c.result);
    }
    EXPECT_EQ(pane.Calls, c.calls);
    EXPECT_EQ(pane.findNode(1, 7), nullptr);
    EXPECT_EQ(pane.getTree()->topLevelItem(0)->childCount(), 0);
  }
}

TEST(DiagramPaneBase, TreeNodesAreKeptByKindAndNumber) {
  RecordingMessageService messages;
  BarePane pane;
  // Nodes are keyed by kind and number, so kinds 1 and 2 with the same number 7 stay distinct, and
  // renaming one leaves the other alone.
  pane.addRoots({"Entities", "Beziehungen"});
  QTreeWidgetItem* entities = pane.getTree()->topLevelItem(0);
  QTreeWidgetItem* relations = pane.getTree()->topLevelItem(1);
  QTreeWidgetItem* entity = pane.addObjectNode(entities, 1, 7, "KUNDE", 1);
  pane.addObjectNode(relations, 2, 7, "R", 2);
  pane.renameObjectNode(2, 7, "R_NEU", 2);
  EXPECT_EQ(pane.findNode(1, 7)->text(0), "KUNDE");
  EXPECT_EQ(pane.findNode(2, 7)->text(0), "R_NEU");
  // No node has kind 3, so the rename reports the bad index together with the pane's name.
  pane.renameObjectNode(3, 7, "X", 2);
  EXPECT_EQ(messages.texts(), QStringList{"Falscher Index in Modul BarePane, Methode Int_RenameCObject\r\nIndex: 3"});

  // The object commands of the tree's popup show only on an object's node.
  const QList<QAction*> actions = pane.getTreePopup()->actions();
  for (QTreeWidgetItem* node : {relations, entity}) {
    pane.getTree()->setCurrentItem(node);
    // The first two popup actions show only when the current node belongs to an object, not to a
    // root.
    pane.TreePopupMenuPopup();
    EXPECT_EQ(actions[0]->isVisible(), node == entity);
    EXPECT_EQ(actions[1]->isVisible(), node == entity);
  }

  // takeObjectNode detaches the node and hands it to the caller, who deletes it; the node of the
  // other kind with number 7 must survive.
  QTreeWidgetItem* taken = pane.takeObjectNode(1, 7);
  EXPECT_EQ(taken, entity);
  delete taken;
  EXPECT_EQ(pane.findNode(1, 7), nullptr);
  EXPECT_NE(pane.findNode(2, 7), nullptr);
}

TEST(DiagramPaneBase, DiagramSettingsApplyOnlyOnOkAndABoxMarksTheProjectModified) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    BarePane pane;
    pane.DiagramOk = ok;
    pane.Project.setDiagrammColor(0x00FF00);
    pane.Project.setModified(false);
    // Only on OK does the base redraw and paint the scene's background in the project's diagram
    // color.
    pane.ShowDiagrammEinst();
    EXPECT_EQ(pane.Calls, ok ? QStringList({"diagram dialog", "redraw"}) : QStringList{"diagram dialog"});
    EXPECT_EQ(pane.getView()->diagramScene()->backgroundBrush().color() == ToQColor(0x00FF00), ok);
    // markProjectModified sets the flag after it was cleared, whatever the dialog answered.
    pane.markProjectModified();
    EXPECT_TRUE(pane.Project.isModified());
  }
}

