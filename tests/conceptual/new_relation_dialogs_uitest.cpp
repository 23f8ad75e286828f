/*
 * Tests drive the two new-relation dialogs the way a user would: give Prepare the project's entity
 * list, show the dialog, pick combo indices and click OK. Each test then checks the recorded
 * message boxes, the accepted flag, whether the dialog is still visible, and the positions it
 * reports. The binary chooser lists every entity, with weak ones marked, and refuses only a weak
 * parent. The ternary chooser lists only entities that are not weak and reports positions in the
 * full entity list.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_NewRelation.h"
#include "platform/RecordingMessageService.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Collects every item text in list order, so one assertion can compare a whole combo box; an empty
// combo gives an empty list.
QStringList Items(QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// Members are built in declaration order, so pane exists before project takes its address.
struct KNewRelationDialogs : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};

  // Weakness is set after AddEntity, and only when asked for; the pointer is returned so a test
  // could change the entity further.
  K::CEntity* add(const char* name, bool weak = false) {
    K::CEntity* e = ktest::AddEntity(project, name);
    if (weak) e->setWeakEntity(true);
    return e;
  }
};

}  // namespace

TEST_F(KNewRelationDialogs, BinaryChooserRefusesAWeakParentOnly) {
  add("KUNDE");
  add("KIND", true);
  const struct {
    int parent, child;
    const char* warning;  // nullptr: accepted
  } cases[] = {
      {-1, 0, "Bitte das \"Parent Entity\" auswählen"},
      {0, -1, "Bitte das \"Child Entity\" auswählen"},
      {1, 0, "Das Parent-Entity KIND ist ein Weak-Entity\r\nEs kann nicht als Schlüssel-Entity definiert werden"},
      {0, 1, nullptr},
      {0, 0, nullptr},  // a self relation
  };
  for (const auto& c : cases) {
    // The trace names the failing case as parent/child, for example "1/0" for the weak parent.
    SCOPED_TRACE(testing::Message() << c.parent << "/" << c.child);
    messages.clear();
    // A fresh dialog and cleared messages for each case, so no selection, accepted flag or earlier
    // warning carries over.
    TFK_NewRelation d;
    d.Prepare(project.getEntityList());
    d.show();
    for (const char* list : {"cParentEntity", "cChildEntity"}) {
      // Both lists offer every entity, with the weak one labelled, and neither starts with a
      // selection.
      EXPECT_EQ(Items(Child<QComboBox>(d, list)), QStringList({"KUNDE", "KIND (Weak-Entity)"}));
      EXPECT_EQ(Child<QComboBox>(d, list)->currentIndex(), -1);
    }
    // Index -1 clears the selection, which is how the two missing-choice cases are made.
    Child<QComboBox>(d, "cParentEntity")->setCurrentIndex(c.parent);
    Child<QComboBox>(d, "cChildEntity")->setCurrentIndex(c.child);
    Click(d, "BnOk");
    if (c.warning) {
      EXPECT_EQ(messages.entries(), QList<Entry>({{"warning", "Hinweis", c.warning}}));
      EXPECT_FALSE(d.getAccepted());
      EXPECT_TRUE(d.isVisible());
      Click(d, "BnEsc");
      EXPECT_FALSE(d.getAccepted());
    } else {
      EXPECT_TRUE(messages.entries().isEmpty());
      EXPECT_TRUE(d.getAccepted());
      // Here combo positions equal entity-list positions because no entity is left out; 0/0, a
      // self relation, is accepted.
      EXPECT_EQ(d.getParentIndex(), c.parent);
      EXPECT_EQ(d.getChildIndex(), c.child);
    }
  }
}

// B is weak, so the lists hold A, C, D. The last case picks C, A, D and expects 2, 0, 3, because B
// at position 1 shifts C to 2 and D to 3.
TEST_F(KNewRelationDialogs, TernaryChooserGivesPositionsInTheEntityList) {
  add("A");
  add("B", true);
  add("C");
  add("D");
  const struct {
    int first, second, third;  // items of the three lists (A, C, D)
    // A default Entry has an empty kind, which the loop reads as an expected acceptance.
    Entry box;                 // empty: accepted
    int p1, p2, p3;
  } cases[] = {
      {-1, 0, 1, {"warning", "Hinweis", "Bitte das \"1. Parent Entity\" auswählen"}, 0, 0, 0},
      {0, -1, 1, {"warning", "Hinweis", "Bitte das \"2. Parent Entity\" auswählen"}, 0, 0, 0},
      {0, 1, -1, {"warning", "Hinweis", "Bitte das \"3. Parent Entity\" auswählen"}, 0, 0, 0},
      {0, 1, 0, {"error", "Fehler", "Bitte wählen Sie drei unterschiedliche Entities aus"}, 0, 0, 0},
      {1, 1, 2, {"error", "Fehler", "Bitte wählen Sie drei unterschiedliche Entities aus"}, 0, 0, 0},
      {1, 0, 2, {}, 2, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << c.second << c.third);
    messages.clear();
    TFK_NewTernaereRelation d;
    d.Prepare(project.getEntityList());
    d.show();
    for (const char* list : {"cParentEntity1", "cParentEntity2", "cParentEntity3"})
      EXPECT_EQ(Items(Child<QComboBox>(d, list)), QStringList({"A", "C", "D"}));
    Child<QComboBox>(d, "cParentEntity1")->setCurrentIndex(c.first);
    Child<QComboBox>(d, "cParentEntity2")->setCurrentIndex(c.second);
    Child<QComboBox>(d, "cParentEntity3")->setCurrentIndex(c.third);
    Click(d, "BnOk");
    if (!c.box.kind.isEmpty()) {
      EXPECT_EQ(messages.entries(), QList<Entry>({c.box}));
      EXPECT_FALSE(d.getAccepted());
      EXPECT_TRUE(d.isVisible());
    } else {
      EXPECT_TRUE(messages.entries().isEmpty());
      EXPECT_TRUE(d.getAccepted());
      EXPECT_EQ(d.getParentEntity1(), c.p1);
      EXPECT_EQ(d.getParentEntity2(), c.p2);
      EXPECT_EQ(d.getParentEntity3(), c.p3);
    }
  }
}

// With only A and C offered, three different parents cannot be chosen; the picks 0, 1, 1 repeat C,
// so OK is refused, Esc does not accept, and no ternary relation is added.
TEST_F(KNewRelationDialogs, TernaryChooserWithTwoStrongEntitiesNeverAccepts) {
  add("A");
  add("B", true);
  add("C");
  TFK_NewTernaereRelation d;
  d.Prepare(project.getEntityList());
  d.show();
  EXPECT_EQ(Child<QComboBox>(d, "cParentEntity1")->count(), 2);
  Child<QComboBox>(d, "cParentEntity1")->setCurrentIndex(0);
  Child<QComboBox>(d, "cParentEntity2")->setCurrentIndex(1);
  Child<QComboBox>(d, "cParentEntity3")->setCurrentIndex(1);
  Click(d, "BnOk");
  EXPECT_FALSE(d.getAccepted());
  Click(d, "BnEsc");
  EXPECT_FALSE(d.getAccepted());
  EXPECT_EQ(project.getTernaereRelationCount(), 0);
}
