/*
 * Tests the recent-files list, the observer set it notifies, its round trip through the settings
 * store, its menu captions and the command-line filter that makes model file names absolute.
 * Loading keeps only names whose file exists, so helpers write empty files under the test root.
 * Before each load the settings are rewritten from an empty file. CountingObserver records how
 * often, and in what order, members were told.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/CommandLine.h"
#include "frame/Helpers.h"
#include "frame/OldFiles.h"
#include "frame/mvc.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

namespace {

// Each update adds one to count and, if a log was given, appends this observer's name, so one log
// shared by several observers shows the order of notification.
struct CountingObserver final : IObserver {
  explicit CountingObserver(QStringList* log = nullptr, QString name = {}) : log(log), name(std::move(name)) {}
  void update() override {
    ++count;
    if (log) log->append(name);
  }
  int count = 0;
  QStringList* log;
  QString name;
};

// Creates the folder on every call, so any helper may write into it without earlier setup; the
// returned path ends in a slash.
QString Folder() {
  const QString dir = TestEnvironment::Root() + "oldfiles/";
  QDir().mkpath(dir);
  return dir;
}

QString ExistingFile(const QString& name) {
  const QString path = Folder() + name;
  QFile f(path);
  // Opening for writing creates an empty file; the load tests need only its existence.
  f.open(QIODevice::WriteOnly);
  return path;
}

// Starts from an empty settings file, so no value of an earlier case remains.
void StoreNames(int count, const QStringList& names) {
  QFile::remove(TestEnvironment::Root() + "config/BRAVOLT/QUANDREL.ini");
  // The count is written independently of the values, so a case can store more or fewer Old_File
  // entries than the count claims; numbering starts at Old_File_1.
  WriteRegInteger(kRegKey, "Anz_Old_Files", count);
  for (int i = 0; i < names.size(); ++i) WriteRegString(kRegKey, QStringLiteral("Old_File_%1").arg(i + 1), names.at(i));
}

QStringList Entries(const COldFiles& list) {
  QStringList out;
  for (int i = 0; i < list.getCount(); ++i) out.append(list.getFile(i));
  return out;
}

}  // namespace

// Registering the same observer twice keeps both entries, so notify tells a, b, a. removeMember
// drops only the first matching entry, and removing an observer that was never registered leaves
// the set as it was.
TEST(Observer, TellsInRegistrationOrderAndRemovesTheFirstRegistration) {
  QStringList log;
  CountingObserver a(&log, "a"), b(&log, "b");
  CObserver set("OldFiles");
  set.addMember(&a);
  set.addMember(&b);
  set.addMember(&a);
  set.notify();
  EXPECT_EQ(log, QStringList({"a", "b", "a"}));
  // After these two removals only the second registration of a remains.
  set.removeMember(&a);
  set.removeMember(&b);
  CountingObserver stranger;
  set.removeMember(&stranger);
  log.clear();
  set.notify();
  EXPECT_EQ(log, QStringList({"a"}));
}

TEST(Observer, RefusesNilAndStopsAtAThousand) {
  RecordingMessageService messages;
  CObserver set("OldFiles");
  // A null member is refused with one error box and is not counted.
  set.addMember(nullptr);
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries().at(0),
            (RecordingMessageService::Entry{"error", "Fehler", "Fehler in Modul mvc, Methode addMember"}));
  CountingObserver o;
  // Duplicates count toward the limit: 1001 adds of one observer leave 1000 entries.
  for (int i = 0; i < 1001; ++i) set.addMember(&o);
  EXPECT_EQ(set.getCount(), 1000);
  set.addMember(nullptr);  // full: nothing at all, not even the box
  EXPECT_EQ(messages.entries().size(), 1);
}

struct LoadCase {
  const char* name;
  int storedCount;
  // "+x" an existing file named x, "-x" a missing one, "" an empty value.
  std::vector<QString> stored;
  std::vector<QString> expected;  // file names in list order
};

class RecentLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(RecentLoad, ReadsWhatStillExists) {
  const LoadCase& c = GetParam();
  QStringList names;
  // A "-" name points into a "gone/" subfolder that nothing creates, so it never exists.
  for (const QString& s : c.stored) {
    if (s.isEmpty())
      names.append(QString());
    else if (s.startsWith('+'))
      names.append(ExistingFile(s.mid(1)));
    else
      names.append(Folder() + "gone/" + s.mid(1));
  }
  StoreNames(c.storedCount, names);
  COldFiles list;
  CountingObserver o;
  // Registered before loading so the single notification sent after the load is counted.
  list.addObserver(&o);
  list.LoadFromRegistry();
  QStringList expected;
  for (const QString& e : c.expected) expected.append(Folder() + e);
  EXPECT_EQ(Entries(list), expected);
  EXPECT_EQ(o.count, 1);  // told once after loading
}

std::vector<LoadCase> LoadCases() {
  std::vector<LoadCase> cases;
  // Twenty-five existing files are stored, but only m1 to m20 are expected: loading keeps the
  // first twenty in stored order.
  LoadCase many{"TwentyFiveStoredLoadTwenty", 25, {}, {}};
  for (int i = 1; i <= 25; ++i) {
    many.stored.push_back(QStringLiteral("+m%1.DBL").arg(i));
    if (i <= 20) many.expected.push_back(QStringLiteral("m%1.DBL").arg(i));
  }
  cases.push_back(many);
  // The missing file and the empty value are skipped, and b.DBK closes up behind a.DBL.
  cases.push_back({"MissingAndEmptyNamesLeaveNoGap", 4, {"+a.DBL", "-weg.DBL", "", "+b.DBK"}, {"a.DBL", "b.DBK"}});
  // A name stored twice is kept once, at its first position.
  cases.push_back({"TwiceStoredOnce", 3, {"+a.DBL", "+b.DBL", "+a.DBL"}, {"a.DBL", "b.DBL"}});
  // Count 3 with only Old_File_1 written: the absent values add nothing.
  cases.push_back({"CountPastTheValues", 3, {"+a.DBL"}, {"a.DBL"}});
  cases.push_back({"CountBelowTheValues", 1, {"+a.DBL", "+b.DBL"}, {"a.DBL"}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentLoad, ::testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Loading appends behind what the list already holds. first.DBL stays first although no such file
// exists, so the existence check touches only loaded names.
TEST(RecentList, LoadAddsToWhatIsThere) {
  const QString a = ExistingFile("keep.DBL");
  StoreNames(1, {a});
  COldFiles list;
  list.addFile(Folder() + "first.DBL");
  list.LoadFromRegistry();
  EXPECT_EQ(Entries(list), QStringList({Folder() + "first.DBL", a}));
}

TEST(RecentList, InsertMovesAKnownNameToTheFrontWithoutTelling) {
  COldFiles list;
  CountingObserver o;
  list.addObserver(&o);
  // With both flags true a name goes to the front and observers are told; with both false it is
  // appended and nobody is told, giving b, a, c and a count of 2.
  EXPECT_TRUE(list.insertFile("/d/a.DBL", true, true));
  EXPECT_TRUE(list.insertFile("/d/b.DBL", true, true));
  EXPECT_TRUE(list.insertFile("/d/c.DBL", false, false));  // appended, nobody told
  EXPECT_EQ(o.count, 2);
  EXPECT_EQ(Entries(list), QStringList({"/d/b.DBL", "/d/a.DBL", "/d/c.DBL"}));

  // addFile moves a name already listed to the front and returns true without notifying, as the
  // unchanged count shows.
  EXPECT_TRUE(list.addFile("/d/c.DBL"));  // re-opened: moves to the front
  EXPECT_EQ(Entries(list), QStringList({"/d/c.DBL", "/d/b.DBL", "/d/a.DBL"}));
  EXPECT_EQ(o.count, 2);
  EXPECT_FALSE(list.insertFile("/d/a.DBL", true, false));  // known, not at front: stays put
  EXPECT_TRUE(list.insertFile("/D/A.DBL", false, false));  // the comparison counts case
  EXPECT_EQ(list.getCount(), 4);
}

TEST(RecentList, EmptyNamesAreNeverStored) {
  COldFiles list;
  CountingObserver o;
  list.addObserver(&o);
  // addFile reports true for an empty name but stores nothing and tells nobody; insertFile reports
  // false.
  EXPECT_TRUE(list.addFile(QString()));
  EXPECT_FALSE(list.insertFile(QString(), true, false));
  EXPECT_EQ(list.getCount(), 0);
  EXPECT_EQ(o.count, 0);
}

// truncate and clear notify even when nothing changes: truncate(5) on three entries keeps all
// three and still counts one.
TEST(RecentList, TruncateAndClearAlwaysTell) {
  COldFiles list;
  for (const char* n : {"/a", "/b", "/c"}) list.insertFile(n, false, false);
  CountingObserver o;
  list.addObserver(&o);
  list.truncate(5);
  EXPECT_EQ(list.getCount(), 3);
  EXPECT_EQ(o.count, 1);
  list.truncate(2);
  EXPECT_EQ(Entries(list), QStringList({"/a", "/b"}));
  list.clear();
  EXPECT_EQ(list.getCount(), 0);
  EXPECT_EQ(o.count, 3);
  list.removeObserver(&o);
  list.clear();
  EXPECT_EQ(o.count, 3);
}

// The two-argument getFile writes into its out parameter; indexes below 0 or at getCount and above
// throw std::out_of_range.
TEST(RecentList, GetFileOutsideTheListRaises) {
  COldFiles list;
  list.addFile("/a");
  QString name;
  EXPECT_NO_THROW(list.getFile(0, name));
  EXPECT_EQ(name, "/a");
  EXPECT_THROW(list.getFile(1, name), std::out_of_range);
  EXPECT_THROW(list.getFile(-1, name), std::out_of_range);
}

TEST(RecentList, SavesEveryEntryAndTheNextRunReadsTwenty) {
  COldFiles list;
  // Each addFile puts its name in front, so adding s30 down to s1 leaves s1 first and s30 last.
  for (int i = 30; i >= 1; --i) list.addFile(ExistingFile(QStringLiteral("s%1.DBL").arg(i)));
  list.SaveToRegistry();
  // Saving writes all 30 entries, more than the 20 that a later load reads.
  EXPECT_EQ(ReadRegInteger(kRegKey, "Anz_Old_Files", 0), 30);
  EXPECT_EQ(ReadRegString(kRegKey, "Old_File_30", ""), Folder() + "s30.DBL");
  COldFiles next;
  next.LoadFromRegistry();
  ASSERT_EQ(next.getCount(), 20);
  EXPECT_EQ(next.getFile(0), Folder() + "s1.DBL");
  EXPECT_EQ(next.getFile(19), Folder() + "s20.DBL");
}

// Indexes 0 to 8 give the accelerators "&1." to "&9."; from index 9 on the number is plain. An
// ampersand in the name is doubled so Qt shows it instead of taking it as an accelerator.
TEST(RecentList, Captions) {
  const struct {
    int index;
    QString name;
    QString caption;
  } cases[] = {
      {0, "/d/a.DBL", "&1. /d/a.DBL"},
      {8, "/d/a.DBL", "&9. /d/a.DBL"},
      {9, "/d/a.DBL", "10. /d/a.DBL"},
      {19, "/d/a.DBL", "20. /d/a.DBL"},
      {0, "/d/R&D.DBL", "&1. /d/R&&D.DBL"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecentFileCaption(c.index, c.name), c.caption) << c.index;
}

// Every file name comes out absolute and cleaned, whether it was given relative or absolute.
TEST(CommandLine, KeepsOpenFirstAndMakesFileNamesAbsolute) {
  const QString cwd = QDir::currentPath();
  const struct Case {
    QStringList parameters;
    QStringList expected;
  } cases[] = {
      {{"=open", "a.DBL"}, {"=open", cwd + "/a.DBL"}},
      {{"x/../b.DBK", "/abs/c.dbl", "=open"}, {cwd + "/b.DBK", "/abs/c.dbl", cwd + "/=open"}},
      {{"=OPEN"}, {cwd + "/=OPEN"}},
      {{}, {}},
      {{"./x//y/./a.DBL"}, {cwd + "/x/y/a.DBL"}},
      {{"/abs/x/../c.dbl"}, {"/abs/c.dbl"}},
      {{"/abs//d.dbl"}, {"/abs/d.dbl"}},
      {{"/abs/./e.dbl"}, {"/abs/e.dbl"}},
      {{"//abs/x/y/../../f.dbl"}, {"/abs/f.dbl"}},
  };
  // "=open" is kept only as the first parameter and only in that exact case. Elsewhere, or written
  // as "=OPEN", it is treated as a relative file name. Dots, double dots and repeated slashes are
  // resolved away.
  for (const Case& c : cases)
    EXPECT_EQ(ModelFileParameters(c.parameters), c.expected) << c.parameters.join(' ').toStdString();
}
