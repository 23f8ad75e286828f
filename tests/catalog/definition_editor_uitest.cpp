/*
 * Drives the definition editor (TFL_CreateDatatypes) and its data-type dialog (TFL_EditDataTyp)
 * through their widgets and checks what they write, show and report. Most tests load a pattern,
 * either with LoadDefFile or by pointing chooseFile at a path and clicking the load button. They
 * then press Ok or call BnOkClick to save into the scoped definition folder, and compare the saved
 * bytes, the grid cells and the recorded message boxes. The fixture replaces the editor's
 * editDataTyp hook with a queue of canned answers, so the type-list commands run without a modal
 * dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <deque>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefEditorFile.h"
#include "catalog/DefText.h"
#include "catalog/L_DataBase_TypListe.h"
#include "catalog/ui/TFL_CreateDatatypes.h"
#include "catalog/ui/TFL_EditDataTyp.h"
#include "catalog/ui/TFSelectDataBaseTarget.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/TOroGrid.h"
#include "platform/Codec.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

// gtest calls this to print TDataTyp values in failure messages, as name and general type index,
// instead of raw bytes.
void PrintTo(const TDataTyp& t, std::ostream* os) { *os << '{' << t.Name.toStdString() << ", " << t.Typ << '}'; }

namespace {

using Entry = RecordingMessageService::Entry;

// Members are built in declaration order, so the message service and the definition folder exist
// before the editor is constructed, and they outlive it on teardown.
struct DefinitionEditor : ::testing::Test {
  RecordingMessageService messages;
  ScopedDefDir dir;
  TFL_CreateDatatypes editor;
  // Each call of the hook consumes one entry, so a single Add click that gets a duplicate name and
  // asks again uses two entries.
  std::deque<TDataTyp> answers;  // Typ -1: cancelled

  DefinitionEditor() {
    // An empty queue answers as a cancel. Otherwise the front entry is copied into r even when it
    // is a cancel, and only a Typ of 0 or more counts as accepted.
    editor.editDataTyp = [this](QWidget*, TDataTyp& r) {
      if (answers.empty()) return false;
      r = answers.front();
      answers.pop_front();
      return r.Typ >= 0;
    };
    // Prepare runs before show, so the dialog is visible from the start, and it is a fresh, empty
    // definition unless a test loads one.
    editor.Prepare();
    editor.show();
  }
  QLineEdit* edit(const char* name) { return Child<QLineEdit>(editor, name); }
  void click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(editor, name), Qt::LeftButton); }
  TOroGrid* grid() { return Child<TOroGrid>(editor, "GridAttrib"); }
  // The page index is read from the first PagedPanels the editor holds.
  int page() { return editor.findChild<PagedPanels*>()->currentPage(); }
};

// A fresh editor shown with the pattern of that path loaded, as "Modell laden" loads it.
void LoadPattern(TFL_CreateDatatypes& ed, const QString& path) {
  ed.Prepare();
  ed.show();
  // The load button asks chooseFile for a path, so this lambda stands in for the file dialog and
  // always returns the given path.
  ed.chooseFile = [path](QWidget*) { return path; };
  Click(ed, "BnLoadDataTypModell");
}

}  // namespace

TEST_F(DefinitionEditor, EveryBuiltInPatternSavedUnderANewNameKeepsItsLines) {
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions()) {
    // The built-in lines are written into the folder first, because LoadDefFile reads from disk.
    dir.write(def.fileName, catalog::JoinDefLines(def.lines));
    editor.LoadDefFile(dir.path(def.fileName));
    edit("EFileName")->setText("kopie");
    click("BnOk");
    ASSERT_TRUE(dir.exists("kopie.def")) << def.fileName.toStdString();
    // The bytes are read as Latin-1 and split on CRLF, so the final line break yields one trailing
    // empty element.
    const QStringList saved = QString::fromLatin1(dir.read("kopie.def")).split("\r\n");
    // The saved file ends in the nine-X line, an empty line and the last line break.
    ASSERT_EQ(saved.size(), def.lines.size() + 2) << def.fileName.toStdString();
    // The last source line is the nine-X end marker, checked separately below. Index 21, the 22nd
    // line and the type count in the damaged-file cases further down, is left out of the
    // line-by-line comparison.
    for (int i = 0; i < def.lines.size() - 1; ++i)
      if (i != 21) {
        EXPECT_EQ(saved[i], QString::fromLatin1(codec::ToAnsi(def.lines[i]))) << def.fileName.toStdString() << i;
      }
    // The marker sits at the index of the source's last line, followed by the two empty elements
    // counted above.
    EXPECT_EQ(saved[def.lines.size() - 1], QStringLiteral("XXXXXXXXX"));
    // Removing the copy keeps the next pattern's exists check from passing on a stale file.
    QFile::remove(dir.path("kopie.def"));
  }
  // Not one pattern produced a box, either while loading or while saving.
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(DefinitionEditor, ALoadedPatternShowsItsValuesAndSequenceBoxes) {
  // The sequence value 19 decodes as 1 plus 2 (IncrementBy) plus 16 (Max), which is why only
  // cbIncrementBy and cbMax are expected ticked below.
  dir.write("muster.def", catalog::JoinDefLines(
                               {"3 Version", "Muster", "Bem", "generator=1", "sequenz=19", "domains=1",
                                "integeridentify=1", "integeriautoncrement=0", "numericautonumber=0", "quote='",
                                "bracketbegin=", "bracketend=", "blockcommentbegin=/*", "blockcommentend=*/",
                                "linecomment=--", "terminator=#13#10GO#13#10", "blockterminator=;", "BlankEnabled=0",
                                "3  maximale", "Name", "Gruppe", "3", "INT", "T_INT", "real", "T_FLOAT", "text",
                                "T_VSTRING", "ReservedWords", "SELECT", "XXXXXXXXX"}));
  editor.LoadDefFile(dir.path("muster.def"));
  EXPECT_EQ(edit("ETargetDBS")->text(), QStringLiteral("Muster"));
  EXPECT_EQ(edit("ETerminator")->text(), QStringLiteral("#13#10GO#13#10"));
  EXPECT_EQ(Child<SpinEdit>(editor, "EMaxChar")->Value(), 5);
  EXPECT_TRUE(Child<QRadioButton>(editor, "RGeneratorenErlaubt")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(editor, "RDomainsErlaubt")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(editor, "RSequenzenErlaubt")->isChecked());
  for (auto [box, on] : {std::pair{"cbIncrementBy", true}, {"cbStartWith", false}, {"cbMax", true}, {"cbOrder", false}})
    EXPECT_EQ(Child<QCheckBox>(editor, box)->isChecked(), on) << box;
  EXPECT_TRUE(Child<SpinEdit>(editor, "SpinStart")->isEnabled());
  // Row 0 is the header, so four rows mean the three loaded types.
  EXPECT_EQ(grid()->RowCount(), 4);
  // Column 2 shows the general type's display name, so T_FLOAT appears as Float.
  EXPECT_EQ(grid()->Cells(2, 2), QStringLiteral("Float"));
  EXPECT_EQ(Child<QLabel>(editor, "LabelInt")->text(), QStringLiteral("Default int: INT"));
  EXPECT_EQ(Child<QLabel>(editor, "LabelVChar")->text(), QStringLiteral("Default varchar: text"));
  // The pattern has no T_CHAR type, so the char label stays empty.
  EXPECT_EQ(Child<QLabel>(editor, "LabelChar")->text(), QString());
  EXPECT_EQ(Child<QPlainTextEdit>(editor, "MemoReservedWords")->toPlainText(), QStringLiteral("SELECT"));

  // Saved unchanged, the sequence value comes back as it was.
  edit("EFileName")->setText("zurueck");
  click("BnOk");
  EXPECT_TRUE(dir.read("zurueck.def").contains("\r\nsequenz=19\r\n"));
  L::CDataBase_TypListe catalogue;
  QString dbs;
  // Reading the saved file with the catalogue's own loader checks that another reader accepts the
  // editor's output.
  catalogue.LoadFromDefFile(dir.path("zurueck.def"), dbs);
  EXPECT_EQ(catalogue.getSequenz(), 19);
  // The loader turns each #13#10 of the stored terminator into CR LF.
  EXPECT_EQ(catalogue.getTerminator(), QStringLiteral("\r\nGO\r\n"));
}

