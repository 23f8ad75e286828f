/*
 * Works out how a relation's foreign-key columns line up with the parent table's key, and what a
 * copied key column keeps. The key of a weak table is built from its primary-key columns followed
 * by the foreign keys that identify it. The column pairs of a relation are reordered to follow
 * that key. The remaining functions decide the type, the name and the type match of a copy:
 * PostgreSQL's auto-numbering types fall back to their plain integer type, and a taken name gets a
 * prefix, then a number.
 */
#include "logical/model/L_ForeignKeys.h"

#include <QSet>
#include <algorithm>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "logical/model/L_AttribRules.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/script/L_ScriptParts.h"
#include "platform/TextRules.h"

namespace L {

namespace {

// A weak table's key takes the foreign keys from the tables that identify it; a reference to
// itself would make its key contain itself.
bool IdentifyingForeignKey(const CEntity& table, const CAttrib& column) {
  // A column identifies only when it is a foreign key to a table other than this one, and only
  // while the table is weak, whether by its own flag or through a relation.
  return column.getForeignKey() && column.getForeignKey_Entity_ID() != table.getObject_ID() &&
         (table.isWeakEntity() || table.isWeakByRelation());
}

}  // namespace

QList<const CAttrib*> KeyColumns(const CEntity& table) {
  QList<const CAttrib*> columns;
  const std::int32_t count = table.getAttribCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const CAttrib* a = table.getAttrib(i);
    if (a->getPrimaryKey()) columns.append(a);
  }
  // Identifying foreign keys come after every primary-key column. The primary-key test in the
  // second loop keeps a column that is both from appearing twice.
  if (table.isWeakEntity() || table.isWeakByRelation()) {
    for (std::int32_t i = 0; i < count; ++i) {
      const CAttrib* a = table.getAttrib(i);
      if (!a->getPrimaryKey() && IdentifyingForeignKey(table, *a)) columns.append(a);
    }
  }
  return columns;
}

bool InKeyClause(const CEntity& table, const CAttrib& column) {
  return column.getPrimaryKey() || IdentifyingForeignKey(table, column);
}

QList<ColumnPair> KeyOrderedPairs(const CRelation& relation, const CEntity& parent, const CEntity& child) {
  const QList<const CAttrib*> key = KeyColumns(parent);
  struct Placed {
    qsizetype position;
    ColumnPair pair;
  };
  QList<Placed> placed;
  placed.reserve(relation.getAttrib_ID_Count());
  for (std::int32_t i = 0; i < relation.getAttrib_ID_Count(); ++i) {
    const CAttrib* p = parent.findCAttrib_Object_ID(relation.getParent_Attrib_ID(i));
    const CAttrib* c = child.findCAttrib_Object_ID(relation.getChild_Attrib_ID(i));
    // A pair with a column that no longer exists on either side is dropped, not placed.
    if (!p || !c) continue;
    // A parent column outside the key gets position key.size(). The stable sort therefore puts
    // such pairs after all key pairs, in stored order. Example: key [A,B], stored pairs (B,b),
    // (X,x), (A,a) get positions 1, 2, 0 and come out as (A,a), (B,b), (X,x).
    const qsizetype position = key.indexOf(p);
    placed.append({position < 0 ? key.size() : position, {p, c}});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.position < b.position; });
  QList<ColumnPair> pairs;
  pairs.reserve(placed.size());
  for (const Placed& p : placed) pairs.append(p.pair);
  return pairs;
}

QString PlainIntegerType(const CDataBase_TypListe& catalogue, const QString& typeName) {
  if (!script::IsPostgres(catalogue)) return QString();
  QString plain;
  if (typeName == QLatin1String("SERIAL")) {
    plain = QStringLiteral("INTEGER");
  } else if (typeName == QLatin1String("BIGSERIAL")) {
    plain = QStringLiteral("BIGINT");
  } else if (typeName == QLatin1String("SMALLSERIAL")) {
    plain = QStringLiteral("SMALLINT");
  }
  // The plain type is returned only when the loaded catalogue has an entry of that name; otherwise
  // the copy keeps the key's own type.
  return !plain.isEmpty() && catalogue.getDataTypIndex(plain) >= 0 ? plain : QString();
}

