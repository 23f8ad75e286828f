#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSplitter>
#include <QTreeWidget>
#include <stdexcept>

#include "frame/ui/DiagramPaneBase.h"
#include "frame/ui/DiagramView.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"

namespace {

// A pane whose reactions only record what reached them.
struct RecordedPane {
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

  auto* node = new QTreeWidgetItem(p.parts.Tree, QStringList{"Entities"});
  new QTreeWidgetItem(p.parts.Tree, QStringList{"Beziehungen"});
  p.pane.resize(600, 400);
  p.pane.show();
  const QPoint onNode = p.parts.Tree->visualItemRect(node).center();
  emit p.parts.Tree->customContextMenuRequested(onNode);
  // The right click makes the node under it current before the menu shows, at screen position.
  EXPECT_EQ(p.parts.Tree->currentItem(), node);
  EXPECT_EQ(p.menuAt, p.parts.Tree->viewport()->mapToGlobal(onNode));
  emit p.parts.Tree->itemDoubleClicked(node, 0);
  emit p.parts.View->backgroundContextMenu(QPoint(7, 9));
  EXPECT_EQ(p.menuAt, QPoint(7, 9));
  EXPECT_EQ(p.calls, QStringList({"tree menu", "tree double", "diagram menu"}));

  // A double click's work runs guarded: what it throws is shown, not passed on.
  RecordingMessageService messages;
  emit p.parts.View->backgroundDoubleClicked();
  EXPECT_EQ(messages.entries().size(), 1);
}
