// Reading definition files: positions, option values, numbers, type pairs, words, bad input.
#include <functional>
#include <gtest/gtest.h>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Thirty lines of the catalogue layout. lines[3] to lines[17] are the options, read by position;
// lines[18] is the maximum name length and lines[21] the type count. lines[22] to lines[25] hold
// the pairs, lines[26] is the section title, lines[27] and lines[28] are the words and lines[29]
// is the end marker.
QStringList BaseLines() {
  return {"3 Version", "Test-DBF", "Bemerkung", "generator=0", "sequenz=20", "domains=0", "integeridentify=0",
          "integeriautoncrement=1", "numericautonumber=0", "quote='", "bracketbegin=[", "bracketend=]",
          "blockcommentbegin=/*", "blockcommentend=*/", "linecomment=--", "terminator=;", "blockterminator=;",
          "BlankEnabled=1", "31  maximale Anzahl der Zeichen pro Begriff", "Name", "Gruppenzugehörigkeit",
          "2 // Anzahl", "INTEGER", "T_INT", "VARCHAR", "T_VSTRING", "ReservedWords", "SELECT", "FROM", "XXXXXXX"};
}

// Joins the lines with CR LF, ends the last line too, and encodes the text with codec::ToAnsi.
QByteArray Crlf(const QStringList& lines) { return codec::ToAnsi(lines.join("\r\n") + "\r\n"); }

// Lists each pair as name:code with the code as a number; VARCHAR with T_VSTRING, for example,
// gives VARCHAR:6.
QStringList Types(const L::CDataBase_TypListe& c) {
  QStringList out;
  for (int i = 0; i < c.getDataTypCount(); ++i) {
    const TDataTyp t = c.getDataTyp(i);
    out << QStringLiteral("%1:%2").arg(t.Name).arg(t.Typ);
  }
  return out;
}

QStringList Words(const L::CDataBase_TypListe& c) {
  QStringList out;
  for (int i = 0; i < c.getReservedWordCount(); ++i) out << c.getReservedWord(i);
  return out;
}

// One row of the table. edit changes BaseLines before the file is written. check receives the
// loaded catalogue, the recorded entries and the path that messages name.
struct ReaderCase {
  const char* name;
  std::function<void(QStringList&)> edit;  // line n is lines[n - 1]
  std::function<void(const L::CDataBase_TypListe&, const QList<Entry>&, const QString& path)> check;
};

// The box raised for a pair with an unknown code. The code appears upper-cased, so t_text shows as
// T_TEXT.
Entry TypeError(const QString& path, const QString& code) {
  return {"error", "Fehler", "Fehlerhafter Eintrag in der Datei " + path + "\r\nTyp: " + code};
}

}  // namespace

