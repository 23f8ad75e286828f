#include <gtest/gtest.h>

#include "frame/ModelNames.h"
#include "support/QStringPrinter.h"

TEST(KurzNameProposal, KeepsLettersTurnsBlanksAndDropsTheRest) {
  const struct {
    const char* name;
    const char* proposal;
  } cases[] = {
      {"Alt Bau", "alt_bau"},
      {"Best.-Pos 1", "bestpos_"},
      // "_" is dropped and nothing is cut to eight characters.
      {"KUNDEN_ADRESSE", "kundenadresse"},
      // Umlauts and digits go; the Kelvin sign is no K in the code page.
      {"ÄRZTE 2 Öl", "rzte__l"},
      {"\u212A\u0130X", "x"},
      {"  ", "__"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProposeKurzName(QString::fromUtf8(c.name)), QString::fromUtf8(c.proposal)) << c.name;
}
