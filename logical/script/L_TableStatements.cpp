// The statements of one table: CREATE TABLE, its check constraints and its unique indexes.
// Concatenations are built in one step.
#define QT_USE_QSTRINGBUILDER
#include <QStringList>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"
#include "logical/script/L_IndexNames.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script/L_ScriptOptions.h"
#include "logical/script/L_ScriptParts.h"

namespace L {

namespace {

// Example: (10, 2, true) gives "(10,2)"; (10, 0, true) and (10, 2, false) both give "(10)".
QString LengthText(std::int32_t len1, std::int32_t len2, bool withScale) {
  if (withScale && len2 != 0) return QStringLiteral("(%1,%2)").arg(len1).arg(len2);
  return QStringLiteral("(%1)").arg(len1);
}

// The type of a column by the abstract code of its catalogue entry.
QString TypeText(const CDataBase_TypListe& catalogue, const CAttrib& a, const TDataTyp& type) {
  // Two spaces separate the type from the column name. Example: a T_VSTRING entry named VARCHAR
  // with length 30 gives "  VARCHAR(30)". An unknown code gives an empty text, so the column
  // stands with its name alone.
  const QString lead = QStringLiteral("  ");
  switch (type.Typ) {
    case T_INT: case T_FLOAT: case T_DATE: case T_TIME: case T_DATETIME: case T_CURRENCY:
    case T_BOOL: case T_BLOB: case T_COUNTER: case T_UNIQUE: case T_IMAGE: case T_MEMO:
      return lead + type.Name;
    case T_INT_N: case T_STRING: case T_VSTRING:
      return lead + type.Name + LengthText(a.getDatentypLen1(), 0, false);
    case T_NUMERIC:
      return lead + type.Name + LengthText(a.getDatentypLen1(), a.getDatentypLen2(), true);
    case T_COMPUTED_BY: {
      // With no result type the text is only COMPUTED BY. Result types outside the cases below
      // give an empty type before it.
      if (a.getDataTypIndexComputedBy() < 0) return lead + QStringLiteral(" COMPUTED BY");
      const TDataTyp result = catalogue.getDataTyp(a.getDataTypIndexComputedBy());
      const std::int32_t len1 = a.getDatentypLen1ComputedBy();
      const std::int32_t len2 = a.getDatentypLen2ComputedBy();
      QString text;
      switch (result.Typ) {
        case T_INT: case T_FLOAT: case T_CURRENCY:
          text = lead + result.Name;
          break;
        case T_INT_N:
          text = lead + result.Name + LengthText(len1, 0, false);
          break;
        case T_NUMERIC:
          text = lead + result.Name + LengthText(len1, len2, true);
          break;
        default:
          break;
      }
      return text + QStringLiteral("  COMPUTED BY");
    }
    default:
      return QString();
  }
}

// Returns an empty text when no default applies, so the column line simply goes without one.
QString DefaultText(const CDataBase_TypListe& catalogue, const CAttrib& a, std::int32_t code) {
  if (!a.getHasDefault()) return QString();
  // Text and binary columns take an empty default as it stands.
  if (code == T_BLOB || code == T_MEMO) return QStringLiteral("  DEFAULT ''");
  // The engines refuse '' as a date or time, and an empty default of any other type means none.
  if (a.getDefaultString(false).isEmpty()) return QString();
  QString literal;
  if (code == T_DATE || code == T_TIME || code == T_DATETIME) {
    // Single quotes are doubled inside the literal: a default O'Neil becomes 'O''Neil'.
    literal = QLatin1Char('\'') + a.getDefaultString(true).replace(QLatin1Char('\''), QStringLiteral("''")) +
              QLatin1Char('\'');
  } else if (code == T_STRING || code == T_VSTRING) {
    literal = a.getDefaultString(true);
  } else {
    // Other types take the stored default text as it stands, without backslash doubling.
    return QStringLiteral("  DEFAULT ") + a.getDefaultString(true);
  }
  // Where a backslash escapes, doubled it stands for itself, so the engine stores the text typed.
  if (script::EscapesBackslashes(catalogue)) literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return QStringLiteral("  DEFAULT ") + literal;
}

// A blank name gives no lead, so the constraint stays unnamed; otherwise the lead is "CONSTRAINT "
// plus the bracketed name and a blank.
QString ConstraintLead(const QString& name, const QString& bracketedName) {
  return name.trimmed().isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + bracketedName + QLatin1Char(' ');
}

}  // namespace

// Writes, in this order: the weak-table remark, the CREATE TABLE line, one line per column, a
// blank line, the key and inline clauses, then ")" with the catalogue's terminator. Each column
// line gets a comma unless it is the last one and no clause follows. Each clause gets a comma
// except the last.
void CEntity::writeEntitySQL(ScriptFile& file, bool sqlite, const QString& prefix, const QString& suffix,
                             bool pkWithName, const InlineConstraints* inlined) {
  const CDataBase_TypListe& cat = *TypListe;
  auto br = [&cat](const QString& name) { return script::Bracketed(cat, name); };
  const bool weak = WeakEntity || WeakByRelation;

  if (weak) {
    const QString remark = QStringLiteral("  Tabelle ist ein Weak-Entity");
    // Systems with line comments take the remark as one line; block comments get three lines, with
    // begin and end on their own.
    if (script::CommentsAreLines(cat)) {
      file.commentLine(cat.getBlockCommentBegin() + remark + cat.getBlockCommentEnd());
    } else {
      file.commentLine(cat.getBlockCommentBegin());
      file.commentLine(remark);
      file.commentLine(cat.getBlockCommentEnd());
    }
  }
  file.framedLine(prefix, QStringLiteral("CREATE TABLE ") + br(getName()) + QStringLiteral(" ("), suffix);

  // The key: the primary-key columns, for a weak table followed by its foreign-key columns.
  const QList<const CAttrib*> keyColumns = KeyColumns(*this);
  // KeyColumns puts the primary-key columns first, so this counts the leading run. Example: a weak
  // table keyed by id (primary) and parentId (foreign) gives 1.
  qsizetype pkCount = 0;
  while (pkCount < keyColumns.size() && keyColumns[pkCount]->getPrimaryKey()) ++pkCount;
  // SQLite's own key form fits one INTEGER column only; every other table takes the clause.
  const bool columnKey = sqlite && keyColumns.size() == 1 &&
                         cat.getDataTyp(keyColumns.first()->getDataTypIndex()).Name == QLatin1String("INTEGER");
  // A SQLite table keyed by one INTEGER column gets PRIMARY KEY AUTOINCREMENT on that column and
  // no key clause; a table without key columns gets no clause.
  const bool keyClause = !columnKey && !keyColumns.isEmpty();

  // What follows the columns, each clause its own line.
  QStringList clauses;
  if (keyClause) {
    const bool named = pkWithName && !PKName.trimmed().isEmpty();
    QStringList names;
    for (const CAttrib* a : keyColumns) names << br(a->getName());
    // Composite or weak keys list every key column; otherwise only the first key column is listed.
    if (weak || pkCount > 1) {
      clauses << (named ? QStringLiteral("  CONSTRAINT ") + br(PKName) + QStringLiteral(" PRIMARY KEY (")
                        : QStringLiteral("  PRIMARY KEY (")) +
                     names.join(QStringLiteral(", ")) + QStringLiteral(" )");
    } else {
      clauses << (named ? QStringLiteral("  CONSTRAINT ") + br(PKName) + QStringLiteral("  PRIMARY KEY (")
                        : QStringLiteral("  PRIMARY KEY (")) +
                     names.first() + QLatin1Char(')');
    }
  }
  if (inlined) {
    for (const auto& [relation, parent] : inlined->foreignKeys) {
      QString childList;
      QString parentList;
      // A relation with no usable column pair is dropped without a clause.
      if (!script::ForeignKeyColumns(*relation, *parent, *this, cat, childList, parentList)) continue;
      clauses << QStringLiteral("  ") + ConstraintLead(relation->getFK_Name(), br(relation->getFK_Name())) +
                     QStringLiteral("FOREIGN KEY (") + childList + QStringLiteral(") REFERENCES ") +
                     br(parent->getName()) + QLatin1Char('(') + parentList + QLatin1Char(')');
    }
    // Check clauses are added only when the table counts at least one check.
    if (inlined->checks && FlagCounts.checks > 0) {
      for (const CAttrib* a : Attribs) {
        if (!a->getCheck()) continue;
        const QString name = a->getCheckName().trimmed();
        clauses << QStringLiteral("  ") + ConstraintLead(name, script::BracketedIfBlank(cat, name)) + a->getCheckText();
      }
    }
  }

  for (qsizetype i = 0; i < Attribs.size(); ++i) {
    CAttrib* a = Attribs[i];
    // A local copy, so renaming the type for a foreign key leaves the catalogue entry as it is.
    TDataTyp type = cat.getDataTyp(a->getDataTypIndex());
    // A foreign-key column holds the parent's numbers and never numbers itself, whatever a
    // stored copy of a numbered key still says.
    const bool numbered = !sqlite && !a->getForeignKey();
    if (a->getForeignKey()) {
      // When a plain integer form exists (non-empty), a foreign-key column takes its name instead
      // of the catalogue's.
      if (const QString plain = PlainIntegerType(cat, type.Name); !plain.isEmpty()) type.Name = plain;
    }
    QString piece = br(a->getName()) + TypeText(cat, *a, type);
    if (columnKey && a == keyColumns.first()) piece += QStringLiteral("   PRIMARY KEY  AUTOINCREMENT ");
    if (numbered && a->getIdentity()) {
      // Example: start 1 and increment 1 give "  IDENTITY(1,1) ".
      piece += QStringLiteral("  IDENTITY(%1,%2) ").arg(a->getIdentityStart()).arg(a->getIdentityIncrement());
    }
    if (numbered && a->getAutoIncrement()) piece += QStringLiteral("  AUTOINCREMENT ");
    // A computed column takes its formula instead of default, NOT NULL and UNIQUE.
    if (type.Typ == T_COMPUTED_BY) {
      piece += QStringLiteral("  ( ") + a->getFormel() + QStringLiteral(" ) ");
    } else {
      piece += DefaultText(cat, *a, type.Typ);
      // A foreign-key column never takes NULL, and keeps that flag.
      if (a->getForeignKey()) a->setNotNull(true);
      // NOT NULL is left out for the type named COUNTER and on SQLite.
      if (a->getNotNull() && type.Name != QLatin1String("COUNTER") && !sqlite) piece += QStringLiteral("  NOT NULL");
      if (a->getUnique()) piece += QStringLiteral("  UNIQUE");
    }
    // Example: with three columns and no clauses, only the third line ends without a comma.
    if (i + 1 < Attribs.size() || !clauses.isEmpty()) piece += QLatin1Char(',');
    file.put(QStringLiteral("  "));
    file.framedLine(prefix, piece, suffix);
  }
  file.endLine();
  for (qsizetype i = 0; i < clauses.size(); ++i) {
    file.framedLine(prefix, i + 1 < clauses.size() ? clauses[i] + QLatin1Char(',') : clauses[i], suffix);
  }
  // The closing line uses the catalogue's terminator.
  file.framedLine(prefix, QLatin1Char(')') + cat.getTerminator(), suffix);
  file.endLine();
}

// Writes one two-line ALTER TABLE per attribute with a check, each followed by two blank lines;
// nothing is written when the table counts no checks.
void CEntity::writeCheckConstraintSQL(ScriptFile& file, const QString& prefix, const QString& suffix) const {
  if (FlagCounts.checks == 0) return;
  const CDataBase_TypListe& cat = *TypListe;
  for (const CAttrib* a : Attribs) {
    if (!a->getCheck()) continue;
    const QString name = a->getCheckName().trimmed();
    file.framedLine(prefix, QStringLiteral("ALTER TABLE ") + script::NameInStatement(cat, getName()), suffix);
    // This statement always ends in ";", not the catalogue's terminator.
    file.framedLine(prefix,
                    QStringLiteral("     ADD ") + ConstraintLead(name, script::BracketedIfBlank(cat, name)) +
                        a->getCheckText() + QLatin1Char(';'),
                    suffix);
    file.endLine();
    file.endLine();
  }
}

void CEntity::writeIndexSQL(ScriptFile& file, const QString& prefix, const QString& suffix, bool pkIndexes,
                            bool /*fkIndexes*/, IndexNames& names) const {
  // Writes only with key indexes chosen and only for a table that HasUniqueIndex accepts.
  if (!pkIndexes || !HasUniqueIndex(*this)) return;
  const CDataBase_TypListe& cat = *TypListe;
  // One index over the whole key, as the key clause lists it.
  QStringList columns;
  for (const CAttrib* a : KeyColumns(*this)) columns << script::NameInStatement(cat, a->getName());
  // The index name comes from the shared IndexNames object, asked once for each table that gets an
  // index.
  const QString indexName = names.take(getName());
  file.framedLine(prefix,
                  QStringLiteral("CREATE UNIQUE INDEX ") + script::BracketedIfBlank(cat, indexName) +
                      QStringLiteral(" ON ") + script::NameInStatement(cat, getName()) + QStringLiteral(" (") +
                      columns.join(QStringLiteral(", ")) + QStringLiteral(");"),
                  suffix);
  file.endLine();
}

// ---- the model picks the table by its position

void CModell::writeEntitySQL(ScriptFile& file, const QString& prefix, const QString& suffix, std::int32_t index,
                             bool pkWithName, const InlineConstraints* inlined) {
  // The model passes whether the catalogue is SQLite, so the table can choose its key form and
  // leave out NOT NULL.
  getEntity(index)->writeEntitySQL(file, script::IsSQLite(*TypListe), prefix, suffix, pkWithName, inlined);
}

void CModell::writeCheckConstraintSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                                      std::int32_t index) const {
  // SQLite has its checks inside CREATE TABLE.
  if (script::IsSQLite(*TypListe)) return;
  getEntity(index)->writeCheckConstraintSQL(file, prefix, suffix);
}

void CModell::writeIndexSQL(ScriptFile& file, const QString& prefix, const QString& suffix, std::int32_t index,
                            bool pkIndexes, bool fkIndexes, IndexNames& names) const {
  getEntity(index)->writeIndexSQL(file, prefix, suffix, pkIndexes, fkIndexes, names);
}

}  // namespace L
