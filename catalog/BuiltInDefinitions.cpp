#include "catalog/BuiltInDefinitions.h"

#include <QSet>

#include <algorithm>

#include "catalog/BuiltInDefinitionsData.h"

namespace catalog {

namespace {

using namespace builtin;

QString EscapeLineBreaks(QString s) {
  s.replace(QLatin1Char('\r'), QLatin1String("#13"));
  s.replace(QLatin1Char('\n'), QLatin1String("#10"));
  return s;
}

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QStringList Words(std::span<const char* const> list) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(list.size()));
  for (const char* w : list) out.append(QString::fromLatin1(w));
  return out;
}

QList<DefinitionContent::Type> Types(std::span<const TypePair> list) {
  QList<DefinitionContent::Type> out;
  for (const TypePair& p : list) out.append({QString::fromLatin1(p.name), QString::fromLatin1(p.code)});
  return out;
}

// Sorted by character codes, the underscore counted as a blank when asked.
void SortByCodes(QStringList& words, bool underscoreAsBlank) {
  auto key = [underscoreAsBlank](const QString& w) {
    QString k = w;
    if (underscoreAsBlank) k.replace(QLatin1Char('_'), QLatin1Char(' '));
    return k;
  };
  std::stable_sort(words.begin(), words.end(), [&](const QString& a, const QString& b) { return key(a) < key(b); });
}

QStringList OracleWords() {
  QStringList w = Words(kWordsInterbase) + Words(kWordsOracleExtra);
  SortByCodes(w, false);
  return w;
}

QStringList SqliteWords() {
  QStringList tail = Words(kWordsPostgreSql);
  tail.insert(1, QStringLiteral("ABS"));  // after ABORT
  return Words(kWordsSqliteHead) + tail;
}

const QString kCountTail = QStringLiteral("T_INT T_INT_N T_FLOAT  T_STRING T_VSTRING T_NUMERIC T_DATE  T_TIME T_DATETIME T_BLOB");

struct Row {
  const char* file;
  const char* name;
  const char* remark;
  bool generator;
  std::int32_t sequenz;
  bool domains, identify, autoIncrement, numericAuto;
  const char* bracketBegin;
  const char* bracketEnd;
  const char* commentBegin;
  const char* commentEnd;
  const char* lineComment;
  const char* terminator;
  bool blank;
  std::int32_t maxLength;
  const char* countComment;  // followed by kCountTail
  std::span<const TypePair> types;
  int wordList;
};

enum WordList { kInterbase, kOracle, kFirebird, kMySql, kSqlServer, kPostgreSql, kInformix, kSqlite, kCombined };

constexpr const char* kCountA = "  // Anzahl ";
constexpr const char* kCountB = " // Anzahl   ";
constexpr const char* kGo = "\r\nGO\r\n";

const Row kRows[] = {
    {"interbase.def", "Interbase-DBF", "Nur Originaltypen", true, 0, true, false, false, false, "", "", "/*", "*/", "",
     ";", false, 31, kCountA, kTypesInterbase, kInterbase},
    {"firebird1.0.def", "Firebird-DBF", "Nur Originaltypen, Version 1,0", true, 0, true, false, false, false, "", "",
     "/*", "*/", "", ";", false, 31, kCountA, kTypesFirebird, kFirebird},
    {"firebird1.5.def", "Firebird-DBF", "Nur Originaltypen, Version 1,5", true, 0, true, false, false, false, "", "",
     "/*", "*/", "", ";", false, 31, kCountA, kTypesFirebird, kFirebird},
    {"firebird2.5.def", "Firebird-DBF", "Nur Originaltypen, Version 2,5", true, 1, true, false, false, false, "", "",
     "/*", "*/", "", ";", false, 31, kCountA, kTypesFirebird, kFirebird},
    {"firebird3.0.def", "Firebird-DBF", "Nur Originaltypen, Version 3,0", true, 1, true, false, false, false, "", "",
     "/*", "*/", "", ";", false, 31, "  // Anzahl T_BOOL ", kTypesFirebird3, kFirebird},
    {"accces.def", "Access-DBF", "Einige Datentypen", false, 0, false, false, false, false, "", "", "/*", "*/", "",
     ";", false, 64, kCountA, kTypesAccess, kInterbase},
    {"oracle1.def", "Oracle-DBF", "Einige Datentypen, Blob's fehlen", false, 255, false, false, false, false, "", "",
     "/*", "*/", "--", ";", false, 30, "  // Anzahl  ", kTypesOracle1, kOracle},
    {"oracle2.def", "Oracle-DBF", "Einige Datentypen, Blob's fehlen", false, 255, false, false, false, false, "", "",
     "/*", "*/", "--", ";", false, 30, kCountA, kTypesOracle2, kOracle},
    {"mySQL4.def", "mySQL-DBF", "Einige Datentypen, Version 4.0", false, 0, false, false, false, false, "", "", "#",
     "#", "#", ";", false, 64, "  // Anzahl   ", kTypesMySql, kMySql},
    {"mySQL5.def", "mySQL-DBF", "Einige Datentypen, Version 5.0", false, 0, false, false, false, false, "`", "`", "#",
     "#", "#", ";", false, 64, "  // Anzahl   ", kTypesMySql, kMySql},
    {"db2.def", "DB2-DBF", "DB3 Version 8", false, 0, false, false, false, false, "", "", "--", "", "--", ";", false,
     64, kCountB, kTypesDb2, kCombined},
    {"ms_sqlserver.def", "MS SQL Server-DBF", "MS SQL Server 2005", false, 0, false, true, false, true, "[", "]", "/*",
     "*/", "--", kGo, true, 128, kCountB, kTypesSqlServer, kSqlServer},
    {"postgre_sql.def", "Postgre SQL-DBF", "Postgre SQL, Version 8", false, 31, true, false, false, false, "", "",
     "/*", "*/", "--", ";", false, 63, kCountB, kTypesPostgreSql, kPostgreSql},
    {"sybase.def", "Sybase-DBF", "Sybase, Version 12", false, 0, false, true, false, true, "", "", "/*", "*/", "--",
     kGo, false, 30, kCountB, kTypesSybase, kPostgreSql},
    {"informix.def", "Informix-DBF", "Informix, Version 9", false, 20, false, false, false, false, "", "", "/*", "*/",
     "--", ";", false, 30, kCountB, kTypesInformix, kInformix},
    {"sqlite.def", "SQLite-DBF", "SQLite, Version 3", false, 0, false, false, true, false, "", "", "/*", "*/", "--",
     ";", false, 63, kCountB, kTypesSqlite, kSqlite},
};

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
  l << QStringLiteral("%1  maximale Anzahl der Zeichen pro Begriff").arg(d.maxNameLength);
  l << QStringLiteral("Name") << QStringLiteral("Gruppenzugehörigkeit");
  l << QString::number(d.types.size()) + d.countComment;
  for (const auto& t : d.types) l << t.name << t.codeName;
  l << QStringLiteral("ReservedWords");
  l += d.words;
  l << d.endMarker;
  return l;
}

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

const QList<BuiltInDefinition>& BuiltInDefinitions() {
  static const QList<BuiltInDefinition> defs = [] {
    QList<BuiltInDefinition> out;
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

const QString& ErmDefFileName() {
  static const QString name = QStringLiteral("erm.def");
  return name;
}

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
    l << QStringLiteral("XXXXXXX") << QString();
    return l;
  }();
  return lines;
}

}  // namespace catalog
