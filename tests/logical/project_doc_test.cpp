/*
 * Tests the project documentation that L::WriteDocText and L::WriteDocWord produce, and the
 * ExportNachNotepad and ExportNachWinword exports built on them. The text form is compared byte
 * for byte or as runs of consecutive CR LF lines. The Word form is compared as the log of calls
 * that a RecordingDocument or RecordingDocumentService records, such as block, line, mark, font
 * and show. Projects are filled by ldoc::Describe and ldoc::SmallProject, with tables, columns and
 * relations added through the smodel helpers. Messages are checked through the fixture's
 * RecordingMessageService.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/Helpers.h"
#include "frame/TextFileDocument.h"
#include "logical/doc_support.h"
#include "logical/model/L_ProjectDoc.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingDocument.h"
#include "support/RecordingLauncher.h"

using Entry = RecordingMessageService::Entry;

namespace {

// Text and Word render a project into an in-memory document; Word returns the log of recorded
// calls rather than a text.
QString Text(const L::CProject& p) {
  TextFileDocument d;
  L::WriteDocText(p, d);
  return d.text();
}

QStringList Word(const L::CProject& p) {
  RecordingDocument d;
  L::WriteDocWord(p, d);
  return d.log;
}

// Lines joined, each ended with CR LF.
QString Crlf(const QStringList& lines) {
  QString s;
  for (const QString& l : lines) s += l + "\r\n";
  return s;
}

const QStringList kHeader = {"Projekt-Dokumentation:",
                             "",
                             "Projekt-Name:\tLager",
                             "Author:\tMuster GmbH",
                             "",
                             "Copyright:\t(c) 2026",
                             "Startdatum:\t01.02.2026 10:00:00",
                             "Letzte Änderung:\t03.04.2026 11:30:00",
                             "",
                             "Dateiname:\t/home/u/lager.dbl",
                             "",
                             "Ziel-Datenbank:\tTest-DBF",
                             ""};

class LogicalDocTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  L::CProject p;
};

}  // namespace

TEST_F(LogicalDocTest, TypeLinesByCodeAndForm) {
  ldoc::Describe(p);
  auto* t = smodel::AddTable(p, "T", "PK_T");
  struct Case {
    int code;
    QStringList text;
    QStringList word;
  };
  // The text form puts seven spaces before the type label's colon exactly where it adds a Formel
  // line. The Word form uses the six-space label everywhere and shows a Formel line only for code
  // 13, with its own spacing.
  const QString plain7 = "Datentyp       : \t", plain6 = "Datentyp      : \t";
  const auto simple = [&](int code) {
    const QString n = QString("T%1").arg(code);
    return Case{code, {plain7 + n, "  Formel       : \tA+B"}, {plain6 + n}};
  };
  // Counter, unique, image and memo types print only a labelled type line, the same in both forms.
  const auto counted = [&](int code, const char* label) {
    const QString line = QString(label) + QString("T%1").arg(code);
    return Case{code, {line}, {line}};
  };
  // Codes 0 and 18 give no lines but one error per form. Codes 2, 5 and 6 add a length, padded
  // differently in the two forms; code 4 adds both lengths, and code 11 prints its type alone.
  const QList<Case> cases = {
      {0, {}, {}},
      simple(1),
      {2, {plain6 + "T2", "Länge         : \t7"}, {plain6 + "T2", "Länge   : \t7"}},
      simple(3),
      {4,
       {plain6 + "T4", "Gesamtlänge   : \t7", "Nachkommalänge: \t2"},
       {plain6 + "T4", "Gesamtlänge   : \t7", "Nachkommalänge: \t2"}},
      {5, {plain6 + "T5", "Länge         : \t7"}, {plain6 + "T5", "Länge   : \t7"}},
      {6, {plain6 + "T6", "Länge         : \t7"}, {plain6 + "T6", "Länge   : \t7"}},
      simple(7),
      simple(8),
      simple(9),
      simple(10),
      {11, {plain6 + "T11"}, {plain6 + "T11"}},
      simple(12),
      {13, {plain7 + "T13", "  Formel       : \tA+B"}, {plain6 + "T13", "  Formel      : \tA+B"}},
      counted(14, "Datentyp (Counter) : \t"),
      counted(15, "Datentyp (Unique) : \t"),
      counted(16, "Datentyp (Image) : \t"),
      counted(17, "Datentyp (Memo) : \t"),
      {18, {}, {}},
  };
  for (const Case& c : cases) {
    // Every column gets length 7, scale 2 and the formula A+B, so each code shows which of these
    // it prints.
    L::CAttrib* a = smodel::AddColumn(p, t, {"A", QString("T%1").arg(c.code), 7, 2});
    a->setFormel("A+B");
    // Stops the test if the catalogue does not map T<code> to that code, so every case tests the
    // code it names.
    ASSERT_EQ(a->getDataTypID(), c.code);
    // Cleared for each code, so each code's messages are judged on their own.
    messages.clear();
    EXPECT_EQ(L::DocTypeLines(*a, L::DocForm::Text), c.text) << c.code;
    EXPECT_EQ(L::DocTypeLines(*a, L::DocForm::Word), c.word) << c.code;
    if (c.text.isEmpty()) {
      // arg puts in the export name for each form, text first, and the message ends in the code.
      const QString box = "Fehlerhafte Case-Anweisung in Modul L_Project, Methode Export nach %1\r\nTypIndex: " +
                          QString::number(c.code);
      EXPECT_EQ(messages.entries(), (QList<Entry>{{"error", "Fehler", box.arg("Notepad")},
                                                  {"error", "Fehler", box.arg("Winword")}}));
    } else {
      EXPECT_TRUE(messages.entries().isEmpty()) << c.code;
    }
  }
}

TEST_F(LogicalDocTest, GoldenProjektTxt) {
  ldoc::SmallProject(p);
  TextFileDocument d;
  L::WriteDocText(p, d);
  // Non-ASCII letters are expected as single bytes, so the file is not UTF-8. The literal is split
  // after the ü byte because a hex escape would otherwise swallow the hex digits f and e that
  // follow. The text shows an empty Formel line for a key without a formula, a string default with
  // its inner quote doubled, and a numeric default without quotes.
  const QByteArray expected =
      "Projekt-Dokumentation:\r\n\r\n"
      "Projekt-Name:\tLager\r\nAuthor:\tMuster GmbH\r\n\r\n"
      "Copyright:\t(c) 2026\r\nStartdatum:\t01.02.2026 10:00:00\r\nLetzte \xC4nderung:\t03.04.2026 11:30:00\r\n\r\n"
      "Dateiname:\t/home/u/lager.dbl\r\n\r\n"
      "Ziel-Datenbank:\tTest-DBF\r\n\r\n"
      "Bemerkungen:\r\nZeile 1\r\nZeile 2\r\n\r\n\r\n\r\n"
      "Entities:\r\n"
      "KUNDE\r\nKurzname:\t\tKD\r\nPK-Name:\t\tPK_KUNDE\r\n"
      "Beschreibung:\r\nKunden\r\nund Interessenten\r\n\r\n"
      "Noch zu Erledigen:\r\nAdresse pr\xFC" "fen\r\n\r\n\r\n"
      "AUFTRAG\r\nKurzname:\t\tAU\r\nPK-Name:\t\tPK_AUFTRAG\r\n"
      "\r\n\r\nAttribute der Entities:\r\n\r\n"
      "KUNDE\r\n"
      "KNR\r\n\r\nAttribut ist ein Prim\xE4rschl\xFCssel\r\nDatentyp       : \tT1\r\n  Formel       : \t\r\n"
      "Attribut hat die Eigenschaft NOT NULL\r\n"
      "NAME\r\n\r\nDefault-Wert: 'O''Neil'\r\nDatentyp      : \tT6\r\nL\xE4nge         : \t40\r\n"
      "Beschreibung:\r\nFamilienname\r\nund Vorname\r\n\r\n\r\n"
      "RABATT\r\n\r\nDefault-Wert: 0\r\nDatentyp      : \tT4\r\nGesamtl\xE4nge   : \t5\r\nNachkommal\xE4nge: \t2\r\n"
      "AUFTRAG\r\n"
      "ANR\r\n\r\nAttribut ist ein Prim\xE4rschl\xFCssel\r\nDatentyp       : \tT1\r\n  Formel       : \t\r\n"
      "Attribut hat die Eigenschaft NOT NULL\r\n"
      "KNR\r\n\r\nAttribut ist ein Fremdschl\xFCssel\r\nDatentyp       : \tT1\r\n  Formel       : \t\r\n"
      "DOPPELT\r\n\r\nDatentyp       : \tT13\r\n  Formel       : \tANR * 2\r\n";
  EXPECT_EQ(d.bytes(), expected);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(LogicalDocTest, TextEdgeCases) {
  struct Case {
    const char* what;
    std::function<void(L::CProject&)> build;
    QStringList lines;  // found in this order, one after the other
    bool atEnd = false;  // the lines end the text
    const char* absent = "";
  };
  // A remark of only blanks, tabs and line breaks drops the Bemerkungen section. A default of zero
  // is printed, while a column without a default gets no Default-Wert line.
  const QList<Case> cases = {
      {"an empty model",
       [](L::CProject&) {},
       QStringList{"Ziel-Datenbank:\tTest-DBF", "", "Bemerkungen:", "Zeile 1", "Zeile 2", "", "", "", "Entities:", "",
                   "", "Attribute der Entities:", ""},
       true},
      {"blank remarks",
       [](L::CProject& q) { q.setBemerkung(" \t\r\n "); },
       QStringList{"Ziel-Datenbank:\tTest-DBF", "", "Entities:"},
       false,
       "Bemerkungen"},
      {"key before foreign key, a string default abc",
       [](L::CProject& q) {
         // The key column is also marked foreign: the key line comes before the foreign-key line,
         // and the string default is printed in quotes.
         auto* t = smodel::AddTable(q, "T", "PK_T", {{"A", "T5", 3, 0, true}});
         t->getAttrib(0)->setForeignKey(true);
         t->getAttrib(0)->setDefaultStr("abc");
       },
       QStringList{"A", "", "Attribut ist ein Primärschlüssel", "Attribut ist ein Fremdschlüssel",
                   "Default-Wert: 'abc'", "Datentyp      : \tT5", "Länge         : \t3",
                   "Attribut hat die Eigenschaft NOT NULL"}},
      {"no default, a counter",
       [](L::CProject& q) { smodel::AddTable(q, "T", "PK_T", {{"C", "T14"}}); },
       QStringList{"T", "C", "", "Datentyp (Counter) : \tT14"},
       false,
       "Default-Wert"},
      {"a numeric default of zero, a sized integer",
       [](L::CProject& q) { smodel::AddTable(q, "T", "PK_T", {{"N", "T2", 9}})->getAttrib(0)->setDefaultInt(0); },
       QStringList{"N", "", "Default-Wert: 0", "Datentyp      : \tT2", "Länge         : \t9"}},
      {"a table without columns",
       [](L::CProject& q) {
         // LEER has no columns, so its name is followed directly by the next table's name.
         smodel::AddTable(q, "LEER", "PK_LEER");
         smodel::AddTable(q, "T", "PK_T", {{"C", "T11"}});
       },
       QStringList{"Attribute der Entities:", "", "LEER", "T", "C"}},
  };
  // Each case starts from a fresh project set up by ldoc::Describe, so the cases do not see one
  // another's tables.
  for (const Case& c : cases) {
    L::CProject q;
    ldoc::Describe(q);
    c.build(q);
    const QString text = Text(q);
    EXPECT_TRUE(text.contains(Crlf(c.lines))) << c.what << "\n" << text.toStdString();
    if (c.atEnd) {
      EXPECT_TRUE(text.endsWith(Crlf(c.lines))) << c.what;
    }
    // absent stays empty when a case has nothing to rule out.
    if (*c.absent) {
      EXPECT_FALSE(text.contains(c.absent)) << c.what;
    }
  }
  // Checked once after all cases, since the message service is shared.
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(LogicalDocTest, WordTranscriptOfASmallProject) {
  ldoc::SmallProject(p);
  // The service is only constructed here, not handed to the export, yet its log records the
  // export; the last test runs the export without one.
  RecordingDocumentService service;
  p.ExportNachWinword();
  const QStringList expected = {
      "block", "mark", "mark",
      "block", "line Dokumentation des Datenbankprojektes Lager", "font title", "mark",
      "block", "line Projekt-Dokumentation", "mark", "font heading",
      "block", "line Projekt-Name:\tLager", "line Author:\tMuster GmbH", "mark", "line Copyright\t(c) 2026",
      "line Startdatum\t01.02.2026 10:00:00", "line Letzte Änderung\t03.04.2026 11:30:00", "mark",
      "line Dateiname\t/home/u/lager.dbl", "mark", "line Ziel-Datenbank\tTest-DBF", "mark", "line Bemerkungen",
      "line Zeile 1\r\nZeile 2", "mark", "mark", "mark", "font text",
      "block", "line Entities", "mark", "font heading",
      "block", "line KUNDE", "font name", "block", "line Kurzname\t\tKD", "line PK-Name\t\tPK_KUNDE", "mark",
      "line Beschreibung:", "line Kunden\r\nund Interessenten", "mark", "line Noch zu Erledigen:",
      "line Adresse prüfen", "mark", "mark", "font text",
      "block", "line AUFTRAG", "font name", "block", "line Kurzname\t\tAU", "line PK-Name\t\tPK_AUFTRAG", "mark",
      "mark", "font text",
      "block", "line Attribute der Entities", "mark", "font heading", "mark", "mark",
      "block", "line KUNDE", "mark", "font name",
      "block", "line KNR", "mark", "font name", "block", "line Attribut ist ein Primärschlüssel",
      "line Datentyp      : \tT1", "line Attribut hat die Eigenschaft NOT NULL", "mark", "font text",
      "block", "line NAME", "mark", "font name", "block", "line Default-Wert: 'O''Neil'", "line Datentyp      : \tT6",
      "line Länge   : \t40", "line Beschreibung:", "line Familienname\r\nund Vorname", "mark", "mark", "font text",
      "block", "line RABATT", "mark", "font name", "block", "line Default-Wert: 0", "line Datentyp      : \tT4",
      "line Gesamtlänge   : \t5", "line Nachkommalänge: \t2", "mark", "font text",
      "block", "line AUFTRAG", "mark", "font name",
      "block", "line ANR", "mark", "font name", "block", "line Attribut ist ein Primärschlüssel",
      "line Datentyp      : \tT1", "line Attribut hat die Eigenschaft NOT NULL", "mark", "font text",
      "block", "line KNR", "mark", "font name", "block", "line Attribut ist ein Fremdschlüssel",
      "line Datentyp      : \tT1", "mark", "font text",
      "block", "line DOPPELT", "mark", "font name", "block", "line Datentyp      : \tT13",
      "line   Formel      : \tANR * 2", "mark", "font text",
      "mark", "mark",
      "block", "line Beziehungen", "mark", "font heading",
      "block", "line KUNDE_AUFTRAG", "mark", "font name", "line Parent Verb:", "line erteilt", "line Child Verb:",
      "line gehört zu", "mark", "line KUNDE :  AUFTRAG   =    1 :cm", "line Parent:   KUNDE",
      "block", "line Attribut: KNR", "mark", "font name", "line Child:   AUFTRAG",
      "block", "line Attribut: KNR", "mark", "font name",
      "line Beschreibung:", "line Jeder Auftrag hat einen Kunden", "line ", "line ",
      "line ToDo-Liste:", "line Löschregel klären", "line ", "line ",
      "show"};
  EXPECT_EQ(service.log, expected);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(LogicalDocTest, WordEdgeCases) {
  // An empty model gives the headings only; an empty project name keeps the title's blank.
  ldoc::Describe(p);
  // The project record is edited as a whole and set back, with an empty name and a remark of
  // blanks.
  TProjektRecord rec = p.getProjektRecord();
  rec.ProjektName = "";
  rec.Bemerkung = "  ";
  p.setProjektRecord(rec);
  const QStringList empty = Word(p);
  EXPECT_EQ(empty.mid(0, 3), (QStringList{"block", "line Dokumentation des Datenbankprojektes ", "font title"}));
  // After the target line the blank remark is left out, and the three headings follow with nothing
  // beneath them.
  EXPECT_EQ(empty.mid(empty.indexOf("line Ziel-Datenbank\tTest-DBF")),
            (QStringList{"line Ziel-Datenbank\tTest-DBF", "font text", "block", "line Entities", "mark",
                         "font heading", "block", "line Attribute der Entities", "mark", "font heading", "mark",
                         "mark", "mark", "mark", "block", "line Beziehungen", "mark", "font heading"}));

  // A relation without pairs; a relation whose child table is missing, with a pair.
  auto* a = smodel::AddTable(p, "A", "PK_A", {{"ID", "T1", 0, 0, true}});
  auto* b = smodel::AddTable(p, "B", "PK_B", {{"ID", "T1", 0, 0, true}});
  // BARE has no column pairs: cardinalities 2 and 3 print as cm and m, and neither Parent nor
  // Child gets an Attribut line.
  auto* bare = smodel::AddRelation(p, "BARE", "FK_BARE", a, b);
  bare->setParentCardinality(2);
  bare->setChildCardinality(3);
  // LOST has no child table: the child name and both cardinalities, 7 and -1, print as nothing,
  // and the parent column of its pair still gets a line.
  auto* lost = smodel::AddRelation(p, "LOST", "FK_LOST", a, nullptr);
  lost->setParentCardinality(7);
  lost->setChildCardinality(-1);
  lost->add_Attrib_ID(a->getAttrib(0)->getObject_ID(), 424242);
  // A pair whose parent column is gone gives no line.
  auto* gone = smodel::AddRelation(p, "GONE", "FK_GONE", a, b, {{a->getAttrib(0), b->getAttrib(0)}});
  gone->add_Attrib_ID(99999, b->getAttrib(0)->getObject_ID());
  // Cleared so that only this second Word run's messages count.
  messages.clear();
  const QStringList log = Word(p);
  const QStringList relations = log.mid(log.indexOf("line BARE"));
  EXPECT_EQ(relations, (QStringList{"line BARE", "mark", "font name", "mark", "line A :  B   =    cm  :  m",
                                    "line Parent:   A", "line Child:   B",
                                    "block", "line LOST", "mark", "font name", "mark", "line A :     =    ",
                                    "line Parent:   A", "block", "line Attribut: ID", "mark", "font name",
                                    "line Child:   ",
                                    "block", "line GONE", "mark", "font name", "mark", "line A :  B   =    c :m",
                                    "line Parent:   A", "block", "line Attribut: ID", "mark", "font name",
                                    "line Child:   B", "block", "line Attribut: ID", "mark", "font name",
                                    "block", "line Attribut: ID", "mark", "font name"}));
  // The lookup reports the missing table once; the missing columns are passed silently.
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].kind, "error");
}

TEST_F(LogicalDocTest, NotepadExportWritesProjektTxtAndOpensIt) {
  ldoc::SmallProject(p);
  RecordingLauncher launcher;
  // The export writes into ProgDir and opens the file through the launcher, with the path as the
  // parameter and ProgDir as the folder.
  const QString path = ProgDir + "Projekt.txt";
  p.ExportNachNotepad();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  TextFileDocument d;
  L::WriteDocText(p, d);
  // The file holds exactly what WriteDocText gives for the same project.
  EXPECT_EQ(f.readAll(), d.bytes());
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls[0].file, "notepad.exe");
  EXPECT_EQ(launcher.calls[0].parameters, path);
  EXPECT_EQ(launcher.calls[0].folder, ProgDir);

  // A folder of that name: the I/O error reaches the guard, nothing opens.
  launcher.calls.clear();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir(ProgDir).mkdir("Projekt.txt"));
  // Guarded reports false, one message is recorded and nothing is launched, so the launch only
  // follows a successful write.
  EXPECT_FALSE(Guarded([&] { p.ExportNachNotepad(); }));
  EXPECT_EQ(messages.entries().size(), 1);
  EXPECT_TRUE(launcher.calls.isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
  // The folder is removed so that later runs can write the file again.
  QDir(path).removeRecursively();
}

TEST_F(LogicalDocTest, WinwordExportWithoutServiceOnlyWarns) {
  ldoc::SmallProject(p);
  // With no RecordingDocumentService present, the export records a single warning and nothing
  // else.
  p.ExportNachWinword();
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Fehler", "Word may not be installed"}}));
}
