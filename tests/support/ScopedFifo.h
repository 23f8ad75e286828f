#pragma once
// A FIFO for tests that the program must refuse to open. Opening a FIFO to read waits until
// something opens it to write, and reading waits while a writer holds it: a writer of its own
// opens it whenever a reader comes and closes it again at once, and opens it anew only when that
// reader is gone. A program that reads it after all gets an empty file at once, and the test
// fails instead of hanging.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class ScopedFifo {
 public:
  explicit ScopedFifo(const QString& path) : path_(QFile::encodeName(path)) {
    struct stat st {};
    made_ = ::mkfifo(path_.constData(), 0600) == 0 && ::stat(path_.constData(), &st) == 0;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    if (made_) writer_ = std::thread([this] { answerReaders(); });
  }
  ~ScopedFifo() {
    if (!made_) return;
    stopping_ = true;
    // A reader of this side lets the writer's waiting open return.
    const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (reader >= 0) ::close(reader);
    ::unlink(path_.constData());
  }
  ScopedFifo(const ScopedFifo&) = delete;
  ScopedFifo& operator=(const ScopedFifo&) = delete;

  bool made() const { return made_; }

 private:
  void answerReaders() {
    while (!stopping_) {
      const int writer = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);  // returns once a reader came
      if (writer < 0) {
        if (errno == EINTR) continue;
        return;
      }
      ::close(writer);
      // Opened again at once, the reader would never see the end of the file.
      while (!stopping_ && readerOpen()) std::this_thread::yield();
    }
  }
  // Whether a descriptor of this process still reads the FIFO.
  bool readerOpen() const {
    const QString fds = QStringLiteral("/proc/self/fd/");
    for (const QString& fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
      struct stat st {};
      if (::stat(QFile::encodeName(fds + fd).constData(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
        return true;
    }
    return false;
  }

  QByteArray path_;
  bool made_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread writer_;
};
