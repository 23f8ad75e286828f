// The small .DBK files in tests/fixtures/conceptual/ for looking at the diagram by eye, one per
// notation: six entities with binary relations of every cardinality pair, a weak relation, a
// self relation in each corner and two ternary relations. The program's own writer makes them;
// with QUANDREL_WRITE_FIXTURES set this test writes them anew, otherwise it checks that the
// stored ones still read as built.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/model/K_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/ScopedDefDir.h"

namespace {

struct Spot {
  const char* name;
  int top;
  int left;
};

// Builds the diagram shown in each fixture: it sets the notation, places six entities at fixed
// spots, adds five binary relations, one self relation per corner and two ternary relations, so
// the project holds 9 relations and 2 ternary ones. Indexes into e follow the spots: 0 KUNDE, 1
// AUFTRAG, 2 ARTIKEL, 3 LAGER, 4 PERSON, 5 POSITION.
void Build(K::CProject& p, int notation) {
  p.setNotation(notation);
  const Spot spots[] = {{"KUNDE", 60, 60},    {"AUFTRAG", 60, 520}, {"ARTIKEL", 360, 520},
                        {"LAGER", 360, 60},   {"PERSON", 660, 60},  {"POSITION", 660, 520}};
  QList<K::CEntity*> e;
  for (const Spot& s : spots) {
    K::CEntity* entity = ktest::AddEntity(p, s.name, {"*ID:INTEGER", "NAME:CHAR"});
    entity->setTop(s.top);
    entity->setLeft(s.left);
    e << entity;
  }
  // One binary relation: parent and child as indexes into e, the two cardinalities, the diamond's
  // top and left, and whether it is weak.
  struct Rel {
    int parent, child, pc, cc, top, left;
    bool weak;
  } rels[] = {{0, 1, 1, 3, 80, 300, false}, {1, 2, 0, 2, 230, 540, false}, {3, 2, 1, 1, 380, 300, true},
              {0, 3, 2, 0, 230, 80, false}, {5, 2, 3, 7, 520, 700, false}};
  for (const Rel& r : rels) {
    K::CRelation* rel = ktest::AddRelation(p, e[r.parent]->getName() + "_" + e[r.child]->getName(), e[r.parent],
                                           e[r.child], r.weak);
    rel->setParentCardinality(r.pc);
    rel->setChildCardinality(r.cc);
    rel->setTop(r.top);
    rel->setLeft(r.left);
    // Each label is numbered by the project's relation count at that moment.
    rel->setLabelname(QString("r%1").arg(p.getRelationCount()));
  }
  // The entity carrying the self relation of corners 1 to 4: PERSON twice, then POSITION, then
  // LAGER.
  const int selfOn[] = {4, 4, 5, 3};
  for (int corner = 1; corner <= 4; ++corner) {
    K::CEntity* self = e[selfOn[corner - 1]];
    K::CRelation* rel = ktest::AddRelation(p, self->getName() + QString("_SELF%1").arg(corner), self, self);
    rel->setSelfRelationPos(corner);
    rel->setParentCardinality(1);
    // corner % 4 gives the child cardinalities 1, 2, 3 and 0 for corners 1 to 4.
    rel->setChildCardinality(corner % 4);
    // Corners 3 and 4 sit 140 below the entity's top, the others 40 above; corners 2 and 3 sit 180
    // right of its left, the others 60 left. Corner 1 on PERSON at 660/60 lands at 620/0.
    rel->setTop(self->getTop() + (corner == 3 || corner == 4 ? 140 : -40));
    rel->setLeft(self->getLeft() + (corner == 2 || corner == 3 ? 180 : -60));
  }
  K::CTernaereRelation* t = ktest::AddTernary(p, "KUNDE_ARTIKEL_LAGER", e[0], e[2], e[3]);
  t->setTop(240);
  t->setLeft(300);
  t->setLabelname("liefert");
  // The ternary cardinalities run 1, 2, 3 here and 0, 1, 2 for the second ternary relation.
  for (int i = 1; i <= 3; ++i) t->setCardinality(i, i);
  K::CTernaereRelation* u = ktest::AddTernary(p, "PERSON_POSITION_AUFTRAG", e[4], e[5], e[1]);
  u->setTop(560);
  u->setLeft(320);
  for (int i = 1; i <= 3; ++i) u->setCardinality(i, i - 1);
}

// Answers the save dialog with the chosen name, so SaveFile writes there without asking anyone.
class SaveTo : public K::DialogService {
 public:
  QString name;
  bool ChooseSaveFile(const SaveDialogRequest&, QString& fileName) override {
    fileName = name;
    return true;
  }
};

}  // namespace

TEST(KDiagramFixtures, EachNotationsFileReadsAsBuilt) {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  const QString folder = QStringLiteral(QUANDREL_FIXTURES "/conceptual/");
  for (int notation = 1; notation <= 3; ++notation) {
    const QString file = folder + QString("notation%1.DBK").arg(notation);
    if (qEnvironmentVariableIsSet("QUANDREL_WRITE_FIXTURES")) {
      K::CProject built;
      Build(built, notation);
      SaveTo save;
      save.name = file;
      // The service points at a local object, so it is removed again before save goes out of
      // scope.
      K::InstallDialogService(&save);
      built.SaveFile();
      K::InstallDialogService(nullptr);
    }
    K::CProject read;
    ASSERT_TRUE(read.OpenFile(file)) << file.toStdString();
    EXPECT_EQ(read.getNotation(), notation);
    EXPECT_EQ(read.getEntityCount(), 6);
    EXPECT_EQ(read.getRelationCount(), 9);
    EXPECT_EQ(read.getTernaereRelationCount(), 2);
  }
  // Writing or reading, no step of the loop may have reported anything.
  EXPECT_TRUE(messages.texts().isEmpty());
}