// An empty name, a name with a slash, and names starting with ERM in any case are refused.
// Surrounding blanks are trimmed and .def is appended.
TEST_F(DefinitionEditor, FileNameRules) {
  const struct {
    const char* name;
    QList<Entry> boxes;
    const char* written;  // nullptr: nothing
  } cases[] = {
      {"", {}, nullptr},
      {"a/b", {}, nullptr},
      {"ERMneu", {{"warning", "Hinweis", "Dateinamen, die mit ERM beginnen, sind für das konzeptionelle Modell reserviert"}}, nullptr},
      {"erm", {{"warning", "Hinweis", "Dateinamen, die mit ERM beginnen, sind für das konzeptionelle Modell reserviert"}}, nullptr},
      {" eigen ", {}, "eigen.def"},
  };
  for (const auto& c : cases) {
    messages.clear();
    // Each case starts on page 3, so a refused name can be seen to send the editor back to page 0.
    editor.findChild<PagedPanels*>()->setCurrentPage(3);
    edit("EFileName")->setText(QString::fromUtf8(c.name));
    click("BnOk");
    EXPECT_EQ(messages.entries(), c.boxes) << c.name;
    // The one writing case must stay last: after it the editor is hidden and the folder is no
    // longer empty, which would break the checks of any later case.
    if (c.written) {
      EXPECT_TRUE(dir.exists(c.written));
      EXPECT_FALSE(editor.isVisible());
    } else {
      // Nothing is written for a refused name, the ERM ones with their warning included.
      EXPECT_TRUE(dir.files().isEmpty()) << c.name;
      EXPECT_EQ(page(), 0);
      EXPECT_TRUE(editor.isVisible());
    }
  }
}

