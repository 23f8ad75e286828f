#pragma once
// The rules of the table dialog that need no widget: the texts of an attribute's grid row and
// the checks its OK runs on the names of the general page.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace L {

class CAttrib;
class CDataBase_TypListe;
class CEntity;

// The 13 cells of the grid row of attribute index: number, keys, name, type, length,
// precision, domain, NOT NULL, default flag and value, check, unique and description.
QStringList AttribGridRow(const CAttrib& attrib, std::int32_t index);

// The primary-key name proposed for a table: "PK_" and its name, cut to the longest name the
// system takes (CutName).
QString ProposedPKName(const QString& tableName, std::int32_t maxLength);

struct TEntityNames {
  QString Name;
  QString KurzName;
  QString PKName;
};

enum class EntityNameField { None, Name, KurzName, PKName };

// The checks in their order; the first refusal shows its box and names the field that gets the
// focus. Name, short name and key name take their valid forms once they pass (an empty key name
// stays allowed where the table has no key column); a name that another table
// of the list carries, in any case, is put back to the table's own. The table itself may stand
// in the list: it is known by identity, so a second table of the same name still counts.
EntityNameField CheckEntityNames(const CDataBase_TypListe& catalogue, TEntityNames& names, const CEntity& table,
                                 const QList<CEntity*>& tables, bool hasPrimaryKey);

}  // namespace L
