/*
 * Checks that while a MessageBatch lives, error, warning and message-window boxes are held back
 * and shown once each when it ends, with a count for repeats, while questions still reach the
 * service at once.
 */
#include <gtest/gtest.h>

#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "platform/RecordingMessageService.h"

using Entry = RecordingMessageService::Entry;

TEST(MessageBatch, EachDistinctBoxOnceAtTheEndQuestionsAtOnce) {
  RecordingMessageService messages;
  messages.answerYesNo(true);
  {
    const MessageBatch batch;
    for (int i = 0; i < 3; ++i) ShowErrorBox("Fehler", "A");
    ShowWarningBox("Fehler", "A");  // another kind of box
    ShowErrorBox("Hinweis", "A");   // another caption
    ShowMessageText(false, "Info", "W");
    ShowMessageText(false, "Info", "W");
    EXPECT_TRUE(AskYesNo("", "Weiter?"));
    EXPECT_EQ(messages.entries(), (QList<Entry>{{"yesno", "", "Weiter?"}}));
    // Cleared so the check after the block sees only what the batch shows as it is destroyed.
    messages.clear();
  }
  // Boxes that differ in kind or caption stay apart and keep the order of their first appearance;
  // repeats add the count after an empty line.
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"error", "Fehler", "A\r\n\r\n(3-mal aufgetreten)"},
                                              {"warning", "Fehler", "A"},
                                              {"error", "Hinweis", "A"},
                                              {"window", "Info", "W\r\n\r\n(2-mal aufgetreten)"}}));
  messages.clear();
  ShowErrorBox("Fehler", "A");  // after the batch: at once again
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"error", "Fehler", "A"}}));
}
