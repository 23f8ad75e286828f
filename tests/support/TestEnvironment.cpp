/*
 * Gives each test process one temporary root with config, data and tmp folders, points the XDG,
 * TMPDIR and HOME variables at them, and clears the program's stored settings and recent files
 * once at construction and again before each gtest test.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/Helpers.h"
#include "frame/OldFiles.h"
#include "frame/Records.h"

namespace {
// Empty until a TestEnvironment is built, so Root() returns an empty string before that.
QString g_root;

// What the program keeps between its windows lives on between tests of one process.
void StartAfresh() {
  const QString settings = g_root + "config/BRAVOLT";
  if (!QDir(settings).removeRecursively()) QFile::remove(settings);  // a file in the folder's place
  OldFiles().clear();
  InitProgDir();
  InitFolderSettings();
}

class FreshStartPerTest final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { StartAfresh(); }
};

}  // namespace

TestEnvironment::TestEnvironment() : dir_(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/qtest-XXXXXX")) {
  g_root = dir_->path() + QLatin1Char('/');
  for (const char* sub : {"config", "data", "tmp"}) QDir().mkpath(g_root + sub);
  // The variables are set before StartAfresh so its Init calls already see the new folders.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_root + "config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(g_root + "data"));
  qputenv("TMPDIR", QFile::encodeName(g_root + "tmp"));
  qputenv("HOME", QFile::encodeName(g_root));
  StartAfresh();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartPerTest);
}

TestEnvironment::~TestEnvironment() = default;

QString TestEnvironment::Root() { return g_root; }
