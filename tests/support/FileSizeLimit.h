#pragma once
// While it lives, files this process writes can grow only to the given size: a write past it
// fails part-way, as on a full disk. For tests of what a failed save leaves behind.
#include <sys/resource.h>

#include <csignal>

#include "platform/AtomicFile.h"

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Past the limit the system sends SIGXFSZ, which ends a process that has not dealt with it
    // the way the program does at start.
    sigaction(SIGXFSZ, nullptr, &previousAction_);
    IgnoreFileSizeSignal();
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  struct sigaction previousAction_ {};
};
