#pragma once
// A FIFO for tests that the program must refuse to open. Opening a FIFO to read waits until
// something opens it to write, and reading waits while a writer holds it: a writer of its own
// opens it whenever a reader comes and closes it again at once, so a program that reads it after
// all gets an empty file at once, and the test fails instead of hanging.
#include <QByteArray>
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
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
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
      if (writer < 0 && errno != EINTR) return;
      if (writer >= 0) ::close(writer);
    }
  }

  QByteArray path_;
  bool made_ = false;
  std::atomic<bool> stopping_{false};
  std::thread writer_;
};