bool SelfNumberingType(const QString& typeName) {
  return typeName == QLatin1String("SERIAL") || typeName == QLatin1String("BIGSERIAL") ||
         typeName == QLatin1String("SMALLSERIAL") || typeName == QLatin1String("SERIAL8");
}

void MakeKeyCopy(const CDataBase_TypListe& catalogue, CAttrib& copy, const CAttrib& key, std::int32_t parentId,
                 std::int32_t relationId, bool primaryKey) {
  copy.setPrimaryKey(primaryKey);
  copy.setForeignKey(true);
  copy.setRelation_ID(relationId);
  copy.setForeignKey_Entity_ID(parentId);
  copy.setForeignKey_Attrib_ID(key.getObject_ID());
  const QString plain = PlainIntegerType(catalogue, key.getDataTypName());
  if (!plain.isEmpty()) copy.setDBS_DataTyp(plain, key.getDatentypLen1(), key.getDatentypLen2());
  // Stores no numbering at all, so a copy of an IDENTITY or AUTOINCREMENT key column never numbers
  // itself.
  StoreNumbering(copy, Numbering::None, 0, 1);
  copy.setCheck(false);
  copy.setCheckName(QString());
  copy.setCheckText(QString());
  copy.setUnique(false);
  copy.setUniqueName(QString());
}

QString PrefixedCopyName(const QString& name, const QString& sourceShort, std::int32_t maxLength) {
  const QString prefix = sourceShort + QLatin1Char('_');
  // Example: name "KUNDEN_NR" with short name "kunden" already begins with the prefix once case is
  // folded, so it is only cut to maxLength, not prefixed again.
  if (FoldAsciiCase(name).startsWith(FoldAsciiCase(prefix))) return CutName(name, maxLength);
  return CutName(prefix + name, maxLength);
}

QString FreeCopyName(const CEntity& table, const QString& name, const QString& sourceShort, std::int32_t maxLength) {
  QSet<QString> taken;
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i) taken.insert(FoldAsciiCase(table.getAttrib(i)->getName()));
  // The cut name is tried first, then the prefixed one. Only when both are taken does numbering
  // start from 2 on the prefixed base. The loop ends because the table has only finitely many
  // names.
  QString base = CutName(name, maxLength);
  if (!taken.contains(FoldAsciiCase(base))) return base;
  if (!sourceShort.isEmpty()) base = PrefixedCopyName(name, sourceShort, maxLength);
  if (!taken.contains(FoldAsciiCase(base))) return base;
  for (std::int32_t n = 2;; ++n) {
    const QString numbered = NumberStem(base, n, maxLength) + QLatin1Char('_') + QString::number(n);
    if (!taken.contains(FoldAsciiCase(numbered))) return numbered;
  }
}

bool LinkTypesMatch(const CDataBase_TypListe& catalogue, const CAttrib& parent, const CAttrib& child) {
  // One type entry is one name; only different entries need their names compared.
  if (parent.getDataTypIndex() != child.getDataTypIndex()) {
    const QString pt = parent.getDataTypName();
    const QString ct = child.getDataTypName();
    if (pt == QLatin1String("COUNTER") && ct == QLatin1String("INTEGER")) return true;
    // Differing names match only when the parent's name maps to the child's plain integer type, as
    // with SERIAL and INTEGER on PostgreSQL. Equal names on different entries go on to the length
    // check.
    if (pt != ct) return !ct.isEmpty() && PlainIntegerType(catalogue, pt) == ct;
  }
  // The parent's type decides whether length and scale must agree. Every type outside these five
  // matches without comparing them.
  switch (parent.getDataTypID()) {
    case T_INT_N:
    case T_NUMERIC:
    case T_STRING:
    case T_VSTRING:
    case T_MEMO:
      return parent.getDatentypLen1() == child.getDatentypLen1() && parent.getDatentypLen2() == child.getDatentypLen2();
    default:
      return true;
  }
}

}  // namespace L
