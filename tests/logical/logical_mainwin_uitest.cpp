#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/OldFiles.h"
#include "frame/Records.h"
#include "frame/TFMain.h"
#include "logical/diagram/L_PEntity.h"
#include "logical/diagram/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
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
  OldFiles().clear();
}
