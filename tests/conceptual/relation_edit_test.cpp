/*
 * Tests the relation preview drawn for each parent and child cardinality in each notation, the
 * mapping of stored cardinality codes to list items, and the editing of binary and ternary
 * relations through a scripted dialog service. The fixture builds a project with three entities
 * and installs ScriptedRelationDialogs, which records each dialog call, may rename the relation
 * and returns a scripted answer. The edit tests then check which dialogs opened, which messages
 * and tree-pane renames were recorded, and whether the project was marked modified.
 */
#include <gtest/gtest.h>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/model/K_RelationPreview.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Pen = PreviewSegment::Pen;

// Builds an expected preview line; the pen defaults to solid, as in most cases of the table below.
PreviewSegment Ln(int x1, int y1, int x2, int y2, Pen pen = Pen::Solid) { return PreviewLine(x1, y1, x2, y2, pen); }

// Builds an expected disc inside the box x1,y1 to x2,y2. A 20 × 20 box around the middle y 37 is
// the shape the notation-2 cases use in place of a crow's foot.
PreviewSegment Disc(int x1, int y1, int x2, int y2, Pen pen) {
  return PreviewShape(PreviewSegment::Kind::Disc, pen, x1, y1, x2, y2);
}

// Answers the relation dialogs with a scripted result and renames the relation on OK.
class ScriptedRelationDialogs : public K::DialogService {
 public:
  // Both edit methods return this answer. The rename happens only on a true answer with a
  // non-empty newName, so an empty name tests a confirm that changes nothing.
  bool answer = true;
  QString newName;
  QStringList calls;
  // The service is installed for the fixture's lifetime, and the destructor uninstalls it by
  // installing nullptr.
  ScriptedRelationDialogs() { K::InstallDialogService(this); }
  ~ScriptedRelationDialogs() override { K::InstallDialogService(nullptr); }
  bool EditRelation(K::CProject&, K::CRelation& r, K::CEntity* p, K::CEntity* c, CCounter&, bool isNew) override {
    // Records parent, child and isNew, with isNew printed as a number, so an edit of an existing
    // relation shows as "0".
    calls << QString("relation %1 %2 %3").arg(p->getName(), c->getName()).arg(isNew);
    if (answer && !newName.isEmpty()) r.setName(newName);
    return answer;
  }
  bool EditTernaereRelation(K::CProject&, K::CTernaereRelation& r, K::CEntity* a, K::CEntity* b, K::CEntity* c,
                            CCounter&, bool isNew) override {
    calls << QString("ternary %1 %2 %3 %4").arg(a->getName(), b->getName(), c->getName()).arg(isNew);
    if (answer && !newName.isEmpty()) r.setName(newName);
    return answer;
  }
};

// Members are built in declaration order. The pane exists before the project that takes it, and
// the dialogs are installed before the entities KUNDE, AUFTRAG and ARTIKEL are added.
struct KRelationEdit : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  ScriptedRelationDialogs dialogs;
  K::CEntity* kunde = ktest::AddEntity(project, "KUNDE");
  K::CEntity* auftrag = ktest::AddEntity(project, "AUFTRAG");
  K::CEntity* artikel = ktest::AddEntity(project, "ARTIKEL");
};

}  // namespace

