#pragma once
// Points XDG_CONFIG_HOME, XDG_DATA_HOME and the temporary folder at fresh folders, so no test
// reads or writes the user's own files, and sets ProgDir and the folder settings from them.
// Every test then starts as the program does on its first run, whatever the tests before it
// left behind: no settings, an empty recent-file list, the folders as the start sets them.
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
