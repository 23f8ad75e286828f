#pragma once
// Keeps the program, data and definition folders of the process as they were when made, for tests
// that change them (also when the test ends early).
#include <QString>

#include "frame/Helpers.h"
#include "frame/Records.h"

class ScopedFolders {
 public:
  ScopedFolders() = default;
  ~ScopedFolders() {
    ProgDir = prog_;
    DBSDir = dbs_;
    DefDir = def_;
  }
  ScopedFolders(const ScopedFolders&) = delete;
  ScopedFolders& operator=(const ScopedFolders&) = delete;

 private:
  QString prog_ = ProgDir, dbs_ = DBSDir, def_ = DefDir;
};
