#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include "frame/Helpers.h"
#include "frame/Records.h"

namespace {
QString g_root;
}

TestEnvironment::TestEnvironment() : dir_(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/qtest-XXXXXX")) {
  g_root = dir_->path() + QLatin1Char('/');
  for (const char* sub : {"config", "data", "tmp"}) QDir().mkpath(g_root + sub);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_root + "config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(g_root + "data"));
  qputenv("TMPDIR", QFile::encodeName(g_root + "tmp"));
  qputenv("HOME", QFile::encodeName(g_root));
  InitProgDir();
  InitFolderSettings();
}

TestEnvironment::~TestEnvironment() = default;

QString TestEnvironment::Root() { return g_root; }
