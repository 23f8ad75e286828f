/*
 * Builds the text lines of the built-in database definition files and of the ERM definition. Each
 * entry of kRows gives one file's flags, delimiters, name length, type pairs and which
 * reserved-word source to use. BuiltInDefinitions turns each row into a DefinitionContent and
 * passes it to ComposeDefinitionLines, which writes every field as a line in a fixed order.
 * Reserved words come from the data arrays, some merged, deduplicated or sorted here. Both result
 * lists are built on the first call and kept in function-local statics.
 */
#include "catalog/BuiltInDefinitions.h"

#include <QSet>

#include <algorithm>

#include "catalog/BuiltInDefinitionsData.h"

namespace catalog {

namespace {

using namespace builtin;

// A terminator spanning lines still fits on one line, e.g. kGo "\r\nGO\r\n" becomes
// "#13#10GO#13#10".
QString EscapeLineBreaks(QString s) {
  s.replace(QLatin1Char('\r'), QLatin1String("#13"));
  s.replace(QLatin1Char('\n'), QLatin1String("#10"));
  return s;
}

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Converts each entry from Latin-1, keeping the array's order.
QStringList Words(std::span<const char* const> list) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(list.size()));
  for (const char* w : list) out.append(QString::fromLatin1(w));
  return out;
}

// Each pair becomes a type name and its code name, e.g. a name with code "T_INT".
QList<DefinitionContent::Type> Types(std::span<const TypePair> list) {
  QList<DefinitionContent::Type> out;
  for (const TypePair& p : list) out.append({QString::fromLatin1(p.name), QString::fromLatin1(p.code)});
  return out;
}

// Sorted by character codes, the underscore counted as a blank when asked.
void SortByCodes(QStringList& words, bool underscoreAsBlank) {
  // Blank (0x20) sorts before digits and letters, while underscore (0x5F) sorts after uppercase
  // letters. So with the flag "A_B" is compared as "A B" and comes before "AB"; without it, it
  // comes after, since '_' is above 'B'.
  auto key = [underscoreAsBlank](const QString& w) {
    QString k = w;
    if (underscoreAsBlank) k.replace(QLatin1Char('_'), QLatin1Char(' '));
    return k;
  };
  // The key is rebuilt on every comparison. stable_sort keeps words with equal keys in their input
  // order.
  std::stable_sort(words.begin(), words.end(), [&](const QString& a, const QString& b) { return key(a) < key(b); });
}

// Interbase words followed by the Oracle extras, sorted with plain character codes and no
// underscore mapping.
QStringList OracleWords() {
  QStringList w = Words(kWordsInterbase) + Words(kWordsOracleExtra);
  SortByCodes(w, false);
  return w;
}

// Not sorted: the SQLite head words, then the PostgreSQL words with ABS placed second among them.
QStringList SqliteWords() {
  QStringList tail = Words(kWordsPostgreSql);
  tail.insert(1, QStringLiteral("ABS"));  // after ABORT
  return Words(kWordsSqliteHead) + tail;
}

// Appended to every row's count comment. Its double blanks are part of the written text.
const QString kCountTail = QStringLiteral("T_INT T_INT_N T_FLOAT  T_STRING T_VSTRING T_NUMERIC T_DATE  T_TIME T_DATETIME T_BLOB");

// One built-in definition. Fields left out keep the value most definitions share.
struct Row {
  // The file name the definition is written under.
  const char* file;
  const char* name;
  const char* remark;
  bool generator = false;
  std::int32_t sequenz = 0;
  bool domains = false;
  bool identify = false;
  bool autoIncrement = false;
  bool numericAuto = false;
  const char* bracketBegin = "";
  const char* bracketEnd = "";
  // These defaults are shared by most rows; the MySQL, DB2 and SQL Server rows override some of
  // them.
  const char* commentBegin = "/*";
  const char* commentEnd = "*/";
  const char* lineComment = "";
  const char* terminator = ";";
  bool blank = false;
  // maxLength, countComment, types and wordList have no default, so each row in kRows sets them.
  std::int32_t maxLength;
  const char* countComment;  // followed by kCountTail
  std::span<const TypePair> types;
  // Holds a WordList enumerator. Designated initializers must name the fields in this declaration
  // order in every row.
  int wordList;
};

