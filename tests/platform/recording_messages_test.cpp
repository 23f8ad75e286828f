#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "frame/Messages.h"
#include "platform/RecordingMessageService.h"

namespace {

using Entry = RecordingMessageService::Entry;

// A test that compares the recorded boxes must say, when it fails, which box came and which
// was expected: kind, caption and text, umlauts included.
TEST(RecordingMessages, AFailedComparisonNamesTheBoxes) {
  RecordingMessageService messages;
  ShowErrorBox("Quandrel", "Die Datei ist schon geladen");
  AskYesNo("Frage", "Sollen die Änderungen gespeichert werden?");
  const QList<Entry> expected{{"error", "Quandrel", "Die Datei ist schon geladen"},
                              {"yesno", "Frage", "Sollen die Änderungen gesichert werden?"}};
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(messages.entries(), expected),
                          "{yesno, \"Frage\", \"Sollen die Änderungen gespeichert werden?\"}");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(messages.entries(), expected),
                          "{error, \"Quandrel\", \"Die Datei ist schon geladen\"}");
}

}  // namespace