// Example: p 2, c 3, notation 1 gives a dashed parent half from 0 to 102, a solid child half from
// 102 to 204, and a dashed crow's foot from x 184. Cardinality 0 at the parent or 4 at the child
// draws nothing, and only p 3, c 4 carries a note.
TEST(RelationPreview, LinesAndManyMarksByCardinalityAndNotation) {
  // W 204, H 75: the middle at 37; parent at the left, child at the right.
  const struct {
    int p, c, notation;
    PreviewDrawing expected;
    const char* note;
  } cases[] = {
      {1, 1, 1, {Ln(0, 37, 204, 37, Pen::Dash)}, ""},
      {1, 3, 1, {Ln(0, 37, 204, 37, Pen::Dash), Ln(184, 37, 204, 57, Pen::Dash), Ln(184, 37, 204, 17, Pen::Dash)}, ""},
      {2, 3, 1, {Ln(0, 37, 102, 37, Pen::Dash), Ln(102, 37, 204, 37), Ln(184, 37, 204, 57, Pen::Dash),
                 Ln(184, 37, 204, 17, Pen::Dash)}, ""},
      {2, 3, 2, {Ln(0, 37, 102, 37, Pen::Dash), Ln(102, 37, 204, 37), Disc(184, 27, 204, 47, Pen::Dash)}, ""},
      {3, 4, 1, {Ln(0, 37, 102, 37), Ln(102, 37, 204, 37, Pen::Dash), Ln(20, 37, 0, 57, Pen::Dash),
                 Ln(20, 37, 0, 17, Pen::Dash), Ln(184, 37, 204, 57), Ln(184, 37, 204, 17)},
       "Relationsname wird Entity-Name !!!"},
      {3, 4, 2, {Ln(0, 37, 102, 37), Ln(102, 37, 204, 37, Pen::Dash), Disc(0, 27, 20, 47, Pen::Dash),
                 Disc(184, 27, 204, 47, Pen::Solid)},
       "Relationsname wird Entity-Name !!!"},
      {4, 2, 3, {Ln(0, 37, 102, 37), Ln(102, 37, 204, 37), Ln(20, 37, 0, 57), Ln(20, 37, 0, 17)}, ""},
      {0, 3, 1, {}, ""},
      {4, 0, 1, {}, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(QString("p %1 c %2 notation %3").arg(k.p).arg(k.c).arg(k.notation).toStdString());
    EXPECT_EQ(K::RelationPreview(k.p, k.c, k.notation, 204, 75), k.expected);
    EXPECT_EQ(K::RelationPreviewNote(k.p, k.c), QString(k.note));
  }
}

// Stored codes 0 to 3 select items 1 to 4. Any other code, such as -1, 4 or 1000, selects item 0.
TEST(RelationPreview, StoredCodesOutsideTheListShowNoChoice) {
  const struct {
    std::int32_t code;
    int item;
  } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {1000, 0}};
  for (const auto& k : cases) EXPECT_EQ(K::CardinalityItem(k.code), k.item) << k.code;
}

TEST_F(KRelationEdit, ARelationWithAMissingEntityOpensNoDialog) {
  const QString missing = "Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil";
  K::CRelation* r = ktest::AddRelation(project, "BESTELLT", kunde, auftrag);
  K::CTernaereRelation* t = ktest::AddTernary(project, "LIEFERT", kunde, auftrag, artikel);
  // The child id 9999 and the ternary's third entity id 9999 belong to no entity, so both edits
  // must stop before any dialog.
  r->setChildEntity_ID(9999);
  t->setEntity_ID(2, 9999);
  // The modified flag is reset so that the check at the end shows that the failed edits did not
  // set it.
  project.setModified(false);
  r->Edit();
  t->Edit();
  EXPECT_TRUE(dialogs.calls.isEmpty());
  // Each failed edit reports the missing-entity message once.
  EXPECT_EQ(messages.texts(), QStringList({missing, missing}));
  EXPECT_FALSE(project.isModified());
}

// A confirm with a new name gives one pane rename per relation. A confirm without a new name
// renames nothing but still marks the project modified. A cancel does neither.
TEST_F(KRelationEdit, ConfirmingRenamesTheTreeNodeOnlyWhenTheNameChanged) {
  K::CRelation* r = ktest::AddRelation(project, "BESTELLT", kunde, auftrag);
  K::CTernaereRelation* t = ktest::AddTernary(project, "LIEFERT", kunde, auftrag, artikel);
  const struct {
    bool answer;
    const char* newName;
    QStringList paneCalls;
  } cases[] = {
      {true, "KAUFT", {"rename 2 KAUFT", "rename 8 KAUFT"}},
      {true, "", {}},
      {false, "ANDERS", {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.newName);
    dialogs.answer = k.answer;
    dialogs.newName = k.newName;
    dialogs.calls.clear();
    pane.calls.clear();
    project.setModified(false);
    r->Edit();
    t->Edit();
    EXPECT_EQ(dialogs.calls, QStringList({"relation KUNDE AUFTRAG 0", "ternary KUNDE AUFTRAG ARTIKEL 0"}));
    EXPECT_EQ(pane.calls, k.paneCalls);
    EXPECT_EQ(project.isModified(), k.answer);
    // The names are restored so that each case starts from BESTELLT and LIEFERT.
    r->setName("BESTELLT");
    t->setName("LIEFERT");
  }
}

TEST_F(KRelationEdit, ConfirmingRecomputesTheChildsWeakMark) {
  K::CRelation* r = ktest::AddRelation(project, "BESTELLT", kunde, auftrag);
  // A second relation ZWEITE also has AUFTRAG as its child.
  ktest::AddRelation(project, "ZWEITE", artikel, auftrag, true);
  // The stored weak mark is cleared first, so the test passes only if confirming the edit
  // recomputes the mark instead of keeping it.
  auftrag->setWeakByRelation(false);
  r->Edit();
  EXPECT_TRUE(auftrag->isWeakByRelation());
}