// Selects the reserved-word source for a row; kCombined is served by the default branch of
// WordList().
enum WordList { kInterbase, kOracle, kFirebird, kMySql, kSqlServer, kPostgreSql, kInformix, kSqlite, kCombined };

// The two spacings of the count comment, followed by kCountTail.
constexpr const char* kCountA = "  // Anzahl ";
constexpr const char* kCountB = " // Anzahl   ";
// Terminator of the SQL Server and Sybase rows; EscapeLineBreaks flattens it when written.
constexpr const char* kGo = "\r\nGO\r\n";

// The order of the rows is the order the files are written in, and the first row alone ends with
// the short end marker (see BuiltInDefinitions): a new definition goes to the end.
const Row kRows[] = {
    {.file = "interbase.def", .name = "Interbase-DBF", .remark = "Nur Originaltypen", .generator = true,
     .domains = true, .maxLength = 31, .countComment = kCountA, .types = kTypesInterbase, .wordList = kInterbase},
    {.file = "firebird1.0.def", .name = "Firebird-DBF", .remark = "Nur Originaltypen, Version 1,0", .generator = true,
     .domains = true, .maxLength = 31, .countComment = kCountA, .types = kTypesFirebird, .wordList = kFirebird},
    {.file = "firebird1.5.def", .name = "Firebird-DBF", .remark = "Nur Originaltypen, Version 1,5", .generator = true,
     .domains = true, .maxLength = 31, .countComment = kCountA, .types = kTypesFirebird, .wordList = kFirebird},
    {.file = "firebird2.5.def", .name = "Firebird-DBF", .remark = "Nur Originaltypen, Version 2,5", .generator = true,
     .sequenz = 1, .domains = true, .maxLength = 31, .countComment = kCountA, .types = kTypesFirebird,
     .wordList = kFirebird},
    {.file = "firebird3.0.def", .name = "Firebird-DBF", .remark = "Nur Originaltypen, Version 3,0", .generator = true,
     .sequenz = 1, .domains = true, .maxLength = 31, .countComment = "  // Anzahl T_BOOL ", .types = kTypesFirebird3,
     .wordList = kFirebird},
    {.file = "accces.def", .name = "Access-DBF", .remark = "Einige Datentypen", .maxLength = 64,
     .countComment = kCountA, .types = kTypesAccess, .wordList = kInterbase},
    {.file = "oracle1.def", .name = "Oracle-DBF", .remark = "Einige Datentypen, Blob's fehlen", .sequenz = 255,
     .lineComment = "--", .maxLength = 30, .countComment = "  // Anzahl  ", .types = kTypesOracle1,
     .wordList = kOracle},
    {.file = "oracle2.def", .name = "Oracle-DBF", .remark = "Einige Datentypen, Blob's fehlen", .sequenz = 255,
     .lineComment = "--", .maxLength = 30, .countComment = kCountA, .types = kTypesOracle2, .wordList = kOracle},
    {.file = "mySQL4.def", .name = "mySQL-DBF", .remark = "Einige Datentypen, Version 4.0", .commentBegin = "#",
     .commentEnd = "#", .lineComment = "#", .maxLength = 64, .countComment = "  // Anzahl   ", .types = kTypesMySql,
     .wordList = kMySql},
    {.file = "mySQL5.def", .name = "mySQL-DBF", .remark = "Einige Datentypen, Version 5.0", .bracketBegin = "`",
     .bracketEnd = "`", .commentBegin = "#", .commentEnd = "#", .lineComment = "#", .maxLength = 64,
     .countComment = "  // Anzahl   ", .types = kTypesMySql, .wordList = kMySql},
    {.file = "db2.def", .name = "DB2-DBF", .remark = "DB3 Version 8", .commentBegin = "--", .commentEnd = "",
     .lineComment = "--", .maxLength = 64, .countComment = kCountB, .types = kTypesDb2, .wordList = kCombined},
    {.file = "ms_sqlserver.def", .name = "MS SQL Server-DBF", .remark = "MS SQL Server 2005", .identify = true,
     .numericAuto = true, .bracketBegin = "[", .bracketEnd = "]", .lineComment = "--", .terminator = kGo,
     .blank = true, .maxLength = 128, .countComment = kCountB, .types = kTypesSqlServer, .wordList = kSqlServer},
    {.file = "postgre_sql.def", .name = "Postgre SQL-DBF", .remark = "Postgre SQL, Version 8", .sequenz = 31,
     .domains = true, .lineComment = "--", .maxLength = 63, .countComment = kCountB, .types = kTypesPostgreSql,
     .wordList = kPostgreSql},
    {.file = "sybase.def", .name = "Sybase-DBF", .remark = "Sybase, Version 12", .identify = true,
     .numericAuto = true, .lineComment = "--", .terminator = kGo, .maxLength = 30, .countComment = kCountB,
     .types = kTypesSybase, .wordList = kPostgreSql},
    {.file = "informix.def", .name = "Informix-DBF", .remark = "Informix, Version 9", .sequenz = 20,
     .lineComment = "--", .maxLength = 30, .countComment = kCountB, .types = kTypesInformix, .wordList = kInformix},
    {.file = "sqlite.def", .name = "SQLite-DBF", .remark = "SQLite, Version 3", .autoIncrement = true,
     .lineComment = "--", .maxLength = 63, .countComment = kCountB, .types = kTypesSqlite, .wordList = kSqlite},
};

