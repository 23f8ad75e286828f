// def-read-peak FILE: reads a definition file line by line through the program's reader, keeping
// nothing, and prints the number of lines, then the process's peak resident size in KiB before
// and after reading. Exit codes: 0 done; 1 the file could not be read; 2 bad usage.
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>

#include "catalog/DefText.h"
#include "platform/IOError.h"

// Under AddressSanitizer, freed memory waits in a quarantine (256 MiB by default) before it is
// used again, and would count as held: the lines read and dropped would look kept.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("def-read-peak FILE\n", stderr);
    return 2;
  }
  const long before = PeakKiB();
  long lines = 0;
  try {
    auto reader = catalog::DefTextReader::OfFile(QString::fromLocal8Bit(argv[1]));
    while (!reader.atEnd()) {
      reader.readLine();
      ++lines;
    }
  } catch (const IOError& e) {
    std::fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  std::printf("%ld %ld %ld\n", lines, before, PeakKiB());
  return 0;
}
