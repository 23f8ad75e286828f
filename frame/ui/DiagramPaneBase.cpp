/*
 * Builds the pane every model window uses: a non-collapsible splitter with the object tree on the
 * left and the diagram on the right, whose mouse commands reach the derived pane's hooks through
 * guarded reactions. Tree nodes are kept in two ways: the root nodes in Roots, and every object
 * node in a hash keyed by kind and number, which the rename, order and take methods go through.
 * Layout requests from the boxes are merged by a zero-interval single-shot timer. Loading, the
 * empty project and the settings dialogs call the pure virtual hooks in a fixed order.
 */
#include "frame/ui/DiagramPaneBase.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include "frame/Messages.h"
#include "frame/ProjectProperties.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/TSubForm.h"
#include "frame/ui/TreeLook.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/ui/QtTextMeasurer.h"

// The tree is added first and the view second, so they sit at splitter indices 0 and 1. Both have
// the pane as their Qt parent and are deleted with it.
PaneParts AddTreeAndDiagram(QSplitter& pane, const PaneReactions& reactions) {
  auto* tree = new QTreeWidget(&pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setSortingEnabled(false);
  // Without this a double click would also open or close the node as well as running the
  // TreeDoubleClick reaction.
  tree->setExpandsOnDoubleClick(false);
  // With a custom policy the tree emits customContextMenuRequested with the position in viewport
  // coordinates instead of showing a menu of its own.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* view = new DiagramView(&pane);
  view->setObjectName(QStringLiteral("ScrollBox1"));
  pane.addWidget(tree);
  pane.addWidget(view);
  // Index 1 is the view, so only the diagram grows when the pane widens. The tree keeps its 170
  // pixels.
  pane.setStretchFactor(1, 1);
  pane.setSizes({170, 800});
  // The splitter between tree and diagram is blue.
  pane.setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #0000FF; }"));

  // Each reaction is copied into its lambda. Using the pane as context ends the connection when
  // the pane is destroyed.
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &pane,
                   [work = reactions.TreeDoubleClick] { Guarded(work); });
  QObject::connect(tree, &QTreeWidget::customContextMenuRequested, &pane,
                   [tree, menu = reactions.TreeMenu](QPoint at) {
                     // A right click on empty tree space leaves the current node as it was, and
                     // the menu still opens. The viewport position is mapped to global coordinates
                     // for popup().
                     if (QTreeWidgetItem* node = tree->itemAt(at)) tree->setCurrentItem(node);
                     menu(tree->viewport()->mapToGlobal(at));
                   });
  // Unlike the double clicks, the diagram menu reaction is connected directly and does not run
  // through Guarded.
  QObject::connect(view, &DiagramView::backgroundContextMenu, &pane, reactions.DiagramMenu);
  QObject::connect(view, &DiagramView::backgroundDoubleClicked, &pane,
                   [work = reactions.DiagramDoubleClick] { Guarded(work); });
  return {tree, view};
}

QAction* PopupCommand(QMenu* menu, const QString& caption, const std::function<void()>& work) {
  QAction* a = menu->addAction(caption);
  // Without work the action is added but nothing is connected to it, so triggering it has no
  // effect.
  if (work) QObject::connect(a, &QAction::triggered, menu, [work] { Guarded(work); });
  return a;
}

quint64 ObjectNodeKey(std::int32_t kind, std::int32_t id) {
  // Each part is cast through quint32 first, so a negative id fills only the low half. For
  // example, kind 2 with id 5 gives 0x0000000200000005, and kind 2 with id -1 gives
  // 0x00000002FFFFFFFF, leaving the kind bits untouched.
  return (static_cast<quint64>(static_cast<quint32>(kind)) << 32) | static_cast<quint32>(id);
}