TEST(DefinitionReader, TableOfCases) {
  const ReaderCase cases[] = {
      {"the base file",
       [](QStringList&) {},
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString&) {
         // The unchanged file raises no box, and its name, remark, options, pairs and words all
         // come through.
         EXPECT_TRUE(m.isEmpty());
         EXPECT_EQ(c.getDBSName(), "Test-DBF");
         EXPECT_EQ(c.getDBSRemark(), "Bemerkung");
         EXPECT_EQ(c.getSequenz(), 20);
         EXPECT_TRUE(c.getIntegerAutoIncrement());
         EXPECT_TRUE(c.getBlankEnabled());
         EXPECT_EQ(c.getBracketBegin(), "[");
         EXPECT_EQ(c.getMaxNameLength(), 31);
         EXPECT_EQ(Types(c), QStringList({"INTEGER:1", "VARCHAR:6"}));
         EXPECT_EQ(c.getDefaultStringTyp(), "VARCHAR");
         EXPECT_EQ(c.getFirstStringTypIndex(), 1);
         EXPECT_EQ(Words(c), QStringList({"SELECT", "FROM"}));
       }},
      {"generator only for exactly 1", [](QStringList& l) { l[3] = "generator= 1"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) { EXPECT_FALSE(c.getGenerator()); }},
      {"generator 01 is false", [](QStringList& l) { l[3] = "generator=01"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) { EXPECT_FALSE(c.getGenerator()); }},
      {"options are read by position", [](QStringList& l) { l[3] = "domains=1"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         // lines[3] now says domains=1 but still sets the generator. lines[5] still holds 0, so
         // domains stays false.
         EXPECT_TRUE(c.getGenerator());
         EXPECT_FALSE(c.getDomains());
       }},
      {"the value is everything after the first =", [](QStringList& l) { l[9] = "quote=="; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) { EXPECT_EQ(c.getQuote(), "="); }},
      {"a line without = has the empty value", [](QStringList& l) { l[12] = "blockcommentbegin"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         EXPECT_EQ(c.getBlockCommentBegin(), "");
       }},
      {"line breaks only in the terminators",
       [](QStringList& l) {
         l[14] = "linecomment=#13";
         l[15] = "terminator=#13#10GO#13#10";
         l[16] = "blockterminator=#10#13";
       },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         // #13 stays literal outside the two terminators. Inside them #13 and #10 become CR and LF
         // in the order written, so #10#13 gives LF CR.
         EXPECT_EQ(c.getLineComment(), "#13");
         EXPECT_EQ(c.getTerminator(), "\r\nGO\r\n");
         EXPECT_EQ(c.getBlockTerminator(), "\n\r");
       }},
      {"a sequence value that is no number", [](QStringList& l) { l[4] = "sequenz=viel"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString&) {
         // A sequence that is no number becomes 0 with a warning. The rest of the file is still
         // read, as the two types show.
         EXPECT_EQ(c.getSequenz(), 0);
         EXPECT_EQ(m, QList<Entry>({{"warning", "Fehler", "Fehlerhafter Wert im Eintrag Sequenz"}}));
         EXPECT_EQ(c.getDataTypCount(), 2);
       }},
      {"code lines in lower case between blanks", [](QStringList& l) { l[25] = "  t_vstring "; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString&) {
         // The code is trimmed and matched in any case, with no message.
         EXPECT_TRUE(m.isEmpty());
         EXPECT_EQ(Types(c), QStringList({"INTEGER:1", "VARCHAR:6"}));
       }},
      {"an unknown code drops its pair only",
       [](QStringList& l) {
         // Trace: the first pair becomes INTEGER with t_text, an unknown code, so it is dropped
         // with one error. The second pair is char with T_STRING and is kept upper-cased as
         // CHAR:5. That makes CHAR both the default string type and index 0.
         l[23] = "t_text";
         l[24] = "char";
         l[25] = "T_STRING";
       },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString& path) {
         EXPECT_EQ(m, QList<Entry>({TypeError(path, "T_TEXT")}));
         EXPECT_EQ(Types(c), QStringList({"CHAR:5"}));
         EXPECT_EQ(c.getDefaultStringTyp(), "CHAR");
         EXPECT_EQ(c.getFirstStringTypIndex(), 0);
       }},
      {"no string type keeps the defaults", [](QStringList& l) { l[25] = "T_DATE"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         // T_DATE leaves no string type, so the defaults VARCHAR and -1 stay.
         EXPECT_EQ(c.getDefaultStringTyp(), "VARCHAR");
         EXPECT_EQ(c.getFirstStringTypIndex(), -1);
       }},
      {"a count larger than the pairs reads to the end and no further", [](QStringList& l) { l[21] = "5 // Anzahl"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString& path) {
         // Trace for count 5: ReservedWords with SELECT and FROM with XXXXXXX are read as pairs
         // and give two errors, and the fifth pair meets the end of the file. The words were used
         // up as pairs, so none remain.
         EXPECT_EQ(m, QList<Entry>({TypeError(path, "SELECT"), TypeError(path, "XXXXXXX")}));
         EXPECT_EQ(c.getDataTypCount(), 2);
         EXPECT_EQ(c.getReservedWordCount(), 0);
       }},
      {"a huge count stops at the end of the file", [](QStringList& l) { l[21] = "2147483647"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString&) {
         // A count near the integer maximum stops at the end of the file with the same two errors.
         EXPECT_EQ(m.size(), 2);
         EXPECT_EQ(c.getDataTypCount(), 2);
       }},
      {"words upper-cased with their blanks, empty lines kept",
       [](QStringList& l) {
         // Upper-casing keeps the trailing blank. The empty line inserted before the marker
         // becomes an empty word.
         l[27] = "select";
         l[28] = "Select ";
         l.insert(29, "");
       },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         EXPECT_EQ(Words(c), QStringList({"SELECT", "SELECT ", ""}));
       }},
      {"XX anywhere ends the words", [](QStringList& l) { l[28] = "XXL"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         // "XXL" contains XX, so the words end before it and FROM is never reached.
         EXPECT_EQ(Words(c), QStringList({"SELECT"}));
       }},
      {"without end marker the words run to the end", [](QStringList& l) { l.removeLast(); },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         EXPECT_EQ(Words(c), QStringList({"SELECT", "FROM"}));
       }},
      {"nothing after the marker is read",
       [](QStringList& l) {
         // Nine X's end the words as well. The empty line and WHERE after them are ignored.
         l.last() = "XXXXXXXXX";
         l << "" << "WHERE";
       },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         EXPECT_EQ(Words(c), QStringList({"SELECT", "FROM"}));
       }},
      {"the section title is skipped whatever it says", [](QStringList& l) { l[26] = "XX"; },
       [](const L::CDataBase_TypListe& c, const QList<Entry>&, const QString&) {
         EXPECT_EQ(Words(c), QStringList({"SELECT", "FROM"}));
       }},
      {"a file that ends early", [](QStringList& l) { l = l.mid(0, 3); },
       [](const L::CDataBase_TypListe& c, const QList<Entry>& m, const QString&) {
         // With only three lines, the missing sequence line warns just as a non-number does. The
         // missing maximum length and type count read as 0 without raising, unlike a line whose
         // text holds no number.
         EXPECT_EQ(m, QList<Entry>({{"warning", "Fehler", "Fehlerhafter Wert im Eintrag Sequenz"}}));
         EXPECT_EQ(c.getDBSRemark(), "Bemerkung");
         EXPECT_FALSE(c.getGenerator());
         EXPECT_EQ(c.getQuote(), "");
         EXPECT_EQ(c.getTerminator(), "");
         EXPECT_EQ(c.getMaxNameLength(), 0);
         EXPECT_EQ(c.getDataTypCount(), 0);
         EXPECT_EQ(c.getReservedWordCount(), 0);
       }},
  };

  ScopedDefDir dir;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  // Each case overwrites test.def and loads it into a fresh catalogue with a fresh message
  // recorder.
  for (const ReaderCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    QStringList lines = BaseLines();
    rc.edit(lines);
    dir.write("test.def", Crlf(lines));
    RecordingMessageService messages;
    L::CDataBase_TypListe c;
    // LoadFromDefFile returns the system name it read.
    const QString name = c.LoadFromDefFile(dir.path("test.def"));
    EXPECT_EQ(name, c.getDBSName());
    rc.check(c, messages.entries(), dir.path("test.def"));
  }
}

