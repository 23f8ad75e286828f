// The built program, started as a user starts it, in fresh folders and without a display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/TestEnvironment.h"

extern char** environ;

namespace {

// The program, running until the end of the scope.
class RunningProgram {
 public:
  // The folders the program reads and writes are those of root.
  explicit RunningProgram(const QString& root) {
    const QList<QByteArray> own = {"XDG_CONFIG_HOME=" + QFile::encodeName(root + "config"),
                                   "XDG_DATA_HOME=" + QFile::encodeName(root + "data"),
                                   "TMPDIR=" + QFile::encodeName(root + "tmp"), "HOME=" + QFile::encodeName(root),
                                   "XDG_RUNTIME_DIR=" + QFile::encodeName(root + "runtime"),
                                   "QT_QPA_PLATFORM=offscreen"};
    QList<QByteArray> environment = own;
    for (char** e = environ; *e; ++e) {
      const QByteArray entry(*e);
      const QByteArray key = entry.left(entry.indexOf('=') + 1);
      if (std::none_of(own.begin(), own.end(), [&](const QByteArray& o) { return o.startsWith(key); }))
        environment.append(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = QUANDREL_PROGRAM;
    char* argv[] = {program, nullptr};
    if (::posix_spawn(&pid_, program, nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
    if (pid_ > 0) ended_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  }
  ~RunningProgram() {
    if (ended_ >= 0) ::close(ended_);
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return pid_ > 0 && ended_ >= 0; }
  // Readable once the program has ended.
  int endedDescriptor() const { return ended_; }
  // The signals the program has a handler for.
  std::uint64_t caughtSignals() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
  }

 private:
  pid_t pid_ = -1;
  int ended_ = -1;
};

}  // namespace

// Past the file-size limit (ulimit -f) the system would end the program, and every window's
// unsaved work with it, unless the program has its own handler for SIGXFSZ. It sets one before
// anything else: by the time it makes its data folder, the handler is there.
TEST(ProgramStart, CatchesTheFileSizeSignalBeforeItMakesItsFolders) {
  const QTemporaryDir folder(TestEnvironment::Root() + "program-XXXXXX");
  ASSERT_TRUE(folder.isValid());
  const QString root = folder.path() + "/";
  for (const char* sub : {"config", "data", "tmp"}) ASSERT_TRUE(QDir().mkpath(root + sub));
  ASSERT_EQ(::mkdir(QFile::encodeName(root + "runtime").constData(), 0700), 0);  // private, as Qt wants it
  const int created = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(created, 0);
  ASSERT_GE(::inotify_add_watch(created, QFile::encodeName(root + "data").constData(), IN_CREATE), 0);
  std::uint64_t caught = 0;
  bool madeFolder = false;
  {
    RunningProgram program(root);
    ASSERT_TRUE(program.started());
    // Generous for a sanitized start on a busy machine; only a program that never gets there waits it out.
    pollfd events[] = {{created, POLLIN, 0}, {program.endedDescriptor(), POLLIN, 0}};
    madeFolder = ::poll(events, 2, 120000) > 0 && (events[0].revents & POLLIN) && !(events[1].revents & POLLIN);
    if (madeFolder) caught = program.caughtSignals();
  }
  ::close(created);
  ASSERT_TRUE(madeFolder) << "the program ended, or made no data folder within two minutes";
  EXPECT_TRUE(caught & (std::uint64_t(1) << (SIGXFSZ - 1))) << std::hex << caught;
}
