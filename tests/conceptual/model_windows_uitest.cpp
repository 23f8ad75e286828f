// The main window with real model windows of both kinds.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/diagram/TFMainKonzept.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/ui/K_WindowTransferHost.h"
#include "frame/OldFiles.h"
#include "frame/TFMain.h"
#include "logical/dblfile_builders.h"
#include "logical/diagram/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestEnvironment.h"

namespace {

class BothKinds final : public ChildWindowFactory {
 public:
  BothKinds() { InstallChildWindowFactory(this); }
  ~BothKinds() override { InstallChildWindowFactory(nullptr); }
  bool CanCreate(std::int32_t kind) const override { return kind == TSubForm::kKonzept || logical_.CanCreate(kind); }
  TSubForm* Create(std::int32_t kind) override {
    if (kind == TSubForm::kKonzept) return new K::TFMainKonzept;
    return logical_.Create(kind);
  }

 private:
  L::LogicalWindowFactory logical_;
};

void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ModelWindows : public ::testing::Test {
 protected:
  ModelWindows() {
    QFile::remove(TestEnvironment::Root() + "config/BRAVOLT/QUANDREL.ini");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    main = std::make_unique<TFMain>();
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    main->dialogs.chooseTarget = [this](QWidget*) { return target; };
    host = std::make_unique<K::WindowTransferHost>(*main);
    K::InstallTransferHost(host.get());
    main->show();
  }
  ~ModelWindows() override {
    K::InstallTransferHost(nullptr);
    main.reset();
    Settle();
    OldFiles().clear();
  }

  RecordingMessageService messages;
  ScopedDefDir defs;
  BothKinds factory;
  std::unique_ptr<TFMain> main;
  std::unique_ptr<K::WindowTransferHost> host;
  QString target;
  QString dir = TestEnvironment::Root() + "windows/";
};

}  // namespace

// F8 on a conceptual window among others: its check makes a logical window and lets it go; the
// checked window is then the active one again, with its menus.
TEST_F(ModelWindows, TheErmCheckLeavesTheCheckedWindowActive) {
  target = DefDir + "firebird2.5.def";
  main->NewLogischesModell();
  main->NewLogischesModell();
  main->NewKonzeptModell();
  ASSERT_EQ(main->childForms().size(), 3);
  auto* checked = qobject_cast<K::TFMainKonzept*>(main->activeChild());
  ASSERT_NE(checked, nullptr);
  QAction* check = nullptr;
  for (const auto& m : checked->mergedMenus())
    if (!check) check = m.menu->findChild<QAction*>("MnCheckModell");
  ASSERT_NE(check, nullptr);

  check->trigger();
  Settle();
  QCoreApplication::processEvents();

  EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('\n').toStdString();
  EXPECT_EQ(main->childForms().size(), 3);
  EXPECT_EQ(main->activeChild(), checked);
  for (const auto& m : checked->mergedMenus()) {
    if (m.group != 0) continue;
    EXPECT_TRUE(main->menuBar()->actions().contains(m.menu->menuAction()));
  }
}
