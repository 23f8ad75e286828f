// The model check and the SQL script over a chain of N tables, each with 20 columns, a key and
// a foreign key to the table before it; the script with every option on.
#include "bench/bench_main.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptOptions.h"
#include "tests/logical/script_models.h"

namespace {

struct Chain {
  QTemporaryDir dir;
  L::CProject project;
  explicit Chain(int tables) {
    DefDir = dir.path() + QStringLiteral("/def/");
    QDir().mkpath(DefDir);
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    project.Init(DefDir + QStringLiteral("interbase.def"));
    smodel::ChainModel(project, smodel::Types(), tables);
    auto* s = smodel::AddSequenz(project, "SEQ_1");
    s->setStart(1);
    smodel::AddGenerator(project, "GEN_1", 1);
  }
};

void BM_CheckModell(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  bench::PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(chain.project.CheckModell());
}
BENCHMARK(BM_CheckModell)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteScript(benchmark::State& state) {
  Chain chain(static_cast<int>(state.range(0)));
  L::TScriptOptions o;
  o.generators = o.sequences = o.comments = o.pkIndexes = o.fkIndexes = true;
  o.variante = 1;
  const QString file = chain.dir.path() + QStringLiteral("/chain.sql");
  bench::PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(chain.project.WriteSQLScript(file, o));
}
BENCHMARK(BM_WriteScript)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  return RunBenchmarks(argc, argv);
}