// A pattern loaded and saved under a name typed with its extension: the folder holds that file,
// and the target chooser lists it so.
TEST(DefinitionEditorSave, ANameTypedWithItsExtensionIsSavedAndListedAsTyped) {
  const catalog::BuiltInDefinition* mysql = nullptr;
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions())
    if (def.fileName == QLatin1String("mySQL5.def")) mysql = &def;
  ASSERT_NE(mysql, nullptr);
  const struct {
    const char* typed;
    QStringList listed;  // the chooser's file names
  } cases[] = {
      {"mySQL5int.def", {"mySQL5.def", "mySQL5int.def"}},
      {" mySQL5int.def ", {"mySQL5.def", "mySQL5int.def"}},
      {"mySQL5int.DEF", {"mySQL5.def", "mySQL5int.DEF"}},
      {"mySQL5int", {"mySQL5.def", "mySQL5int.def"}},
      {"MYSQL5.Def", {"mySQL5.def"}},  // the pattern's own file, found in another case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RecordingMessageService messages;
    ScopedDefDir dir;
    dir.write(mysql->fileName, catalog::JoinDefLines(mysql->lines));
    TFL_CreateDatatypes editor;
    LoadPattern(editor, dir.path(mysql->fileName));
    Child<QLineEdit>(editor, "EFileName")->setText(QString::fromUtf8(c.typed));
    Click(editor, "BnOk");
    EXPECT_FALSE(editor.isVisible());
    // The typed extension keeps its case, blanks are trimmed, and a bare name gets .def.
    EXPECT_EQ(dir.files(), c.listed);
    // The chooser is built after the save, so it lists whatever the folder holds by then.
    TFSelectDataBaseTarget chooser;
    auto* grid = Child<TOroGrid>(chooser, "Grid1");
    QStringList listed;
    // Grid rows start at 1 below the header. Column 1 holds the file name and column 2 the
    // definition name, the pattern's second line.
    for (int r = 1; r < grid->RowCount(); ++r) {
      listed.append(grid->Cells(1, r));
      EXPECT_EQ(grid->Cells(2, r), mysql->lines[1]);
    }
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST_F(DefinitionEditor, MissingAndDamagedPatternsLeaveTheDialogAsItWas) {
  // A missing file is reported by LoadDefFile with its own caption, Fehler, and the path follows
  // the text after a CRLF.
  editor.LoadDefFile(dir.path("fehlt.def"));
  EXPECT_EQ(messages.entries(), QList<Entry>{(Entry{"error", "Fehler",
                                                    "Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n" +
                                                        dir.path("fehlt.def")})});
  QStringList lines = catalog::BuiltInDefinitions().first().lines;
  // A non-number in the 19th line, the name length, makes the read fail with I/O error 106.
  lines[18] = "viele";
  dir.write("kaputt.def", catalog::JoinDefLines(lines));
  editor.chooseFile = [&](QWidget*) { return dir.path("kaputt.def"); };
  messages.clear();
  click("BnLoadDataTypModell");
  EXPECT_EQ(messages.entries(),
            QList<Entry>{(Entry{"error", "Quandrel", "E/A-Fehler 106\r\nDatei: " + dir.path("kaputt.def")})});
  // The failed load filled no field, so the target name stays as empty as in a fresh editor.
  EXPECT_EQ(edit("ETargetDBS")->text(), QString());
  EXPECT_TRUE(editor.isVisible());
}

// A pattern that fails to load leaves a definition loaded before as it was, wherever the file
// fails: a Speichern after it writes the same file as one before it.
TEST_F(DefinitionEditor, APatternThatFailsToLoadLeavesTheLoadedDefinitionAsItWas) {
  const QStringList good = catalog::BuiltInDefinitions().first().lines;
  // The line argument is 1-based and replaces exactly one line of the good pattern.
  const auto damaged = [&good](int line, const QString& text) {
    QStringList lines = good;
    lines[line - 1] = text;
    return catalog::JoinDefLines(lines);
  };
  const struct {
    const char* what;
    // An empty array means the damaged file is never written, so the load finds nothing.
    QByteArray file;  // empty: no file
    const char* caption;
    QString box;  // the file's path follows
  } cases[] = {
      {"missing", {}, "Fehler", "Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n"},
      {"version no number", damaged(1, "viele"), "Quandrel", "E/A-Fehler 106\r\nDatei: "},
      {"name length no number", damaged(19, "viele"), "Quandrel", "E/A-Fehler 106\r\nDatei: "},
      {"type count no number", damaged(22, "viele"), "Quandrel", "E/A-Fehler 106\r\nDatei: "},
      {"last reserved word too long", damaged(good.size() - 1, QString(kLongestFileString + 1, 'X')), "Quandrel",
       "Versuch hinter dem Dateiende zu lesen\r\nDatei: "},
  };
  dir.write("muster.def", catalog::JoinDefLines(good));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh editor per case loads the good pattern first, so each failing load is judged against
    // the same state.
    TFL_CreateDatatypes loaded;
    loaded.Prepare();
    loaded.LoadDefFile(dir.path("muster.def"));
    const auto save = [&loaded](const QString& name) {
      Child<QLineEdit>(loaded, "EFileName")->setText(name);
      loaded.BnOkClick();
    };
    // This file is written before the failed load, and its bytes are the reference for the save
    // after it.
    save("vorher");
    if (!c.file.isEmpty()) dir.write("kaputt.def", c.file);
    loaded.chooseFile = [&](QWidget*) { return dir.path("kaputt.def"); };
    messages.clear();
    // The handler is called directly instead of through a click, with Guarded wrapped around it
    // the way the button runs it, so the failure reaches the recorded boxes.
    Guarded([&] { loaded.BnLoadDataTypModellClick(); });  // as its button runs it
    EXPECT_EQ(messages.entries(), QList<Entry>{(Entry{"error", c.caption, c.box + dir.path("kaputt.def")})});
    save("nachher");
    // Equal bytes show that no field, type row or sequence value was touched by the load that
    // failed.
    EXPECT_EQ(dir.read("nachher.def"), dir.read("vorher.def"));
    // Removing the file lets the missing case find no file; it would not if it ran after another
    // case.
    QFile::remove(dir.path("kaputt.def"));
  }
}

