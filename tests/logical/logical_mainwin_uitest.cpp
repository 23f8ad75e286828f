#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/OldFiles.h"
#include "frame/Helpers.h"
#include "frame/Records.h"
#include "app/ui/TFMain.h"
#include "frame/ui/RecentFileMenu.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/ScopedFifo.h"
#include "support/ScopedFolders.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

// The real logical window in the real main window: made by the factory, merged menus, closed
// through its own "Projekt schließen".
TEST(LogicalMainWindow, NewWindowMergesItsMenusAndClosesThroughItsOwnCommand) {
  RecordingMessageService messages;
  TestDialogService dialogs;
  ScopedDefDir defs;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  L::LogicalWindowFactory factory;
  InstallChildWindowFactory(&factory);
  {
    TFMain main;
    main.show();
    auto* child = qobject_cast<L::TFMainLogisches*>(main.getNeuLogischesModell(true, DefDir + "interbase.def"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), "(noname)");
    QStringList bar;
    for (QAction* a : main.menuBar()->actions()) {
      if (a->menu()) bar << a->menu()->objectName();
    }
    EXPECT_EQ(bar.mid(0, 6), QStringList({"Datei1", "MnProjekt", "MnKopieren", "MnEinfuegen", "MnModell", "MnSchema"}));

    messages.answerText("KUNDE");
    child->getPanel()->InsertEntity();
    ASSERT_TRUE(child->getProject()->isModified());
    QPointer<L::TFMainLogisches> gone = child;
    messages.answerYesNoCancel(kIdCancel);
    child->MnCloseProjectClick();
    EXPECT_FALSE(gone.isNull());
    messages.answerYesNoCancel(kIdNo);
    child->MnCloseProjectClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(main.childForms().isEmpty());
  }
  InstallChildWindowFactory(nullptr);
}

// A FIFO blocks whoever opens it until something writes into it. As model file (from the command
// line, the open dialog and the recent-file list) or as "erm.def" it gets the read error naming
// it, and the start goes on. A file cut short is named on every way in as well: with several
// files opened at once the user sees which one failed.
TEST(LogicalMainWindow, AFifoGetsTheReadErrorOnEveryWayInAndNeverBlocks) {
  RecordingMessageService messages;
  TestDialogService dialogs;
  ScopedFolders folders;
  ScopedDefDir defs;
  WriteRegString(kRegKey, "DefPath", DefDir);
  const ScopedFifo ermFifo(defs.path("erm.def"));
  ASSERT_TRUE(ermFifo.made());
  const QString folder = TestEnvironment::Root() + "fifo/";
  QDir().mkpath(folder);
  const QString pipe = folder + "pipe.DBL";
  auto pipeFifo = std::make_unique<ScopedFifo>(pipe);
  ASSERT_TRUE(pipeFifo->made());
  const QString cut = folder + "cut.DBL";
  QFile cutFile(cut);
  ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
  cutFile.write("DBL");
  cutFile.close();
  auto readError = [](const QString& file) {
    return RecordingMessageService::Entry{
        "error", "Quandrel", "E/A-Fehler 5\r\nDatei: " + file + "\r\nGrund: Der Name bezeichnet eine Pipe (FIFO), keine Datei"};
  };
  const QList<RecordingMessageService::Entry> bothErrors = {
      readError(pipe), {"error", "Quandrel", "Versuch hinter dem Dateiende zu lesen\r\nDatei: " + cut}};
  L::LogicalWindowFactory factory;
  InstallChildWindowFactory(&factory);
  {
    TFMain main({pipe, cut});
    main.show();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().at(0), readError(defs.path("erm.def")));

    messages.clear();
    main.TimerParameterTimer();
    EXPECT_EQ(messages.entries(), bothErrors);

    messages.clear();
    main.dialogs.openFiles = [&](QWidget*, const OpenDialogSetup&) { return QStringList{pipe, cut}; };
    main.MnOeffnenClick();
    EXPECT_EQ(messages.entries(), bothErrors);

    messages.clear();
    for (const QString& file : {pipe, cut}) {
      OldFiles().addFile(file);
      TMyMenuItem* recent = nullptr;
      for (QAction* action : main.findChild<QMenu*>("MnDatei")->actions())
        if (auto* item = qobject_cast<TMyMenuItem*>(action); item && item->FileName == file) recent = item;
      ASSERT_NE(recent, nullptr);
      recent->trigger();
    }
    EXPECT_EQ(messages.entries(), bothErrors);
    for (TSubForm* child : main.childForms()) child->setCloseAgreed(true);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  InstallChildWindowFactory(nullptr);
  pipeFifo.reset();
  QDir(folder).removeRecursively();
}
