/*
 * Puts a model window's object tree and diagram view side by side in a splitter and routes their
 * clicks to the reactions the window supplies, running double clicks and menu commands through
 * Guarded. MakeTreePopup builds the tree's menu, and PrepareTreePopup shows or hides its object
 * commands for the node under the click. ObjectNodeKey packs a kind and an id into one key, and
 * ApplyDiagramSettings copies a project's diagram colour and size to the view.
 */
#include "frame/ui/DiagramPane.h"

#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>

#include "frame/ProjectProperties.h"
#include "frame/ui/DiagramView.h"
#include "platform/Guard.h"

PaneParts AddTreeAndDiagram(QSplitter& pane, const PaneReactions& reactions) {
  auto* tree = new QTreeWidget(&pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setSortingEnabled(false);
  tree->setExpandsOnDoubleClick(false);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* view = new DiagramView(&pane);
  view->setObjectName(QStringLiteral("ScrollBox1"));
  pane.addWidget(tree);
  pane.addWidget(view);
  // Extra width on resize goes to the diagram; the tree starts at 170 pixels.
  pane.setStretchFactor(1, 1);
  pane.setSizes({170, 800});
  // The splitter between tree and diagram is blue.
  pane.setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #0000FF; }"));

  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &pane,
                   [work = reactions.TreeDoubleClick] { Guarded(work); });
  QObject::connect(tree, &QTreeWidget::customContextMenuRequested, &pane,
                   [tree, menu = reactions.TreeMenu](QPoint at) {
                     // A right click on a node makes it current first, so the menu acts on it; on
                     // empty space the current node stays as it was.
                     if (QTreeWidgetItem* node = tree->itemAt(at)) tree->setCurrentItem(node);
                     // The menu reaction is called even when no node was hit, with the point in
                     // screen coordinates.
                     menu(tree->viewport()->mapToGlobal(at));
                   });
  // The diagram's menu reaction is connected as it is, without Guarded.
  QObject::connect(view, &DiagramView::backgroundContextMenu, &pane, reactions.DiagramMenu);
  QObject::connect(view, &DiagramView::backgroundDoubleClicked, &pane,
                   [work = reactions.DiagramDoubleClick] { Guarded(work); });
  return {tree, view};
}

QAction* PopupCommand(QMenu* menu, const QString& caption, const std::function<void()>& work) {
  QAction* a = menu->addAction(caption);
  // Without work the command is shown but does nothing; the connection lives as long as the menu.
  if (work) QObject::connect(a, &QAction::triggered, menu, [work] { Guarded(work); });
  return a;
}

QMenu* MakeTreePopup(QWidget* pane, const std::function<void()>& properties, const std::function<void()>& neu,
                     const std::function<void()>& treeSettings) {
  auto* popup = new QMenu(pane);
  popup->setObjectName(QStringLiteral("PopupMenuTree"));
  PopupCommand(popup, QStringLiteral("Eigenschaften"), properties);
  popup->addSeparator();
  PopupCommand(popup, QStringLiteral("Neu"), neu);
  popup->addSeparator();
  PopupCommand(popup, QStringLiteral("Eigenschaften des Objekt-Baumes"), treeSettings);
  return popup;
}

void PrepareTreePopup(QMenu& popup, bool objectNode) {
  const QList<QAction*> actions = popup.actions();
  // Relies on the order MakeTreePopup builds: index 0 is "Eigenschaften" and index 1 its
  // separator, since separators are actions too. Both are hidden together, so the menu never
  // starts with a separator.
  actions[0]->setVisible(objectNode);
  actions[1]->setVisible(objectNode);
}

quint64 ObjectNodeKey(std::int32_t kind, std::int32_t id) {
  // kind fills the high 32 bits and id the low 32; going through quint32 keeps a negative id out
  // of the high half: kind 3 with id 5 gives 0x0000000300000005.
  return (static_cast<quint64>(static_cast<quint32>(kind)) << 32) | static_cast<quint32>(id);
}

void ApplyDiagramSettings(DiagramView& view, const ProjectProperties& project) {
  view.setDiagramColor(project.getDiagrammColor());
  view.setDiagramSize(project.getDiagrammWidth(), project.getDiagrammHeight());
}
