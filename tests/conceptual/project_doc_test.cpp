/*
 * Tests the conceptual project's documentation exports. It checks the per-attribute type line, the
 * plain-text write-up against a golden byte string, and the sequence of calls into a recording
 * word-processor document. It also covers a relation whose child entity id resolves to nothing,
 * and confirms that the conceptual and logical Notepad exports overwrite the same Projekt.txt. The
 * fixture installs a fixed clock before building a fresh project, so the start and change stamps
 * are predictable, and Small() fills the project for the golden comparisons.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_ProjectDoc.h"
#include "frame/Helpers.h"
#include "frame/ModelFileValues.h"
#include "frame/TextFileDocument.h"
#include "logical/doc_support.h"
#include "logical/model/L_ProjectDoc.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingDocument.h"
#include "support/RecordingLauncher.h"
#include "support/ScopedDefDir.h"

using Entry = RecordingMessageService::Entry;

namespace {

class ConceptualDocTest : public ::testing::Test {
 protected:
  // The clock goes in before the project is created, and both date lines in the golden outputs
  // show exactly the fixed clock's time.
  ConceptualDocTest() {
    InstallClock(&clock);
    p = std::make_unique<K::CProject>();
  }
  ~ConceptualDocTest() override {
    // The project is destroyed before the clock is removed, so the clock stays installed for the
    // whole lifetime of the project.
    p.reset();
    InstallClock(nullptr);
  }

  // KUNDE (key, described attribute) and AUFTRAG, one relation, one ternary relation.
  void Small() {
    p->setProjektName("Lager");
    p->setFirma("Muster GmbH");
    p->setCopyright("(c) 2026");
    // The CRLF in the remark passes through unchanged into both the text and the Word output.
    p->setBemerkung("Zeile 1\r\nZeile 2");
    // The leading "*" makes KNR a key: the outputs give it the primary-key line and the NOT NULL
    // line, while NAME gets neither.
    kunde = ktest::AddEntity(*p, "KUNDE", {"*KNR:INTEGER", "NAME:VCHAR"});
    kunde->setKurzName("KD");
    kunde->setBeschreibung("Kunden\r\nund Interessenten");
    // Index 1 is NAME, the second attribute listed above, which is where "Familienname" shows up
    // in the outputs.
    kunde->getAttrib(1)->setBeschreibung("Familienname");
    auftrag = ktest::AddEntity(*p, "AUFTRAG", {"DATUM:DATE"});
    auftrag->setKurzName("AU");
    auto* r = ktest::AddRelation(*p, "ERTEILT", kunde, auftrag);
    // Parent 1 and child 0 are rendered as "Kardinalität:  1 :c" in the Word transcript.
    r->setParentCardinality(1);
    r->setChildCardinality(0);
    r->setVerbPhrase("erteilt");
    r->setInversVerbPhrase("gehört zu");
    r->setBeschreibung("Jeder Auftrag hat einen Kunden");
    // The ternary relation DREI appears in neither the text nor the Word output, so it only checks
    // that the exports skip it.
    ktest::AddTernary(*p, "DREI", kunde, auftrag, kunde);
  }

  ScopedDefDir defs;
  RecordingMessageService messages;
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  std::unique_ptr<K::CProject> p;
  K::CEntity* kunde = nullptr;
  K::CEntity* auftrag = nullptr;
};

}  // namespace

TEST_F(ConceptualDocTest, TypeLineByCode) {
  dbk::TypeList types;
  // The default list is cleared so that the loaded codes are exactly 0 to 18, each named T<code>.
  types.types.clear();
  for (int code = 0; code <= 18; ++code) types.types.append({QString("T%1").arg(code), code});
  BinReader reader(dbk::TypeListBlock(types).bytes());
  p->getDataBase_TypListe()->LoadFromFile(reader);
  K::CAttrib a(p->getDataBase_TypListe(), "A", p->getCounter());
  for (int code = 0; code <= 18; ++code) {
    // Length 7 and precision 2 never appear in the type line; only the type name is printed.
    a.setDataTyp(QString("T%1").arg(code), 7, 2);
    ASSERT_EQ(a.getDataTypCode(), code);
    // Boxes are cleared per code so that each code's messages are judged on their own.
    messages.clear();
    const bool shown = code == 1 || (code >= 3 && code <= 12);
    const QString text = K::DocTypeLine(a, false), word = K::DocTypeLine(a, true);
    if (shown) {
      EXPECT_EQ(text, QString("Datentyp      : \tT%1").arg(code));
      EXPECT_EQ(word, text);
      EXPECT_TRUE(messages.entries().isEmpty()) << code;
    } else {
      // Unlisted codes give a null string from both calls and two error boxes, the Notepad wording
      // first and the Winword wording second, each ending with the code as TypIndex.
      EXPECT_TRUE(text.isNull() && word.isNull()) << code;
      const QString tail = QString("\r\nTypIndex: %1").arg(code);
      EXPECT_EQ(messages.entries(),
                (QList<Entry>{
                    {"error", "Fehler", "Fehlerhafte Case-Anweisung in Modul K_Project, Methode Export nach Notepad" + tail},
                    {"error", "Fehler",
                     "Fehlerhafte Case-Anweisung in Modul L_Project, Methode Export nach Winword" + tail}}));
    }
  }
}

TEST_F(ConceptualDocTest, GoldenProjektTxt) {
  Small();
  TextFileDocument d;
  K::WriteDocText(*p, d);
  // The expected text is raw bytes: CRLF line ends, umlauts as single ANSI bytes, and the file
  // name converted through codec::ToAnsi. AUFTRAG has no description, so it has no Beschreibung
  // block, and the text export has no relations section at all.
  const QByteArray expected =
      "Projekt-Dokumentation\r\n\r\n"
      "Projekt-Name:\tLager\r\nAuthor:\tMuster GmbH\r\n\r\n"
      "Copyright:\t(c) 2026\r\nStartdatum:\t05.03.2024 14:30:15\r\nLetzte \xC4nderung:\t05.03.2024 14:30:15\r\n\r\n"
      "Dateiname:\t" + codec::ToAnsi(p->getFileName()) + "\r\n\r\n\r\n"
      "Bemerkungen:\r\nZeile 1\r\nZeile 2\r\n\r\n\r\n\r\n"
      "Entities:\r\n"
      "KUNDE\r\nKurzname:\t\tKD\r\nBeschreibung:\r\nKunden\r\nund Interessenten\r\n\r\n\r\n"
      "AUFTRAG\r\nKurzname:\t\tAU\r\n"
      "\r\n\r\nAttribute der Entities:\r\n\r\n"
      "KUNDE\r\n"
      "KNR\r\n\r\nAttribut ist ein Prim\xE4rschl\xFCssel\r\nDatentyp      : \tINTEGER\r\n"
      "Attribut hat die Eigenschaft NOT NULL\r\n"
      "NAME\r\n\r\nDatentyp      : \tVCHAR\r\nBeschreibung:\r\nFamilienname\r\n\r\n\r\n"
      "AUFTRAG\r\n"
      "DATUM\r\n\r\nDatentyp      : \tDATE\r\n";
  // Comparing bytes, not text, also checks the encoding and the line ends.
  EXPECT_EQ(d.bytes(), expected);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ConceptualDocTest, EmptyModelTextEndsWithTheHeadings) {
  // A remark made only of whitespace counts as empty, so no Bemerkungen section is written and the
  // text ends with the bare headings.
  p->setBemerkung(" \t ");
  TextFileDocument d;
  K::WriteDocText(*p, d);
  EXPECT_TRUE(d.text().endsWith("Dateiname:\t" + p->getFileName() +
                                "\r\n\r\n\r\nEntities:\r\n\r\n\r\nAttribute der Entities:\r\n\r\n"));
}

TEST_F(ConceptualDocTest, WordTranscriptOfASmallProject) {
  Small();
  // The recording service captures each document call as a string ("block", "line …", "mark",
  // "font …") up to the final "show".
  RecordingDocumentService service;
  p->ExportNachWinword();
  const QString file = p->getFileName();
  // Unlike the text export, the Word transcript includes a Beziehungen section. It ends with two
  // empty lines after the relation's description.
  const QStringList expected = {
      "block", "mark", "mark",
      "block", "line Dokumentation des Datenbankprojektes Lager", "font title", "mark",
      "block", "line Projekt-Dokumentation", "mark", "font heading",
      "block", "line Projekt-Name:\tLager", "line Author:\tMuster GmbH", "mark", "line Copyright\t(c) 2026",
      "line Startdatum\t05.03.2024 14:30:15", "line Letzte Änderung\t05.03.2024 14:30:15", "mark",
      "line Dateiname\t" + file, "mark", "line Bemerkungen", "line Zeile 1\r\nZeile 2", "mark", "mark", "mark",
      "font text",
      "block", "line Entities", "mark", "font heading",
      "block", "line KUNDE", "font name", "block", "line Kurzname\t\tKD", "mark", "line Beschreibung:",
      "line Kunden\r\nund Interessenten", "mark",
      "block", "line AUFTRAG", "font name", "block", "line Kurzname\t\tAU", "mark",
      "block", "line Attribute der Entities", "mark", "font heading", "mark", "mark",
      "block", "line KUNDE", "mark", "font name",
      "block", "line KNR", "mark", "font name", "block", "line Attribut ist ein Primärschlüssel",
      "line Datentyp      : \tINTEGER", "line Attribut hat die Eigenschaft NOT NULL", "font text",
      "block", "line NAME", "mark", "font name", "block", "line Datentyp      : \tVCHAR", "line Beschreibung:",
      "line Familienname", "mark", "mark", "font text",
      "block", "line AUFTRAG", "mark", "font name",
      "block", "line DATUM", "mark", "font name", "block", "line Datentyp      : \tDATE", "font text",
      "mark", "mark",
      "block", "line Beziehungen", "mark", "font heading",
      "block", "line ERTEILT", "mark", "font name", "line Parent Verb:", "line erteilt", "line Child Verb:",
      "line gehört zu", "mark", "line Kardinalität:  1 :c", "line Parent:   KUNDE", "line Child:   AUFTRAG",
      "line Beschreibung:", "line Jeder Auftrag hat einen Kunden", "line ", "line ",
      "show"};
  EXPECT_EQ(service.log, expected);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ConceptualDocTest, RelationWithAMissingEntity) {
  kunde = ktest::AddEntity(*p, "KUNDE");
  auto* r = ktest::AddRelation(*p, "LOST", kunde, kunde);
  // No entity has this id, so the child name line comes out empty, and the lookup itself raises
  // the one box counted below.
  r->setChildEntity_ID(424242);
  r->setParentCardinality(2);
  r->setChildCardinality(3);
  RecordingDocument d;
  K::WriteDocWord(*p, d);
  const QStringList tail = d.log.mid(d.log.indexOf("line LOST"));
  // Stored parent 2 and child 3 are rendered as "cm :m". Together with the 1/0 case above, this
  // maps stored 0, 1, 2, 3 to c, 1, cm, m.
  EXPECT_EQ(tail, (QStringList{"line LOST", "mark", "font name", "mark", "line Kardinalität:  cm :m",
                               "line Parent:   KUNDE", "line Child:   "}));
  ASSERT_EQ(messages.entries().size(), 1);  // the lookup's own box
}

TEST_F(ConceptualDocTest, EachKindReplacesTheOthersProjektTxt) {
  Small();
  L::CProject logical;
  ldoc::SmallProject(logical);
  RecordingLauncher launcher;
  const QString path = ProgDir + "Projekt.txt";
  TextFileDocument conceptualText, logicalText;
  K::WriteDocText(*p, conceptualText);
  // The in-memory write-ups are the reference bytes; each export must leave exactly the bytes of
  // its own model in the shared file.
  L::WriteDocText(logical, logicalText);

  logical.ExportNachNotepad();
  EXPECT_EQ(LoadFileBytes(path), logicalText.bytes());
  p->ExportNachNotepad();
  EXPECT_EQ(LoadFileBytes(path), conceptualText.bytes());
  logical.ExportNachNotepad();
  EXPECT_EQ(LoadFileBytes(path), logicalText.bytes());
  // Each export launches the viewer once, and every launch is passed the path of the shared file.
  EXPECT_EQ(launcher.calls.size(), 3);
  EXPECT_EQ(launcher.calls[1].parameters, path);
}
