/*
 * Drives the TFL_NewRelation dialog through its widgets and through L::UiDialogService, checking
 * how it lists a project's entities, which positions it reports for the chosen parent and child,
 * and which refusals keep it open. Each test adds tables to the fixture's L::CProject, calls
 * Prepare with the entity list, picks rows by their shown text and clicks buttons found by object
 * name. The reported positions are indices into the entity list, not rows of the sorted lists, so
 * tables are added in an order that differs from the sorted one. Warnings are checked through the
 * entries of the RecordingMessageService member.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "logical/dialogs/L_UiDialogService.h"
#include "logical/dialogs/TFL_NewRelation.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/RecordingPane.h"

namespace {

using Entry = RecordingMessageService::Entry;

struct NewRelationDialog : ::testing::Test {
  RecordingMessageService messages;
  RecordingPane pane;
  L::CProject project{&pane};
  TFL_NewRelation dialog;

  // Gives the project the full test catalogue before any table is made.
  NewRelationDialog() { *project.getDataBase_TypListe() = *MakeFullCatalog(); }
  // Tables keep the order in which they are added, and that order is the position the dialog
  // reports; the weak flag is set once the table is in the model.
  L::CEntity* table(const QString& name, bool weak = false) {
    L::CEntity* t = project.getModell()->addCObject(
        std::make_unique<L::CEntity>(name, true, &project, project.getCounter()), false);
    t->setWeakEntity(weak);
    return t;
  }
  QListWidget* list(const char* name) { return dialog.findChild<QListWidget*>(name); }
  static QStringList texts(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
  // Chooses the row of each list whose text is given.
  void choose(const char* listName, const QString& text, int occurrence = 0) {
    QListWidget* l = list(listName);
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text() == text && occurrence-- == 0) {
        l->setCurrentRow(i);
        return;
      }
    // Too few matching rows: the test fails and names the text it looked for.
    FAIL() << text.toStdString();
  }
  void ok() { QTest::mouseClick(dialog.findChild<QPushButton*>("BnOk"), Qt::LeftButton); }
};

}  // namespace

TEST_F(NewRelationDialog, ListsAreSortedAndGiveModelPositions) {
  table("kunde");
  table("ARTIKEL", true);
  table("_INTERN");
  table("Bestellung");
  dialog.Prepare(project.getEntityList());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Beziehung"));
  // Weak tables carry the suffix (Weak-Entity); the expected order is not plain character-code
  // order, in which kunde would come last.
  const QStringList sorted{"ARTIKEL (Weak-Entity)", "Bestellung", "kunde", "_INTERN"};
  EXPECT_EQ(texts(list("lstParentEntity")), sorted);
  EXPECT_EQ(texts(list("lstChildEntity")), sorted);
  EXPECT_EQ(list("lstParentEntity")->currentRow(), -1);
  choose("lstParentEntity", "kunde");
  choose("lstChildEntity", "ARTIKEL (Weak-Entity)");  // a weak table may be the child
  ok();
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog.getAccepted());
  // kunde was added first, so the parent is 0 although its row is 2; ARTIKEL, added second, gives
  // child 1 from row 0.
  EXPECT_EQ(dialog.getParentIndex(), 0);
  EXPECT_EQ(dialog.getChildIndex(), 1);
}

TEST_F(NewRelationDialog, RefusalsInTheirOrderKeepTheDialogOpen) {
  table("A");
  table("W", true);
  // The first two cases show that the parent is checked first: without a parent, the parent
  // warning comes even when a child is chosen. A weak parent is refused even with a child chosen.
  const struct {
    const char* parent;  // nullptr: none chosen
    const char* child;
    const char* text;
  } cases[] = {
      {nullptr, nullptr, "Bitte das \"Parent Entity\" auswählen"},
      {nullptr, "A", "Bitte das \"Parent Entity\" auswählen"},
      {"A", nullptr, "Bitte das \"Child Entity\" auswählen"},
      {"W (Weak-Entity)", "A",
       "Das Parent-Entity ist ein Weak-Entity\r\nEs kann nicht als Schlüssel-Entity definiert werden"},
  };
  for (const auto& c : cases) {
    messages.clear();
    // The same dialog is prepared anew for each case; the third case expects the child warning
    // although the second case chose a child, so that choice does not carry over.
    dialog.Prepare(project.getEntityList());
    dialog.show();
    if (c.parent) choose("lstParentEntity", c.parent);
    if (c.child) choose("lstChildEntity", c.child);
    ok();
    EXPECT_EQ(messages.entries(), QList<Entry>{(Entry{"warning", "Hinweis", QString::fromUtf8(c.text)})});
    EXPECT_FALSE(dialog.getAccepted());
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST_F(NewRelationDialog, SelfRelationAndTwoTablesOfOneNameKeepTheirOwnPositions) {
  table("X");
  table("KUNDE");
  table("KUNDE");
  dialog.Prepare(project.getEntityList());
  // Sorted, the rows are KUNDE, KUNDE, X; the second KUNDE row maps to the table added later,
  // position 2, for both parent and child, so a table may be related to itself.
  choose("lstParentEntity", "KUNDE", 1);
  choose("lstChildEntity", "KUNDE", 1);
  ok();
  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_EQ(dialog.getParentIndex(), 2);
  EXPECT_EQ(dialog.getChildIndex(), 2);
}

TEST_F(NewRelationDialog, ServiceGivesThePositionsOrCancel) {
  table("B");
  table("A");
  L::UiDialogService service;
  for (bool confirm : {false, true}) {
    // The queued lambda runs from the event loop while ChooseNewRelation's dialog is open, as the
    // assert on the active modal widget requires; row 0 is A, added second, so position 1, and row
    // 1 is B, position 0.
    QMetaObject::invokeMethod(
        qApp,
        [confirm] {
          QWidget* w = QApplication::activeModalWidget();
          ASSERT_NE(w, nullptr);
          w->findChild<QListWidget*>("lstParentEntity")->setCurrentRow(0);  // A
          w->findChild<QListWidget*>("lstChildEntity")->setCurrentRow(1);   // B
          QTest::mouseClick(w->findChild<QPushButton*>(confirm ? "BnOk" : "BnEsc"), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    // -7 shows whether the service wrote the outputs: on cancel both keep it and the call returns
    // false.
    std::int32_t parent = -7, child = -7;
    EXPECT_EQ(service.ChooseNewRelation(project, parent, child), confirm);
    EXPECT_EQ(parent, confirm ? 1 : -7);
    EXPECT_EQ(child, confirm ? 0 : -7);
  }
}
