/*
 * Tests helpers for project documentation: font presets, blank detection, cardinality texts and
 * the bytes of the text-file document. It also covers writing Projekt.txt and opening it in the
 * editor, and starting and ending a document through an installed document service. Launcher calls
 * and message boxes are recorded, so each test compares exactly what would have been started or
 * shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "frame/Helpers.h"
#include "frame/ProjectDoc.h"
#include "frame/TextFileDocument.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingDocument.h"
#include "support/RecordingLauncher.h"

namespace {

// Returns "<missing>" when the file cannot be opened, so a missing file differs from an empty one.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The one warning that each failing start or end below is expected to raise.
const RecordingMessageService::Entry kWordWarning{"warning", "Fehler", "Word may not be installed"};

}  // namespace

TEST(ProjectDoc, FontsOfTheDocument) {
  struct Row {
    DocFont font;
    const char* role;
    int points;
    bool bold;
  };
  for (const Row& r : {Row{doc::TitleFont(), "title", 16, true}, Row{doc::HeadingFont(), "heading", 14, true},
                       Row{doc::TextFont(), "text", 11, false}, Row{doc::NameFont(), "name", 11, false}}) {
    EXPECT_EQ(r.font.role, r.role);
    EXPECT_EQ(r.font.face, "Times New Roman") << r.role;
    EXPECT_EQ(r.font.points, r.points) << r.role;
    EXPECT_EQ(r.font.bold, r.bold) << r.role;
  }
}

TEST(ProjectDoc, BlankIsWhatTrimmingLeavesEmpty) {
  // Control characters such as \x1f count as blank, while the non-breaking space below does not.
  for (const char* blank : {"", " ", "\t\r\n ", "\x1f"}) EXPECT_TRUE(IsBlank(blank)) << blank;
  for (const char* text : {"a", " a ", "0", "\t.\r\n"}) EXPECT_FALSE(IsBlank(text)) << text;
  EXPECT_FALSE(IsBlank(QString(QChar(0xA0))));
}

TEST(ProjectDoc, CardinalityTexts) {
  struct Row {
    int code;
    const char* parentWide;
    const char* parent;
    const char* child;
  };
  // Code 2 has a wider parent form with extra spaces; codes outside 0 to 3 give empty texts.
  for (const Row& r : {Row{0, "c :", "c :", "c"}, Row{1, "1 :", "1 :", "1"}, Row{2, "cm  :  ", "cm :", "cm"},
                       Row{3, "m :", "m :", "m"}, Row{4, "", "", ""}, Row{-1, "", "", ""}}) {
    EXPECT_EQ(ParentCardinalityText(r.code, true), r.parentWide) << r.code;
    EXPECT_EQ(ParentCardinalityText(r.code, false), r.parent) << r.code;
    EXPECT_EQ(ChildCardinalityText(r.code), r.child) << r.code;
  }
}

TEST(TextFileDocument, LinesMarksAndTheCodePage) {
  TextFileDocument d;
  d.newBlock();
  d.typeLine("Größe:\tä€");
  d.setFont(doc::TitleFont());
  d.mark();
  d.typeLine("a\nb\r\nc");
  d.typeLine(QString::fromUtf8("日"));
  // Each typeLine ends with CRLF and newlines inside the text pass unchanged. Characters outside
  // the single-byte code page become '?', and setFont together with mark adds one empty line.
  EXPECT_EQ(d.bytes(), QByteArray("Gr\xF6\xDF" "e:\t\xE4\x80\r\n\r\na\nb\r\nc\r\n?\r\n"));
}

TEST(ProjectDoc, ProjektTxtIsSavedThenOpenedInTheEditor) {
  RecordingLauncher launcher;
  RecordingMessageService messages;
  TextFileDocument d;
  d.typeLine("x");
  ShowProjektTxt(d);
  const QString path = ProgDir + "Projekt.txt";
  EXPECT_EQ(ReadAll(path), "x\r\n");
  // The editor is started once, with the saved file as its parameter and ProgDir as its working
  // folder.
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls[0].file, "notepad.exe");
  EXPECT_EQ(launcher.calls[0].parameters, path);
  EXPECT_EQ(launcher.calls[0].folder, ProgDir);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST(ProjectDoc, WordStartAndEnd) {
  RecordingMessageService messages;
  {
    // Without any document service, WordStart returns null and warns.
    EXPECT_EQ(WordStart(), nullptr) << "no service installed";
    EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>{kWordWarning});
  }
  messages.clear();
  RecordingDocumentService service;
  // A service that makes no document gives the same null and warning.
  service.makes = false;
  EXPECT_EQ(WordStart(), nullptr);
  EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>{kWordWarning});

  messages.clear();
  service.makes = true;
  auto d = WordStart();
  ASSERT_NE(d, nullptr);
  // A started document begins with one block and two marks.
  EXPECT_EQ(service.log, (QStringList{"block", "mark", "mark"}));
  WordEnd(*d);
  EXPECT_TRUE(messages.entries().isEmpty());

  // When the service's show answer is false, WordEnd raises the warning.
  service.showAnswer = false;
  auto failing = WordStart();
  WordEnd(*failing);
  EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>{kWordWarning});
}
