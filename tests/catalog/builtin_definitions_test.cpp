// The built-in definitions as written into an empty folder and read back, against the published
// lists (tests/fixtures/catalog/builtin_expected.json, made apart from the program's data).
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "catalog/DefinitionSetup.h"
#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// Reads the expected lists from the fixtures folder; if the file cannot be opened the test fails,
// and an empty object is returned, so later lookups give empty values.
QJsonObject Expected() {
  QFile f(QStringLiteral(QUANDREL_FIXTURES "/catalog/builtin_expected.json"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList Strings(const QJsonValue& v) {
  QStringList out;
  for (const auto& x : v.toArray()) out << x.toString();
  return out;
}

// Each type entry is a two-item array of name and code name, joined as name|code to match
// LoadedTypes.
QStringList TypeLines(const QJsonValue& v) {
  QStringList out;
  for (const auto& p : v.toArray()) out << p.toArray()[0].toString() + "|" + p.toArray()[1].toString();
  return out;
}

// Lists a catalogue's types in the same name|code form, turning the numeric Typ into its name
// through DataTypCodeNames.
template <class Catalogue>
QStringList LoadedTypes(const Catalogue& c) {
  QStringList out;
  for (int i = 0; i < c.getDataTypCount(); ++i) {
    const TDataTyp t = c.getDataTyp(i);
    out << t.Name + "|" + DataTypCodeNames().at(t.Typ);
  }
  return out;
}

template <class Catalogue>
QStringList LoadedWords(const Catalogue& c) {
  QStringList out;
  for (int i = 0; i < c.getReservedWordCount(); ++i) out << c.getReservedWord(i);
  return out;
}

// The keys of lines 4 to 18, in order.
const QStringList kOptionKeys = {
    "generator=",         "sequenz=",        "domains=",     "integeridentify=", "integeriautoncrement=",
    "numericautonumber=", "quote=",          "bracketbegin=", "bracketend=",     "blockcommentbegin=",
    "blockcommentend=",   "linecomment=",    "terminator=",  "blockterminator=", "BlankEnabled="};

// Decodes the ANSI bytes and splits on CR LF; because each file ends with CR LF, the split leaves
// one empty item at the end, which is then dropped.
QStringList CrLfLines(const QByteArray& bytes) {
  QStringList lines = codec::FromAnsi(bytes).split(QStringLiteral("\r\n"));
  lines.removeLast();  // after the last CR LF
  return lines;
}

}  // namespace

TEST(BuiltInDefinitions, EmptyFolderReceivesAllFilesWithTheirLineCountsInCrLf) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  EnsureBuiltInDefinitionFiles();

  const QJsonObject expected = Expected();
  const QStringList order = Strings(expected["order"]);
  const QJsonArray counts = expected["lines"].toArray();
  // Sixteen files are listed in order and erm.def is written besides them, so the folder must hold
  // exactly these seventeen names, compared sorted.
  ASSERT_EQ(order.size(), 16);
  QStringList all = order;
  all << "erm.def";
  all.sort();
  EXPECT_EQ(dir.files(), all);

  int total = 0;
  for (int i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i].toStdString());
    const QByteArray bytes = dir.read(order[i]);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), counts[i].toInt());
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));  // no bare line feeds
    total += static_cast<int>(bytes.count("\r\n"));
    const QStringList lines = CrLfLines(bytes);
    EXPECT_EQ(lines.first(), "3 Version");
    EXPECT_EQ(lines.last(), i == 0 ? "XXXXXXX" : "XXXXXXXXXXX");
    // The option keys and the fixed lines around the pairs.
    ASSERT_GE(lines.size(), 22);
    for (int k = 0; k < kOptionKeys.size(); ++k)
      EXPECT_TRUE(lines[3 + k].startsWith(kOptionKeys[k])) << lines[3 + k].toStdString();
    EXPECT_TRUE(lines[18].endsWith("  maximale Anzahl der Zeichen pro Begriff"));
    EXPECT_EQ(lines[19], "Name");
    EXPECT_EQ(lines[20], "Gruppenzugehörigkeit");
    // lines[21] begins with the number of type pairs, two lines each; with 13 pairs, as in
    // interbase.def, the ReservedWords line is lines[48].
    const int pairs = lines[21].section(' ', 0, 0).toInt();
    ASSERT_GT(lines.size(), 22 + 2 * pairs);
    EXPECT_EQ(lines[22 + 2 * pairs], "ReservedWords");
  }
  // The CR LF counts of the sixteen listed files must add up to this total; erm.def is checked on
  // its own.
  EXPECT_EQ(total, 4927);
  const QByteArray erm = dir.read("erm.def");
  EXPECT_EQ(erm.count("\r\n"), 857);
  // erm.def ends with an empty line after its last line of text.
  EXPECT_TRUE(erm.endsWith("XXXXXXX\r\n\r\n"));
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST(BuiltInDefinitions, OptionAndCountLinesAreWrittenAsListed) {
  ScopedDefDir dir;
  EnsureBuiltInDefinitionFiles();
  // The shared end of the count lines; each file's count and the spacing before it are compared
  // exactly.
  const QString tail = "T_INT T_INT_N T_FLOAT  T_STRING T_VSTRING T_NUMERIC T_DATE  T_TIME T_DATETIME T_BLOB";
  const struct {
    const char* file;
    int line;  // from 1
    QString text;
  } cases[] = {
      {"interbase.def", 22, "13  // Anzahl " + tail},
      {"firebird3.0.def", 22, "14  // Anzahl T_BOOL " + tail},
      {"oracle1.def", 22, "15  // Anzahl  " + tail},
      {"oracle2.def", 22, "29  // Anzahl " + tail},
      {"mySQL5.def", 22, "23  // Anzahl   " + tail},
      {"sqlite.def", 22, "8 // Anzahl   " + tail},
      {"ms_sqlserver.def", 16, "terminator=#13#10GO#13#10"},
      {"ms_sqlserver.def", 19, "128  maximale Anzahl der Zeichen pro Begriff"},
      {"mySQL5.def", 11, "bracketbegin=`"},
      {"db2.def", 14, "blockcommentend="},
      {"accces.def", 21, "Gruppenzugehörigkeit"},
      {"postgre_sql.def", 5, "sequenz=31"},
      {"sybase.def", 17, "blockterminator=;"},
      {"erm.def", 1, "ERM-Datentypen-Definiton"},
      {"erm.def", 2, "2 Version"},
      {"erm.def", 3, "30  maximale Anzahl der Zeichen pro Begriff"},
      {"erm.def", 5, "Gruppenzugehörigkeit"},
      {"erm.def", 6, "9  // Anzahl"},
      {"erm.def", 25, "ReservedWords"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QStringList lines = CrLfLines(dir.read(c.file));
    ASSERT_GE(lines.size(), c.line);
    EXPECT_EQ(lines[c.line - 1], c.text);
  }
  // Windows-1252 on disk.
  EXPECT_TRUE(dir.read("interbase.def").contains("Gruppenzugeh\xF6rigkeit\r\n"));
}

TEST(BuiltInDefinitions, EachFileReadsBackAsListed) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  EnsureBuiltInDefinitionFiles();
  const QJsonObject defs = Expected()["definitions"].toObject();
  // Each key of definitions is a file name, and the loaded settings must match the listed values;
  // quote and block terminator are compared with constants because they are the same for every
  // file.
  for (auto it = defs.begin(); it != defs.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QJsonObject e = it.value().toObject();
    L::CDataBase_TypListe c;
    QString name;
    // This load also gives back a name, which must match the listed one.
    c.LoadFromDefFile(dir.path(it.key()), name);
    EXPECT_EQ(name, e["name"].toString());
    EXPECT_EQ(c.getDBSRemark(), e["remark"].toString());
    EXPECT_EQ(c.getGenerator(), e["generator"].toBool());
    EXPECT_EQ(c.getSequenz(), e["sequenz"].toInt());
    EXPECT_EQ(c.getDomains(), e["domains"].toBool());
    EXPECT_EQ(c.getIntegerIdentify(), e["identify"].toBool());
    EXPECT_EQ(c.getIntegerAutoIncrement(), e["autoincrement"].toBool());
    EXPECT_EQ(c.getNumericAutoNumber(), e["numericauto"].toBool());
    EXPECT_EQ(c.getQuote(), "'");
    EXPECT_EQ(c.getBracketBegin(), e["bracketbegin"].toString());
    EXPECT_EQ(c.getBracketEnd(), e["bracketend"].toString());
    EXPECT_EQ(c.getBlockCommentBegin(), e["commentbegin"].toString());
    EXPECT_EQ(c.getBlockCommentEnd(), e["commentend"].toString());
    EXPECT_EQ(c.getLineComment(), e["linecomment"].toString());
    EXPECT_EQ(c.getTerminator(), e["terminator"].toString());
    EXPECT_EQ(c.getBlockTerminator(), ";");
    EXPECT_EQ(c.getBlankEnabled(), e["blank"].toBool());
    EXPECT_EQ(c.getMaxNameLength(), e["maxlen"].toInt());
    EXPECT_EQ(LoadedTypes(c), TypeLines(e["types"]));
    EXPECT_EQ(LoadedWords(c), Strings(e["words"]));
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST(BuiltInDefinitions, SqlServerTerminatorAndDefaultStringType) {
  ScopedDefDir dir;
  EnsureBuiltInDefinitionFiles();
  L::CDataBase_TypListe c;
  c.LoadFromDefFile(dir.path("ms_sqlserver.def"));
  // The text #13#10 in the file's terminator line is read as real CR LF characters.
  EXPECT_EQ(c.getTerminator(), "\r\nGO\r\n");
  EXPECT_EQ(c.getDefaultStringTyp(), "CHAR");
  EXPECT_EQ(c.getFirstStringTypIndex(), 10);
  L::CDataBase_TypListe oracle;
  oracle.LoadFromDefFile(dir.path("oracle1.def"));
  // Each catalogue reports its own default string type, CHAR for SQL Server and VARCHAR2 for
  // oracle1.def.
  EXPECT_EQ(oracle.getDefaultStringTyp(), "VARCHAR2");
}

TEST(BuiltInDefinitions, ErmDefReadsBackAsTheGenericList) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  EnsureBuiltInDefinitionFiles();
  const QJsonObject e = Expected()["erm"].toObject();
  K::CDataBase_TypListe k;
  k.LoadFromDefFile(dir.path("ERM.def"));  // found in any case
  EXPECT_EQ(LoadedTypes(k), TypeLines(e["types"]));
  EXPECT_EQ(LoadedWords(k), Strings(e["words"]));
  EXPECT_EQ(k.getReservedWordCount(), 830);
  EXPECT_EQ(k.getMaxNameLength(), 30);
  EXPECT_EQ(k.getDefaultStringTyp(), "CHAR");
  EXPECT_EQ(k.getFirstStringTypIndex(), 3);
  // Only whole words match: "names" is not reserved, while "name" is.
  EXPECT_FALSE(k.CheckReservedWord("names"));
  messages.clear();
  EXPECT_TRUE(k.CheckReservedWord("name"));
  // A second load replaces, it does not add.
  k.LoadFromDefFile(dir.path("erm.def"));
  // 9 types and 830 words are the counts of a single load, so nothing was appended to the first
  // load's lists.
  EXPECT_EQ(k.getDataTypCount(), 9);
  EXPECT_EQ(k.getReservedWordCount(), 830);
  EXPECT_TRUE(messages.entries().isEmpty());
}
