// The statements of the objects beside the tables: foreign keys, sequences, generators; and the
// small pieces the statements share.
// Concatenations are built in one step.
#define QT_USE_QSTRINGBUILDER
#include <QStringList>

#include "catalog/L_DataBase_TypListe.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_SequenzFields.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script/L_ScriptParts.h"

namespace L {

namespace script {

// Engines are told apart by the catalogue's exact system name.
bool IsSQLite(const CDataBase_TypListe& catalogue) { return catalogue.getDBSName() == QLatin1String("SQLite-DBF"); }

bool IsPostgres(const CDataBase_TypListe& catalogue) {
  return catalogue.getDBSName() == QLatin1String("Postgre SQL-DBF");
}

bool CommentsAreLines(const CDataBase_TypListe& catalogue) {
  return !catalogue.getBlockCommentBegin().startsWith(QLatin1String("/*"));
}

// Puts the name between the catalogue's brackets whatever it holds; empty brackets leave it as it
// is.
QString Bracketed(const CDataBase_TypListe& catalogue, const QString& name) {
  return catalogue.getBracketBegin() + name + catalogue.getBracketEnd();
}

QString BracketedIfBlank(const CDataBase_TypListe& catalogue, const QString& name) {
  return name.contains(QLatin1Char(' ')) ? Bracketed(catalogue, name) : name;
}

// The same non-empty mark on both sides, such as a double quote, means every name is quoted; other
// bracket pairs only wrap names that contain a blank.
bool QuotesEveryName(const CDataBase_TypListe& catalogue) {
  return !catalogue.getBracketBegin().isEmpty() && catalogue.getBracketBegin() == catalogue.getBracketEnd();
}

QString NameInStatement(const CDataBase_TypListe& catalogue, const QString& name) {
  return QuotesEveryName(catalogue) ? Bracketed(catalogue, name) : BracketedIfBlank(catalogue, name);
}

// Backslash escaping is chosen for any system whose name starts with mySQL, case ignored.
bool EscapesBackslashes(const CDataBase_TypListe& catalogue) {
  return catalogue.getDBSName().startsWith(QLatin1String("mySQL"), Qt::CaseInsensitive);
}

// Both lists come from the same KeyOrderedPairs walk, so the n-th child column matches the n-th
// parent column; each is bracketed and joined by ", ". False when there is no pair, and both lists
// are then empty.
bool ForeignKeyColumns(const CRelation& relation, const CEntity& parent, const CEntity& child,
                       const CDataBase_TypListe& catalogue, QString& childList, QString& parentList) {
  QStringList parents;
  QStringList children;
  for (const ColumnPair& pair : KeyOrderedPairs(relation, parent, child)) {
    parents << Bracketed(catalogue, pair.parent->getName());
    children << Bracketed(catalogue, pair.child->getName());
  }
  childList = children.join(QStringLiteral(", "));
  parentList = parents.join(QStringLiteral(", "));
  return !parents.isEmpty();
}

}  // namespace script

// Writes ALTER TABLE on the child, with ADD CONSTRAINT and the bracketed FK_Name when that name is
// not blank, else plain ADD. Then comes an indented FOREIGN KEY (child columns) REFERENCES
// parent(parent columns) line, ended by the catalogue's terminator. Prefix and suffix frame each
// line.
void CRelation::writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix, const CEntity& parent,
                         const CEntity& child) const {
  const CDataBase_TypListe& cat = *Project->getDataBase_TypListe();
  QString childList;
  QString parentList;
  // A relation that names no existing column pair would give an empty, unusable key.
  if (!script::ForeignKeyColumns(*this, parent, child, cat, childList, parentList)) return;
  const bool named = !FK_Name.trimmed().isEmpty();
  file.framedLine(prefix,
                  QStringLiteral("ALTER TABLE ") + script::Bracketed(cat, child.getName()) +
                      (named ? QStringLiteral(" ADD CONSTRAINT ") : QStringLiteral(" ADD ")),
                  suffix);
  file.put(QStringLiteral("   "));
  file.framedLine(prefix,
                  (named ? script::Bracketed(cat, FK_Name) + QLatin1Char(' ') : QString()) +
                      QStringLiteral("FOREIGN KEY (") + childList + QStringLiteral(") REFERENCES ") +
                      script::Bracketed(cat, parent.getName()) + QLatin1Char('(') + parentList + QLatin1Char(')') +
                      cat.getTerminator(),
                  suffix);
  file.endLine();
  file.endLine();
}