TEST_F(DefinitionEditor, TypeListCommands) {
  editor.findChild<PagedPanels*>()->setCurrentPage(1);
  // With no types, edit, delete and move do nothing and show no box.
  click("BnAttrib_Edit");  // nothing to edit, delete or move
  click("BnAttrib_Delete");
  click("BnAttribUp");
  click("BnAttribDown");
  // The grid keeps one body row below the header even with an empty list; three types give four
  // rows further down.
  EXPECT_EQ(grid()->RowCount(), 2);
  EXPECT_TRUE(messages.entries().isEmpty());

  answers = {{"INTEGER", 0}, {"VARCHAR", 5}, {"integer", 0}};
  click("BnAttrib_Add");
  click("BnAttrib_Add");
  // The duplicate check is case-sensitive, so integer is added beside INTEGER.
  click("BnAttrib_Add");  // differs in case only: accepted
  EXPECT_EQ(editor.dataTypes(), (QList<TDataTyp>{{"INTEGER", 0}, {"VARCHAR", 5}, {"integer", 0}}));

  // One click consumes both answers: VARCHAR is refused with the notice, the dialog asks again,
  // and NUMERIC is added.
  answers = {{"VARCHAR", 3}, {"NUMERIC", 3}};  // a taken name asks again
  click("BnAttrib_Add");
  EXPECT_EQ(messages.texts(), QStringList{"Dieser Datentyp ist schon vorhanden"});
  EXPECT_EQ(editor.dataTypes().last(), (TDataTyp{"NUMERIC", 3}));

  answers = {{"NICHT", -1}};  // cancelled: nothing added
  click("BnAttrib_Add");
  EXPECT_EQ(editor.dataTypes().size(), 4);

  // Row 1 is INTEGER, so row 2 selects VARCHAR, list index 1.
  grid()->setRow(2);  // VARCHAR
  answers = {{"VARCHAR", 4}};  // keeping its own name is allowed
  click("BnAttrib_Edit");
  EXPECT_EQ(editor.dataTypes()[1], (TDataTyp{"VARCHAR", 4}));
  // Moving up swaps it with INTEGER, and the selection follows it to row 1.
  click("BnAttribUp");
  EXPECT_EQ(editor.dataTypes()[0].Name, QStringLiteral("VARCHAR"));
  EXPECT_EQ(grid()->Row(), 1);
  click("BnAttribUp");  // at the top: nothing
  EXPECT_EQ(editor.dataTypes()[0].Name, QStringLiteral("VARCHAR"));
  // Row 4 is NUMERIC, the last of the four types.
  grid()->setRow(4);
  click("BnAttribDown");  // at the bottom: nothing
  EXPECT_EQ(editor.dataTypes()[3].Name, QStringLiteral("NUMERIC"));

  messages.clear();
  // A No answer still shows the confirmation, which names the selected type, but it deletes
  // nothing.
  messages.answerYesNo(false);
  click("BnAttrib_Delete");
  EXPECT_EQ(messages.entries(), QList<Entry>{(Entry{"yesno", "Löschen eines Attributs",
                                                    "Wollen Sie wirklich das Attribut löschen?\r\nName: NUMERIC"})});
  messages.answerYesNo(true);
  click("BnAttrib_Delete");
  EXPECT_EQ(editor.dataTypes().size(), 3);
  // Three types are left, shown under the header in four rows.
  EXPECT_EQ(grid()->RowCount(), 4);
}

