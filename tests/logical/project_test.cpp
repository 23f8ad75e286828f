/*
 * Tests the project object: the values a new project starts with, saving and "save as" through the
 * installed dialog service, the overwrite question, index checks on the font and SQL-order
 * accessors, which setters mark the project modified, and how Init, opening a file and stored
 * versions reach the model and the tree pane. The fixture installs a fixed clock before it builds
 * the project, so the creation and modification stamps are known, and destroys the project before
 * it removes the clock. Save dialogs are answered through the test dialog service's saveAnswer,
 * yes/no questions through a recording message service, and files go to a projects folder under
 * the test root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <optional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_Project.h"
#include "platform/Clock.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingPane.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

using L::CProject;

namespace {

// Members are built in declaration order, so the message service, clock, dialog service and pane
// exist before the constructor body makes the project that takes the pane. The destructor resets
// the project first, so the project is torn down while the fixed clock is still installed, and
// only then passes nullptr to InstallClock.
class ProjectTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  // The fixed instant that NewProjectHasItsDefaults reads back, formatted day.month.year
  // hour:minute:second, as both the creation and the modification stamp of a new project.
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  TestDialogService dialogs;
  RecordingPane pane;
  std::unique_ptr<CProject> project;
  // Each test writes its files below this folder; the constructor creates it with mkpath, which
  // also succeeds when it is left over from an earlier run.
  QString dir = TestEnvironment::Root() + "projects/";

  ProjectTest() {
    InstallClock(&clock);
    QDir().mkpath(dir);
    project = std::make_unique<CProject>(&pane);
  }
  ~ProjectTest() override {
    project.reset();
    InstallClock(nullptr);
  }
};

}  // namespace

// A project built without a file has no name (getNoName true), an empty file name, no modified
// flag, file version 8, and the defaults for name templates, diagram, fonts and tree. Font
// accessors take a font number from 1 to 4; BadFontNumbersAndOrdersAreHandledAsAgreed shows what 0
// and 5 give.
TEST_F(ProjectTest, NewProjectHasItsDefaults) {
  const CProject& p = *project;
  EXPECT_EQ(p.getProjektName(), "Projekt HS-Zorv");
  EXPECT_EQ(p.getFirma(), "HS-Zorv");
  EXPECT_EQ(p.getCopyright(), "Copyright by ???");
  EXPECT_EQ(p.getDBMSName(), "Firebird");
  EXPECT_EQ(p.getCreateDate(), "05.03.2024 14:30:15");
  EXPECT_EQ(p.getModifiedDate(), "05.03.2024 14:30:15");
  EXPECT_TRUE(p.getNoName());
  EXPECT_TRUE(p.getFileName().isEmpty());
  EXPECT_FALSE(p.isModified());
  EXPECT_EQ(p.getFileVersion(), 8);
  EXPECT_EQ(p.getConstraint_Name_PK(), "PK_%TAB_NAME%");
  EXPECT_EQ(p.getCheck_Name(), "CC_%TAB_NAME%_%ATTRIB%");
  EXPECT_EQ(p.getRelation_Name(), "%PARENT%_%CHILD%");
  EXPECT_EQ(p.getPrimarykeyTyp(), 1);
  EXPECT_EQ(p.getPrimaryNumerik(), 38);
  EXPECT_EQ(p.getDiagrammWidth(), 6000);
  EXPECT_EQ(p.getDiagrammColor(), 0x00D0FFFFu);
  EXPECT_EQ(p.getEntityFontName(4), "Times New Roman");
  EXPECT_EQ(p.getEntityFontColor(2), 255u);
  EXPECT_EQ(p.getEntityFontSize(1), 10);
  EXPECT_EQ(p.getEntityFontItalic(4), 1);
  EXPECT_EQ(p.getTreeFontName(), "MS Sans Serif");
  EXPECT_EQ(p.getTreeColor(), 0xFFFFFFu);
  EXPECT_EQ(p.getNotation(), 1);
  EXPECT_EQ(p.getProjektRecord().RelationFontName, "ARIAL");
  EXPECT_EQ(project->getCounter()->getValue(), 1);  // the current model's number
}

// With no saveAnswer the save dialog counts as cancelled: SaveFile returns false, clears out and
// leaves both the modified flag and the unnamed state. The one request records the title, the
// default extension "dbl", the start folder DBSDir, the filter and no save-as options.
TEST_F(ProjectTest, SaveOnANewProjectAsksForAName) {
  project->setModified(true);
  QString out = "x";
  EXPECT_FALSE(project->SaveFile(out));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(project->isModified());
  EXPECT_TRUE(project->getNoName());
  ASSERT_EQ(dialogs.saveRequests.size(), 1);
  const L::SaveDialogRequest& r = dialogs.saveRequests[0];
  EXPECT_EQ(r.title, "Projekt speichern unter");
  EXPECT_EQ(r.defaultExt, "dbl");
  EXPECT_EQ(r.initialDir, DBSDir);
  EXPECT_EQ(r.filter, "Datenbank Modell *.DBL|*.DBL|Alle Dateien *.*|*.*|");
  EXPECT_FALSE(r.saveAsOptions);

  dialogs.saveAnswer = dir + "ABC.txt";  // another extension: the model's is appended
  EXPECT_TRUE(project->SaveFile(out));
  EXPECT_EQ(out, dir + "ABC.txt.dbl");
  EXPECT_EQ(project->getFileName(), dir + "ABC.txt.dbl");
  EXPECT_TRUE(QFile::exists(dir + "ABC.txt.dbl"));
  EXPECT_FALSE(QFile::exists(dir + "ABC.txt"));
  EXPECT_FALSE(project->getNoName());
  EXPECT_FALSE(project->isModified());

  // Once a save has named the project, SaveFile writes to that name again without a dialog.
  project->setModified(true);
  EXPECT_TRUE(project->SaveFile(out));  // a named project is written without asking
  EXPECT_TRUE(out.isEmpty());
  // Two requests in all: the cancelled save and the one that named the project; out is filled only
  // when a dialog supplied the name, so it came back empty from the third save.
  EXPECT_EQ(dialogs.saveRequests.size(), 2);
  EXPECT_FALSE(project->isModified());
}

// SaveAs opens the dialog every time and keeps the chosen name when its extension is the model's
// in any letter case (".DBL", ".Dbl"); any other name, with or without an extension, gets ".dbl"
// appended. Each case starts from a folder holding only a stale Kunden.DBL, so the first case also
// replaces a file after the yes queued on a local message service.
TEST_F(ProjectTest, SaveAsWritesTheChosenFileWhenItHasTheModelsExtension) {
  const struct {
    const char *chosen, *written;
  } cases[] = {
      {"Kunden.DBL", "Kunden.DBL"},  // an existing file, replaced after "Ja" to the question
      {"Lager.Dbl", "Lager.Dbl"},
      {"ABC.txt", "ABC.txt.dbl"},
      {"Neu", "Neu.dbl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Rebuilding the folder per case keeps the files of earlier cases out of the entry list
    // compared below.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QFile old(dir + "Kunden.DBL");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    dialogs.saveAnswer = dir + c.chosen;
    project->setModified(true);
    RecordingMessageService asked;
    asked.answerYesNo(true);
    QString out;
    EXPECT_TRUE(project->SaveAs(out));
    EXPECT_EQ(out, dir + c.written);
    EXPECT_EQ(project->getFileName(), dir + c.written);
    EXPECT_FALSE(project->isModified());
    // Kunden.DBL is always there; in the first case it is also the written file, so
    // removeDuplicates leaves one entry, and sort matches the name-sorted entryList.
    QStringList expected = {QString("Kunden.DBL"), QString(c.written)};
    expected.removeDuplicates();
    expected.sort();
    // No second file beside the chosen one.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name), expected);
    QFile written(dir + c.written);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file written starts with the bytes "DBL", so the stale content was replaced, not kept.
    EXPECT_TRUE(written.readAll().startsWith("DBL"));
  }
  // The save-as filter and options are read from the last request; the first request, made while
  // the project had no file, carries an empty fileName.
  const L::SaveDialogRequest& r = dialogs.saveRequests.last();
  EXPECT_EQ(r.filter, "Logisches DB-Modell *.DBL|*.DBL|Alle Dateien *.*|*.*|");
  EXPECT_TRUE(r.saveAsOptions);
  EXPECT_EQ(dialogs.saveRequests.first().fileName, "");
}

// Before a save replaces a file it asks, about the file it will write (both saves append the
// extension to another), never about the name typed; "Nein" writes nothing.
TEST_F(ProjectTest, ASaveThatWouldReplaceAFileAsksAboutTheFileItWrites) {
  // Each case pairs the typed name with the file the save writes; asked says whether that written
  // file already existed, yes is the answer queued for the question. Alt.txt and Neu.txt both
  // exist, but only Alt.txt.dbl does, so saving as Neu.txt writes Neu.txt.dbl without a question.
  enum Command { Save, SaveAs };
  const struct {
    Command command;
    const char *typed, *written;
    bool asked, yes;
  } cases[] = {
      {Save, "Kunden.DBL", "Kunden.DBL", true, true},
      {Save, "Kunden.DBL", "Kunden.DBL", true, false},
      {Save, "Alt.txt", "Alt.txt.dbl", true, true},
      {Save, "Alt.txt", "Alt.txt.dbl", true, false},
      {Save, "Neu.txt", "Neu.txt.dbl", false, true},  // only the typed name exists
      {SaveAs, "Kunden.dbl", "Kunden.dbl", true, true},
      {SaveAs, "Kunden.dbl", "Kunden.dbl", true, false},
      {SaveAs, "Alt.txt", "Alt.txt.dbl", true, true},
      {SaveAs, "Alt.txt", "Alt.txt.dbl", true, false},
      {SaveAs, "Neu.txt", "Neu.txt.dbl", false, true},  // only the typed name exists
  };
  // Both spellings of Kunden are written, so a question about the other spelling than the one
  // typed would show in the comparison of entries.
  const QStringList existing = {"Kunden.DBL", "Kunden.dbl", "Alt.txt", "Alt.txt.dbl", "Neu.txt"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command == Save ? "Speichern " : "Speichern unter ") + c.typed + (c.yes ? " Ja" : " Nein"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    for (const QString& name : existing) {
      QFile old(dir + name);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("stale");
    }
    // A new project per case is unnamed, so SaveFile has to ask for a name too, instead of writing
    // to the file the previous case chose.
    project = std::make_unique<CProject>(&pane);
    project->setModified(true);
    dialogs.saveAnswer = dir + c.typed;
    RecordingMessageService asked;
    asked.answerYesNo(c.yes);

    QString out;
    // Both commands are held to the same expectations; only the trace text tells them apart.
    const bool saved = c.command == Save ? project->SaveFile(out) : project->SaveAs(out);

    QList<RecordingMessageService::Entry> question;
    if (c.asked)
      question.append({"yesno", "Projekt speichern unter",
                       QString("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?").arg(c.written)});
    EXPECT_EQ(asked.entries(), question);
    // writes is true when no question came up or it was answered yes; then the project takes the
    // written name and loses its unnamed state and modified flag, otherwise all three stay as they
    // were.
    const bool writes = !c.asked || c.yes;
    EXPECT_EQ(saved, writes);
    EXPECT_EQ(project->getNoName(), !writes);
    EXPECT_EQ(project->isModified(), !writes);
    EXPECT_EQ(project->getFileName(), writes ? dir + c.written : QString());
    // Every file but the one written keeps its stale bytes, so a "Nein" leaves the folder
    // untouched, and writing Alt.txt.dbl never touches Alt.txt.
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
      QFile file(dir + name);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      if (writes && name == c.written)
        EXPECT_TRUE(bytes.startsWith("DBL")) << name.toStdString();
      else
        EXPECT_EQ(bytes, "stale") << name.toStdString();
    }
  }
}

// A cancelled SaveAs returns false and keeps the modified flag. For a project never saved out
// comes back empty; once the project has a file, out comes back as that file name and the dialog
// opens preset with it.
TEST_F(ProjectTest, CancelledSaveAsKeepsNameAndModifiedFlag) {
  QString out = "x";
  project->setModified(true);
  EXPECT_FALSE(project->SaveAs(out));
  EXPECT_TRUE(out.isEmpty());  // never saved
  EXPECT_TRUE(project->isModified());

  dialogs.saveAnswer = dir + "P.dbl";
  ASSERT_TRUE(project->SaveAs(out));
  project->setModified(true);
  // Emptying the optional answer makes the next dialog count as cancelled.
  dialogs.saveAnswer.reset();
  EXPECT_FALSE(project->SaveAs(out));
  EXPECT_EQ(out, dir + "P.dbl");
  EXPECT_EQ(dialogs.saveRequests.last().fileName, dir + "P.dbl");
  EXPECT_TRUE(project->isModified());
}

// InstallDialogService(nullptr) leaves nobody to ask for a name, and both saves of the unnamed
// project return false; the project stays unnamed.
TEST_F(ProjectTest, WithoutADialogServiceSavingANewProjectCountsAsCancelled) {
  L::InstallDialogService(nullptr);
  QString out;
  EXPECT_FALSE(project->SaveFile(out));
  EXPECT_FALSE(project->SaveAs(out));
  EXPECT_TRUE(project->getNoName());
}

// Font numbers run 1 to 4, probed here with 0 and 5. The getters answer fixed fallbacks (size 88,
// a name of nine X, colour 0, bold 0) without a message. Out-of-range bold and italic setters
// change nothing, not even the modified flag; the name and size setters mark the project modified
// without a message; the colour setter reports the index and marks it too. SQL orders refuse 0 and
// 4, and getTEntity reports index 0 on a project without tables, each with its own text, in call
// order.
TEST_F(ProjectTest, BadFontNumbersAndOrdersAreHandledAsAgreed) {
  CProject& p = *project;
  EXPECT_EQ(p.getEntityFontSize(5), 88);
  EXPECT_EQ(p.getEntityFontName(0), "XXXXXXXXX");
  EXPECT_EQ(p.getEntityFontColor(5), 0u);
  EXPECT_EQ(p.getEntityFontBold(0), 0);
  p.setEntityFontBold(5, 1);
  p.setEntityFontItalic(0, 1);
  EXPECT_FALSE(p.isModified());
  p.setEntityFontName(5, "X");
  EXPECT_TRUE(p.isModified());
  p.setModified(false);
  p.setEntityFontSize(0, 3);
  EXPECT_TRUE(p.isModified());
  EXPECT_TRUE(messages.entries().isEmpty());
  p.setModified(false);
  p.setEntityFontColor(5, 1);
  EXPECT_TRUE(p.isModified());
  EXPECT_EQ(p.getSQL_Orders(0), "");
  p.setSQL_Orders(4, "x");
  EXPECT_EQ(p.getTEntity(0), nullptr);
  EXPECT_EQ(messages.texts(), QStringList({"Fehler in Modul L_Projekt, Methode setEntityFontColor\r\nFalscher Index: 5",
                                           "Fehler in CProjekt, Modul getSQL_Orders: 0",
                                           "Fehler in CProjekt, Modul setSQL_Orders: 4",
                                           "Fehler in Modul CProjekt, Methode getTEntity, falscher Index: 0"}));
  // The out-of-range name setter marked the project modified, yet none of the valid font slots
  // took its value.
  for (int k = 1; k <= 4; ++k) EXPECT_NE(p.getEntityFontName(k), "X");
}

// Each case starts unmodified and calls one setter. Text, template, script, diagram, notation and
// table colour setters, and colour, name and size of a font mark the project modified; bold,
// italic, primary-key type and precision, tree font and colour, SQL orders, SQL variants and
// replacing the whole record do not.
TEST_F(ProjectTest, SettersMarkTheProjectModifiedAsAgreed) {
  const struct {
    const char* what;
    std::function<void(CProject&)> set;
    bool marks;
  } cases[] = {
      {"remarks", [](CProject& p) { p.setBemerkung("b"); }, true},
      {"project name", [](CProject& p) { p.setProjektName("n"); }, true},
      {"copyright", [](CProject& p) { p.setCopyright("c"); }, true},
      {"firm", [](CProject& p) { p.setFirma("f"); }, true},
      {"pk template", [](CProject& p) { p.setConstraint_Name_PK("x"); }, true},
      {"fk template", [](CProject& p) { p.setConstraint_Name_FK("x"); }, true},
      {"unique template", [](CProject& p) { p.setUnique_Name("x"); }, true},
      {"check template", [](CProject& p) { p.setCheck_Name("x"); }, true},
      {"relation template", [](CProject& p) { p.setRelation_Name("x"); }, true},
      {"script start", [](CProject& p) { p.setScriptStart("x"); }, true},
      {"script end", [](CProject& p) { p.setScriptEnde("x"); }, true},
      {"diagram width", [](CProject& p) { p.setDiagrammWidth(1); }, true},
      {"diagram height", [](CProject& p) { p.setDiagrammHeight(1); }, true},
      {"diagram colour", [](CProject& p) { p.setDiagrammColor(1); }, true},
      {"notation", [](CProject& p) { p.setNotation(3); }, true},
      {"table back colour", [](CProject& p) { p.setEntityBackColor(1); }, true},
      {"table line colour", [](CProject& p) { p.setEntityLinieColor(1); }, true},
      {"font colour", [](CProject& p) { p.setEntityFontColor(1, 1); }, true},
      {"font name", [](CProject& p) { p.setEntityFontName(1, "X"); }, true},
      {"font size", [](CProject& p) { p.setEntityFontSize(1, 9); }, true},
      {"font bold", [](CProject& p) { p.setEntityFontBold(1, 0); }, false},
      {"font italic", [](CProject& p) { p.setEntityFontItalic(1, 1); }, false},
      {"pk type", [](CProject& p) { p.setPrimarykeyTyp(2); }, false},
      {"pk precision", [](CProject& p) { p.setPrimaryNumerik(18); }, false},
      {"tree font", [](CProject& p) { p.setTreeFontName("X"); }, false},
      {"tree size", [](CProject& p) { p.setTreeFontSize(9); }, false},
      {"tree colour", [](CProject& p) { p.setTreeColor(1); }, false},
      {"sql order", [](CProject& p) { p.setSQL_Orders(1, "x"); }, false},
      {"sql variants", [](CProject& p) { p.setSQL_Varianten("x"); }, false},
      {"record", [](CProject& p) { p.setProjektRecord(p.getProjektRecord()); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    project->setModified(false);
    c.set(*project);
    EXPECT_EQ(project->isModified(), c.marks);
  }
}

// setProjektRecord takes every field of the record, here the project name, but stores notation 2
// as 1 while keeping 1 and 3.
TEST_F(ProjectTest, RecordWithChenNotationIsDrawnAsCrowsFoot) {
  TProjektRecord r = project->getProjektRecord();
  r.ProjektName = "Übernommen";
  for (const auto& [given, kept] : {std::pair{2, 1}, std::pair{3, 3}, std::pair{1, 1}}) {
    r.Notation = given;
    project->setProjektRecord(r);
    EXPECT_EQ(project->getNotation(), kept);
    EXPECT_EQ(project->getProjektName(), "Übernommen");
  }
}

// AddEntity gives the table the project's colours: back and line colour, font colours 1, 2 and 3
// for header, key and attribute text, and 0 for the data type colour. It marks the project
// modified but makes no pane call, while AddRelation, AddGenerator and DeleteEntity each record
// one, with a kind number and the object's name.
TEST_F(ProjectTest, AddedTablesTakeTheProjectColoursWithoutATreeNode) {
  project->setEntityBackColor(0x111111);
  project->setEntityLinieColor(0x222222);
  project->setEntityFontColor(1, 0x333333);
  project->setEntityFontColor(2, 0x444444);
  project->setEntityFontColor(3, 0x555555);
  project->setModified(false);
  L::CEntity* t = project->AddEntity(std::make_unique<L::CEntity>("T", true, project.get(), project->getCounter()));
  EXPECT_TRUE(project->isModified());
  EXPECT_TRUE(pane.calls.isEmpty());
  EXPECT_EQ(project->getTEntity(0), t);
  EXPECT_EQ(t->getBackColor(), 0x111111u);
  EXPECT_EQ(t->getLinieColor(), 0x222222u);
  EXPECT_EQ(t->getHeaderColor(), 0x333333u);
  EXPECT_EQ(t->getPKFKColor(), 0x444444u);
  EXPECT_EQ(t->getAttribColor(), 0x555555u);
  EXPECT_EQ(t->getDatentypColor(), 0u);

  // UpdateEntityColors carries a later change of the project colour to tables already added.
  project->setEntityBackColor(0x666666);
  project->UpdateEntityColors();
  EXPECT_EQ(t->getBackColor(), 0x666666u);

  project->AddRelation(std::make_unique<L::CRelation>(project.get(), "R", project->getCounter()));
  project->AddGenerator(std::make_unique<L::CGenerator>("G", project.get(), project->getCounter()));
  project->DeleteEntity(t);
  // Kind numbers as the pane records them: 1 for a table, 2 for a relation, 4 for a generator.
  EXPECT_EQ(pane.calls, QStringList({"add 2 R", "add 4 G", "delete 1 T"}));
  EXPECT_EQ(project->getEntityCount(), 0);
}

// With no diagram callback set the dialog counts as cancelled and changes nothing. The callback
// gets colour, width and height by reference; returning true stores the three values it wrote and
// marks the project modified.
TEST_F(ProjectTest, DiagramDialogStoresItsValuesOnOk) {
  EXPECT_FALSE(project->ShowDiagrammEinst());
  EXPECT_FALSE(project->isModified());
  dialogs.diagram = [](TColor& color, std::int32_t& width, std::int32_t& height) {
    color = 0x123456;
    width = 800;
    height = 600;
    return true;
  };
  EXPECT_TRUE(project->ShowDiagrammEinst());
  EXPECT_TRUE(project->isModified());
  EXPECT_EQ(project->getDiagrammColor(), 0x123456u);
  EXPECT_EQ(project->getDiagrammWidth(), 800);
  EXPECT_EQ(project->getDiagrammHeight(), 600);
}

// Init with an empty path resets everything the project holds: model objects of each kind, stored
// versions, the data type catalogue and its DBMS name, the file name, the unnamed and modified
// state, the project name and the SQL orders. Entity font settings are left out of the reset.
TEST_F(ProjectTest, InitIsAFullReset) {
  // A project that holds a bit of everything, stored versions included.
  dbl::Model current;
  dbl::Table a;
  a.id = 10;
  a.name = "A";
  a.kurzName = "a";
  current.tables = {a};
  dbl::Relation r;
  r.id = 11;
  r.name = r.fkName = "R";
  current.relations = {r};
  current.generators = {dbl::Generator()};
  current.sequenzen = {dbl::Sequenz()};
  const QString file = dir + "full.dbl";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // File version 8, an empty project record, the current model, and one stored version equal to
  // it.
  f.write(dbl::File(8, {}, current, {current}).bytes());
  f.close();
  ASSERT_TRUE(project->OpenFile(file));
  ASSERT_EQ(project->getVersionCount(), 1);
  project->setEntityFontName(1, "Courier");
  project->setProjektName("Alt");
  project->setSQL_Orders(2, "x");

  project->Init(QString());
  const L::CModell& m = *project->getModell();
  EXPECT_EQ(m.getEntityCount() + m.getRelationCount() + m.getGeneratorCount() + m.getSequenzCount(), 0);
  EXPECT_EQ(project->getVersionCount(), 0);
  EXPECT_EQ(project->getDataBase_TypListe()->getDataTypCount(), 0);
  EXPECT_EQ(project->getDataBase_TypListe()->getDBSName(), "");
  EXPECT_TRUE(project->getFileName().isEmpty());
  EXPECT_TRUE(project->getNoName());
  EXPECT_FALSE(project->isModified());
  EXPECT_EQ(project->getProjektName(), "Projekt HS-Zorv");
  EXPECT_EQ(project->getSQL_Orders(2), "");
  EXPECT_EQ(project->getEntityFontName(1), "Courier");  // fonts keep their values
}

// Opening a file builds the current model and each stored version, but only the current model's
// objects reach the pane, once each: five adds for two tables, a relation, a generator and a
// sequence. Renaming the version's first table to ALT shows that getVersion returns the stored
// copy, not the current model.
TEST_F(ProjectTest, StoredVersionsStayOutOfTheTreeAndTheDiagram) {
  // The stored version holds the same objects under the same numbers as the current model.
  dbl::Model current;
  dbl::Table a;
  a.id = 10;
  a.name = "A";
  a.kurzName = "a";
  dbl::Table b = a;
  b.id = 11;
  b.name = "B";
  b.kurzName = "b";
  current.tables = {a, b};
  dbl::Relation r;
  r.id = 12;
  r.name = r.fkName = "R";
  r.parentId = 10;
  r.childId = 11;
  current.relations = {r};
  dbl::Generator g;
  g.name = "G";
  dbl::Sequenz s;
  s.name = "S";
  current.generators = {g};
  current.sequenzen = {s};
  dbl::Model stored = current;
  stored.tables[0].name = "ALT";
  const QString file = dir + "versions.dbl";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dbl::File(8, {}, current, {stored}).bytes());
  f.close();

  ASSERT_TRUE(project->OpenFile(file));
  EXPECT_EQ(pane.calls, QStringList({"add 1 A", "add 1 B", "add 2 R", "add 4 G", "add 5 S"}));
  ASSERT_EQ(project->getVersionCount(), 1);
  L::CModell& version = *project->getVersion(0);
  EXPECT_EQ(version.getEntity(0)->getName(), "ALT");

  // Deleting in the current model still reaches the tree.
  pane.calls.clear();
  // With the second argument true the delete reaches the pane; the stored version keeps its own
  // relation.
  project->getModell()->DeleteCObject(project->getModell()->getRelation(0), true);
  EXPECT_EQ(pane.calls, QStringList({"delete 2 R"}));
  EXPECT_EQ(version.getRelationCount(), 1);
}

// Init with a definition file loads its catalogue and takes the DBMS name it gives; a path that
// does not exist leaves the default DBMS name and an empty catalogue. WriteDefaultDefFiles first
// writes the default definition files into DefDir.
TEST_F(ProjectTest, InitWithADefinitionFileTakesItsCatalogueAndName) {
  QDir().mkpath(DefDir);
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  project->Init(DefDir + "INTERBASE.DEF");  // found without regard to case
  EXPECT_EQ(project->getDBMSName(), "Interbase-DBF");
  EXPECT_GT(project->getDataBase_TypListe()->getDataTypCount(), 0);
  project->Init(DefDir + "missing.def");
  EXPECT_EQ(project->getDBMSName(), "Firebird");
  EXPECT_EQ(project->getDataBase_TypListe()->getDataTypCount(), 0);
}
