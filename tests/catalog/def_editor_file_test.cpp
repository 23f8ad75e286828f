/*
 * Tests the editor's handling of definition files: ReadEditorDefinition turns joined lines into a
 * DefinitionContent, EditorDefinitionLines turns that content back into lines, and
 * SaveEditorDefinition writes it into the definition folder under a chosen name. The editor keeps
 * values as written. The quote keeps its leading blank, the terminator keeps its #13#10 escapes,
 * and type names keep their case and blanks. The built-in definitions serve as round-trip
 * material, and a RecordingMessageService in each test collects the boxes each step raises.
 */
#include <gtest/gtest.h>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefEditorFile.h"
#include "catalog/DefText.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

using catalog::DefinitionContent;

namespace {

// A small definition of the layout the editor reads; lines can be replaced by index.
QStringList Lines() {
  // Index 21 is the count line, 22 to 25 hold the two pairs, 26 is the section title and 30 the
  // end marker. NACH_DEM_ENDE comes after the marker and must not be read.
  return {"3 Version", "Test-DBF", "Bemerkung", "generator=1", "sequenz=19", "domains=0", "integeridentify=1",
          "integeriautoncrement=0", "numericautonumber=1", "quote= '", "bracketbegin=[", "bracketend=]",
          "blockcommentbegin=/*", "blockcommentend=*/", "linecomment=--", "terminator=#13#10GO#13#10",
          "blockterminator=;", "BlankEnabled=1", "31  maximale Anzahl der Zeichen pro Begriff", "Name",
          "Gruppenzugehörigkeit", "2  // Anzahl", "Integer", "T_INT", "varchar ", "t_vstring", "ReservedWords",
          "SELECT", "", "FROM", "XXXXXXXXX", "NACH_DEM_ENDE"};
}

// The lines are joined the way a file holds them, then parsed as the editor parses them.
DefinitionContent Read(const QStringList& lines) { return catalog::ReadEditorDefinition(catalog::JoinDefLines(lines)); }

}  // namespace

