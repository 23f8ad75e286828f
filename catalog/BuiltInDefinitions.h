#pragma once
// The sixteen built-in target-system definitions and the generic "erm.def", as the lines that are
// written into the definition folder, and the writer of one definition's lines.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace catalog {

// One definition file's content, in the order its lines are written.
struct DefinitionContent {
  QString name;
  QString remark;
  bool generator = false;
  std::int32_t sequenz = 0;
  bool domains = false;
  bool integerIdentify = false;
  bool integerAutoIncrement = false;
  bool numericAutoNumber = false;
  QString quote = QStringLiteral("'");
  QString bracketBegin;
  QString bracketEnd;
  QString blockCommentBegin;
  QString blockCommentEnd;
  QString lineComment;
  QString terminator;       // may hold CR and LF, written as "#13" and "#10"
  QString blockTerminator;  // the same
  bool blankEnabled = false;
  std::int32_t maxNameLength = 0;
  QString countComment;  // what follows the number of type pairs, starting with its blanks
  struct Type {
    QString name;
    QString codeName;
  };
  QList<Type> types;
  QStringList words;
  QString endMarker;
};

QStringList ComposeDefinitionLines(const DefinitionContent& def);

struct BuiltInDefinition {
  QString fileName;
  QStringList lines;
};
// In the order in which they are written.
const QList<BuiltInDefinition>& BuiltInDefinitions();

// "erm.def".
const QString& ErmDefFileName();
const QStringList& ErmDefLines();

// The word list of "db2.def": every word of the other lists once, with its own additions,
// ordered by character codes with "_" counted as a blank.
QStringList CombinedReservedWords();

}  // namespace catalog
