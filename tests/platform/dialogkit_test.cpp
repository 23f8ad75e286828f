/*
 * Checks that VCL filter strings, with description and pattern separated by bars, become Qt
 * filters with each pattern in both cases and *.* as *.
 */
#include <gtest/gtest.h>

#include "platform/FileFilter.h"

TEST(FileFilter, BothSpellingsAndEveryFile) {
  const struct {
    const char* vcl;
    const char* qt;
  } cases[] = {
      {"Logische Modelle *.DBL|*.DBL|Konzeptionelle Modelle *.DBK|*.DBK|Alle Dateien *.*|*.*|",
       "Logische Modelle *.DBL (*.DBL *.dbl);;Konzeptionelle Modelle *.DBK (*.DBK *.dbk);;Alle Dateien *.* (*)"},
      {"Skripte|*.sql;*.txt", "Skripte (*.sql *.SQL *.txt *.TXT)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtFileFilter(c.vcl), QString(c.qt)) << c.vcl;
}
