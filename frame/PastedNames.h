#pragma once
// The names pasted entities get. The entities of the model are walked in list order: each one of
// the name adds "_Kopie" to it, with a note, and the walk goes on with the longer name. The
// list's names are held with their positions, taken once per paste, so pasting many entities
// does not walk the whole list for each.
#include <QHash>
#include <QString>
#include <QVarLengthArray>

class PastedNames {
 public:
  // entities: the model's list, read once; its objects have getName().
  template <typename EntityList>
  explicit PastedNames(const EntityList& entities) {
    Positions.reserve(entities.size());
    for (const auto* e : entities) note(e->getName());
  }

  // The name of an entity pasted as name. The model files it last in its list, where it is
  // noted for the entities pasted after it.
  QString Take(QString name);

 private:
  void note(const QString& name) { Positions[name].push_back(Count++); }

  // Ascending; most names stand once, without a block of their own.
  QHash<QString, QVarLengthArray<qsizetype, 1>> Positions;
  qsizetype Count = 0;
};