namespace {

// The tree's popup: the object's properties, a new object, the tree's own settings.
QMenu* MakeTreePopup(QWidget* pane, const std::function<void()>& properties, const std::function<void()>& neu,
                     const std::function<void()>& treeSettings) {
  // The menu is parented to the pane, which deletes it.
  auto* popup = new QMenu(pane);
  popup->setObjectName(QStringLiteral("PopupMenuTree"));
  PopupCommand(popup, QStringLiteral("Eigenschaften"), properties);
  popup->addSeparator();
  PopupCommand(popup, QStringLiteral("Neu"), neu);
  popup->addSeparator();
  PopupCommand(popup, QStringLiteral("Eigenschaften des Objekt-Baumes"), treeSettings);
  return popup;
}

// The object commands show only on an object's node, not on a root.
void PrepareTreePopup(QMenu& popup, bool objectNode) {
  // actions() also lists the separators, so index 0 is "Eigenschaften" and index 1 is the
  // separator after it. "Neu" and the tree settings stay visible.
  const QList<QAction*> actions = popup.actions();
  actions[0]->setVisible(objectNode);
  actions[1]->setVisible(objectNode);
}

}  // namespace

// Text is measured with Qt fonts until setMeasurer replaces the measurer.
DiagramPaneBase::DiagramPaneBase(const QString& name, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), Measurer(std::make_unique<QtTextMeasurer>()) {
  setObjectName(name);
  // Neither the tree nor the diagram can be dragged down to zero width.
  setChildrenCollapsible(false);
  // A double click on a node opens its properties, one on the background the diagram's
  // settings; the popups are shown where clicked. The reactions run only after construction.
  const PaneParts parts = AddTreeAndDiagram(*this, {[this] { TreeDblClick(); },
                                                    [this](QPoint at) {
                                                      // This must come before popup(). The right click
                                                      // handler has just made the clicked node current,
                                                      // and the visibility of the menu items depends on
                                                      // that node.
                                                      TreePopupMenuPopup();
                                                      TreePopup->popup(at);
                                                    },
                                                    [this](QPoint at) { DiagramPopup->popup(at); },
                                                    [this] { ShowDiagrammEinst(); }});
  Tree = parts.Tree;
  View = parts.View;
  // DiagramPopup is not made here. It stays nullptr until the derived pane calls
  // CreateDiagramPopup.
  TreePopup = MakeTreePopup(this, [this] { TreeDblClick(); }, [this] { MnNeuClick(); }, [this] { ShowTreeEinst(); });

  LayoutTimer = new QTimer(this);
  LayoutTimer->setObjectName(QStringLiteral("LayoutTimer"));
  // A zero interval fires once control is back in the event loop. All requestLayout calls made
  // while handling one event therefore lead to a single Relayout.
  LayoutTimer->setInterval(0);
  LayoutTimer->setSingleShot(true);
  connect(LayoutTimer, &QTimer::timeout, this, [this] { Guarded([this] { Relayout(); }); });
}

DiagramPaneBase::~DiagramPaneBase() = default;

void DiagramPaneBase::setMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  // The pane owns the new measurer. Neuzeichnen then measures every item again with its metrics.
  Measurer = std::move(measurer);
  Neuzeichnen();
}

// Roots store 0, object nodes store their image, and a missing node gives -1. A node without the
// role also gives 0, because toInt on an invalid QVariant returns 0.
int DiagramPaneBase::ImageOf(const QTreeWidgetItem* node) { return node ? node->data(0, kImageRole).toInt() : -1; }

std::int32_t DiagramPaneBase::IdOf(const QTreeWidgetItem* node) { return node ? node->data(0, kIdRole).toInt() : 0; }

// ---- project

void DiagramPaneBase::applyDiagramSettings() {
  // Both values are read from whatever project properties() returns now. After replaceProject that
  // is the new project.
  const ProjectProperties& project = properties();
  View->setDiagramColor(project.getDiagrammColor());
  View->setDiagramSize(project.getDiagrammWidth(), project.getDiagrammHeight());
}

void DiagramPaneBase::markProjectModified() { properties().setModified(true); }

void DiagramPaneBase::requestLayout() {
  // While a file loads, requests are dropped rather than postponed. While the timer is already
  // running, further requests are absorbed by the pending run.
  if (Loading || LayoutTimer->isActive()) return;
  LayoutTimer->start();
}

void DiagramPaneBase::LayoutAndPaintNow() {
  // Relayout runs here only if a layout was pending. Stopping the timer first keeps it from
  // running a second time later.
  if (LayoutTimer->isActive()) {
    LayoutTimer->stop();
    Relayout();
  }
  // repaint() paints synchronously, unlike update(), so the diagram is finished before any modal
  // box opens.
  View->viewport()->repaint();
}

