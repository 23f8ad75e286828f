#pragma once
// Files far longer than what they hold, and what reading them cost the process.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <fstream>
#include <string>
#include <unistd.h>

// A file of size bytes: head, then a hole that reads as zero bytes and takes no room on disk.
inline bool PutSparseFile(const QString& path, const QByteArray& head, qint64 size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(head) != head.size() || !f.flush())
    return false;
  return ::ftruncate(f.handle(), size) == 0;
}

// A file of count lines of length bytes each: zero bytes in a hole, then the LF that ends the line.
inline bool PutSparseLines(const QString& path, qint64 length, qint64 count) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (qint64 i = 1; i <= count; ++i) {
    if (::pwrite(f.handle(), "\n", 1, i * length - 1) != 1) return false;
  }
  return true;
}

// The bytes this process has read from files so far, as the kernel counts them ("rchar"): what a
// reader really fetched, whichever allocator or sanitizer is in place.
inline qint64 BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  qint64 value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}
