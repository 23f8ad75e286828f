// Filling the table list, the relation list and the new-relation dialog, offscreen, for a model
// of N tables (names in scrambled order, every fifth one weak) and one relation per table to a
// pseudo-random parent.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "bench/ui_bench_main.h"
#include "frame/Records.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "logical/dialogs/TFL_DBS_Menue.h"
#include "logical/dialogs/TFL_NewRelation.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"

namespace {

// Tables and relations go straight into the model through addCObject. Seed 4321 gives every run
// the same names and parents.
std::unique_ptr<L::CProject> MakeProject(int tables) {
  auto project = std::make_unique<L::CProject>();
  std::mt19937 rng(4321);
  QList<L::CEntity*> list;
  for (int i = 0; i < tables; ++i) {
    // A random number below 100000 comes first, so names do not sort in index order. The index
    // suffix keeps each name distinct: a draw of 812 for i = 3 gives "T812_3".
    auto t = std::make_unique<L::CEntity>(QStringLiteral("T%1_%2").arg(rng() % 100000).arg(i), true, project.get(),
                                          project->getCounter());
    // Tables 0, 5, 10 and so on are weak, 200 of 1000.
    t->setWeakEntity(i % 5 == 0);
    list.append(project->getModell()->addCObject(std::move(t), false));
  }
  for (int i = 0; i < tables; ++i) {
    auto r = std::make_unique<L::CRelation>(project.get(), QStringLiteral("R%1").arg(i), project->getCounter());
    // The parent is drawn from all tables, so it may be the child itself. The same rng feeds the
    // names, so both loops must keep their order for the model to stay the same.
    r->setParentEntity_ID(list[static_cast<int>(rng() % tables)]->getObject_ID());
    r->setChildEntity_ID(list[i]->getObject_ID());
    project->getModell()->addCObject(std::move(r), false);
  }
  return project;
}

// The dialog is made once, and Prepare refills it from the whole model on each iteration.
void BM_FillTableList(benchmark::State& state) {
  auto project = MakeProject(static_cast<int>(state.range(0)));
  auto dialog = L::UiDialogService::MakeList(L::ListDialog::Entities);
  for (auto _ : state) dialog->Prepare(*project->getModell(), nullptr);
}
BENCHMARK(BM_FillTableList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillRelationList(benchmark::State& state) {
  auto project = MakeProject(static_cast<int>(state.range(0)));
  auto dialog = L::UiDialogService::MakeList(L::ListDialog::Relations);
  for (auto _ : state) dialog->Prepare(*project->getModell(), nullptr);
}
BENCHMARK(BM_FillRelationList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Fed the project's entity list instead of the model, one Prepare per iteration.
void BM_FillNewRelation(benchmark::State& state) {
  auto project = MakeProject(static_cast<int>(state.range(0)));
  TFL_NewRelation dialog;
  for (auto _ : state) dialog.Prepare(project->getEntityList());
}
BENCHMARK(BM_FillNewRelation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
