// The ERM check and the transfer of the conceptual benchmark model of N entities into a headless
// logical project for "firebird2.5.def"; the relation attributes have checks, all of one name,
// and chains of weak entities wait for their keys. Entity and relation attribute names are as
// long as the dialogs allow, so the names the transfer composes of them are cut to Firebird's
// length and, cut alike, numbered.
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <QHash>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "conceptual_bench_model.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"

namespace {

// New logical models are projects with a receiver; the last one made is kept.
class LogicalHost : public K::TransferHost {
 public:
  std::unique_ptr<L::CProject> project;
  std::unique_ptr<L::CTransferReceiver> receiver;
  QString SelectTarget() override { return DefDir + "firebird2.5.def"; }
  L::TransferTarget* NewLogicalModel(const QString& def) override {
    receiver.reset();
    project = std::make_unique<L::CProject>();
    project->Init(def);
    receiver = std::make_unique<L::CTransferReceiver>(*project);
    return receiver.get();
  }
  void FreeLogicalModel(L::TransferTarget*) override {
    receiver.reset();
    project.reset();
  }
};

void BM_ERMTransfer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<K::CProject> model = bench::BuildConceptualModel(n);
  bench::MakeWeakChains(*model);
  K::CModell& m = *model->getModell();
  QHash<std::int32_t, int> place;
  for (const K::CEntity* e : m.getEntityList()) place.insert(e->getObject_ID(), static_cast<int>(place.size()));
  // Names of 30 characters that differ in their last ones: key names, link-table relations and
  // check names made of them are cut alike.
  for (K::CEntity* e : m.getEntityList()) {
    e->setName(QString("ENTITY_WITH_A_LONG_NAME_%1").arg(place.value(e->getObject_ID()), 6, 10, QChar('0')));
  }
  // Relation attributes keep the check the attribute dialog proposes: one check name many times.
  for (K::CRelation* r : model->getRelationList()) {
    for (K::CAttrib* a : r->getAttribliste().items()) {
      a->setName("AMOUNT_ORDERED_IN_THE_LAST_DAY");
      a->setCheckAttribute(true);
      a->setCheckName("CH_" + a->getName());
      a->setCheckBedingung(a->getName() + " > 0");
    }
  }
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  RecordingMessageService messages;
  LogicalHost host;
  K::InstallTransferHost(&host);
  bench::PageFaults faults(state);
  for (auto _ : state) {
    model->ERMTransfer();
    state.PauseTiming();
    if (!host.project || host.project->getEntityCount() < n) state.SkipWithError("the model was not transferred");
    host.FreeLogicalModel(nullptr);
    messages.clear();
    state.ResumeTiming();
  }
  K::InstallTransferHost(nullptr);
  state.counters["entities"] = n;
}

}  // namespace

BENCHMARK(BM_ERMTransfer)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  KeepFreedMemory();
  QCoreApplication app(argc, argv);
  return RunBenchmarks(argc, argv);
}
