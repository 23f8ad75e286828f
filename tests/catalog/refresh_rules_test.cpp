// When the definition folder's files are written at start and before every load.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "catalog/DefinitionSetup.h"
#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// The sixteen file names EnsureBuiltInDefinitionFiles writes besides erm.def; the loading test
// below expects exactly this many files.
const QStringList kBuiltIns = {"interbase.def", "firebird1.0.def", "firebird1.5.def", "firebird2.5.def",
                               "firebird3.0.def", "accces.def",     "oracle1.def",     "oracle2.def",
                               "mySQL4.def",      "mySQL5.def",     "db2.def",         "ms_sqlserver.def",
                               "postgre_sql.def", "sybase.def",     "informix.def",    "sqlite.def"};
// An edited oracle1.def: it stays while the set counts as current and is replaced only when the
// whole set is rewritten.
const QByteArray kEdited = "3 Version\r\nEigene Fassung\r\n";
// A file with no built-in name; every case expects it unchanged.
const QByteArray kMine = "3 Version\r\nMeine-DBF\r\nvon Hand\r\n";
// An old mysql.def, deleted only when interbase.def is present but marked old.
const QByteArray kOldMysql = "2 Version\r\nmySQL-DBF\r\n";

struct RefreshCase {
  const char* name;
  // Changes a complete, current folder before the call.
  std::function<void(const ScopedDefDir&)> prepare;
  bool editedRewritten;  // the edited "oracle1.def" is back to the built-in text
  // Whether mysql.def survives the call.
  bool mysqlKept;
};

}  // namespace

TEST(DefinitionRefresh, TableOfCases) {
  // The reference contents come from a folder of their own whose block ends before the cases, so
  // each case compares against what a fresh call writes.
  QMap<QString, QByteArray> builtIn;
  QByteArray erm;
  {
    ScopedDefDir fresh;
    EnsureBuiltInDefinitionFiles();
    for (const QString& f : kBuiltIns) builtIn[f] = fresh.read(f);
    erm = fresh.read("erm.def");
  }
  // Captured by value for the case that replaces interbase.def by an upper-case copy of the same
  // content.
  const QByteArray interbase = builtIn["interbase.def"];

  // First lines of interbase.def: 2, a line without a number or an empty file rewrite everything
  // and drop mysql.def, while 1 and 4 leave the folder alone; a missing interbase.def rewrites
  // everything but keeps mysql.def; an older erm.def rewrites the built-ins only.
  const RefreshCase cases[] = {
      {"current folder untouched", [](const ScopedDefDir&) {}, false, true},
      {"one deleted file rewritten alone", [](const ScopedDefDir& d) { QFile::remove(d.path("sybase.def")); }, false,
       true},
      {"version 2 rewrites all and drops mysql.def",
       [](const ScopedDefDir& d) { d.write("interbase.def", "2 Version\r\nInterbase-DBF\r\n"); }, true, false},
      {"no interbase.def rewrites all",
       [](const ScopedDefDir& d) { QFile::remove(d.path("interbase.def")); }, true, true},
      {"first line without a number counts as old",
       [](const ScopedDefDir& d) { d.write("interbase.def", "Version 3\r\nInterbase-DBF\r\n"); }, true, false},
      {"empty interbase.def counts as old", [](const ScopedDefDir& d) { d.write("interbase.def", ""); }, true, false},
      {"version 1 counts as current", [](const ScopedDefDir& d) { d.write("interbase.def", "1 Version\r\n"); }, false,
       true},
      {"version 4 counts as current", [](const ScopedDefDir& d) { d.write("interbase.def", "4 Version\r\n"); }, false,
       true},
      {"names match in any case",
       [interbase](const ScopedDefDir& d) {
         // INTERBASE.DEF with current content counts as interbase.def, so nothing is rewritten and
         // no lower-case copy is added, as the file count shows.
         QFile::remove(d.path("interbase.def"));
         d.write("INTERBASE.DEF", interbase);
       },
       false, true},
      {"erm.def of the older form clears the built-ins only",
       [](const ScopedDefDir& d) { d.write("erm.def", "ERM-Datentypen\r\n30  maximale Anzahl\r\n"); }, true, true},
      {"erm.def with a single line counts as older", [](const ScopedDefDir& d) { d.write("erm.def", "ERM\r\n"); }, true,
       true},
      {"erm.def of the older form clears built-ins in any case",
       [](const ScopedDefDir& d) {
         // The older erm.def forces a rewrite, and the upper-case SYBASE.DEF must be rewritten in
         // place rather than joined by a second sybase.def.
         d.write("erm.def", "ERM\r\n");
         QFile::rename(d.path("sybase.def"), d.path("SYBASE.DEF"));
       },
       true, true},
      {"ERM.DEF of the older form is replaced",
       [](const ScopedDefDir& d) {
         QFile::remove(d.path("erm.def"));
         d.write("ERM.DEF", "ERM-Datentypen\r\n");
       },
       true, true},
  };

  // Each case starts from the current set plus the edited oracle1.def, mine.def and the old
  // mysql.def, then applies its change.
  for (const RefreshCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedDefDir d;
    for (const QString& f : kBuiltIns) d.write(f, builtIn[f]);
    d.write("erm.def", erm);
    d.write("oracle1.def", kEdited);
    d.write("mine.def", kMine);
    d.write("mysql.def", kOldMysql);
    c.prepare(d);
    RecordingMessageService messages;

    EnsureBuiltInDefinitionFiles();

    // No case shows a box.
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(d.read("oracle1.def"), c.editedRewritten ? builtIn["oracle1.def"] : kEdited);
    EXPECT_EQ(d.exists("mysql.def"), c.mysqlKept);
    EXPECT_EQ(d.read("mine.def"), kMine);
    for (const QString& f : kBuiltIns) {
      // oracle1.def was checked above; interbase.def is skipped where the case changed it and no
      // rewrite restored it.
      if (f == "oracle1.def" || (f == "interbase.def" && !c.editedRewritten)) continue;
      // In the upper-case case the content sits in INTERBASE.DEF, which the file count covers.
      if (f == "interbase.def" && d.exists("INTERBASE.DEF")) continue;
      EXPECT_EQ(d.read(f), builtIn[f]) << f.toStdString();
    }
    // One file per built-in name and one "erm.def", whatever their case.
    EXPECT_EQ(d.files().size(), kBuiltIns.size() + 2 + (c.mysqlKept ? 1 : 0));
    EXPECT_TRUE(d.exists("erm.def") || d.exists("ERM.DEF"));
  }
}

