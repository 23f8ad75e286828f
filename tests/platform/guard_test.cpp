/*
 * Checks that Guarded runs the work and, on each kind of failure, shows one error message with its
 * text and returns false. When the work finishes, it returns true and shows no message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/Records.h"
#include "platform/Guard.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"

TEST(Guard, FailuresEndInTheStandardErrorBox) {
  struct Case { std::function<void()> work; const char* text; };
  const Case cases[] = {
      {[] { throw IOError::PastEnd(); }, "Versuch hinter dem Dateiende zu lesen"},
      {[] { throw IOError::Code(5); }, "E/A-Fehler 5"},
      {[] {
         CCounter c;
         c.setValue(INT32_MAX);
         // The counter already holds INT32_MAX, so the next value overflows and is reported as an
         // integer overflow.
         c.getNext();
       },
       "Integer-Überlauf"},
      {[] { throw std::runtime_error("kaputt"); }, "kaputt"},
  };
  for (const Case& c : cases) {
    RecordingMessageService messages;
    EXPECT_FALSE(Guarded(c.work));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, QStringLiteral("error"));
    EXPECT_EQ(messages.entries()[0].text, QString::fromUtf8(c.text));
  }
  RecordingMessageService quiet;
  EXPECT_TRUE(Guarded([] {}));
  EXPECT_TRUE(quiet.entries().isEmpty());
}
