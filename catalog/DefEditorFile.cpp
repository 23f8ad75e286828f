/*
 * Reads and writes one definition file in the fixed line order of DefinitionContent's fields,
 * keeping every value as written. ReadEditorDefinition walks a DefTextReader through the version,
 * name and remark, the option lines (the value after "="), the maximum name length, two unkept
 * lines, the pair count, the type pairs, a section title and the words. EditorDefinitionLines
 * fills the count comment and end marker and hands the content to ComposeDefinitionLines.
 * SaveEditorDefinition writes those lines through the folder index, so an existing file that
 * differs only in case is reused.
 */
#include "catalog/DefEditorFile.h"

#include "catalog/DefFolder.h"
#include "catalog/DefText.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "platform/NumberText.h"

namespace catalog {

namespace {

// The text after the first "=", untrimmed; "a=b=c" gives "b=c", and a line without "=" gives "".
QString ValueOf(const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1);
}

// Only exactly "1" counts as set; " 1", "2" or "true" read as false.
bool IsOne(const QString& value) { return value == QLatin1String("1"); }

}  // namespace

DefinitionContent ReadEditorDefinition(const QByteArray& bytes, const QString& fileName) {
  DefTextReader r(bytes, fileName);
  return ReadEditorDefinition(r);
}

DefinitionContent ReadEditorDefinition(DefTextReader& r) {
  DefinitionContent d;
  r.readNumberLine();  // the version is not examined
  d.name = r.readLine();
  d.remark = r.readLine();
  d.generator = IsOne(ValueOf(r.readLine()));
  const QString sequenz = ValueOf(r.readLine());
  // A value that fails the strict parse is reported and replaced by 0, so reading goes on with the
  // next line.
  if (!TryStrToInt32Strict(sequenz, d.sequenz)) {
    ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Fehlerhafter Eintrag in Sequenz"));
    d.sequenz = 0;
  }
  d.domains = IsOne(ValueOf(r.readLine()));
  d.integerIdentify = IsOne(ValueOf(r.readLine()));
  d.integerAutoIncrement = IsOne(ValueOf(r.readLine()));
  d.numericAutoNumber = IsOne(ValueOf(r.readLine()));
  // The eight text options are read in their field order, the order in which
  // ComposeDefinitionLines writes them; reordering this list would shift every value by one line.
  for (QString* s : {&d.quote, &d.bracketBegin, &d.bracketEnd, &d.blockCommentBegin, &d.blockCommentEnd,
                     &d.lineComment, &d.terminator, &d.blockTerminator})
    *s = ValueOf(r.readLine());
  d.blankEnabled = IsOne(ValueOf(r.readLine()));
  d.maxNameLength = r.readNumberLine();
  // The two lines between the name length and the pair count are read past and not kept.
  r.readLine();
  r.readLine();
  const std::int32_t count = r.readNumberLine();
  // The count is not trusted: the pairs end with the file.
  for (std::int32_t i = 0; i < count && !r.atEnd(); ++i) {
    DefinitionContent::Type t;
    t.name = r.readLine();
    t.codeName = DataTypCodeNames()[DataTypNameToCode(r.readLine())];
    d.types.append(t);
  }
  r.readLine();  // "ReservedWords"
  while (!r.atEnd()) {
    const QString line = r.readLine();
    // The end line of nine X, or any line containing "XX", ends the words and is not kept; without
    // one, the words run to the end of the file.
    if (line.contains(QLatin1String("XX"))) break;
    d.words.append(line);
  }
  return d;
}

QStringList EditorDefinitionLines(DefinitionContent d) {
  // The comment starts with its own blanks and follows the count on its line; readNumberLine drops
  // it again when the file is read.
  d.countComment = QStringLiteral("  // Anzahl T_INT T_INT_N T_FLOAT  T_STRING T_NUMERIC T_DATE  T_TIME T_DATETIME T_BLOB");
  d.endMarker = QStringLiteral("XXXXXXXXX");
  QStringList lines = ComposeDefinitionLines(d);
  // JoinDefLines ends every line with CR LF, so the empty string adds one empty line after the end
  // marker.
  lines << QString();
  return lines;
}

void SaveEditorDefinition(const QString& folder, const QString& name, const DefinitionContent& content) {
  const QString fileName = SaveAsFileName(name, QStringLiteral("def"));
  WriteDefFile(DefFolderIndex(folder).pathForWrite(fileName), EditorDefinitionLines(content));
}

}  // namespace catalog
