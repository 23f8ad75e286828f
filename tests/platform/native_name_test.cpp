#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "frame/ModelFile.h"
#include "frame/ModelFileValues.h"
#include "platform/AtomicFile.h"
#include "platform/NativeName.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

TEST(NativeName, EveryByteSequenceComesBackAsItWas) {
  struct Case { const char* name; QByteArray bytes; QString decoded; };
  const Case cases[] = {
      {"ascii", "/daten/a.DBL", "/daten/a.DBL"},
      {"utf-8", "/daten/\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80.DBL", QString::fromUtf8("/daten/ä€😀.DBL")},
      {"latin-1", "/daten/a\xe4.DBL", QString("/daten/a") + QChar(0xDCE4) + ".DBL"},
      {"cut sequence", "\xe2\x82", QString(QChar(0xDCE2)) + QChar(0xDC82)},
      {"overlong", "\xc0\xaf", QString(QChar(0xDCC0)) + QChar(0xDCAF)},
      {"encoded surrogate", "\xed\xa0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
      {"above U+10FFFF", "\xf4\x90\x80\x80x",
       QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80) + "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nativename::Decode(c.bytes), c.decoded);
    EXPECT_EQ(nativename::Encode(c.decoded), c.bytes);
  }
  EXPECT_TRUE(nativename::QtCanName(QString::fromUtf8("/daten/ä.DBL")));
  EXPECT_FALSE(nativename::QtCanName(nativename::Decode("/daten/a\xe4.DBL")));
}

// While it lives, the process works in another folder.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const QByteArray& folder) : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
    EXPECT_EQ(::chdir(folder.constData()), 0);
  }
  ~ScopedCurrentFolder() {
    EXPECT_EQ(::fchdir(previous_), 0);
    ::close(previous_);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  int previous_;
};

// The folder of the file open under fd, as the system names it: without links, ending in "/".
QByteArray FolderOfOpenFile(int fd) {
  char target[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  if (n <= 0) return {};
  const QByteArray path(target, n);
  return path.left(path.lastIndexOf('/') + 1);
}

QByteArray RealFolder(const QByteArray& folder) {
  char real[PATH_MAX];
  return ::realpath(folder.constData(), real) ? QByteArray(real) + '/' : QByteArray();
}

// A file whose name, or whose folder's name, holds a Latin-1 byte is named on the command line,
// by its full name or relative to the current folder, read and saved again under its own name:
// written beside it, in the same folder, and with the mode it had.
TEST(NativeName, AFileNamedInLatin1IsOpenedAndSavedUnderItsName) {
  const QByteArray root = QFile::encodeName(TestEnvironment::Root());
  const struct {
    const char* what;
    QByteArray folder, file;
    mode_t mode;
  } cases[] = {
      {"file", root + "latin1/", "Kunden\xe4.DBL", 0644},
      {"folder", root + "Ablage\xe4/", "Kunden.DBL", 0644},
      {"folder, the owner's only", root + "Ablage\xe4/", "Kunden.DBL", 0600},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::mkdir(c.folder.constData(), 0755), 0);
    const QByteArray native = c.folder + c.file;
    for (const bool relative : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (relative ? " relative" : " absolute"));
      const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::fchmod(fd, c.mode), 0);
      const QByteArray content = QByteArray("XYZ") + QByteArray::fromHex("05000000" "2a000000");
      ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
      ::close(fd);

      QStringList parameters;
      {
        // The name as main() takes it, made absolute while the shell's folder is current.
        std::optional<ScopedCurrentFolder> inFolder;
        if (relative) inFolder.emplace(c.folder);
        const char* argv[] = {"quandrel", relative ? c.file.constData() : native.constData()};
        parameters = ModelFileParameters(CommandLineArguments(2, argv));
      }
      ASSERT_EQ(parameters.size(), 1);
      const QString name = parameters.at(0);
      EXPECT_EQ(nativename::Encode(name), native);
      RecordingMessageService messages;
      std::int32_t version = 0, value = 0;
      EXPECT_TRUE(LoadModelFile(name, "XYZ", 5, version, [&](BinReader& in) { value = in.readInt32(); }));
      EXPECT_TRUE(messages.entries().isEmpty()) << messages.entries().value(0).text.toStdString();
      EXPECT_EQ(version, 5);
      EXPECT_EQ(value, 42);

      SaveModelFile(name, false, [](BinWriter& out) {
        WriteModelHeader(out, "XYZ", 5);
        out.writeInt32(43);
      });
      const QByteArray saved = QByteArray("XYZ") + QByteArray::fromHex("05000000" "2b000000");
      EXPECT_EQ(LoadFileBytes(name), saved);
      struct stat st {};
      ASSERT_EQ(::stat(native.constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.mode);
      // A save that fails names the file and leaves it as it was. The new file it wrote lay in
      // the file's folder: only there does the move into place replace the old one in one step.
      QByteArray writtenIn;
      try {
        SaveFileAtomically(name, [&](QIODevice& out) {
          writtenIn = FolderOfOpenFile(static_cast<QFileDevice&>(out).handle());
          out.write("XYZ");
          errno = ENOSPC;
          throw WriteFailure(out);
        });
        ADD_FAILURE() << "the failed save raised nothing";
      } catch (const IOError& e) {
        EXPECT_EQ(e.text(), "E/A-Fehler 101\r\nDatei: " + name + "\r\nGrund: " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
      }
      EXPECT_EQ(writtenIn.toStdString(), RealFolder(c.folder).toStdString());
      EXPECT_EQ(LoadFileBytes(name), saved);
      // The same file, and no second one beside it.
      EXPECT_EQ(::unlink(native.constData()), 0);
    }
    EXPECT_EQ(::rmdir(c.folder.constData()), 0) << "files are left in the folder";
  }
}

// The current folder's own name holds a Latin-1 byte: a name given relative to it keeps that byte.
TEST(NativeName, ARelativeNameKeepsTheBytesOfTheCurrentFolder) {
  const QByteArray folder = QFile::encodeName(TestEnvironment::Root()) + "Ordner\xe4";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  QStringList parameters;
  {
    ScopedCurrentFolder inFolder(folder);
    const char* argv[] = {"quandrel", "Kunden.DBL", "x/../Bestand\xe4.DBK"};
    parameters = ModelFileParameters(CommandLineArguments(3, argv));
  }
  ASSERT_EQ(parameters.size(), 2);
  EXPECT_EQ(nativename::Encode(parameters.at(0)), folder + "/Kunden.DBL");
  EXPECT_EQ(nativename::Encode(parameters.at(1)), folder + "/Bestand\xe4.DBK");
  EXPECT_EQ(::rmdir(folder.constData()), 0);
}
