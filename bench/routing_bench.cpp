// Routing every relation line of a large model, headless: a grid of tables (50 a row, 260 px
// apart, rows 440 apart), each the child of one relation to a pseudo-random table within three
// rows and columns; the hub variant makes table 1 the parent of every relation.
#include "bench/bench_main.h"

#include <memory>
#include <random>

#include "logical/model/L_Project.h"

namespace {

std::unique_ptr<L::CProject> GridModel(int tables, bool hub) {
  auto project = std::make_unique<L::CProject>();
  L::CModell* model = project->getModell();
  QList<L::CEntity*> list;
  for (int i = 0; i < tables; ++i) {
    L::CEntity* t = model->addCObject(
        std::make_unique<L::CEntity>(QStringLiteral("T%1").arg(i + 1), true, project.get(), project->getCounter()),
        false);
    t->setBoxPosition(20 + (i / 50) * 440, 20 + (i % 50) * 260);
    t->setBoxSize(210, 330);  // what a box of 20 columns measures
    list.append(t);
  }
  std::mt19937 rng(1234);
  for (int i = 0; i < tables; ++i) {
    int parent = 0;
    if (!hub) {
      const int row = i / 50 + static_cast<int>(rng() % 7) - 3;
      const int col = i % 50 + static_cast<int>(rng() % 7) - 3;
      parent = std::clamp(row, 0, (tables - 1) / 50) * 50 + std::clamp(col, 0, 49);
      if (parent >= tables) parent = tables - 1;
    }
    L::CRelation* r = model->addCObject(
        std::make_unique<L::CRelation>(project.get(), QStringLiteral("R%1").arg(i + 1), project->getCounter()), false);
    r->setParentEntity_ID(list[parent]->getObject_ID());
    r->setChildEntity_ID(list[i]->getObject_ID());
    r->setParentCardinality(static_cast<int>(rng() % 4));
    r->setChildCardinality(static_cast<int>(rng() % 4));
  }
  project->setNotation(3);
  return project;
}

void BM_Relayout(benchmark::State& state) {
  auto project = GridModel(static_cast<int>(state.range(0)), false);
  bench::PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(project->Relayout());
}
BENCHMARK(BM_Relayout)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_RelayoutHub(benchmark::State& state) {
  auto project = GridModel(static_cast<int>(state.range(0)), true);
  for (auto _ : state) benchmark::DoNotOptimize(project->Relayout());
}
BENCHMARK(BM_RelayoutHub)->Arg(2500)->Unit(benchmark::kMillisecond);

// One box moved by 5 pixels, then its lines routed again.
void BM_MoveAndRelayout(benchmark::State& state) {
  auto project = GridModel(2500, false);
  project->Relayout();
  L::CEntity* t = project->getEntityList()[1234];
  int step = 0;
  for (auto _ : state) {
    step = (step + 5) % 50;
    t->setShownPosition(t->getTop(), 20 + (1234 % 50) * 260 + step);
    benchmark::DoNotOptimize(project->getModell()->BoxChanged(t));
  }
}
BENCHMARK(BM_MoveAndRelayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  return RunBenchmarks(argc, argv);
}
