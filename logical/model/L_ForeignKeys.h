#pragma once
// How a relation's foreign key meets its parent's key: the columns of a table's key, a
// relation's column pairs in the order of that key, the types a foreign-key column takes, and
// what a copy of a key column keeps.
#include <QList>
#include <QString>
#include <cstdint>

namespace L {

class CAttrib;
class CDataBase_TypListe;
class CEntity;
class CRelation;

// The columns of the table's key: its primary-key columns and, for a weak table, then its
// foreign-key columns that reference other tables, each column once. The key clause, the unique index and the copies the
// primary-key transfer makes all take these.
QList<const CAttrib*> KeyColumns(const CEntity& table);
// Whether column is one of KeyColumns(table), without building the list.
bool InKeyClause(const CEntity& table, const CAttrib& column);

struct ColumnPair {
  const CAttrib* parent;
  const CAttrib* child;
};
// The relation's pairs whose two columns exist, in the order of the parent's key columns
// whatever order they are stored in; pairs whose parent column lies outside the key follow in
// stored order. Engines match a foreign key against the key column by column.
QList<ColumnPair> KeyOrderedPairs(const CRelation& relation, const CEntity& parent, const CEntity& child);

// The plain integer type of the system that an auto-numbering type counts in (PostgreSQL's
// SERIAL, BIGSERIAL, SMALLSERIAL give INTEGER, BIGINT, SMALLINT); empty for any other type or
// when the system lacks it. A foreign-key column takes the plain type, so it never numbers itself.
QString PlainIntegerType(const CDataBase_TypListe& catalogue, const QString& typeName);

// Whether a column of that type numbers its rows by itself (PostgreSQL's SERIAL, BIGSERIAL,
// SMALLSERIAL, Informix's SERIAL8).
bool SelfNumberingType(const QString& typeName);

// Turns copy, a complete copy of the parent's key column key, into the foreign-key column of the
// relation that references it. The copy holds the parent's values: it never numbers itself (the
// plain integer type, no IDENTITY or AUTOINCREMENT) and takes neither the key's check, whose name
// would then stand twice in the model, nor its unique constraint, which would turn a one-to-many
// into a one-to-one.
void MakeKeyCopy(const CDataBase_TypListe& catalogue, CAttrib& copy, const CAttrib& key, std::int32_t parentId,
                 std::int32_t relationId, bool primaryKey);

// The name a copy of a key column gets where the key column's own name is taken: the source
// table's short name and "_" in front, unless the name already begins so (case ignored), cut
// to maxLength.
QString PrefixedCopyName(const QString& name, const QString& sourceShort, std::int32_t maxLength);
// The name a copy proposes in table: the key column's name where free, else the prefixed name,
// then that numbered "_2", "_3", ... until free (names compared with ASCII case folded).
QString FreeCopyName(const CEntity& table, const QString& name, const QString& sourceShort, std::int32_t maxLength);

// Whether a child column fits the parent column it references: the same type (an
// auto-numbering parent type fits its plain integer type, "COUNTER" fits "INTEGER") and, for
// the types with a length, the same length and scale.
bool LinkTypesMatch(const CDataBase_TypListe& catalogue, const CAttrib& parent, const CAttrib& child);

}  // namespace L
