/*
 * Tests that the dialogs behind K::UiDialogService open from the project, entity and relation
 * objects, and that they change the model only when confirmed. Each test queues an answer with
 * AnswerNextModal and then calls the method that opens the dialog. The answer runs inside the
 * dialog's own modal loop. It records the dialog's object name and title, fills named widgets, and
 * clicks a named button. The fixture installs the service for the length of one test. The tests
 * then check the result: a cancel leaves names, IDs and the modified flag untouched, while OK
 * applies the edits, marks the project modified and tells the pane of renames.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/K_UiDialogService.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/SpinEdit.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// The next modal dialog is answered with a click on one of its buttons as soon as its own event
// loop runs (a queued call, no timer); before that the edit of the given name gets the text.
struct ModalSeen {
  // Filled by the queued answer from the dialog it found. The tests compare these fields after the
  // opening call returns.
  QString objectName;
  QString title;
};

// The call is queued on qApp, so it runs at the first event-loop pass after the dialog opens,
// which is the dialog's own exec loop. The lambda copies the button pointer, the target pointer
// and the fill function. The fill runs before the click, so the edits are in place when the
// button's handler reads the widgets. A failed ASSERT here only leaves the lambda, and the dialog
// then stays open. findChild searches by object name through all descendants.
void AnswerNextModal(const char* button, ModalSeen* seen, std::function<void(QWidget*)> fill = {}) {
  QMetaObject::invokeMethod(
      qApp,
      [=] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen->objectName = w->objectName();
        seen->title = w->windowTitle();
        if (fill) fill(w);
        auto* b = w->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
      },
      Qt::QueuedConnection);
}

// Members are built in declaration order. previous therefore reads the current service before the
// constructor body installs this one. The project is built with the recording pane, so renames
// show up in pane.calls.
struct KUiDialogs : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::UiDialogService service;
  K::DialogService* previous = K::CurrentDialogService();
  K::CProject project{&pane};
  ModalSeen seen;

  KUiDialogs() { K::InstallDialogService(&service); }
  // The destructor body runs before members are destroyed, so the old service is back in place
  // while service still exists.
  ~KUiDialogs() override { K::InstallDialogService(previous); }
};

}  // namespace

TEST_F(KUiDialogs, TheProjectDialogOpensFromTheProject) {
  // Clearing the flag first means any later change to it can only come from the dialog.
  project.setModified(false);
  AnswerNextModal("BnEsc", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("EName")->setText("Nicht so"); });
  // The name was edited before Esc, yet ShowProjectEinst returns false and the project stays
  // unmodified.
  EXPECT_FALSE(project.ShowProjectEinst());
  EXPECT_EQ(seen.objectName, "FK_ProjectEinst");
  EXPECT_EQ(seen.title, "Projekt-Eigenschaften");
  EXPECT_FALSE(project.isModified());

  AnswerNextModal("BnOk", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("EName")->setText("Lager"); });
  EXPECT_TRUE(project.ShowProjectEinst());
  EXPECT_EQ(project.getProjektName(), "Lager");
  EXPECT_TRUE(project.isModified());
}

TEST_F(KUiDialogs, TheEntityDialogOpensFromTheEntity) {
  K::CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KUNDENNR:INTEGER"});
  e->setTop(120);
  e->setLeft(40);
  // Kept so the test can tell whether the attribute came back as a new object.
  const std::int32_t attribId = e->getAttrib(0)->getObject_ID();
  project.setModified(false);
  AnswerNextModal("BnEsc", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("EName")->setText("NEU"); });
  e->Edit();
  EXPECT_EQ(seen.objectName, "FK_CEntityEinst");
  EXPECT_EQ(seen.title, "Einstellungen eines Entities:  KUNDE");
  EXPECT_EQ(e->getName(), "KUNDE");
  EXPECT_EQ(e->getAttrib(0)->getObject_ID(), attribId);
  EXPECT_FALSE(project.isModified());
  // No pane call after a cancel means nothing was renamed.
  EXPECT_TRUE(pane.calls.isEmpty());

  AnswerNextModal("BnOk", &seen, [](QWidget* w) {
    w->findChild<QLineEdit*>("EName")->setText("KUNDIN");
    w->findChild<SpinEdit*>("spedTop")->setValue(250);
  });
  e->Edit();
  EXPECT_EQ(e->getName(), "KUNDIN");
  // One OK that changes both name and top yields exactly one pane call, the rename.
  EXPECT_EQ(pane.calls, QStringList({"rename 1 KUNDIN"}));
  EXPECT_TRUE(project.isModified());
  // The box keeps the new position after the copy went into the entity.
  EXPECT_EQ(e->getTop(), 250);
  EXPECT_EQ(e->getStoredTop(), 250);
  EXPECT_EQ(e->getLeft(), 40);
  ASSERT_EQ(e->getAttribCount(), 1);
  EXPECT_EQ(e->getAttrib(0)->getName(), "KUNDENNR");
  // The attribute keeps its name but carries a new object ID, so the attributes were replaced by
  // copies rather than kept.
  EXPECT_NE(e->getAttrib(0)->getObject_ID(), attribId);
}

TEST_F(KUiDialogs, TheEntityDialogAddsThroughTheAttributeDialog) {
  K::CEntity* e = ktest::AddEntity(project, "KUNDE");
  ModalSeen attribSeen;
  // The inner answer is queued while the outer one is still running. It therefore runs in the
  // attribute dialog's loop, which starts inside the click on BnAttrib_Add. The outer lambda's
  // ASSERTs in AnswerNextModal then click BnOk on the entity dialog once the attribute dialog has
  // closed.
  AnswerNextModal("BnOk", &seen, [&](QWidget* w) {
    AnswerNextModal("BnOk", &attribSeen, [](QWidget* a) {
      a->activateWindow();
      // Focus changes and key events are handled before OK is pressed. The Tab moves focus out of
      // the name field, so any handling on leaving the field has run.
      QCoreApplication::processEvents();
      auto* name = a->findChild<QLineEdit*>("EName");
      name->setFocus(Qt::OtherFocusReason);
      name->setText("KUNDENNR");
      QTest::keyClick(name, Qt::Key_Tab);
      QCoreApplication::processEvents();
    });
    QTest::mouseClick(w->findChild<QWidget*>("PanelBn2"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("BnAttrib_Add"), Qt::LeftButton);
  });
  e->Edit();
  EXPECT_EQ(attribSeen.objectName, "FK_AttribEinst");
  ASSERT_EQ(e->getAttribCount(), 1);
  EXPECT_EQ(e->getAttrib(0)->getName(), "KUNDENNR");
  // Only the name was typed, so INTEGER is what the attribute dialog applied on its own.
  EXPECT_EQ(e->getAttrib(0)->getDataTypName(), "INTEGER");
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(KUiDialogs, TheModelDialogOpensAndOnlyShows) {
  project.getModell()->LoadDefFile();
  AnswerNextModal("BnOk", &seen);
  // ShowModell returns false even when confirmed with OK.
  EXPECT_FALSE(service.ShowModell(project, *project.getModell()));
  EXPECT_EQ(seen.objectName, "FK_ModellEinst");
  EXPECT_EQ(seen.title, "Bearbeiten des Datenbank-Modells");
}

TEST_F(KUiDialogs, TheDiagramDialogOpensFromTheProject) {
  AnswerNextModal("BnOk", &seen);
  EXPECT_TRUE(project.ShowDiagrammEinst());
  EXPECT_EQ(seen.objectName, "FDiagrammEinst");
}

TEST_F(KUiDialogs, TheNewRelationChoosersOpenAndReturnPositions) {
  for (const char* name : {"A", "B", "C"}) ktest::AddEntity(project, name);
  std::int32_t parent = -1, child = -1;
  AnswerNextModal("BnEsc", &seen);
  // With the chooser cancelled, the call returns false.
  EXPECT_FALSE(service.ChooseNewRelation(project.getEntityList(), parent, child));
  EXPECT_EQ(seen.objectName, "FK_NewRelation");
  AnswerNextModal("BnOk", &seen, [](QWidget* w) {
    w->findChild<QComboBox*>("cParentEntity")->setCurrentIndex(2);
    w->findChild<QComboBox*>("cChildEntity")->setCurrentIndex(0);
  });
  EXPECT_TRUE(service.ChooseNewRelation(project.getEntityList(), parent, child));
  // The values are the combo box indexes. With entities added as A, B, C, parent 2 is C and child
  // 0 is A.
  EXPECT_EQ(parent, 2);
  EXPECT_EQ(child, 0);

  std::int32_t a = -1, b = -1, c = -1;
  AnswerNextModal("BnOk", &seen, [](QWidget* w) {
    w->findChild<QComboBox*>("cParentEntity1")->setCurrentIndex(1);
    w->findChild<QComboBox*>("cParentEntity2")->setCurrentIndex(2);
    w->findChild<QComboBox*>("cParentEntity3")->setCurrentIndex(0);
  });
  EXPECT_TRUE(service.ChooseNewTernaereRelation(project.getEntityList(), a, b, c));
  EXPECT_EQ(seen.objectName, "FK_NewTernaereRelation");
  // The three combo boxes map in order to the three out-parameters.
  EXPECT_EQ((QList<std::int32_t>{a, b, c}), (QList<std::int32_t>{1, 2, 0}));
}

TEST_F(KUiDialogs, TheRelationDialogsOpenFromTheRelationsEdit) {
  project.getModell()->LoadDefFile();
  K::CEntity* kunde = ktest::AddEntity(project, "KUNDE");
  K::CEntity* auftrag = ktest::AddEntity(project, "AUFTRAG");
  K::CEntity* artikel = ktest::AddEntity(project, "ARTIKEL");
  K::CRelation* r = ktest::AddRelation(project, "BESTELLT", kunde, auftrag);
  r->setLabelname("bestellt");
  K::CTernaereRelation* t = ktest::AddTernary(project, "LIEFERT", kunde, auftrag, artikel);
  t->setLabelname("liefert");
  project.setModified(false);

  AnswerNextModal("BnEsc", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("ERelationName")->setText("ANDERS"); });
  r->Edit();
  EXPECT_EQ(seen.objectName, "FK_RelationEinst");
  EXPECT_EQ(seen.title, "Bearbeiten einer Beziehung");
  EXPECT_EQ(r->getName(), "BESTELLT");
  EXPECT_FALSE(project.isModified());

  AnswerNextModal("BnOk", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("ERelationName")->setText("KAUFT"); });
  r->Edit();
  EXPECT_EQ(r->getName(), "KAUFT");
  EXPECT_TRUE(project.isModified());

  project.setModified(false);
  AnswerNextModal("BnOk", &seen, [](QWidget* w) {
    for (const char* list : {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"})
      w->findChild<QComboBox*>(list)->setCurrentIndex(2);
    w->findChild<QLineEdit*>("ERelationName")->setText("LIEFERT AN");
  });
  t->Edit();
  EXPECT_EQ(seen.objectName, "FK_TernaereRelationEinst");
  // The name typed as "LIEFERT AN" is stored with an underscore in place of the space.
  EXPECT_EQ(t->getName(), "LIEFERT_AN");
  EXPECT_TRUE(project.isModified());
  EXPECT_TRUE(messages.entries().isEmpty());
  // Only the last two pane calls are compared. These are the renames caused by the two confirmed
  // dialogs.
  EXPECT_EQ(pane.calls.mid(pane.calls.size() - 2), QStringList({"rename 2 KAUFT", "rename 8 LIEFERT_AN"}));
}
