// Files of two gigabytes that hold a few bytes: every kind of file the program reads refuses them
// with the read error after reading little of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <functional>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/model/K_Project.h"
#include "frame/ModelFileValues.h"
#include "frame/PasteFile.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"
#include "support/ScopedDefDir.h"
#include "support/SparseFile.h"
#include "support/TestEnvironment.h"

namespace {

constexpr qint64 kFileSize = qint64(1) << 31;
// A string that says it is this long, and the file is long enough to hold it.
constexpr std::int32_t kHugeLength = 2000000000;
constexpr qint64 kMiB = 1024 * 1024;

}  // namespace

// Reading stops at the string's length (or, in a definition file, once a line has grown too
// long), so the file costs what the reader fetched: the kernel's count of bytes read tells,
// whatever the allocator.
TEST(HugeFiles, AStringOfTwoGigabytesIsTheReadErrorAfterLittleReading) {
  ScopedDefDir defs;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  RecordingMessageService messages;
  const QString dir = TestEnvironment::Root() + "huge/";
  QDir().mkpath(dir);
  dbl::Project project;
  project.counter = 900;
  project.createDate = project.modifiedDate = "05.03.2024 14:30:15";
  dbl::Model old;
  old.version = 2;  // takes its catalogue from "Datenbank.def"
  const QString oldRecords = dir + "old.dbl";
  const QByteArray oldRecordsBytes = dbl::File(8, project, old).bytes();
  ASSERT_TRUE(PutSparseFile(oldRecords, oldRecordsBytes, oldRecordsBytes.size()));
  const QString datenbankDef = defs.path("Datenbank.def");

  const auto openDbl = [](const QString& path) { L::CProject().OpenFile(path); };
  const struct Case {
    const char* name;
    QString file;
    QByteArray head;  // the rest of the file is a hole
    qint64 readAtMost;
    std::function<void(const QString& file)> read;
  } cases[] = {
      {"logical model", dir + "huge.dbl", ByteBuilder().raw("DBL").i32(8).i32(1).i32(kHugeLength).bytes(), kMiB,
       openDbl},
      {"conceptual model", dir + "huge.dbk", ByteBuilder().raw("DBK").i32(6).i32(1).i32(kHugeLength).bytes(), kMiB,
       [](const QString& path) { K::CProject().OpenFile(path); }},
      {"copy file of a table", dir + "huge.tmp", ByteBuilder().i32(1).i32(7).i32(kHugeLength).bytes(), kMiB,
       [](const QString& path) {
         L::CProject p;
         L::CEntity table(QStringLiteral("noname"), true, &p, p.getCounter());
         ReadPastedEntity(path, table, [](L::CEntity& t, BinReader& reader) { t.LoadFromPaste(reader); });
       }},
      // A line must be read up to its longest before it is known to be too long.
      {"definition file read by an old model record", datenbankDef, "3 Version\r\nHuge\r\n",
       kLongestFileString + kMiB, [&](const QString&) { openDbl(oldRecords); }},
      {"definition file of nothing but blanks", datenbankDef, "", kLongestFileString + kMiB,
       [&](const QString&) { openDbl(oldRecords); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PutSparseFile(c.file, c.head, kFileSize));
    const qint64 before = BytesReadSoFar();
    try {
      c.read(c.file);
      ADD_FAILURE() << "read without an error";
    } catch (const IOError& e) {
      EXPECT_TRUE(e.text().contains(QStringLiteral("Versuch hinter dem Dateiende zu lesen"))) << e.text().toStdString();
    }
    EXPECT_LE(BytesReadSoFar() - before, c.readAtMost);
    QFile::remove(c.file);
  }
}

// A reader that kept the lines it has read would hold the whole file. A fresh process reads a
// definition file of many long lines, and its peak memory grows by a small part of the file.
TEST(HugeFiles, ADefinitionFileOfManyLongLinesIsReadInLittleMemory) {
  constexpr qint64 kLines = 256;
  const QString file = TestEnvironment::Root() + "tmp/lines.def";
  ASSERT_TRUE(PutSparseLines(file, kMiB, kLines));
  QProcess tool;
  tool.start(QStringLiteral(DEF_READ_PEAK_TOOL), {file});
  const bool finished = tool.waitForFinished(120000);
  QFile::remove(file);
  ASSERT_TRUE(finished);
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  // Lines read, then the peak resident size in KiB before and after reading.
  const QList<QByteArray> out = tool.readAllStandardOutput().trimmed().split(' ');
  ASSERT_EQ(out.size(), 3);
  EXPECT_EQ(out[0].toLongLong(), kLines);
  EXPECT_LT(out[2].toLongLong() - out[1].toLongLong(), 64 * 1024) << "KiB grown reading " << kLines << " MiB";
}
