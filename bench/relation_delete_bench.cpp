// Deleting a relation of the benchmarks' chain of N tables. BM_DeleteRelation deletes the middle
// relation: its child's copy of the key leaves, and no other relation names it.
// BM_DeleteRelationCascade deletes the first relation of a chain in which each table's copy is
// the parent column of the next relation, so the copies leave all the way down. Each iteration
// puts back what the deletion took, outside the measured call.
#include "bench/bench_main.h"
#include "bench/bench_models.h"

#include <QHash>
#include <vector>

namespace {

struct Chain {
  std::unique_ptr<L::CProject> project;
  std::vector<L::CEntity*> tables;
  std::vector<L::CRelation*> into;  // by the child's place in the chain

  Chain(int n, bool cascading) : project(bench::BuildModel(n)), into(n, nullptr) {
    L::CModell& m = *project->getModell();
    QHash<std::int32_t, int> place;
    for (int i = 0; i < n; ++i) {
      tables.push_back(m.getEntity(i));
      place.insert(tables.back()->getObject_ID(), i);
    }
    for (L::CRelation* r : m.getRelationList()) into[place.value(r->getChildEntity_ID())] = r;
    if (!cascading) return;
    for (L::CRelation* r : m.getRelationList()) {
      L::CEntity* parent = m.findCEntity_Object_ID(r->getParentEntity_ID());
      if (parent == tables.front()) continue;
      const std::int32_t child = r->getChild_Attrib_ID(0);
      r->clear_Attrib_IDs();
      r->add_Attrib_ID(parent->getAttrib(1)->getObject_ID(), child);
    }
  }

  // The relation from tables[i] to tables[i + 1], made afresh with its copy; the copy's own
  // relation to the next table names it again when cascading.
  void restore(int i, bool cascading) {
    L::CEntity* parent = tables[i];
    L::CEntity* child = tables[i + 1];
    auto relation = std::make_unique<L::CRelation>(project.get(), parent->getName() + "_" + child->getName(),
                                                   project->getCounter());
    relation->setFK_Name("FK_" + relation->getName());
    relation->setParentEntity_ID(parent->getObject_ID());
    relation->setChildEntity_ID(child->getObject_ID());
    L::CRelation* r = project->AddRelation(std::move(relation));
    into[i + 1] = r;
    std::int32_t parentColumn = parent->getAttrib(i == 0 || !cascading ? 0 : 1)->getObject_ID();
    for (int k = i + 1; k < static_cast<int>(tables.size()); ++k) {
      auto copy = std::make_unique<L::CAttrib>(project->getDataBase_TypListe(), "COLUMN_1", project->getCounter());
      copy->setDBS_DataTyp("INTEGER", 0, 0);
      copy->setForeignKey(true);
      copy->setRelation_ID(r->getObject_ID());
      L::CAttrib* made = tables[k]->insertAttrib(1, std::move(copy));
      r->add_Attrib_ID(parentColumn, made->getObject_ID());
      if (!cascading || k + 1 == static_cast<int>(tables.size())) break;
      parentColumn = made->getObject_ID();
      r = into[k + 1];
    }
  }
};

void Delete(benchmark::State& state, bool cascading) {
  const int n = static_cast<int>(state.range(0));
  Chain chain(n, cascading);
  L::CModell& m = *chain.project->getModell();
  const int at = cascading ? 0 : n / 2;
  bench::PageFaults faults(state);
  for (auto _ : state) {
    m.DeleteCObject(chain.into[at + 1], false);
    state.PauseTiming();
    chain.restore(at, cascading);
    state.ResumeTiming();
  }
}

void BM_DeleteRelation(benchmark::State& state) { Delete(state, false); }
BENCHMARK(BM_DeleteRelation)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_DeleteRelationCascade(benchmark::State& state) { Delete(state, true); }
BENCHMARK(BM_DeleteRelationCascade)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  return RunBenchmarks(argc, argv);
}
