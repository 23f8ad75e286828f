#pragma once
// The parts both model panes share: the object tree beside the diagram with their mouse
// commands, the tree's popup menu, the key of an object's tree node and the diagram settings.
#include <QMenu>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

#include "frame/Messages.h"

class DiagramView;
class ProjectProperties;
class QAction;
class QSplitter;
class QTreeWidget;
class QWidget;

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

// The tree's popup: the object's properties, a new object, the tree's own settings.
QMenu* MakeTreePopup(QWidget* pane, const std::function<void()>& properties, const std::function<void()>& neu,
                     const std::function<void()>& treeSettings);
// The object commands show only on an object's node, not on a root.
void PrepareTreePopup(QMenu& popup, bool objectNode);

// An object's tree node by its kind and number.
quint64 ObjectNodeKey(std::int32_t kind, std::int32_t id);

void ApplyDiagramSettings(DiagramView& view, const ProjectProperties& project);

// Asks for a new entity's name until the catalogue takes it; empty when cancelled.
template <typename Catalogue>
QString AskNewEntityName(const Catalogue& types) {
  for (;;) {
    QString name = InputName(QStringLiteral("Bitte den Namen eingeben"), QStringLiteral("Entity-Namen"), QString());
    if (name.isEmpty()) return name;
    if (!types.MakeValidName(name)) {
      ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Der Entity-Name muss mit einem Buchstaben beginnen"));
      continue;
    }
    if (types.CheckNameLength(true, QStringLiteral("Entity"), name)) return name;
  }
}

// A pasted entity's name: "_Kopie" is added for each entity of that name met, with a note each time.
template <typename EntityList>
QString PastedEntityName(QString name, const EntityList& entities) {
  for (const auto* e : entities) {
    if (e->getName() == name) {
      ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Es gibt schon ein Entity mit diesem Namen"));
      name += QStringLiteral("_Kopie");
    }
  }
  return name;
}