void CSequenz::writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                        const CDataBase_TypListe& catalogue) const {
  const std::int32_t bits = catalogue.getSequenz();
  const QString head = QStringLiteral("CREATE SEQUENCE ") + script::Bracketed(catalogue, getName());
  // A catalogue value of 0 or 1 allows only the bare statement, closed with ";" rather than the
  // catalogue's terminator; from 2 on, each set bit adds one clause on its own framed line.
  if (bits <= 1) {
    file.framedLine(prefix, head + QLatin1Char(';'), suffix);
    return;
  }
  // PostgreSQL spells the negative forms "NO MINVALUE", "NO MAXVALUE" and "NO CYCLE"; other
  // engines write them as one word.
  const bool pg = script::IsPostgres(catalogue);
  auto piece = [&](const QString& text) { file.framedLine(prefix, text, suffix); };
  piece(head);
  // Any step or limit given, negative ones included, keeps the sequence's direction and range.
  if ((bits & kSeqIncrementBy) && SequenzValueGiven(Step)) piece(QStringLiteral(" INCREMENT BY %1").arg(Step));
  // The start is written whenever the bit is set, whether it was given or not.
  if (bits & kSeqStartWith) piece(QStringLiteral(" START WITH %1").arg(Start));
  // Limits not given are filled from the start where the engine's own would shut the start out.
  const SequenzClauses limits = WrittenSequenz(*this, bits);
  // With the bit set but no limit returned, the clause that turns the limit off is written
  // instead.
  if (bits & kSeqMinValue) {
    piece(limits.minValue ? QStringLiteral(" MINVALUE %1").arg(*limits.minValue)
                          : (pg ? QStringLiteral(" NO MINVALUE ") : QStringLiteral(" NOMINVALUE ")));
  }
  if (bits & kSeqMaxValue) {
    piece(limits.maxValue ? QStringLiteral(" MAXVALUE %1").arg(*limits.maxValue)
                          : (pg ? QStringLiteral(" NO MAXVALUE ") : QStringLiteral(" NOMAXVALUE ")));
  }
  if (bits & kSeqCycle) {
    piece(Cycle ? QStringLiteral(" CYCLE ") : (pg ? QStringLiteral(" NO CYCLE ") : QStringLiteral(" NOCYCLE ")));
  }
  // CACHE is written without a size.
  if (bits & kSeqCache) piece(Cache ? QStringLiteral(" CACHE ") : QStringLiteral(" NOCACHE "));
  if (bits & kSeqOrder) piece(Order ? QStringLiteral(" ORDER; ") : QStringLiteral(" NOORDER") + catalogue.getTerminator());
  file.framed(prefix, QStringLiteral(" ; "), suffix);
}

// Writes two statements, each with the catalogue's terminator: CREATE GENERATOR, then SET
// GENERATOR to the start value. For example, Start 100 gives the bracketed name followed by "TO
// 100". No catalogue bits are consulted.
void CGenerator::writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix,
                          const CDataBase_TypListe& catalogue) const {
  const QString name = script::Bracketed(catalogue, getName());
  file.framedLine(prefix, QStringLiteral("CREATE GENERATOR ") + name + catalogue.getTerminator(), suffix);
  file.framedLine(prefix, QStringLiteral("SET GENERATOR ") + name + QStringLiteral(" TO %1").arg(Start) +
                              catalogue.getTerminator(),
                  suffix);
}

}  // namespace L