TEST(DefinitionReader, LineFeedsAloneAreLineEnds) {
  ScopedDefDir dir;
  // Lines ended by LF alone, with no line end after the last line, still read through to the
  // words.
  dir.write("lf.def", codec::ToAnsi(BaseLines().join("\n")));
  L::CDataBase_TypListe c;
  c.LoadFromDefFile(dir.path("lf.def"));
  EXPECT_EQ(c.getBracketEnd(), "]");
  EXPECT_EQ(Words(c), QStringList({"SELECT", "FROM"}));
}

// A model's target needs names of one character at least and a type for its columns. A file
// that reads without either (empty, or ending before its types) is refused after the reader's own
// boxes, naming the file; the reader alone takes it as it is.
TEST(DefinitionReader, ATargetDefinitionThatCannotHoldAModelIsRefusedNamingTheFile) {
  const auto with = [](const std::function<void(QStringList&)>& edit) {
    QStringList lines = BaseLines();
    edit(lines);
    return Crlf(lines);
  };
  // refused says whether LoadTargetDefFile must throw. readerBoxes lists the boxes both loaders
  // raise; %1 in their text is replaced by the file's path.
  const struct {
    const char* what;
    QByteArray file;
    bool refused;
    QList<Entry> readerBoxes;
  } cases[] = {
      {"the base file", with([](QStringList&) {}), false, {}},
      {"names of one character", with([](QStringList& l) { l[18] = "1"; }), false, {}},
      {"one type", with([](QStringList& l) { l[21] = "1"; }), false, {}},
      {"names of no character", with([](QStringList& l) { l[18] = "0  maximale Anzahl"; }), true, {}},
      {"a negative name length", with([](QStringList& l) { l[18] = "-8"; }), true, {}},
      {"no type", with([](QStringList& l) { l[21] = "0 // Anzahl"; }), true, {}},
      {"only pairs the reader drops", with([](QStringList& l) { l[23] = l[25] = "T_TEXT"; }), true,
       {{"error", "Fehler", "Fehlerhafter Eintrag in der Datei %1\r\nTyp: T_TEXT"},
        {"error", "Fehler", "Fehlerhafter Eintrag in der Datei %1\r\nTyp: T_TEXT"}}},
      {"ends before its types", with([](QStringList& l) { l = l.mid(0, 21); }), true, {}},
      {"empty", QByteArray(), true, {{"warning", "Fehler", "Fehlerhafter Wert im Eintrag Sequenz"}}},
  };
  ScopedDefDir dir;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.path("ziel.def");
    dir.write("ziel.def", c.file);
    QList<Entry> readerBoxes = c.readerBoxes;
    for (Entry& e : readerBoxes) e.text = e.text.arg(path);
    RecordingMessageService messages;
    L::CDataBase_TypListe target;
    // A refused file throws only after the reader has shown its own boxes.
    try {
      EXPECT_EQ(target.LoadTargetDefFile(path), "Test-DBF");
      EXPECT_FALSE(c.refused);
    } catch (const IOError& e) {
      EXPECT_TRUE(c.refused);
      EXPECT_EQ(e.text(), "Die Datenbank-Definition ist unvollständig\r\nDatei: " + path);
    }
    // Both loaders record the same boxes, so the refusal adds no box; it shows only as the
    // IOError. LoadFromDefFile accepts every one of these files.
    EXPECT_EQ(messages.entries(), readerBoxes);
    messages.clear();
    L::CDataBase_TypListe plain;
    plain.LoadFromDefFile(path);
    EXPECT_EQ(messages.entries(), readerBoxes);
  }
}

