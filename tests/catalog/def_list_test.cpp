// The list of definition files the target chooser shows, in the order names are sorted by.
#include <gtest/gtest.h>

#include "catalog/DefFolder.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

TEST(DefinitionList, NamesGoInTheFoldedCodePageOrder) {
  ScopedDefDir dir;
  for (const QString& n : {QStringLiteral("€.def"), QStringLiteral("Š.def"), QStringLiteral("_.def"),
                           QStringLiteral("a.def"), QStringLiteral("Z.def"), QStringLiteral("A.def")})
    dir.write(n, "3 Version\r\nX-DBF\r\n\r\n");
  QList<catalog::DefListEntry> listed;
  catalog::ListDefinitionFiles(DefDir, listed);
  QStringList names;
  for (const auto& e : listed) names << e.fileName;
  // "_" after the letters, € (0x80) before Š (0x8A); names equal but for case by their own codes.
  EXPECT_EQ(names, QStringList({QStringLiteral("A.def"), QStringLiteral("a.def"), QStringLiteral("Z.def"),
                                QStringLiteral("_.def"), QStringLiteral("€.def"), QStringLiteral("Š.def")}));
}
