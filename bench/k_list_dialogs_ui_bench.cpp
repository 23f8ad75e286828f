// Filling the conceptual entity list, the relation list with its status bar and the binary
// new-relation chooser, offscreen. Model: bench::BuildConceptualModel (N entities, each related
// to its neighbour, N/10 ternary relations).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/ui_bench_main.h"
#include "conceptual/dialogs/TFK_DBS_Menue.h"
#include "conceptual/dialogs/TFK_NewRelation.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual_bench_model.h"

namespace {

void BM_FillEntityList(benchmark::State& state) {
  auto project = bench::BuildConceptualModel(static_cast<int>(state.range(0)));
  TFK_DBS_Entity_Menue dialog;
  for (auto _ : state) dialog.Prepare(*project->getModell());
}
BENCHMARK(BM_FillEntityList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The status bar names both entities of the selected relation.
void BM_FillRelationList(benchmark::State& state) {
  auto project = bench::BuildConceptualModel(static_cast<int>(state.range(0)));
  TFK_DBS_Relation_Menue dialog;
  for (auto _ : state) dialog.Prepare(*project->getModell());
}
BENCHMARK(BM_FillRelationList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillNewRelation(benchmark::State& state) {
  auto project = bench::BuildConceptualModel(static_cast<int>(state.range(0)));
  TFK_NewRelation dialog;
  for (auto _ : state) dialog.Prepare(project->getEntityList());
}
BENCHMARK(BM_FillNewRelation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
