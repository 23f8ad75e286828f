#include "support/SyncCalls.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>

namespace {

std::atomic<int> calls{0};
std::atomic<int> failure{0};
std::atomic<bool> skipped{false};

// The C library's function of that name, the failure asked for, or nothing while skipped.
int Pass(const char* name, int fd) {
  ++calls;
  if (const int error = failure.load(); error != 0) {
    errno = error;
    return -1;
  }
  if (skipped.load()) return 0;
  const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, name));
  return real(fd);
}

}  // namespace

namespace synccalls {

int Count() { return calls.load(); }
void FailWith(int error) { failure = error; }
void Skip(bool skip) { skipped = skip; }

}  // namespace synccalls

// They take the place of the C library's in a program linked with this file.
extern "C" int fdatasync(int fd) { return Pass("fdatasync", fd); }
extern "C" int fsync(int fd) { return Pass("fsync", fd); }