// The moved type stays selected where it now stands, so each press moves it on.
TEST_F(DefinitionEditor, AMovedTypeStaysSelected) {
  catalog::DefinitionContent pattern;
  pattern.name = "Muster";
  pattern.maxNameLength = 30;
  // Four types of one general type leave only their order to tell them apart.
  pattern.types = {{"A", "T_INT"}, {"B", "T_INT"}, {"C", "T_INT"}, {"D", "T_INT"}};
  dir.write("muster.def", catalog::JoinDefLines(catalog::ComposeDefinitionLines(pattern)));
  const struct {
    const char* button;
    int row;  // selected before the first press
    const char* moved;
    QStringList once, twice;
    int rowOnce, rowTwice;
  } cases[] = {
      {"BnAttribDown", 2, "B", {"A", "C", "B", "D"}, {"A", "C", "D", "B"}, 3, 4},
      {"BnAttribUp", 3, "C", {"A", "C", "B", "D"}, {"C", "A", "B", "D"}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // A fresh editor per case means the second case starts again from A, B, C, D.
    TFL_CreateDatatypes ed;
    LoadPattern(ed, dir.path("muster.def"));  // shows the type page
    auto* g = Child<TOroGrid>(ed, "GridAttrib");
    g->setRow(c.row);
    const auto names = [&ed] {
      QStringList n;
      for (const TDataTyp& t : ed.dataTypes()) n.append(t.Name);
      return n;
    };
    Click(ed, c.button);
    EXPECT_EQ(names(), c.once);
    EXPECT_EQ(g->Row(), c.rowOnce);
    // Column 1 of the selected row must hold the moved type, not whichever type slid into its old
    // place.
    EXPECT_EQ(g->Cells(1, g->Row()), QString::fromLatin1(c.moved));
    Click(ed, c.button);
    EXPECT_EQ(names(), c.twice);
    EXPECT_EQ(g->Row(), c.rowTwice);
    EXPECT_EQ(g->Cells(1, g->Row()), QString::fromLatin1(c.moved));
  }
}

// Start and Increment are open while IDENTITY or the numeric box is ticked; AUTOINCREMENT does
// not count.
TEST_F(DefinitionEditor, StartAndIncrementFollowTheIdentityAndNumericBoxes) {
  const struct {
    const char* box;
    bool opens;
  } cases[] = {
      {"cbIntegerAutoNumberIdentity", true},
      {"cbNumericAutoNumber", true},
      {"cbIntegerAutoNumberAutoIncrement", false},
  };
  // Page 4 holds the auto-number boxes and the Start and Increment spins.
  editor.findChild<PagedPanels*>()->setCurrentPage(4);
  auto* start = Child<SpinEdit>(editor, "SpinStart");
  auto* increment = Child<SpinEdit>(editor, "SpinIncrement");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_FALSE(start->isEnabled());
    auto* box = Child<QCheckBox>(editor, c.box);
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(start->isEnabled(), c.opens);
    EXPECT_EQ(increment->isEnabled(), c.opens);
    // Unticking closes both spins again, which is the state each next case's first check expects.
    box->click();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(increment->isEnabled());
  }
}

