/*
 * Checks that the installed dialog service opens the right modal form for each model object and
 * reports which button closed it. Each dialog call blocks in its own event loop, so each test
 * first posts a queued call on the application object. That call runs inside the loop, records the
 * active modal's object name and title, and clicks a named button. The fixture swaps this service
 * in for the test, restores the one it found afterwards, and gives the project a copy of a full
 * type catalogue. The recording pane and message service capture the side effects checked after
 * each dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "logical/dialogs/L_UiDialogService.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/RecordingPane.h"

namespace {

// What the next modal dialog was; it is answered with a click on one of its buttons as soon
// as its own event loop runs (a queued call, no timer).
struct ModalSeen {
  QString objectName;
  QString title;
};

// Must be called before the blocking dialog call. The queued call only runs once an event loop
// processes events, which is the modal's own loop, so at that moment the active modal widget is
// the dialog just opened.
void AnswerNextModal(const char* button, ModalSeen* seen) {
  QMetaObject::invokeMethod(
      qApp,
      [button, seen] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen->objectName = w->objectName();
        seen->title = w->windowTitle();
        // The button is looked up by object name among the dialog's children, so a renamed button
        // fails here with its name in the message.
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
      },
      Qt::QueuedConnection);
}

struct UiDialogs : ::testing::Test {
  RecordingMessageService messages;
  RecordingPane pane;
  L::UiDialogService service;
  // Member initializers run before the constructor body, so this reads the service that was
  // current before the fixture installs its own, and the destructor puts it back.
  L::DialogService* previous = L::CurrentDialogService();
  L::CProject project{&pane};
  std::unique_ptr<L::CDataBase_TypListe> catalogue = MakeFullCatalog();
  ModalSeen seen;

  // The project holds its own copy of the catalogue, so dialogs reached through the project's
  // objects see the same types as calls given the catalogue directly.
  UiDialogs() {
    L::InstallDialogService(&service);
    *project.getDataBase_TypListe() = *catalogue;
  }
  ~UiDialogs() override { L::InstallDialogService(previous); }
};

}  // namespace

TEST_F(UiDialogs, EachObjectDialogOpensAndAnswersByItsButton) {
  L::CSequenz seq("SEQ_A", &project, project.getCounter());
  L::CGenerator gen("GEN_A", &project, project.getCounter());
  L::CDomain domain(catalogue.get(), "Domain_1", project.getCounter());
  const struct {
    const char* button;
    bool ok;
  } answers[] = {{"BnEsc", false}, {"BnOk", true}};
  // Escape must give false and Ok true for each of the three dialogs; the recorded object name
  // shows which form the service chose.
  for (const auto& a : answers) {
    AnswerNextModal(a.button, &seen);
    EXPECT_EQ(service.EditSequenz(seq, false, *catalogue), a.ok);
    EXPECT_EQ(seen.objectName, QStringLiteral("FL_SequenzenEinst"));
    AnswerNextModal(a.button, &seen);
    EXPECT_EQ(service.EditGenerator(gen, true, *catalogue), a.ok);
    EXPECT_EQ(seen.objectName, QStringLiteral("FL_GeneratorEinst"));
    AnswerNextModal(a.button, &seen);
    EXPECT_EQ(service.EditDomain(*catalogue, domain, project), a.ok);
    EXPECT_EQ(seen.objectName, QStringLiteral("FL_DomainEinst"));
  }
  // The constructor was given a mixed-case name; after the Ok pass it reads in upper case.
  EXPECT_EQ(domain.getName(), QStringLiteral("DOMAIN_1"));
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(UiDialogs, ModelDialogIsReadOnlyAndListsCarryTheProjectsTitle) {
  AnswerNextModal("BnOk", &seen);
  service.ShowModell(*project.getModell());
  EXPECT_EQ(seen.objectName, QStringLiteral("FL_ModellEinst"));
  EXPECT_EQ(seen.title, QStringLiteral("Anzeigen des Datenbank-Modells (Schreibgeschützt)"));

  const struct {
    // Pointer to a parameterless CProject member, called in the loop below through .*.
    void (L::CProject::*open)();
    const char* objectName;
    const char* title;
  } lists[] = {
      {&L::CProject::EditEntitiesDialog, "FL_DBS_Entity_Menue", "Bearbeiten von Entities"},
      {&L::CProject::EditRelationsDialog, "FL_DBS_Relation_Menue", "Bearbeiten von Relationen"},
      {&L::CProject::EditDomainsDialog, "FL_DBS_Domain_Menue", "Bearbeiten von Domains"},
      {&L::CProject::EditGeneratorenDialog, "FL_DBS_Generator_Menue", "Bearbeiten von Generatoren"},
      {&L::CProject::EditSequenzenDialog, "FL_DBS_Sequenz_Menue", "Bearbeiten von Sequenzen"},
  };
  for (const auto& l : lists) {
    AnswerNextModal("BnAbbruch", &seen);
    (project.*l.open)();
    EXPECT_EQ(seen.objectName, QString::fromUtf8(l.objectName));
    EXPECT_EQ(seen.title, QString::fromUtf8(l.title));
  }
}

TEST_F(UiDialogs, TheModelsEditReachesTheDialogAndRenamesTheNode) {
  L::CGenerator* gen =
      project.getModell()->addCObject(std::make_unique<L::CGenerator>("GEN_A", &project, project.getCounter()), false);
  // Cleared first, so a set flag afterwards can only come from the accepted edit.
  project.setModified(false);
  QMetaObject::invokeMethod(
      qApp,
      [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        // Typed in lower case; after Ok the name reads in upper case, and the pane records the
        // rename from the old name to the new one.
        w->findChild<QLineEdit*>("EName")->setText("gen_b");
        QTest::mouseClick(w->findChild<QPushButton*>("BnOk"), Qt::LeftButton);
      },
      Qt::QueuedConnection);
  gen->Edit(*project.getDataBase_TypListe());
  EXPECT_EQ(gen->getName(), QStringLiteral("GEN_B"));
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(pane.calls.last(), QStringLiteral("rename 4 GEN_A GEN_B"));
}

TEST_F(UiDialogs, TheTablesEditReachesTheTableDialog) {
  L::CEntity* table = project.AddEntity(std::make_unique<L::CEntity>("KUNDE", true, &project, project.getCounter()));
  const struct {
    const char* button;
    const char* name;
  } answers[] = {{"BnEsc", "KUNDE"}, {"BnOk", "KLIENT"}};
  for (const auto& a : answers) {
    project.setModified(false);
    QMetaObject::invokeMethod(
        qApp,
        [&a, this] {
          QWidget* w = QApplication::activeModalWidget();
          ASSERT_NE(w, nullptr);
          seen.objectName = w->objectName();
          // The text is changed in both passes, but only the Ok pass keeps it, as the expected
          // names show.
          w->findChild<QLineEdit*>("EName")->setText("klient");
          QTest::mouseClick(w->findChild<QPushButton*>(a.button), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    table->Edit();
    EXPECT_EQ(seen.objectName, QStringLiteral("FL_CEntityEinst"));
    EXPECT_EQ(table->getName(), QString::fromUtf8(a.name));
    // Escape leaves both the name and the modified flag untouched; only Ok sets the flag.
    EXPECT_EQ(project.isModified(), QByteArray(a.button) == "BnOk");
  }
  // The renamed table's node, then its lines.
  EXPECT_EQ(pane.calls.mid(pane.calls.size() - 2), (QStringList{"rename 1 KUNDE KLIENT", "repaint"}));
  EXPECT_TRUE(messages.entries().isEmpty());
}