TEST(DefEditorFile, EveryBuiltInDefinitionComesBackLineForLine) {
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions()) {
    RecordingMessageService messages;
    const QStringList written = catalog::EditorDefinitionLines(Read(def.lines));
    // The writer adds one empty line after the end marker, so the written list is one longer than
    // the definition's.
    ASSERT_EQ(written.size(), def.lines.size() + 1) << def.fileName.toStdString();
    for (int i = 0; i < def.lines.size(); ++i) {
      // The writer rewrites the count comment. It also puts its own marker in place of the file's
      // last line, whatever that line said.
      if (i == 21 || i == def.lines.size() - 1) continue;  // the count comment and the end marker
      EXPECT_EQ(written[i], def.lines[i]) << def.fileName.toStdString() << " line " << i + 1;
    }
    // The count keeps its number, the first blank-separated word of the original line, followed by
    // two blanks and "// Anzahl".
    EXPECT_TRUE(written[21].startsWith(def.lines[21].section(u' ', 0, 0) + "  // Anzahl"));
    EXPECT_EQ(written[written.size() - 2], QStringLiteral("XXXXXXXXX"));
    EXPECT_EQ(written.last(), QString());
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST(DefEditorFile, ReadsValuesAsWrittenAndStopsAtTheEndLine) {
  RecordingMessageService messages;
  // The editor keeps the quote's leading blank, the escaped terminator and the type name's
  // trailing blank as they stand.
  const DefinitionContent d = Read(Lines());
  EXPECT_EQ(d.name, QStringLiteral("Test-DBF"));
  EXPECT_TRUE(d.generator);
  EXPECT_EQ(d.sequenz, 19);
  EXPECT_FALSE(d.domains);
  EXPECT_TRUE(d.integerIdentify);
  EXPECT_TRUE(d.numericAutoNumber);
  EXPECT_EQ(d.quote, QStringLiteral(" '"));
  EXPECT_EQ(d.terminator, QStringLiteral("#13#10GO#13#10"));
  EXPECT_TRUE(d.blankEnabled);
  EXPECT_EQ(d.maxNameLength, 31);
  ASSERT_EQ(d.types.size(), 2);
  EXPECT_EQ(d.types[0].name, QStringLiteral("Integer"));
  EXPECT_EQ(d.types[0].codeName, QStringLiteral("T_INT"));
  EXPECT_EQ(d.types[1].name, QStringLiteral("varchar "));
  EXPECT_EQ(d.types[1].codeName, QStringLiteral("T_STRING"));  // no exact code name
  // The empty word is kept. Reading stops at the end line, so NACH_DEM_ENDE is missing.
  EXPECT_EQ(d.words, QStringList({"SELECT", "", "FROM"}));
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST(DefEditorFile, BadAndShortFiles) {
  {
    RecordingMessageService messages;
    QStringList l = Lines();
    // A value with a fraction is no integer. The sequence falls to 0 and one message names the
    // entry.
    l[4] = "sequenz=1.5";
    EXPECT_EQ(Read(l).sequenz, 0);
    EXPECT_EQ(messages.texts(), QStringList{"Fehlerhafter Eintrag in Sequenz"});
  }
  // The version, the maximum name length and the type count must be numbers; any text there raises
  // IOError.
  for (int line : {0, 18, 21}) {
    QStringList l = Lines();
    l[line] = "keine Zahl";
    EXPECT_THROW(Read(l), IOError) << line + 1;
  }
  {
    // A huge count in a short file: the pairs end with the file, and so do the words.
    QStringList l = Lines().mid(0, 24);
    // Lines().mid(0, 24) ends after "Integer" and "T_INT", so only one pair is complete and
    // nothing is left for words.
    l[21] = "2147483647";
    const DefinitionContent d = Read(l);
    EXPECT_EQ(d.types.size(), 1);
    EXPECT_TRUE(d.words.isEmpty());
  }
  {
    QStringList l = Lines();
    l.removeAt(30);  // no end line: the words end with the file
    EXPECT_EQ(Read(l).words, QStringList({"SELECT", "", "FROM", "NACH_DEM_ENDE"}));
  }
}

TEST(DefEditorFile, SavingOverwritesANameInAnyCaseAndWritesTheEditorsLayout) {
  RecordingMessageService messages;
  ScopedDefDir dir;
  dir.write("MEINE.def", "alt");
  DefinitionContent d = Read(Lines());
  catalog::SaveEditorDefinition(DefDir, "meine", d);
  // Saving as "meine" replaces the existing MEINE.def, so the folder still holds a single file
  // under its old upper-case name.
  EXPECT_EQ(dir.files(), QStringList{"MEINE.def"});
  const QByteArray bytes = dir.read("MEINE.def");
  EXPECT_TRUE(bytes.startsWith("3 Version\r\nTest-DBF\r\n"));
  EXPECT_TRUE(bytes.endsWith("FROM\r\nXXXXXXXXX\r\n\r\n"));
  // The count line is followed by the list of code names the editor writes after the count.
  EXPECT_TRUE(bytes.contains("\r\n2  // Anzahl T_INT T_INT_N T_FLOAT  T_STRING T_NUMERIC T_DATE  T_TIME T_DATETIME T_BLOB\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nsequenz=19\r\n"));
}

// A name typed with its extension, in any case, gets no second one.
TEST(DefEditorFile, ANameEndingInDefIsSavedAsItStands) {
  RecordingMessageService messages;
  const DefinitionContent d = Read(Lines());
  // Only a final ".def", in any case, counts as the extension. "x.defx" and "x.de" get ".def"
  // added, and "x.def.def" stays as typed.
  const struct {
    const char* name;
    QStringList files;  // the folder after the save
    const char* before = nullptr;  // a file the folder holds first
  } cases[] = {
      {"x", {"x.def"}},
      {"x.def", {"x.def"}},
      {"x.DEF", {"x.DEF"}},
      {"x.Def", {"X.def"}, "X.def"},  // the file there in another case is overwritten
      {"x.def.def", {"x.def.def"}},
      {"x.defx", {"x.defx.def"}},
      {"x.de", {"x.de.def"}},
      {"mySQL5int.def", {"mySQL5int.def"}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh folder, so files written by earlier cases cannot match.
    ScopedDefDir dir;
    if (c.before) dir.write(c.before, "alt");
    catalog::SaveEditorDefinition(DefDir, c.name, d);
    EXPECT_EQ(dir.files(), c.files) << c.name;
    EXPECT_TRUE(dir.read(c.files.first()).startsWith("3 Version\r\nTest-DBF\r\n")) << c.name;
  }
}
