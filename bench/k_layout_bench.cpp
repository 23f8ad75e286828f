// Laying out every relation line of a large conceptual model, headless: a grid of entities with
// five attributes each (40 a row, 300 px apart, rows 300 apart), one binary relation per entity
// to a pseudo-random entity within two rows and columns, its diamond between the two, and one
// ternary relation for every tenth entity.
#include "bench/bench_main.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>

#include "conceptual/diagram/K_DiagramLayout.h"
#include "conceptual/diagram/K_DiamondGeometry.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_Project.h"
#include "catalog/K_DataBase_TypListe.h"
#include "frame/Records.h"

namespace {

// Entity i lands in row i / kPerRow and column i % kPerRow. For example, entity 85 is in row 2,
// column 5, giving top 620 and left 1520.
constexpr int kPerRow = 40;

// The project reads "ERM.def" from the definition folder.
struct Folder {
  QTemporaryDir dir;
  Folder() {
    DefDir = dir.path() + "/def/";
    QDir().mkpath(DefDir);
    K::CDataBase_TypListe::EnsureErmDef();
  }
};

std::unique_ptr<K::CProject> GridModel(int entities) {
  // A function-local static: the folder and its definition file are made on the first call, before
  // any project, and kept for every later call.
  static Folder folder;
  auto project = std::make_unique<K::CProject>();
  FixedTextMeasurer measurer;
  QList<K::CEntity*> list;
  for (int i = 0; i < entities; ++i) {
    auto e = std::make_unique<K::CEntity>(QStringLiteral("E%1").arg(i + 1), true, project.get(), project->getCounter());
    for (int a = 0; a < 5; ++a) {
      auto attrib = std::make_unique<K::CAttrib>(project->getDataBase_TypListe(), QStringLiteral("A%1").arg(a),
                                                 project->getCounter());
      // Only the first of the five attributes is a primary key.
      attrib->setPrimaryKey(a == 0);
      e->getAttribliste().addAttrib(std::move(attrib));
    }
    // AddEntity takes ownership. The position and size are set afterwards through the returned
    // pointer.
    K::CEntity* added = project->AddEntity(std::move(e));
    added->setTop(20 + (i / kPerRow) * 300);
    added->setLeft(20 + (i % kPerRow) * 300);
    // The box size is measured from the entity's content with default display settings, so the
    // diamonds placed below can be sized against real boxes.
    const EntityBoxSize s = MeasureEntityBox(K::MakeBoxContent(*added, TEntityShow{}), measurer);
    added->setBoxSize(s.Width, s.Height);
    list.append(added);
  }
  std::mt19937 rng(1234);
  // Draws two numbers from rng per call, each shifting by -2 to +2, then clamps to the grid. The
  // min keeps a partial last row in range: with 210 entities, row 5, column 30 would be 230 and
  // becomes 209. For 200 entities, i = 0 with draws 0 and 4 gives row 0, column 2, index 2. It can
  // also return i itself.
  auto near = [&](int i) {
    const int row = std::clamp(i / kPerRow + static_cast<int>(rng() % 5) - 2, 0, (entities - 1) / kPerRow);
    const int col = std::clamp(i % kPerRow + static_cast<int>(rng() % 5) - 2, 0, kPerRow - 1);
    return std::min(row * kPerRow + col, entities - 1);
  };
  auto place = [&](K::CRelationBase* r, const K::CEntity* a, const K::CEntity* b) {
    // The midpoint of the two entities' top-left corners, moved 150 px right and down. Entities at
    // left 20 and 620 give a diamond left of 470.
    r->setTop((a->getTop() + b->getTop()) / 2 + 150);
    r->setLeft((a->getLeft() + b->getLeft()) / 2 + 150);
    const EntityBoxSize s = K::setGrenzen(*r, measurer, K::TDiamondShow{});
    r->getBox().Width = s.Width;
    r->getBox().Height = s.Height;
  };
  for (int i = 0; i < entities; ++i) {
    K::CEntity* parent = list[near(i)];
    auto r = std::make_unique<K::CRelation>(project.get(), true, QStringLiteral("R%1").arg(i + 1), project->getCounter());
    r->setLabelname(QStringLiteral("hat"));
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(list[i]->getObject_ID());
    // All draws share one seeded rng, so reordering any draw here or in near() changes the whole
    // model.
    r->setParentCardinality(static_cast<int>(rng() % 4));
    r->setChildCardinality(static_cast<int>(rng() % 4));
    place(project->AddRelation(std::move(r)), parent, list[i]);
    // Entities 0, 10, 20 and so on; 200 entities get 20 ternary relations.
    if (i % 10 == 0) {
      auto t = std::make_unique<K::CTernaereRelation>(project.get(), true, QStringLiteral("T%1").arg(i + 1), 3,
                                                      project->getCounter());
      const K::CEntity* b = list[near(i)];
      // The slots hold the child, the binary relation's parent and a second nearby entity. The
      // diamond lies between the child and that second entity.
      t->setEntity_ID(1, list[i]->getObject_ID());
      t->setEntity_ID(2, parent->getObject_ID());
      t->setEntity_ID(3, b->getObject_ID());
      place(project->AddTernaereRelation(std::move(t)), list[i], b);
    }
  }
  return project;
}

void BM_KRelayout(benchmark::State& state) {
  // Built once outside the timed loop; each iteration lays out the same model again.
  auto project = GridModel(static_cast<int>(state.range(0)));
  FixedTextMeasurer measurer;
  bench::PageFaults faults(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(K::Relayout(*project->getModell(), 3, measurer, K::TLayoutMode::Screen));
  }
}
BENCHMARK(BM_KRelayout)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  return RunBenchmarks(argc, argv);
}