// Items and nodes go first, then the project is replaced. Only then are the diagram settings read,
// so they come from the new, empty project.
void DiagramPaneBase::StartEmptyProject() {
  DropItems();
  ClearObjectNodes();
  replaceProject();
  applyDiagramSettings();
}

bool DiagramPaneBase::LoadFromFile(const QString& fileName) {
  // Both are cleared before reading, so nothing of the previous model is mixed with what the file
  // yields.
  DropItems();
  ClearObjectNodes();
  bool read = false;
  // Loading is set for the duration of openFile so that requestLayout starts no timer during the
  // read.
  Loading = true;
  try {
    read = openFile(fileName);
  } catch (...) {
    // Loading is cleared first, so the fallbacks below run with layout requests allowed again.
    Loading = false;
    // Up to its catalogue a damaged file gives a model that can be worked with; short of that
    // nothing of it is kept.
    if (catalogueRead())
      ShowLoaded();
    else
      StartEmptyProject();
    // The original exception goes on to the caller only after the pane shows either the partial
    // model or an empty one.
    throw;
  }
  Loading = false;
  // A read that returns false without throwing also ends in an empty project.
  if (!read) {
    StartEmptyProject();
    return false;
  }
  ShowLoaded();
  return true;
}

bool DiagramPaneBase::MayClose() {
  // An unmodified project closes without asking.
  if (!properties().isModified()) return true;
  // With several models open (or ending the program) the question must show which model it is
  // about: a never-saved one's names no file.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    // Only the nearest TSubForm ancestor is raised. A pane outside any sub-form asks without
    // bringing anything to the front.
    if (auto* form = qobject_cast<TSubForm*>(w)) {
      form->BringToFront();
      break;
    }
  }
  const int answer = AskYesNoCancel(QStringLiteral("Projekt schließen"),
                                    QStringLiteral("Sollen die Änderungen gespeichert werden?\r\nDatei: ") +
                                        projectFileName());
  // Cancel refuses, yes gives whatever the save reports, and any other answer (no) allows closing
  // without saving.
  if (answer == kIdCancel) return false;
  if (answer == kIdYes) return saveBeforeClose();
  return true;
}

// ---- dialogs

void DiagramPaneBase::ShowProjectEinst() {
  const bool confirmed = editProjectSettings();
  // The dialog may have sent colours to every box before it was closed either way; they show
  // as it closes, not only where it covered the diagram.
  View->viewport()->update();
  if (!confirmed) return;
  // The settings are applied and everything redrawn only when the dialog was confirmed.
  applyDiagramSettings();
  Neuzeichnen();
}

void DiagramPaneBase::ShowDiagrammEinst() {
  // A cancelled diagram dialog changes nothing in the view.
  if (!editDiagramSettings()) return;
  applyDiagramSettings();
  Neuzeichnen();
}

void DiagramPaneBase::ShowTreeEinst() { EditTreeLook(this, *Tree, properties()); }

void DiagramPaneBase::ApplyTreeFont() { ApplyTreeLook(*Tree, properties()); }

// ---- tree

void DiagramPaneBase::addRoots(const QStringList& texts) {
  // Each root stores image 0, which is how ImageOf tells roots from object nodes. Roots keeps them
  // so that ClearObjectNodes can empty each one.
  for (const QString& text : texts) {
    auto* node = new QTreeWidgetItem(Tree, QStringList{text});
    node->setData(0, kImageRole, 0);
    Roots.append(node);
  }
}

QTreeWidgetItem* DiagramPaneBase::addObjectNode(QTreeWidgetItem* parent, std::int32_t kind, std::int32_t id,
                                                const QString& name, int image) {
  // The parent item owns the node. If a second node is added for the same kind and id, the hash
  // entry points to the newer node, and the older one stays in the tree without being findable.
  auto* node = new QTreeWidgetItem(parent, QStringList{name});
  node->setData(0, kIdRole, id);
  node->setData(0, kImageRole, image);
  Nodes.insert(ObjectNodeKey(kind, id), node);
  return node;
}

