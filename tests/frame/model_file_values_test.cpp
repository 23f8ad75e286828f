/*
 * Tests the model file layer. BinWriter and BinReader encode strings, integers, booleans and
 * doubles little-endian. The reader raises IOError on a read past the end, an over-long string, a
 * too-new version or a count the remaining bytes cannot hold. The save tests run
 * SaveFileAtomically in a forked child through SaveInChild, so size limits, injected refusals and
 * sync failures stay in that child. They check that a failed save keeps the old file, leaves no
 * stray files behind and names the file and reason. Further tests cover reading only regular files
 * and the text-number conversions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/ModelFileValues.h"
#include "platform/IOError.h"
#include "platform/NativeName.h"
#include "support/ByteBuilder.h"
#include "support/FileSizeLimit.h"
#include "support/NewFileRefusal.h"
#include "support/QStringPrinter.h"
#include "support/ScopedFifo.h"
#include "support/SyncCalls.h"
#include "support/TestEnvironment.h"

TEST(ModelFileValues, EncodesValuesLittleEndian) {
  BinWriter w;
  WriteLStr(w, QStringLiteral("abc"));
  w.writeInt32(-1);
  w.writeBool(true);
  w.writeBool(false);
  w.writeDouble(1.0);
  WriteLStr(w, QString());
  // Each string is a four-byte little-endian length followed by one byte per character, and an
  // empty string is a bare zero length. The int32 takes four bytes, each boolean one, and the
  // double eight, lowest byte first.
  EXPECT_EQ(w.data(), QByteArray::fromHex("03000000616263" "ffffffff" "01" "00" "000000000000f03f" "00000000"));
}

TEST(ModelFileValues, StringsRoundTripAndTakeFourPlusLengthBytes) {
  const QString cases[] = {QString(), QStringLiteral(" "), QStringLiteral("Zeile 1\r\nZeile 2"),
                           QString(255, u'x'), QString(70000, u'ä'), QString::fromUtf16(u"€\u0081ÿ")};
  for (const QString& s : cases) {
    BinWriter w;
    WriteLStr(w, s);
    w.writeInt32(7);
    // Each string takes one byte per character whatever the character. The 70000-character case
    // takes 4 + 70000 + 4 bytes, and a single space takes 9.
    EXPECT_EQ(w.size(), 4 + s.size() + 4);
    BinReader r(w.data());
    EXPECT_EQ(ReadLStr(r), s);
    EXPECT_EQ(r.readInt32(), 7);
    // The trailing 7 and the empty reader show that ReadLStr consumed exactly the length and the
    // characters, no more.
    EXPECT_TRUE(r.atEnd());
  }
}

TEST(ModelFileValues, NegativeLengthReadsEmptyAndGoesOn) {
  // For -5 only the four length bytes are consumed, so the next read finds 42 at once.
  BinReader r(ByteBuilder().i32(-5).i32(42).bytes());
  EXPECT_EQ(ReadLStr(r), QString());
  EXPECT_EQ(r.readInt32(), 42);
}

TEST(ModelFileValues, ReadingPastTheEndRaises) {
  struct Case { const char* name; QByteArray bytes; };
  // Each case ends before the bytes its length asks for, and all must raise the same end-of-file
  // text.
  const Case cases[] = {
      {"half a length", QByteArray::fromHex("0300")},
      {"string cut short", QByteArray::fromHex("05000000616263")},
      {"length past the end, no allocation", QByteArray::fromHex("ffffff7f41")},
  };
  for (const Case& c : cases) {
    BinReader r(c.bytes);
    try {
      ReadLStr(r);
      ADD_FAILURE() << c.name;
    } catch (const IOError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Versuch hinter dem Dateiende zu lesen")) << c.name;
    }
  }
  // Two bytes cannot make an eight-byte double, and an empty buffer cannot make a boolean.
  BinReader r(QByteArray::fromHex("0102"));
  EXPECT_THROW(r.readDouble(), IOError);
  BinReader b(QByteArray{});
  EXPECT_THROW(b.readBool(), IOError);
}

// A string above the longest a file may hold is the read error even where the file holds it.
TEST(ModelFileValues, StringsAboveTheLongestAreTheReadError) {
  for (const qsizetype length : {kLongestFileString, kLongestFileString + 1}) {
    SCOPED_TRACE(length);
    const QByteArray bytes = ByteBuilder().i32(static_cast<std::int32_t>(length)).bytes() + QByteArray(length + 4, 'x');
    BinReader r(bytes);
    if (length <= kLongestFileString) {
      // At exactly kLongestFileString the string is read whole. One above it raises, although the
      // buffer holds length + 4 bytes of characters.
      EXPECT_EQ(ReadLStr(r).size(), length);
      continue;
    }
    try {
      ReadLStr(r);
      ADD_FAILURE();
    } catch (const IOError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
    }
    EXPECT_THROW(r.readInt32(), IOError);  // nothing more is read
  }
}

TEST(ModelFileValues, VersionsUpToTheNewestAreReadNewerOnesRefused) {
  struct Case { std::int32_t stored; bool refused; };
  // -1 and 0 pass just like 5. Only a stored version above the newest is refused, whether 6 or
  // INT32_MAX, and the text names the record and both numbers.
  const Case cases[] = {{-1, false}, {0, false}, {5, false}, {6, true}, {INT32_MAX, true}};
  for (const Case& c : cases) {
    BinReader reader(ByteBuilder().i32(c.stored).bytes());
    if (!c.refused) {
      EXPECT_EQ(reader.readVersion(5, "Ein Satz"), c.stored);
      continue;
    }
    try {
      reader.readVersion(5, "Ein Satz");
      ADD_FAILURE() << c.stored;
    } catch (const IOError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Die Datei stammt von einer neueren Programmversion und wird nicht gelesen:\r\n"
                                         "Ein Satz hat die Version %1, gelesen werden Versionen bis 5.")
                              .arg(c.stored));
    }
  }
}

TEST(ModelFileValues, CountsAreCheckedAgainstTheBytesLeft) {
  BinReader ok(ByteBuilder().i32(2).i32(1).i32(2).bytes());
  // Two items of four bytes need 8 bytes, and 8 remain after the count.
  EXPECT_EQ(ok.readCount(4), 2);
  BinReader bad(ByteBuilder().i32(1000000).i32(1).bytes());
  // 1000000 items of four bytes would need 4000000 bytes against the 4 left, so readCount raises
  // instead of returning.
  EXPECT_THROW(bad.readCount(4), IOError);
  BinReader negative(ByteBuilder().i32(-3).bytes());
  EXPECT_EQ(negative.readCount(4), -3);  // the caller reads no items
}

namespace {

// Runs save in a child process, so that whatever it does to the process (a size limit, a filter
// on the system's calls) touches nothing else of the tests. Returns "" when save reported
// success, else the error's text.
QString SaveInChild(const std::function<void()>& save) {
  // The child writes its result into the pipe and the parent reads it back, because the child's
  // memory is gone once it exits.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "pipe failed";
  const pid_t child = ::fork();
  // In the child, save runs and an IOError becomes its text. _exit then ends the child without
  // running the atexit handlers and static destructors it copied from the test process.
  if (child == 0) {
    ::close(pipeEnds[0]);
    QByteArray result;
    try {
      save();
    } catch (const IOError& e) {
      // As UTF-16: a file name that is not UTF-8 holds lone surrogates, which UTF-8 loses.
      const QString text = e.text().isEmpty() ? QStringLiteral("?") : e.text();
      // Two bytes per UTF-16 unit. The empty text was swapped for "?" above, so a failure never
      // reads as the "" of success.
      result = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    // A short write exits with 1, which the parent's status check reports.
    const ssize_t written = ::write(pipeEnds[1], result.constData(), static_cast<size_t>(result.size()));
    ::_exit(written == result.size() ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  QByteArray result;
  char block[512];
  // The loop reads until end of file, which arrives only once the child has exited, because the
  // parent closed its own write end first. EINTR retries; any other error stops the loop.
  for (ssize_t n; (n = ::read(pipeEnds[0], block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.append(block, n);
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving child failed";
  // Halving the byte count gives the UTF-16 units written by the child.
  return QString(reinterpret_cast<const QChar*>(result.constData()), result.size() / 2);
}

// save, while files can grow only to limit bytes.
QString SaveUnderSizeLimit(rlim_t limit, const std::function<void()>& save) {
  // Capturing by reference is sound because SaveInChild runs the lambda before returning. The
  // limit is created inside the child only.
  return SaveInChild([&] {
    FileSizeLimit cut(limit);
    save();
  });
}

}  // namespace

TEST(ModelFileValues, AtomicSaveKeepsTheOldFileWhenItFails) {
  const QString dir = TestEnvironment::Root() + "save/";
  QDir().mkpath(dir);
  const QString path = dir + "Modell.DBL";
  // The first save creates the file and the second replaces it.
  SaveFileAtomically(path, "old");
  EXPECT_EQ(LoadFileBytes(path), QByteArray("old"));
  SaveFileAtomically(path, "new");
  EXPECT_EQ(LoadFileBytes(path), QByteArray("new"));
  // A folder in the file's place is refused like a write-protected file.
  QDir().mkpath(dir + "Ordner.DBL");
  // A name Qt cannot spell is saved through the system's calls, and refused the same way.
  const QByteArray latin1 = QFile::encodeName(dir) + "Ablage\xe4/";
  // The folder name ends in a byte that is not UTF-8, so it exists only as native bytes.
  ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
  // Each row holds the path saved, the first line of the expected error, and an optional errno.
  // RefuseNewFiles uses that errno to make the child refuse every new file.
  const struct {
    QString path;
    const char* code;
    int refusal;  // the error every new file is refused with; 0: none
  } refused[] = {
      {dir + "missing/x.DBL", "E/A-Fehler 3", 0},
      {dir + "Ordner.DBL", "E/A-Fehler 5", 0},
      // A folder without write permission, and one with the immutable attribute.
      {dir + "neu.DBL", "E/A-Fehler 5", EACCES},
      {dir + "neu.DBL", "E/A-Fehler 5", EPERM},
      {nativename::Decode(latin1 + "neu.DBL"), "E/A-Fehler 5", EACCES},
      {nativename::Decode(latin1 + "neu.DBL"), "E/A-Fehler 5", EPERM},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path.toStdString() + " " + std::strerror(c.refusal));
    const QString error = SaveInChild([&] {
      // If the refusal cannot be installed, the child reports "no filter", which fails the prefix
      // check instead of passing unnoticed.
      if (c.refusal != 0 && !RefuseNewFiles(c.refusal)) throw IOError("no filter");
      SaveFileAtomically(c.path, "x");
    });
    // Every error has three CRLF-separated parts: the code line, "Datei: " with the path as given,
    // and "Grund: " with the reason.
    const QString start = QString(c.code) + "\r\nDatei: " + c.path + "\r\nGrund: ";
    EXPECT_TRUE(error.startsWith(start)) << error.toStdString();
    if (c.refusal != 0) {
      // With an injected refusal, the reason is exactly the system's text for that errno.
      EXPECT_EQ(error, start + QString::fromLocal8Bit(std::strerror(c.refusal)));
    }
  }
  // rmdir succeeds only on an empty folder, so this shows that no temporary file stayed in the
  // native-named folder.
  EXPECT_EQ(::rmdir(latin1.constData()), 0) << "files are left in the folder";
  EXPECT_THROW(LoadFileBytes(dir + "nothing.DBL"), IOError);
  // Only the saved model remains as a file: no temporary copies, and the folder standing in the
  // other file's place is untouched.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"Modell.DBL"});
  EXPECT_TRUE(QFileInfo(dir + "Ordner.DBL").isDir());
}

// A scratch file is written whole and renamed into place like any other, but not synced: under
// a name Qt can spell and under one it cannot.
TEST(ModelFileValues, AScratchFileReplacesTheOldOneWithoutASync) {
  const QString dir = TestEnvironment::Root() + "scratch/";
  QDir().mkpath(dir);
  const QByteArray latin1 = QFile::encodeName(dir) + "Ablage\xe4/";
  ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
  const struct {
    QString path;
    SaveSync sync;
  } cases[] = {{dir + "Modell.DBL", SaveSync::ToDisk}, {dir + "Quandrel-1.tmp", SaveSync::Skip},
               {nativename::Decode(latin1 + "Modell.DBL"), SaveSync::ToDisk},
               {nativename::Decode(latin1 + "Quandrel-1.tmp"), SaveSync::Skip}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // The first save creates the file, so the second is a true replacement, and only the second
    // save's sync calls are counted.
    SaveFileAtomically(c.path, "old", c.sync);
    const int before = synccalls::Count();
    SaveFileAtomically(c.path, "new", c.sync);
    if (c.sync == SaveSync::Skip) {
      EXPECT_EQ(synccalls::Count(), before);
    } else {
      EXPECT_GT(synccalls::Count(), before);
    }
    // The file is opened through its native bytes, so names Qt cannot spell are checked the same
    // way.
    const int fd = ::open(nativename::Encode(c.path).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char content[8] = {};
    // Exactly the 3 bytes of "new" must come back; leftover bytes of "old" would show here.
    EXPECT_EQ(::read(fd, content, sizeof content), 3);
    ::close(fd);
    EXPECT_EQ(QByteArray(content), "new");
  }
  // Nothing else is left beside them.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({"Modell.DBL", "Quandrel-1.tmp"}));
  // Both files are removed by name so that rmdir can confirm nothing else was left in the
  // native-named folder.
  for (const char* name : {"Modell.DBL", "Quandrel-1.tmp"}) ::unlink((latin1 + name).constData());
  EXPECT_EQ(::rmdir(latin1.constData()), 0);
}

// A write that fails at its last bytes (a full disk, a quota, a size limit) must not replace
// the old file, and says which file and why. A small file sits whole in the writer's buffer
// until the end; a large one goes out in pieces and ends with a buffered tail; one whose bytes
// were all written may still not reach the disk.
TEST(ModelFileValues, SaveCutAtItsLastBytesKeepsTheOldFileAndRaises) {
  const QString dir = TestEnvironment::Root() + "cut/";
  QDir().mkpath(dir);
  const QString path = dir + "Modell.DBL";
  // The old content each case starts from, and must find again after the failed save.
  const QByteArray old(3000, 'o');
  struct Case {
    const char* name;
    qsizetype size;
    bool cutShort;   // else every byte is written and the sync fails
    int error;       // whose text is the reason
    std::function<void(qsizetype)> save;
  };
  auto small = [&](qsizetype n) { SaveFileAtomically(path, QByteArray(n, 'n')); };
  const Case cases[] = {
      {"small", 1000, true, EFBIG, small},
      {"large", 2 * 256 * 1024 + 5000, true, EFBIG,
       [&](qsizetype n) {
         SaveFileAtomically(path, [n](BinWriter& out) {
           for (qsizetype i = 0; i < n / 4; ++i) out.writeInt32(0x6e6e6e6e);
         });
       }},
      {"not synced", 1000, false, EIO, small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveFileAtomically(path, old);
    // The limit stops the file 100 bytes short of its size, for example at 900 of the small case's
    // 1000. The not-synced case gets no limit and a failing sync instead.
    const QString error = SaveUnderSizeLimit(c.cutShort ? static_cast<rlim_t>(c.size - 100) : RLIM_INFINITY, [&] {
      if (!c.cutShort) synccalls::FailWith(c.error);
      c.save(c.size);
    });
    EXPECT_EQ(LoadFileBytes(path), old);
    const QStringList lines = error.split("\r\n");
    ASSERT_EQ(lines.size(), 3) << error.toStdString();
    // A cut write reports code 101, whatever errno lies behind it.
    EXPECT_EQ(lines.at(0), "E/A-Fehler 101");
    EXPECT_EQ(lines.at(1), "Datei: " + path);
    EXPECT_EQ(lines.at(2), "Grund: " + QString::fromLocal8Bit(std::strerror(c.error)));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"Modell.DBL"});
    // Without the limit the same save goes through.
    c.save(c.size);
    // This save runs in the parent, where neither the child's limit nor its sync failure applies.
    EXPECT_EQ(QFileInfo(path).size(), c.size);
  }
}

// Only regular files are read: a FIFO would block the open until someone writes into it. A
// link is read as what it leads to.
TEST(ModelFileValues, OnlyRegularFilesAreRead) {
  const QString dir = TestEnvironment::Root() + "special/";
  QDir().mkpath(dir + "Ordner.DBL");
  const QString fifo = dir + "pipe.DBL";
  // The FIFO is held in a unique_ptr so it can be removed before the folder is.
  auto pipe = std::make_unique<ScopedFifo>(fifo);
  ASSERT_TRUE(pipe->made());
  // A link to the FIFO is judged by what it leads to, so it is refused as a pipe as well.
  ASSERT_TRUE(QFile::link(fifo, dir + "zur-pipe.DBL"));
  SaveFileAtomically(dir + "Modell.DBL", QByteArray("DBL"));
  ASSERT_TRUE(QFile::link(dir + "Modell.DBL", dir + "zum-modell.DBL"));
  struct Case { QString path; const char* reason; };  // no reason: read
  const Case cases[] = {
      {fifo, "Der Name bezeichnet eine Pipe (FIFO), keine Datei"},
      {dir + "zur-pipe.DBL", "Der Name bezeichnet eine Pipe (FIFO), keine Datei"},
      {dir + "Ordner.DBL", "Der Name bezeichnet einen Ordner, keine Datei"},
      {"/dev/null", "Der Name bezeichnet ein Gerät, keine Datei"},
      {dir + "zum-modell.DBL", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QFile file(c.path);
    if (!c.reason) {
      EXPECT_EQ(LoadFileBytes(c.path), QByteArray("DBL"));
      // OpenFileForReading leaves the QFile it is given open on success. When it raises, the file
      // stays closed, as checked below.
      OpenFileForReading(file);
      EXPECT_TRUE(file.isOpen());
      continue;
    }
    try {
      LoadFileBytes(c.path);
      ADD_FAILURE() << "read";
    } catch (const IOError& e) {
      // Every refusal is code 5, with the kind of node as the reason.
      EXPECT_EQ(e.text(), "E/A-Fehler 5\r\nDatei: " + c.path + "\r\nGrund: " + QString::fromUtf8(c.reason));
    }
    EXPECT_THROW(OpenFileForReading(file), IOError);
    EXPECT_FALSE(file.isOpen());
  }
  // The FIFO goes first, then the rest of the folder.
  pipe.reset();
  QDir(dir).removeRecursively();
}

TEST(Conversions, IntegerReading) {
  struct Case { const char* text; bool ok; int value; bool strictOk; int strictValue; };
  // The lenient reader takes the leading whole part of a decimal, 12 from "12.7" and -3 from
  // "-3.5", where the strict one refuses. Both refuse -2147483648 and anything above 2147483647.
  const Case cases[] = {
      {"12", true, 12, true, 12},
      {"  42 ", true, 42, true, 42},
      {"\t-17\r\n", true, -17, true, -17},
      {"12.7", true, 12, false, 0},
      {"1e3", true, 1, false, 0},
      {"-3.5", true, -3, false, 0},
      {"1.5", true, 1, false, 0},
      {".5", true, 0, false, 0},
      {"+8", true, 8, true, 8},
      {"2147483647", true, 2147483647, true, 2147483647},
      {"2147483648", false, 0, false, 0},
      {"-2147483648", false, 0, false, 0},
      {"-2147483647", true, -2147483647, true, -2147483647},
      {"1e20", false, 0, false, 0},
      {"$10", false, 0, false, 0},
      {"12 000", false, 0, false, 0},
      {"abc", false, 0, false, 0},
      {"inf", false, 0, false, 0},
      {"nan", false, 0, false, 0},
      {"1e", false, 0, false, 0},
      {"-", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    // Both start at 99, so the 0 expected on failure shows that a failed parse of non-blank text
    // writes 0.
    std::int32_t v = 99, s = 99;
    EXPECT_EQ(TryStrToInt32(QString::fromLatin1(c.text), v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(TryStrToInt32Strict(QString::fromLatin1(c.text), s), c.strictOk) << c.text;
    EXPECT_EQ(s, c.strictValue) << c.text;
  }
  std::int32_t untouched = 5;
  // Empty or blank text fails without touching the target, unlike the failed texts above.
  EXPECT_FALSE(TryStrToInt32(QString(), untouched));
  EXPECT_FALSE(TryStrToInt32Strict(QStringLiteral("   "), untouched));
  EXPECT_EQ(untouched, 5);
}

TEST(Conversions, FloatReadingTakesACommaAsPoint) {
  struct Case { const char* text; bool ok; double value; };
  // A comma stands for the point, but "1.234,5" with both is refused. inf, nan, the out-of-range
  // 1e999 and hex are refused too.
  const Case cases[] = {
      {" 0,25 ", true, 0.25}, {"3,5", true, 3.5},   {"-1.5e2", true, -150}, {"1e3", true, 1000},
      {"7", true, 7},         {"1.234,5", false, 0}, {"abc", false, 0},     {"inf", false, 0},
      {"nan", false, 0},      {"1e999", false, 0},   {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    // The value starts at 99, so a failed parse must leave 0. Blank text below leaves the value as
    // it was.
    double v = 99;
    EXPECT_EQ(TryStrToFloatDot(QString::fromLatin1(c.text), v), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
  double untouched = 5;
  EXPECT_FALSE(TryStrToFloatDot(QStringLiteral(" "), untouched));
  EXPECT_EQ(untouched, 5);
}

TEST(Conversions, FloatText) {
  struct Case { double v; const char* text; };
  // Up to 15 significant digits are written, so 1/3 gives fifteen threes. From 1E15 up and below
  // 0.0001 the exponent form is used, with no plus sign or leading zeros in the exponent.
  const Case cases[] = {
      {0, "0"},          {1.5, "1.5"},        {-2.25, "-2.25"},    {100, "100"},
      {0.1, "0.1"},      {1.0 / 3, "0.333333333333333"},           {1e14, "100000000000000"},
      {1e15, "1E15"},    {1e20, "1E20"},      {1.5e20, "1.5E20"},  {0.0001, "0.0001"},
      {0.00001, "1E-5"}, {-1.25e-7, "-1.25E-7"}, {123456789.125, "123456789.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStrDot(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(Conversions, PadRightAndCommaToPoint) {
  // PadRight fills with spaces up to the width and never shortens a longer text.
  EXPECT_EQ(PadRight("ab", 5), QStringLiteral("ab   "));
  EXPECT_EQ(PadRight("abcdef", 5), QStringLiteral("abcdef"));
  // Every comma becomes a point.
  EXPECT_EQ(CommaToPoint("1,5;2,5"), QStringLiteral("1.5;2.5"));
}
