#pragma once
// What the script dialog decides about one script. The defaults are the dialog's state when it
// opens: tables, indexes, checks and foreign keys on, named primary keys, every table chosen.
#include <QList>
#include <QPair>
#include <cstdint>

namespace L {

class CEntity;
class CRelation;

struct TScriptOptions {
  bool tables = true;         // "Tabellen"
  bool indexes = true;        // "Indizes"
  bool generators = false;    // "Generatoren"
  bool checks = true;         // "Check-Bed."
  bool sequences = false;     // "Sequenzen"
  bool relations = true;      // "Beziehungen (Fremdschlüssel, Integritätsbedingungen)"
  bool comments = false;      // "Kommentare"
  bool pkIndexes = false;     // indexes for all primary keys
  bool fkIndexes = false;     // indexes for all foreign keys; writes nothing
  bool pkWithName = true;     // "Primärschlüssel mit Namen"
  std::int32_t variante = 0;  // additional statements 1 to 3; 0 none
  bool java = false;          // "Automatische Generierung für Java-Code"
  // One checked state per table by position; an empty list chooses every table.
  QList<bool> selection;

  bool isSelected(std::int32_t index) const {
    return selection.isEmpty() || (index >= 0 && index < selection.size() && selection[index]);
  }
};

// On SQLite a table's foreign keys and checks stand inside its CREATE TABLE.
struct InlineConstraints {
  QList<QPair<const CRelation*, const CEntity*>> foreignKeys;  // relation and its parent table
  bool checks = false;
};

}  // namespace L