void DiagramPaneBase::orderObjectNodes(QTreeWidgetItem* root, std::int32_t kind, const QList<std::int32_t>& ids) {
  if (!root) return;
  // All children are detached. The set holds those not yet placed, so each node is appended only
  // once, even if ids repeat or name a node under another root. For example, children [A(1), B(2),
  // C(3)] with ids [3, 1] become [C, A, B].
  QList<QTreeWidgetItem*> rest = root->takeChildren();
  QSet<QTreeWidgetItem*> under(rest.cbegin(), rest.cend());
  QList<QTreeWidgetItem*> ordered;
  ordered.reserve(rest.size());
  for (std::int32_t id : ids) {
    QTreeWidgetItem* node = findNode(kind, id);
    if (node && under.remove(node)) ordered.append(node);
  }
  // The nodes no id named, including those of other kinds, follow in their previous order.
  for (QTreeWidgetItem* node : std::as_const(rest))
    if (under.contains(node)) ordered.append(node);
  root->addChildren(ordered);
}

QTreeWidgetItem* DiagramPaneBase::takeObjectNode(std::int32_t kind, std::int32_t id) {
  // Only the hash entry is removed. The node stays in the tree until the caller deletes it.
  return Nodes.take(ObjectNodeKey(kind, id));
}

QTreeWidgetItem* DiagramPaneBase::findNode(std::int32_t kind, std::int32_t id) const {
  return Nodes.value(ObjectNodeKey(kind, id), nullptr);
}

void DiagramPaneBase::renameObjectNode(std::int32_t kind, std::int32_t id, const QString& newName,
                                       std::int32_t lastKind) {
  // The caller supplies lastKind. Kind 0, negative kinds and kinds above lastKind produce the
  // warning and no rename.
  if (kind < 1 || kind > lastKind) {
    warnBadKind("Int_RenameCObject", kind);
    return;
  }
  // An unknown id is ignored without a message.
  if (QTreeWidgetItem* node = findNode(kind, id)) node->setText(0, newName);
}

void DiagramPaneBase::ClearObjectNodes() {
  // The roots stay and only their children are deleted. The hash is cleared afterwards because
  // every pointer in it now refers to a deleted node.
  for (QTreeWidgetItem* r : std::as_const(Roots)) qDeleteAll(r->takeChildren());
  Nodes.clear();
}

void DiagramPaneBase::warnBadKind(const char* method, std::int32_t kind) const {
  // The module named is the pane's object name. For example: "Falscher Index in Modul X, Methode
  // Int_RenameCObject", then a line with "Index: 9".
  ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Falscher Index in Modul ") + objectName() +
                                               QStringLiteral(", Methode ") + QLatin1String(method) +
                                               QStringLiteral("\r\nIndex: ") + QString::number(kind));
}

// A missing current node (-1) and a root (0) both hide the object commands.
void DiagramPaneBase::TreePopupMenuPopup() { PrepareTreePopup(*TreePopup, ImageOf(Tree->currentItem()) > 0); }

// ---- diagram

void DiagramPaneBase::CreateDiagramPopup(const std::function<void(QMenu& insert)>& kindInserts) {
  DiagramPopup = new QMenu(this);
  DiagramPopup->setObjectName(QStringLiteral("PopupMenuDiagramm"));
  QMenu* insert = DiagramPopup->addMenu(QStringLiteral("Einfügen"));
  PopupCommand(insert, QStringLiteral("Entity"), [this] { InsertEntity(); });
  PopupCommand(insert, QStringLiteral("Beziehung"), [this] { InsertRelation(); });
  // The commands a model kind adds come after "Beziehung" and before the separator that leads to
  // the examples.
  if (kindInserts) kindInserts(*insert);
  insert->addSeparator();
  PopupCommand(insert, QStringLiteral("Entities 1. Beispiel, Kunde, Bestellung"), [this] { InsertExample1(); });
  PopupCommand(insert, QStringLiteral("Entities 2. Beispiel, Kunde, Artikel Bestellung"), [this] { InsertExample2(); });
  PopupCommand(insert, QStringLiteral("Entities 3. Beispiel, Mitarbeiter, Abteilung, Kind (weak)"),
               [this] { InsertExample3(); });
  DiagramPopup->addSeparator();
  PopupCommand(DiagramPopup, QStringLiteral("Grafik-Eigenschaften"), [this] { ShowDiagrammEinst(); });
}

void DiagramPaneBase::ReleaseItem(QGraphicsObject* item) {
  // Removing the item first means the scene stops drawing it and sending it events at once.
  // deleteLater then frees it from the event loop.
  if (item->scene()) item->scene()->removeItem(item);
  item->deleteLater();
}