// The memo's lines are the words, empty lines among them included; an empty memo has none.
TEST_F(DefinitionEditor, ReservedWordsAreSavedLineForLine) {
  const struct {
    const char* memo;
    QByteArray tail;  // the saved file's end
    QStringList words;  // as the editor reads the file again
  } cases[] = {
      {"", "\r\nReservedWords\r\nXXXXXXXXX\r\n\r\n", {}},
      {"SELECT\n\nFROM", "\r\nReservedWords\r\nSELECT\r\n\r\nFROM\r\nXXXXXXXXX\r\n\r\n", {"SELECT", "", "FROM"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memo);
    TFL_CreateDatatypes fresh;
    fresh.Prepare();
    Child<QPlainTextEdit>(fresh, "MemoReservedWords")->setPlainText(QString::fromLatin1(c.memo));
    Child<QLineEdit>(fresh, "EFileName")->setText("worte");
    fresh.BnOkClick();
    const QByteArray bytes = dir.read("worte.def");
    EXPECT_TRUE(bytes.endsWith(c.tail)) << bytes.right(60).toStdString();
    EXPECT_EQ(catalog::ReadEditorDefinition(bytes).words, c.words);
  }
}

// Each label names the first type of its group in list order, the one a transfer takes; in these
// definitions every group's first and last type differ.
TEST_F(DefinitionEditor, TheDefaultLabelsNameTheFirstTypeOfEachGroup) {
  const struct {
    const char* file;
    QStringList labels;  // int, float, char, varchar
  } cases[] = {
      {"ms_sqlserver.def",
       {"Default int: SMALLINT", "Default float: FLOAT", "Default char: CHAR", "Default varchar: VARCHAR"}},
      {"postgre_sql.def",
       {"Default int: BIGINT", "Default float: DOUBLE PRECISION", "Default char: CHARACTER",
        "Default varchar: CHARACTER VARYING"}},
  };
  for (const auto& c : cases) {
    // The built-in pattern is written under its file name, and the load button then reads it
    // through chooseFile.
    for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions())
      if (def.fileName == QLatin1String(c.file)) dir.write(def.fileName, catalog::JoinDefLines(def.lines));
    editor.chooseFile = [&](QWidget*) { return dir.path(c.file); };
    // The second case loads into the same editor over the first, so the labels must be replaced
    // and not merely filled.
    click("BnLoadDataTypModell");
    QStringList shown;
    for (const char* name : {"LabelInt", "LabelFloat", "LabelChar", "LabelVChar"}) {
      auto* label = Child<QLabel>(editor, name);
      EXPECT_TRUE(label->isVisible()) << name;
      shown.append(label->text());
    }
    EXPECT_EQ(shown, c.labels) << c.file;
  }
}