// Builds a fresh list on each call. Any value not listed, kCombined among them, gets the combined,
// deduplicated list.
QStringList WordList(int which) {
  switch (which) {
    case kInterbase: return Words(kWordsInterbase);
    case kOracle: return OracleWords();
    case kFirebird: return Words(kWordsFirebird);
    case kMySql: return Words(kWordsMySql);
    case kSqlServer: return Words(kWordsSqlServer);
    case kPostgreSql: return Words(kWordsPostgreSql);
    case kInformix: return Words(kWordsInformix);
    case kSqlite: return SqliteWords();
    default: return CombinedReservedWords();
  }
}

}  // namespace

// The reserve of 24 covers the fixed lines: 3 header lines, 15 key lines, the length line, 2
// column titles, the count line, "ReservedWords" and the end marker. On top come two lines per
// type and one per word. Key spellings are written exactly as they stand.
QStringList ComposeDefinitionLines(const DefinitionContent& d) {
  QStringList l;
  l.reserve(24 + 2 * d.types.size() + d.words.size());
  l << QStringLiteral("3 Version") << d.name << d.remark;
  l << QStringLiteral("generator=") + Flag(d.generator) << QStringLiteral("sequenz=%1").arg(d.sequenz)
    << QStringLiteral("domains=") + Flag(d.domains) << QStringLiteral("integeridentify=") + Flag(d.integerIdentify)
    << QStringLiteral("integeriautoncrement=") + Flag(d.integerAutoIncrement)
    << QStringLiteral("numericautonumber=") + Flag(d.numericAutoNumber) << QStringLiteral("quote=") + d.quote
    << QStringLiteral("bracketbegin=") + d.bracketBegin << QStringLiteral("bracketend=") + d.bracketEnd
    << QStringLiteral("blockcommentbegin=") + d.blockCommentBegin
    << QStringLiteral("blockcommentend=") + d.blockCommentEnd << QStringLiteral("linecomment=") + d.lineComment
    << QStringLiteral("terminator=") + EscapeLineBreaks(d.terminator)
    << QStringLiteral("blockterminator=") + EscapeLineBreaks(d.blockTerminator)
    << QStringLiteral("BlankEnabled=") + Flag(d.blankEnabled);
  // For example, maxNameLength 31 gives "31  maximale Anzahl der Zeichen pro Begriff".
  l << QStringLiteral("%1  maximale Anzahl der Zeichen pro Begriff").arg(d.maxNameLength);
  l << QStringLiteral("Name") << QStringLiteral("Gruppenzugehörigkeit");
  // The type count comes from the list itself, so it always matches the pairs that follow, e.g. 12
  // types give "12" plus the row's count comment.
  l << QString::number(d.types.size()) + d.countComment;
  for (const auto& t : d.types) l << t.name << t.codeName;
  l << QStringLiteral("ReservedWords");
  l += d.words;
  l << d.endMarker;
  return l;
}