// The read error names the file: with a model and its definition open the user must see which.
TEST(DefinitionReader, NumberLinesThatHoldNoNumberRaise) {
  for (int line : {1, 19, 22}) {
    SCOPED_TRACE(line);
    ScopedDefDir dir;
    QStringList lines = BaseLines();
    lines[line - 1] = "viele";
    dir.write("bad.def", Crlf(lines));
    L::CDataBase_TypListe c;
    try {
      c.LoadFromDefFile(dir.path("bad.def"));
      ADD_FAILURE() << "read";
    } catch (const IOError& e) {
      // Whichever line fails, the IOError text carries the file's path.
      EXPECT_EQ(e.text(), "E/A-Fehler 106\r\nDatei: " + dir.path("bad.def"));
    }
    if (line > 1) {
      EXPECT_EQ(c.getDBSName(), "Test-DBF");  // what came before stays
    }
  }
  // An empty first line makes the number the system name's.
  ScopedDefDir dir;
  QStringList lines = BaseLines();
  lines[0] = "";
  dir.write("empty.def", Crlf(lines));
  L::CDataBase_TypListe c;
  EXPECT_THROW(c.LoadFromDefFile(dir.path("empty.def")), IOError);
}

// A line is a string of the file: one above the longest a file may hold is the read error,
// however it is read. A CR before the line end is no part of the line.
TEST(DefinitionReader, LinesAboveTheLongestStringAreTheReadError) {
  // kLongestFileString is the most a line may hold. The CR before the LF does not count, so the
  // accepted case holds exactly that many x.
  const QByteArray longest(kLongestFileString, 'x');
  const struct {
    const char* name;
    int line;
    QByteArray text;
    bool lastLine;  // the file ends with it, without a line end
    bool refused;
  } cases[] = {
      {"system name of the longest length", 2, longest, false, false},
      {"system name one longer", 2, longest + "x", false, true},
      {"number with a long rest of its line", 19, "31" + QByteArray(kLongestFileString - 1, ' '), false, true},
      {"long line before the number", 19, QByteArray(kLongestFileString + 1, ' ') + "\n31", false, true},
      {"last reserved word, no line end", 30, longest + "x", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedDefDir dir;
    QByteArrayList lines;
    for (const QString& line : BaseLines()) lines << codec::ToAnsi(line);
    lines[c.line - 1] = c.text;
    dir.write("long.def", lines.join("\r\n") + (c.lastLine ? "" : "\r\n"));
    L::CDataBase_TypListe catalogue;
    if (!c.refused) {
      catalogue.LoadFromDefFile(dir.path("long.def"));
      EXPECT_EQ(catalogue.getDBSName().size(), kLongestFileString);
      EXPECT_EQ(Words(catalogue), QStringList({"SELECT", "FROM"}));
      continue;
    }
    try {
      catalogue.LoadFromDefFile(dir.path("long.def"));
      ADD_FAILURE();
    } catch (const IOError& e) {
      // An over-long line gives this message, not the parse error code.
      EXPECT_EQ(e.text(), "Versuch hinter dem Dateiende zu lesen\r\nDatei: " + dir.path("long.def"));
    }
  }
}

TEST(DefinitionReader, MissingFileFallsBackToDatenbankDef) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  L::CDataBase_TypListe c;
  const QString missing = dir.path("fehlt.def");
  // The missing file raises after one error box naming it. The string-type defaults stay
  // unchanged.
  EXPECT_THROW(c.LoadFromDefFile(missing), IOError);
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"error", "Fehler", "Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n" + missing}}));
  EXPECT_EQ(c.getDefaultStringTyp(), "VARCHAR");
  EXPECT_EQ(c.getFirstStringTypIndex(), -1);

  messages.clear();
  // Loading the missing path again now reads DATENBANK.DEF instead and returns its name. One box
  // stays recorded.
  dir.write("DATENBANK.DEF", Crlf(BaseLines()));  // found in any case
  EXPECT_EQ(c.LoadFromDefFile(missing), "Test-DBF");
  EXPECT_EQ(messages.entries().size(), 1);
}