// After the duplicate notice the data-type dialog opens again on what the user typed, and only
// the name needs changing.
TEST_F(DefinitionEditor, ARefusedNameOpensTheDialogAgainOnWhatWasTyped) {
  catalog::DefinitionContent pattern;
  pattern.name = "Muster";
  pattern.maxNameLength = 30;
  pattern.types = {{"INTEGER", "T_INT"}, {"VARCHAR", "T_VSTRING"}};
  dir.write("muster.def", catalog::JoinDefLines(catalog::ComposeDefinitionLines(pattern)));
  struct Typing {
    const char* name;
    int typ;  // -1: the type is left as shown
  };
  const struct {
    const char* button;
    TDataTyp opened;  // what the dialog shows first
    Typing refused;
    const char* unique;
    QList<TDataTyp> stored;
  } cases[] = {
      {"BnAttrib_Add", {"", -1}, {"VARCHAR", 4}, "CHAR", {{"INTEGER", 0}, {"VARCHAR", 5}, {"CHAR", 4}}},
      {"BnAttrib_Edit", {"INTEGER", 0}, {"VARCHAR", 1}, "BIGINT", {{"BIGINT", 1}, {"VARCHAR", 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TFL_CreateDatatypes ed;
    LoadPattern(ed, dir.path("muster.def"));
    Child<TOroGrid>(ed, "GridAttrib")->setRow(1);
    // The second entry types only the name, so a reopened dialog that lost the type would store -1
    // and fail the check.
    std::deque<Typing> typing = {c.refused, {c.unique, -1}};
    QList<TDataTyp> shown;
    QImage leftAs;  // the dialog as the user left it with the refused name
    QImage reopenedAs;  // the dialog that opens after the notice
    // The data-type dialog as its button runs it, the user typing in place of its modal loop.
    ed.editDataTyp = [&](QWidget* parent, TDataTyp& r) {
      // A real dialog is built on each call and prepared from r, which holds the refused typing on
      // the second call.
      TFL_EditDataTyp dialog(parent);
      dialog.Prepare(r);
      dialog.show();
      auto* name = Child<QLineEdit>(dialog, "EName");
      auto* list = Child<QComboBox>(dialog, "cbDataTyp");
      auto* ok = Child<QPushButton>(dialog, "BnOk");
      // Focus goes to Ok before each grab, so both images paint the same focus and may be
      // compared.
      ok->setFocus();
      shown.append({name->text(), list->currentIndex()});
      // The reopened dialog is grabbed before anything is typed into it, as it first appears.
      if (shown.size() == 2) reopenedAs = dialog.grab().toImage();
      // With the queue empty the dialog is left untouched and the call answers as a cancel.
      if (typing.empty()) return false;
      name->setText(QString::fromUtf8(typing.front().name));
      if (typing.front().typ >= 0) list->setCurrentIndex(typing.front().typ);
      typing.pop_front();
      ok->setFocus();
      // The first dialog is grabbed after typing, as the user left it just before the notice.
      if (shown.size() == 1) leftAs = dialog.grab().toImage();
      QTest::mouseClick(ok, Qt::LeftButton);
      // Ok stores the accepted choice in DataTyp, and only a Typ of 0 or more counts as accepted.
      r = dialog.DataTyp;
      return r.Typ >= 0;
    };
    messages.clear();
    Click(ed, c.button);
    EXPECT_EQ(messages.texts(), QStringList{"Dieser Datentyp ist schon vorhanden"});
    EXPECT_EQ(shown, (QList<TDataTyp>{c.opened, {c.refused.name, c.refused.typ}}));
    EXPECT_TRUE(reopenedAs == leftAs) << "the reopened dialog paints otherwise than the one left";
    EXPECT_EQ(ed.dataTypes(), c.stored);
  }
}

TEST(DataTypDialog, ChecksTypeThenNameAndGivesTheTrimmedName) {
  RecordingMessageService messages;
  TFL_EditDataTyp dialog;
  dialog.Prepare(TDataTyp{"", -1});
  dialog.show();
  // The dialog offers 17 general types, indices 0 to 16.
  EXPECT_EQ(Child<QComboBox>(dialog, "cbDataTyp")->count(), 17);
  // With no type chosen, Ok shows the type notice first, even though the name is empty as well.
  QTest::mouseClick(Child<QPushButton>(dialog, "BnOk"), Qt::LeftButton);
  Child<QComboBox>(dialog, "cbDataTyp")->setCurrentIndex(16);
  // With a type chosen but no name, Ok shows the name notice, and DataTyp stays unaccepted with
  // Typ -1.
  QTest::mouseClick(Child<QPushButton>(dialog, "BnOk"), Qt::LeftButton);
  EXPECT_EQ(messages.texts(), QStringList({"Bitte wählen Sie einen allgemeinen Datentyp aus",
                                           "Bitte geben Sie einen Namen ein"}));
  EXPECT_EQ(dialog.DataTyp.Typ, -1);
  Child<QLineEdit>(dialog, "EName")->setText("  Memo Text ");
  QTest::mouseClick(Child<QPushButton>(dialog, "BnOk"), Qt::LeftButton);
  // The name is trimmed at both ends while the blank inside is kept.
  EXPECT_EQ(dialog.DataTyp, (TDataTyp{"Memo Text", 16}));
}

// The style's own pop-up would open all seventeen types over the dialog.
TEST(DataTypDialog, TheTypeListDropsDownFourteenRowsAndAScrollBar) {
  TFL_EditDataTyp dialog;
  dialog.Prepare(TDataTyp{"", -1});
  dialog.show();
  QComboBox* list = Child<QComboBox>(dialog, "cbDataTyp");
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(view->isVisible());
  // Rows shown whole, top to bottom.
  int whole = 0;
  for (int i = 0; i < list->count(); ++i) {
    const QRect row = view->visualRect(list->model()->index(i, 0));
    // A row counts only if it lies wholly inside the viewport, so a row cut at the bottom edge is
    // not counted.
    if (row.top() >= 0 && row.bottom() < view->viewport()->height()) ++whole;
  }
  // 14 of the 17 rows are shown whole, which leaves three to reach by scrolling.
  EXPECT_EQ(whole, 14);
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_GT(bar->maximum(), 0);
  // What the pop-up paints at the bar's place is the bar.
  QWidget* popup = view->window();
  const QImage shown = popup->grab().toImage();
  const QRect place(bar->mapTo(popup, QPoint(0, 0)), bar->size());
  ASSERT_TRUE(shown.rect().contains(place));
  // The bar's own image is converted to the popup's format so the pixel comparison does not fail
  // on format alone.
  EXPECT_EQ(shown.copy(place), bar->grab().toImage().convertToFormat(shown.format()));
  list->hidePopup();
}

// The saved value is 1 plus the ticked boxes' bits, or 0 without sequence support. For example,
// StartWith and Max give 1 plus 4 plus 16, which is 21, and all seven boxes give 255.
TEST_F(DefinitionEditor, SequenceSupportOfANewDefinitionIsOnePlusTheTickedBits) {
  const struct {
    bool supported;
    QStringList boxes;
    const char* line;
  } cases[] = {
      {false, {"cbMax", "cbOrder"}, "sequenz=0"},
      {true, {}, "sequenz=1"},
      {true, {"cbIncrementBy", "cbStartWith", "cbMin", "cbMax", "cbCycle", "cbCache", "cbOrder"}, "sequenz=255"},
      {true, {"cbStartWith", "cbMax"}, "sequenz=21"},
  };
  for (const auto& c : cases) {
    // A fresh editor per case starts with every box unticked, so only the listed boxes add their
    // bits.
    TFL_CreateDatatypes fresh;
    fresh.Prepare();
    Child<QRadioButton>(fresh, c.supported ? "RSequenzenErlaubt" : "RKeineSequenzen")->setChecked(true);
    for (const QString& box : c.boxes) Child<QCheckBox>(fresh, box.toLatin1().constData())->setChecked(true);
    Child<QLineEdit>(fresh, "EFileName")->setText("seq");
    fresh.BnOkClick();
    EXPECT_TRUE(dir.read("seq.def").contains(QByteArray("\r\n") + c.line + "\r\n")) << c.line;
  }
}
