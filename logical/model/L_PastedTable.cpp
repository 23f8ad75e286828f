/*
 * Turns a table pasted from the clipboard into one the receiving catalogue can file.
 * TakePastedTableNames first checks the table name and every column name through UsableName, still
 * changing nothing. It then cuts the names, numbers the columns that clash and rewrites their
 * checks. Last it names the table and its primary key, so a refusal at the start leaves the table
 * untouched.
 */
#include "logical/model/L_PastedTable.h"

#include <QHash>
#include <QStringList>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/PastedNames.h"
#include "frame/TakenNames.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CheckText.h"
#include "logical/model/L_EntityEinstRules.h"
#include "platform/TextRules.h"

namespace L {

namespace {

// A table or column name the target takes, or an empty one after the box that refuses it.
QString UsableName(const CDataBase_TypListe& catalogue, const QString& name) {
  const QString made = catalog::QuietName(name, catalogue.KeepsBlanks());
  if (made.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return made;
  }
  // A name that the catalogue's reserved-word check refuses comes back empty, just as an invalid
  // one does, so the caller needs only one test.
  return catalogue.CheckReservedWord(made) ? made : QString();
}

// A constraint name the target takes: made and cut, or, where it cannot be one, the proposal.
QString ConstraintName(const CDataBase_TypListe& catalogue, const QString& name, std::int32_t maxLength,
                       const QString& proposal) {
  // An absent constraint name stays absent; the proposal only replaces a name that was given but
  // cannot be used.
  if (name.isEmpty()) return name;
  const QString made = catalog::QuietName(name, catalogue.KeepsBlanks());
  // Unlike UsableName this test is quiet: no box is shown, and a reserved word, compared with
  // ASCII case folded, falls back to the proposal.
  if (made.isEmpty() || catalogue.getTypeWordLists().isReservedWord(FoldAsciiCase(made))) return proposal;
  return CutName(made, maxLength);
}

}  // namespace

bool TakePastedTableNames(const CDataBase_TypListe& catalogue, CEntity& table, PastedNames& names) {
  const QString tableName = UsableName(catalogue, table.getName());
  // Until the loop below has passed, only the local list holds the names, so returning false
  // leaves the table as it was.
  if (tableName.isEmpty()) return false;
  const std::int32_t count = table.getAttribCount();
  QStringList columns;
  columns.reserve(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const QString column = UsableName(catalogue, table.getAttrib(i)->getName());
    if (column.isEmpty()) return false;
    columns << column;
  }

  const std::int32_t maxLength = names.maxLength();
  // The columns that keep their names stand; the others are numbered where they meet one.
  TakenNames taken;
  for (std::int32_t i = 0; i < count; ++i) {
    columns[i] = CutName(columns[i], maxLength);
    // Only a column whose cut name equals its old name exactly is registered here. All kept names
    // are registered before any renaming, so a numbered name never takes one that an unchanged
    // column holds.
    if (columns[i] == table.getAttrib(i)->getName()) taken.add(columns[i]);
  }
  QHash<QString, QString> renamed;
  for (std::int32_t i = 0; i < count; ++i) {
    CAttrib& column = *table.getAttrib(i);
    if (columns[i] == column.getName()) continue;
    const QString name = taken.takeNumbered(columns[i], maxLength);
    // The map is keyed by the old name with ASCII case folded, and it feeds the rewriting of the
    // check texts below.
    renamed.insert(FoldAsciiCase(column.getName()), name);
    column.setName(name);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    CAttrib& column = *table.getAttrib(i);
    // A check text is rewritten only when at least one column was renamed.
    if (!renamed.isEmpty()) column.setCheckText(RenamedInCheck(column.getCheckText(), renamed));
    // The proposal is built from the column's final name, which the loops above have set.
    column.setCheckName(ConstraintName(catalogue, column.getCheckName(), maxLength,
                                       CheckNameProposal(column.getName(), maxLength)));
  }

  // The table is named last, through the shared PastedNames, and the key proposal reads the name
  // just set.
  table.setName(names.Take(CutName(tableName, maxLength)));
  table.setPKName(
      ConstraintName(catalogue, table.getPKName(), maxLength, ProposedPKName(table.getName(), maxLength)));
  return true;
}

}  // namespace L