// The second load keeps nothing of the first. The terminator, brackets, counts and string index
// all come from sqlite.def alone.
TEST(DefinitionReader, ASecondLoadStartsFromAFreshCatalogue) {
  ScopedDefDir dir;
  L::CDataBase_TypListe c;
  c.LoadFromDefFile(dir.path("ms_sqlserver.def"));
  c.LoadFromDefFile(dir.path("sqlite.def"));
  EXPECT_EQ(c.getDataTypCount(), 8);
  EXPECT_EQ(c.getReservedWordCount(), 175);
  EXPECT_EQ(c.getTerminator(), ";");
  EXPECT_EQ(c.getBracketBegin(), "");
  EXPECT_FALSE(c.getIntegerIdentify());
  EXPECT_EQ(c.getDefaultStringTyp(), "VARCHAR");
  EXPECT_EQ(c.getFirstStringTypIndex(), 4);
}

TEST(GenericDefinitionReader, PairsWordsAndItsOwnLayout) {
  ScopedDefDir dir;
  K::CDataBase_TypListe::EnsureErmDef();
  RecordingMessageService messages;
  const QString path = dir.path("generic.def");
  // The generic layout: a title line before the version and no options. Pair names are
  // upper-cased, codes are trimmed and matched in any case, and words keep their trailing blank.
  // NACH after the marker is ignored.
  dir.write("generic.def", Crlf({"Titel", "2 Version", "12  maximale", "Name", "G", "4  // Anzahl", "zahl", "t_int ",
                                 "text", "T_TEXT", "kurz", "T_VSTRING", "lang", "T_STRING", "ReservedWords", "select",
                                 "Von ", "XXXXXXX", "NACH"}));
  K::CDataBase_TypListe k;
  k.LoadFromDefFile(path);
  EXPECT_EQ(messages.entries(), QList<Entry>({TypeError(path, "T_TEXT")}));
  EXPECT_EQ(k.getMaxNameLength(), 12);
  ASSERT_EQ(k.getDataTypCount(), 3);
  EXPECT_EQ(k.getDataTyp(0), (TDataTyp{"ZAHL", T_INT}));
  // The text pair with T_TEXT is dropped, so KURZ at index 1 is the first string type.
  EXPECT_EQ(k.getDefaultStringTyp(), "KURZ");
  EXPECT_EQ(k.getFirstStringTypIndex(), 1);
  EXPECT_EQ(k.getReservedWordCount(), 2);
  EXPECT_EQ(k.getReservedWord(1), "VON ");

  // A section line that holds XX ends the list at once.
  dir.write("generic.def", Crlf({"Titel", "2 Version", "12", "Name", "G", "0", "XXXX", "SELECT"}));
  k.LoadFromDefFile(path);
  EXPECT_EQ(k.getDataTypCount(), 0);
  EXPECT_EQ(k.getReservedWordCount(), 0);
  EXPECT_EQ(k.getDefaultStringTyp(), "CHAR");

  // A number line without a number is the read error, naming the file.
  dir.write("generic.def", Crlf({"Titel", "2 Version", "zwölf", "Name", "G", "0", "XXXX"}));
  try {
    k.LoadFromDefFile(path);
    ADD_FAILURE() << "read";
  } catch (const IOError& e) {
    EXPECT_EQ(e.text(), "E/A-Fehler 106\r\nDatei: " + path);
  }
}

