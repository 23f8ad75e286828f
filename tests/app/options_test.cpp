#include <gtest/gtest.h>

#include <QDir>

#include "app/FolderLookup.h"
#include "support/TestEnvironment.h"

TEST(FolderLookup, NthSlash) {
  const struct {
    const char* path;
    int n;
    int pos;
  } cases[] = {{"/daten/projekte/neu", 1, 1}, {"/daten/projekte/neu", 2, 7}, {"/daten/projekte/neu", 3, 16},
               {"/daten/projekte/neu", 4, 0}, {"", 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(PosNthBackslash(c.path, c.n), c.pos) << c.path << " " << c.n;
}

TEST(FolderLookup, DeepestExistingFolder) {
  const QString root = TestEnvironment::Root() + "lookup/";
  QDir().mkpath(root + "daten");
  EXPECT_EQ(BestimmePfad(root + "daten/projekte/neu"), root + "daten");
  EXPECT_EQ(BestimmePfad(root + "daten"), root + "daten/");  // an existing folder as a whole
  EXPECT_EQ(BestimmePfad(root + "DATEN/projekte"), root.chopped(1));  // case counts
  EXPECT_EQ(BestimmePfad("/"), "/");
  EXPECT_EQ(BestimmePfad("daten/projekte"), QString());  // no root to start from
  // A relative name finds nothing, even where its first letter names a folder here.
  const QString cwd = QDir::currentPath();
  QDir().mkpath(root + "rel/d");
  QDir::setCurrent(root + "rel");
  EXPECT_EQ(BestimmePfad("d"), QString());
  EXPECT_EQ(BestimmePfad("daten/projekte"), QString());
  QDir::setCurrent(cwd);
}
