/*
 * Exercises the frame's helpers for settings, file names, temporary files, the program folder and
 * launching files, all against the test's own root folder. Settings tests run under the Registry
 * fixture and temporary-file tests under TempFiles; each fixture clears its folder in SetUp and
 * TearDown, so no test sees what another left behind. The launch tests construct a
 * RecordingLauncher and a RecordingMessageService and then compare the calls and boxes these
 * record. SystemLauncher is checked with an empty PATH, so nothing can actually start.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/Helpers.h"
#include "platform/Guard.h"
#include "platform/Launcher.h"
#include "platform/RecordingMessageService.h"
#include "platform/SettingsStore.h"
#include "support/RecordingLauncher.h"
#include "support/ScopedFolders.h"
#include "support/TestEnvironment.h"

namespace {

// Path the tests expect the Reg helpers to read and write. It lies below TestEnvironment::Root,
// not in the user's real configuration.
QString IniPath() { return TestEnvironment::Root() + "config/BRAVOLT/QUANDREL.ini"; }

// Creates the folder first, then writes the bytes as they are. ASSERT_TRUE in a void helper only
// returns from this function, so a failed open records a failure and the calling test keeps
// running.
void WriteIni(const QByteArray& content) {
  QDir().mkpath(QFileInfo(IniPath()).absolutePath());
  QFile f(IniPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
}

// The settings folder of the process, gone before and after each test that reads or writes it.
class Registry : public ::testing::Test {
 protected:
  // Both hooks call Clear, so each Registry test starts without a settings folder and leaves none
  // behind for the next.
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    const QString folder = QFileInfo(IniPath()).absolutePath();
    if (!QDir(folder).removeRecursively()) QFile::remove(folder);  // a file in the folder's place
  }
};

// The private temporary folder, gone before and after each test, even when planted as a link.
class TempFiles : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  // The folder name carries the real user id, so different users on one machine get different
  // folders under the temp path.
  static QString Folder() { return QDir::tempPath() + QStringLiteral("/quandrel-%1").arg(::getuid()); }
  static void Clear() {
    // A symbolic link is removed as a link rather than followed, so clearing does not touch the
    // folder it points to.
    if (QFileInfo(Folder()).isSymLink())
      QFile::remove(Folder());
    else
      QDir(Folder()).removeRecursively();
  }
};

}  // namespace

// Both kinds of value go into the same file and read back unchanged through the matching reader.
TEST_F(Registry, LivesInTheIniFileOfTheUser) {
  WriteRegInteger(kRegKey, "Start_Tag", 14);
  WriteRegString(kRegKey, "DBSPath", "/daten/");
  EXPECT_TRUE(QFileInfo::exists(IniPath()));
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 14);
  EXPECT_EQ(ReadRegString(kRegKey, "DBSPath", "x"), QStringLiteral("/daten/"));
}

// SetUp has removed the folder, so each read has nothing to find and must return the default
// passed in.
TEST_F(Registry, ReadsWithoutTheFileGiveTheDefault) {
  EXPECT_EQ(ReadRegString(kRegKey, "DBSPath", "vorgabe"), QStringLiteral("vorgabe"));
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 3), 3);
  EXPECT_FALSE(QFileInfo::exists(IniPath()));  // reading creates nothing
}

TEST_F(Registry, EdgeCasesInTheirIniForm) {
  WriteIni("[General]\nStart_Tag=abc\nAnz_Old_Files=12.5\nBig=2147483648\nNeg=-4\nDefPath=/def/\n");
  EXPECT_EQ(ReadRegString(kRegKey, "Missing", "vorgabe"), QString());  // the key exists
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 0);
  // 12.5 is not a whole number, so the default 7 comes back instead of a truncated 12.
  EXPECT_EQ(ReadRegInteger(kRegKey, "Anz_Old_Files", 7), 7);
  // 2147483648 is one past the largest 32-bit int, so it does not fit and the default 1 comes
  // back.
  EXPECT_EQ(ReadRegInteger(kRegKey, "Big", 1), 1);
  // A negative value is read as it stands, unlike the malformed values above.
  EXPECT_EQ(ReadRegInteger(kRegKey, "Neg", 1), -4);
  EXPECT_EQ(ReadRegInteger(kRegKey, "Missing", 9), 9);
  EXPECT_EQ(ReadRegString(kRegKey, "DefPath", ""), QStringLiteral("/def/"));
}

// A file that is not valid settings text neither throws nor blocks: reads return their defaults,
// and a later write still reads back.
TEST_F(Registry, GarbageFileGivesDefaults) {
  // The explicit length of 24 keeps the embedded zero byte and the bytes after it, where a plain
  // C-string constructor would stop.
  WriteIni(QByteArray("\x00\xff\x01=\n[[[\n=====\nStart_Tag\n", 24));
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 0);
  EXPECT_EQ(ReadRegString(kRegKey, "DBSPath", ""), QString());
  WriteRegInteger(kRegKey, "Start_Tag", 5);  // and can still be written
  EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 5);
}

// A write that cannot reach the settings file ends in the standard error box, which names the
// file and the reason; the program goes on and a later write, once the way is clear, succeeds.
// The obstacles are things in the way, so the writes fail for root too.
TEST_F(Registry, FailedWritesRaiseTheSettingsError) {
  const QString folder = QFileInfo(IniPath()).absolutePath();
  struct Case {
    const char* name;
    std::function<void()> block;
    std::function<void()> clear;
  };
  // Each case puts an obstacle in place with block and removes it with clear, so the loop can run
  // the cases one after another.
  const Case cases[] = {
      {"a file where the settings folder belongs",
       [&] {
         // Opening for writing creates an empty file at the folder's path; the QFile closes when
         // the lambda returns.
         QFile f(folder);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       [&] { QFile::remove(folder); }},
      {"a folder where the settings file belongs", [&] { ASSERT_TRUE(QDir().mkpath(IniPath())); },
       [&] { QDir().rmdir(IniPath()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.block();
    // Constructed inside the loop, so its entries hold only the two boxes of the current case.
    RecordingMessageService messages;
    // Guarded runs the write and returns false when it fails. The test then goes on, as the
    // program must after a failed write.
    EXPECT_FALSE(Guarded([] { WriteRegInteger(kRegKey, "Start_Tag", 14); }));
    // The write of several values fails in the same way as the single-value write and produces its
    // own box.
    EXPECT_FALSE(Guarded([] { WriteRegStrings(kRegKey, {{"Anz_Old_Files", "1"}, {"Old_File_1", "/a.DBL"}}); }));
    ASSERT_EQ(messages.entries().size(), 2);
    for (const RecordingMessageService::Entry& e : messages.entries()) {
      EXPECT_EQ(e.kind, "error");
      const QStringList lines = e.text.split("\r\n");
      ASSERT_EQ(lines.size(), 3) << e.text.toStdString();
      EXPECT_EQ(lines.at(1), "Datei: " + IniPath());
      EXPECT_TRUE(lines.at(2).startsWith("Grund: ") && lines.at(2).size() > 8) << e.text.toStdString();
    }
    c.clear();
    // With the obstacle gone, a write must succeed again, so an earlier failure leaves nothing
    // behind that blocks later writes.
    WriteRegInteger(kRegKey, "Start_Tag", 15);
    EXPECT_EQ(ReadRegInteger(kRegKey, "Start_Tag", 0), 15);
    // Removes what the successful write created, so the next case starts with an empty place.
    QDir(folder).removeRecursively();
  }
}

TEST(FileNames, SeparatorHelpers) {
  EXPECT_EQ(AddTrailingBackslash("/daten"), QStringLiteral("/daten/"));
  EXPECT_EQ(AddTrailingBackslash("/daten/"), QStringLiteral("/daten/"));
  // An empty path becomes just the separator.
  EXPECT_EQ(AddTrailingBackslash(""), QStringLiteral("/"));
  EXPECT_EQ(RemoveTrailingBackslash("/daten/"), QStringLiteral("/daten"));
  EXPECT_EQ(RemoveTrailingBackslash("/daten"), QStringLiteral("/daten"));
  // A lone '/' and a drive-style 'C:' are returned unchanged, so neither becomes empty.
  EXPECT_EQ(RemoveTrailingBackslash("/"), QStringLiteral("/"));
  EXPECT_EQ(RemoveTrailingBackslash("C:"), QStringLiteral("C:"));
}

TEST(FileNames, DirectoryTests) {
  const QString file = TestEnvironment::Root() + "datei.txt";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(DirectoryExistsByChDir("/"));
  EXPECT_FALSE(DirectoryExistsByChDir(""));
  EXPECT_FALSE(DirectoryExistsByChDir(file));
  EXPECT_TRUE(DirectoryExistsByChDir(TestEnvironment::Root()));
  // The working directory is saved so the end of the test can confirm that none of these calls
  // changed it.
  const QString cwd = QDir::currentPath();
  const QString deep = TestEnvironment::Root() + "a/b/c";
  EXPECT_TRUE(ForceDirectoryPath(deep));
  EXPECT_TRUE(QFileInfo(deep).isDir());
  // A path below a plain file cannot be created, so ForceDirectoryPath reports false.
  EXPECT_FALSE(ForceDirectoryPath(file + "/unter"));
  EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST(FileNames, SplitAndValidate) {
  struct Split { const char* full; const char* dir; const char* name; const char* ext; };
  // Only the text after the last dot of the last path part counts as the extension. A dot in a
  // folder name leaves 'Modell' without one, a colon stays in the name, and a path ending in '/'
  // has an empty name.
  const Split splits[] = {
      {"/daten/Modell.alt.DBL", "/daten/", "Modell.alt", ".DBL"},
      {"Modell", "", "Modell", ""},
      {"/daten/x:y.dbk", "/daten/", "x:y", ".dbk"},
      {"/a.b/Modell", "/a.b/", "Modell", ""},
      {"/daten/", "/daten/", "", ""},
  };
  for (const Split& s : splits) {
    const SplitName r = SplitFileName(QString::fromLatin1(s.full));
    EXPECT_EQ(r.dir, QString::fromLatin1(s.dir)) << s.full;
    EXPECT_EQ(r.name, QString::fromLatin1(s.name)) << s.full;
    EXPECT_EQ(r.ext, QString::fromLatin1(s.ext)) << s.full;
  }
  // The name "Speichern unter" writes.
  const struct {
    const char *chosen, *written;
  } saveAs[] = {
      {"/daten/Kunden.DBL", "/daten/Kunden.DBL"}, {"/daten/Kunden.dbl", "/daten/Kunden.dbl"},
      {"/daten/Kunden.Dbl", "/daten/Kunden.Dbl"}, {"/daten/Kunden", "/daten/Kunden.dbl"},
      {"/daten/Kunden.txt", "/daten/Kunden.txt.dbl"}, {"/daten/Kunden.dblx", "/daten/Kunden.dblx.dbl"},
      {"/dat.dbl/Kunden", "/dat.dbl/Kunden.dbl"},
  };
  // An extension equal to 'dbl', in any letter case, is kept as typed. Otherwise '.dbl' is
  // appended, even after another extension such as '.txt' or '.dblx'.
  for (const auto& s : saveAs) EXPECT_EQ(SaveAsFileName(s.chosen, "dbl"), s.written) << s.chosen;
  // The empty name and any name containing one of the listed characters are rejected; spaces and
  // non-ASCII letters are accepted.
  for (const char* bad : {"", "a:b", "x?", "a/b", "a\\b", "<", ">", "|", "\"", "*"})
    EXPECT_FALSE(IsValidFileName(QString::fromLatin1(bad))) << bad;
  for (const char* good : {"oracle2", "mein modell", "Ä.def"}) EXPECT_TRUE(IsValidFileName(QString::fromUtf8(good))) << good;
}

TEST_F(TempFiles, NextFreeNumberInThePrivateFolder) {
  const QString first = MakeTempFileName("X", "tmp");
  // The folder is taken from the first name rather than fixed in advance, then checked to lie
  // below the test root.
  const QString folder = QFileInfo(first).absolutePath() + "/";
  EXPECT_TRUE(folder.startsWith(TestEnvironment::Root() + "tmp/quandrel-")) << folder.toStdString();
  EXPECT_EQ(first, folder + "X0.tmp");
  EXPECT_TRUE(QFileInfo::exists(first));  // taken at once, so nobody else gets the name
  // A leading dot on the extension gives the same name as without one, and numbering continues
  // from X0 through X1 to X2.
  EXPECT_EQ(MakeTempFileName("X", ".tmp"), folder + "X1.tmp");
  EXPECT_EQ(MakeTempFileName("X", "tmp"), folder + "X2.tmp");
  // Numbering is counted per prefix, so a new prefix starts again at 0.
  EXPECT_EQ(MakeTempFileName("Quandrel-", "tmp"), folder + "Quandrel-0.tmp");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  // Only the owner may read, write or enter the folder: the permission bits must be exactly 0700.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TempFiles, AFolderPlantedAsALinkIsRefused) {
  const QString target = TestEnvironment::Root() + "elsewhere";
  QDir().mkpath(target);
  // A link placed where the private folder belongs, pointing at an empty folder elsewhere.
  ASSERT_TRUE(QFile::link(target, Folder()));
  // The helper throws rather than follow the link, and the check below confirms no file landed in
  // the target.
  EXPECT_ANY_THROW(MakeTempFileName("X", "tmp"));
  EXPECT_TRUE(QDir(target).isEmpty());
}

TEST(ProgDir, LiesBelowTheUsersDataFolder) {
  // Saved so the variable can be restored after the loop, because InitProgDir reads it from the
  // process environment.
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  ScopedFolders folders;
  const QString root = TestEnvironment::Root();
  const QString fallback = QDir::homePath() + "/.local/share/BRAVOLT/QUANDREL/";
  ASSERT_TRUE(fallback.startsWith(root));  // the test's home, never the user's
  const struct {
    const char* env;  // nullptr: not set
    QString progDir;
  } cases[] = {
      {"xdg", root + "xdg/BRAVOLT/QUANDREL/"},
      {"xdg2/", root + "xdg2/BRAVOLT/QUANDREL/"},
      {nullptr, fallback},
      {"", fallback},
      {"relative/data", fallback},  // only an absolute path counts
  };
  for (const auto& c : cases) {
    // Unset, empty and relative values are used as they stand; the other values are made absolute
    // below the test root first.
    if (!c.env)
      qunsetenv("XDG_DATA_HOME");
    else if (QString(c.env).startsWith("relative") || !*c.env)
      qputenv("XDG_DATA_HOME", c.env);
    else
      qputenv("XDG_DATA_HOME", QFile::encodeName(root + c.env));
    // Re-run for each case; the result is read from the global ProgDir, which must also exist on
    // disk afterwards.
    InitProgDir();
    EXPECT_EQ(ProgDir, c.progDir) << (c.env ? c.env : "(not set)");
    EXPECT_TRUE(QDir(ProgDir).exists()) << ProgDir.toStdString();
  }
  qputenv("XDG_DATA_HOME", saved);
}

TEST(ExecuteFile, BoxesFollowTheResultCode) {
  // shown: what the box names; the editor's document stands in for the editor.
  struct Case { const char* file; const char* parameters; int code; const char* shown; const char* reason; bool box; };
  // Code 33 shows no box. Code 2 shows a box only when the name ends in .exe or .COM, and for an
  // editor name with a document only when that document exists. Code 12 has no listed reason, so
  // its box ends after the name.
  const Case cases[] = {
      {"/x/Projekt.txt", "p", 33, nullptr, nullptr, false},
      {"Notepad.exe", "", 2, "Notepad.exe", "Das Programm existiert nicht", true},
      {"/x/quandrel.COM", "p", 2, "/x/quandrel.COM", "Das Programm existiert nicht", true},
      {"/x/quandrel", "p", 2, nullptr, nullptr, false},  // a document without extension
      {"/x/Projekt.txt", "p", 2, nullptr, nullptr, false},
      {"/x/Projekt.txt", "p", 3, "/x/Projekt.txt", "Der Pfad wurde nicht gefunden", true},
      {"/x/Projekt.txt", "p", 5, "/x/Projekt.txt", "Auf das Programm konnte nicht zugegriffen werden. Zugriffsverweigerung", true},
      {"/x/Projekt.txt", "p", 31, "/x/Projekt.txt", "Für diese Datei existiert keine Verknüpfung", true},
      {"/x/Projekt.txt", "p", 0, "/x/Projekt.txt", "Zu wenig Speicher", true},
      {"/x/Projekt.txt", "p", 29, "/x/Projekt.txt", "DDE Fehler", true},
      {"/x/Projekt.txt", "p", 12, "/x/Projekt.txt", nullptr, true},
      {"Notepad.exe", "/x/Skript.sql", 31, "/x/Skript.sql", "Für diese Datei existiert keine Verknüpfung", true},
      {"notepad.exe", "/x/Projekt.txt", 5, "/x/Projekt.txt", "Auf das Programm konnte nicht zugegriffen werden. Zugriffsverweigerung", true},
      {"NOTEPAD.EXE", "/x/fehlt.txt", 2, nullptr, nullptr, false},  // a missing document
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " " << c.parameters << " " << c.code);
    RecordingMessageService messages;
    RecordingLauncher launcher;
    launcher.code = c.code;
    // ExecuteFile returns the launcher's code unchanged and passes file, parameters and folder
    // through without change.
    EXPECT_EQ(ExecuteFile(QString::fromLatin1(c.file), c.parameters, "/ordner/", 5), c.code);
    ASSERT_EQ(launcher.calls.size(), 1);
    EXPECT_EQ(launcher.calls[0].file, QString::fromLatin1(c.file));
    EXPECT_EQ(launcher.calls[0].parameters, c.parameters);
    EXPECT_EQ(launcher.calls[0].folder, "/ordner/");
    if (!c.box) {
      EXPECT_TRUE(messages.entries().isEmpty());
      continue;
    }
    // Expected text: a fixed first line, then the shown name, then the reason if there is one,
    // joined by CR LF.
    QString text = "Fehler beim Aufruf der Datei/des Programms\r\n" + QString::fromLatin1(c.shown);
    if (c.reason) text += "\r\n" + QString::fromUtf8(c.reason);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0], (RecordingMessageService::Entry{"error", "Fehler", text}));
  }
}

TEST(SystemLauncher, CodesWithoutStartingAnything) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "");  // no opener and no calculator can be found
  SystemLauncher l;
  const QString root = TestEnvironment::Root();
  QFile doc(root + "Projekt.txt");
  ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
  doc.close();
  // A missing file in an existing folder and a file in a missing folder give different codes.
  EXPECT_EQ(l.open(root + "fehlt.txt", "", ""), launch::kFileNotFound);
  EXPECT_EQ(l.open(root + "fehlt/Projekt.txt", "", ""), launch::kPathNotFound);
  EXPECT_EQ(l.open(root + "Projekt.txt", "", ""), launch::kNoAssociation);
  // With an editor name as the file, the parameter document decides the code: present gives
  // kNoAssociation, missing gives kFileNotFound.
  EXPECT_EQ(l.open("NOTEPAD.EXE", root + "Projekt.txt", ""), launch::kNoAssociation);
  EXPECT_EQ(l.open("notepad.exe", root + "fehlt.txt", ""), launch::kFileNotFound);
  EXPECT_EQ(l.open("Calc.exe", "", ""), launch::kFileNotFound);
  qputenv("PATH", path);
}
