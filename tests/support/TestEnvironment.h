#pragma once
// Points XDG_CONFIG_HOME, XDG_DATA_HOME and the temporary folder at fresh folders, so no test
// reads or writes the user's own files, and sets ProgDir and the folder settings from them.
#include <QString>
#include <memory>

class QTemporaryDir;

class TestEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();
  static QString Root();  // the fresh folder of this process, ending with "/"

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};