// Walks the eight lists in this order and keeps only the first occurrence of each word, using the
// set. It then sorts the result with underscore treated as blank, so the output holds no
// duplicates.
QStringList CombinedReservedWords() {
  QStringList all;
  QSet<QString> seen;
  for (const auto list : {kWordsInterbase, kWordsOracleExtra, kWordsFirebird, kWordsMySql, kWordsSqlServer,
                          kWordsPostgreSql, kWordsInformix, kWordsCombinedExtra}) {
    for (const char* w : list) {
      const QString word = QString::fromLatin1(w);
      if (!seen.contains(word)) {
        seen.insert(word);
        all.append(word);
      }
    }
  }
  SortByCodes(all, true);
  return all;
}

// Built once on the first call. Every row yields one (file, lines) pair in kRows order; the block
// terminator is ";" for all of them.
const QList<BuiltInDefinition>& BuiltInDefinitions() {
  static const QList<BuiltInDefinition> defs = [] {
    QList<BuiltInDefinition> out;
    // Set to false after the first row, so only that row gets the seven-character end marker and
    // the rest get eleven.
    bool first = true;
    for (const Row& r : kRows) {
      DefinitionContent d;
      d.name = QString::fromLatin1(r.name);
      d.remark = QString::fromLatin1(r.remark);
      d.generator = r.generator;
      d.sequenz = r.sequenz;
      d.domains = r.domains;
      d.integerIdentify = r.identify;
      d.integerAutoIncrement = r.autoIncrement;
      d.numericAutoNumber = r.numericAuto;
      d.bracketBegin = QString::fromLatin1(r.bracketBegin);
      d.bracketEnd = QString::fromLatin1(r.bracketEnd);
      d.blockCommentBegin = QString::fromLatin1(r.commentBegin);
      d.blockCommentEnd = QString::fromLatin1(r.commentEnd);
      d.lineComment = QString::fromLatin1(r.lineComment);
      d.terminator = QString::fromLatin1(r.terminator);
      d.blockTerminator = QStringLiteral(";");
      d.blankEnabled = r.blank;
      d.maxNameLength = r.maxLength;
      // The row's spacing variant, then the shared type-code tail.
      d.countComment = QString::fromLatin1(r.countComment) + kCountTail;
      d.types = Types(r.types);
      d.words = WordList(r.wordList);
      d.endMarker = first ? QStringLiteral("XXXXXXX") : QStringLiteral("XXXXXXXXXXX");
      first = false;
      out.append({QString::fromLatin1(r.file), ComposeDefinitionLines(d)});
    }
    return out;
  }();
  return defs;
}

// Kept in a static so every caller gets a reference to the same string.
const QString& ErmDefFileName() {
  static const QString name = QStringLiteral("erm.def");
  return name;
}

// The count line "9" must match the nine pairs below if a pair is added or removed.
const QStringList& ErmDefLines() {
  static const QStringList lines = [] {
    QStringList l;
    l << QStringLiteral("ERM-Datentypen-Definiton") << QStringLiteral("2 Version")
      << QStringLiteral("30  maximale Anzahl der Zeichen pro Begriff") << QStringLiteral("Name")
      << QStringLiteral("Gruppenzugehörigkeit") << QStringLiteral("9  // Anzahl");
    const char* const pairs[][2] = {{"INTEGER", "T_INT"},  {"FLOAT", "T_FLOAT"},  {"NUMERIC", "T_NUMERIC"},
                                    {"CHAR", "T_STRING"},  {"VCHAR", "T_VSTRING"}, {"DATE", "T_DATE"},
                                    {"TIME", "T_TIME"},    {"TIMESTAMP", "T_DATETIME"}, {"CURRENCY", "T_CURRENCY"}};
    for (const auto& p : pairs) l << QString::fromLatin1(p[0]) << QString::fromLatin1(p[1]);
    l << QStringLiteral("ReservedWords");
    for (const QString& w : CombinedReservedWords())
      if (w != QLatin1String("NAME")) l << w;
    // The empty string adds a final empty line after the end marker.
    l << QStringLiteral("XXXXXXX") << QString();
    return l;
  }();
  return lines;
}

}  // namespace catalog