// An erm.def with "2 Version" as second line is left byte for byte, and EnsureErmDef writes no
// other file.
TEST(DefinitionRefresh, CurrentErmDefIsLeftAlone) {
  ScopedDefDir d;
  const QByteArray mine = "ERM-Datentypen-Definiton\r\n2 Version\r\n10  maximale\r\nName\r\nG\r\n0\r\nReservedWords\r\nXX\r\n";
  d.write("erm.def", mine);
  K::CDataBase_TypListe::EnsureErmDef();
  EXPECT_EQ(d.read("erm.def"), mine);
  EXPECT_EQ(d.files(), QStringList{"erm.def"});
}

// In an empty folder the load first writes the sixteen built-ins, then reads sybase.def and
// returns its name line; it writes no erm.def.
TEST(DefinitionRefresh, LoadingWritesMissingBuiltInsFirst) {
  ScopedDefDir d;
  RecordingMessageService messages;
  L::CDataBase_TypListe c;
  EXPECT_EQ(c.LoadFromDefFile(d.path("sybase.def")), "Sybase-DBF");
  EXPECT_EQ(d.files().size(), kBuiltIns.size());
  K::CDataBase_TypListe k;
  // Given a mixed-case "ERM.def", the generic load still ends with the nine types of the built-in
  // erm.def.
  k.LoadFromDefFile(d.path("ERM.def"));
  EXPECT_EQ(k.getDataTypCount(), 9);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// A folder where a definition file belongs is no definition: the write in its place fails with
// the file's error box, the files before it stay, and no half-written file is left behind.
TEST(DefinitionRefresh, FolderInPlaceOfADefinitionFailsWithTheFileError) {
  QMap<QString, QByteArray> builtIn;
  {
    ScopedDefDir fresh;
    EnsureBuiltInDefinitionFiles();
    // erm.def joins the reference set because one case turns it into a folder.
    for (const QString& f : kBuiltIns + QStringList{"erm.def"}) builtIn[f] = fresh.read(f);
  }
  struct Case {
    const char* folder;    // made a directory
    bool othersPresent;    // the rest of a current folder is there
    int filesAfter;        // plain files in the folder afterwards
  };
  const Case cases[] = {
      {"sqlite.def", true, 16},     // only the missing one is due: the last of the set
      {"interbase.def", false, 1},  // the whole set is due and its first file fails
      {"erm.def", false, 0},        // "erm.def" is written first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ScopedDefDir d;
    // For the first case every other file is current, so only the missing sqlite.def is due.
    if (c.othersPresent)
      for (const QString& f : builtIn.keys())
        if (f != c.folder) d.write(f, builtIn[f]);
    // Otherwise erm.def alone is present, so the whole built-in set is due; in the erm.def case
    // the folder starts empty.
    if (!c.othersPresent && QString(c.folder) != "erm.def") d.write("erm.def", builtIn["erm.def"]);
    ASSERT_TRUE(QDir().mkdir(d.path(c.folder)));
    RecordingMessageService messages;

    // The call is run through Guarded and is expected to report the failure with false.
    EXPECT_FALSE(Guarded(EnsureBuiltInDefinitionFiles));

    // Exactly one error box, and its text names the folder's path.
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().at(0).kind, "error");
    EXPECT_TRUE(messages.entries().at(0).text.contains(d.path(c.folder))) << messages.entries().at(0).text.toStdString();
    EXPECT_TRUE(QFileInfo(d.path(c.folder)).isDir());
    // 16 is the fifteen other built-ins plus erm.def, 1 is erm.def alone, and 0 means the erm.def
    // write failed before anything else.
    EXPECT_EQ(d.files().size(), c.filesAfter) << d.files().join(' ').toStdString();
    // Each file left behind has its full built-in content, so no partial file remains.
    for (const QString& f : d.files()) EXPECT_EQ(d.read(f), builtIn[f]) << f.toStdString();
  }
}
