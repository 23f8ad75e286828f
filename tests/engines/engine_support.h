/*
 * Works out the object counts an engine must report after a model's script runs, writes them in
 * the line engines.sh prints, and pulls the SQL string out of a generated Java method. Expected
 * records each selected entity by object ID so that only relations between two chosen tables are
 * counted; CountsText formats its result for comparison. DecodeJava stands apart from both.
 */
#pragma once
// What the engine runs share: the counts a model promises, and the SQL inside a Java variant.
#include <QString>

#include "logical/model/L_Modell.h"
#include "logical/script/L_ScriptOptions.h"
#include "logical/script_models.h"

namespace engine {

inline smodel::Counts Expected(const L::CModell& m, const L::TScriptOptions& o) {
  smodel::Counts c;
  QHash<std::int32_t, const L::CEntity*> chosen;
  for (int i = 0; i < m.getEntityCount(); ++i) {
    if (!o.isSelected(i)) continue;
    const L::CEntity* t = m.getEntity(i);
    chosen.insert(t->getObject_ID(), t);
    // A table has a key from any primary-key column or, when weak, from any foreign-key column; an
    // index needs a real primary-key column.
    bool key = false;
    bool pk = false;
    for (int k = 0; k < t->getAttribCount(); ++k) {
      const L::CAttrib* a = t->getAttrib(k);
      pk = pk || a->getPrimaryKey();
      key = key || a->getPrimaryKey() || ((t->isWeakEntity() || t->isWeakByRelation()) && a->getForeignKey());
      if (a->getCheck() && o.checks) ++c.checks;
    }
    // Checks are counted before this test, so they count even with tables off.
    if (!o.tables) continue;
    ++c.tables;
    if (key) ++c.primaryKeys;
    if (pk && o.indexes && o.pkIndexes) ++c.indexes;
  }
  if (o.tables && o.relations) {
    for (int i = 0; i < m.getRelationCount(); ++i) {
      const L::CRelation* r = m.getRelation(i);
      const L::CEntity* parent = chosen.value(r->getParentEntity_ID());
      const L::CEntity* child = chosen.value(r->getChildEntity_ID());
      // A relation counts once, when any column pair resolves in both chosen tables.
      if (!parent || !child) continue;
      for (int k = 0; k < r->getAttrib_ID_Count(); ++k) {
        if (parent->findCAttrib_Object_ID(r->getParent_Attrib_ID(k)) &&
            child->findCAttrib_Object_ID(r->getChild_Attrib_ID(k))) {
          ++c.foreignKeys;
          break;
        }
      }
    }
  }
  // Whole-model counts, not limited by the selection.
  if (o.sequences) c.sequences = m.getSequenzCount();
  if (o.generators) c.generators = m.getGeneratorCount();
  return c;
}

// Every script option that adds objects, with the first variant of additional statements.
inline L::TScriptOptions EveryOption() {
  L::TScriptOptions o;
  o.generators = o.sequences = o.comments = o.pkIndexes = o.fkIndexes = true;
  o.variante = 1;
  return o;
}

// The counts in the words engines.sh prints them.
inline QString CountsText(const smodel::Counts& c) {
  // Sequences and generators share one number; the last is always 0.
  return QString("counts %1 %2 %3 %4 %5 %6 0")
      .arg(c.tables)
      .arg(c.primaryKeys)
      .arg(c.foreignKeys)
      .arg(c.checks)
      .arg(c.indexes)
      .arg(c.sequences + c.generators);
}

// The string that the Java method returns: its literals from "return" on, unescaped and joined.
inline QString DecodeJava(const QString& java) {
  QString out;
  const qsizetype start = java.indexOf("   return ");
  // Scanning starts at the first "   return ", or at 0 without one.
  for (qsizetype i = start < 0 ? 0 : start; i < java.size(); ++i) {
    const QChar c = java[i];
    if (c == '/' && i + 1 < java.size() && java[i + 1] == '/') {
      while (i < java.size() && java[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < java.size() && java[i + 1] == '*') {
      const qsizetype end = java.indexOf("*/", i + 2);
      // end + 1 is the closing '/', which the loop's ++i steps past.
      i = end < 0 ? java.size() : end + 1;
    } else if (c == '"') {
      for (++i; i < java.size() && java[i] != '"'; ++i) {
        if (java[i] != '\\' || i + 1 >= java.size()) {
          out += java[i];
          continue;
        }
        const QChar e = java[++i];
        // Only \r and \n are translated; any other escaped character is kept as it stands, so \"
        // gives ".
        out += e == 'r' ? QChar('\r') : e == 'n' ? QChar('\n') : e;
      }
    }
  }
  return out;
}

}  // namespace engine
