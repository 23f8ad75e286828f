// Test main of the widget tests: offscreen, fresh settings, data and temporary folders per process.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/QtTranslations.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  TestEnvironment env;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallQtTranslations(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