TEST(GenericDefinitionReader, MissingFileFallsBackAndRaisesWithEmptyLists) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  K::CDataBase_TypListe k;
  k.LoadFromDefFile(dir.path("ERM.def"));
  // ERM.def yields 9 types, so the emptying below is visible.
  ASSERT_EQ(k.getDataTypCount(), 9);
  messages.clear();

  const QString missing = dir.path("fehlt.def");
  EXPECT_THROW(k.LoadFromDefFile(missing), IOError);
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"error", "Fehler", "Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n" + missing}}));
  // After a failed load the lists are empty and the string-type values fall back to CHAR and -1.
  EXPECT_EQ(k.getDataTypCount(), 0);
  EXPECT_EQ(k.getReservedWordCount(), 0);
  EXPECT_EQ(k.getDefaultStringTyp(), "CHAR");
  EXPECT_EQ(k.getFirstStringTypIndex(), -1);

  messages.clear();
  // The fallback is found under a lower-case name too. Its single pair and length 20 replace the
  // empty lists.
  dir.write("datenbank.DEF", Crlf({"Titel", "2 Version", "20", "Name", "G", "1", "TEXT", "T_STRING", "ReservedWords",
                                   "XXXXXXX"}));
  k.LoadFromDefFile(missing);
  EXPECT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(k.getDataTyp(0), (TDataTyp{"TEXT", T_STRING}));
  EXPECT_EQ(k.getMaxNameLength(), 20);
}
