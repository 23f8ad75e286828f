// The transfer as the user starts it: the conceptual benchmark model of N entities, its chains
// weak, with a second plain relation from every other entity and a multi-valued attribute in
// every tenth, transferred for "postgre_sql.def" into a new logical window of the main window,
// until that window has laid its diagram out and painted it. The entities stand in a grid with
// room between the boxes, as a drawn diagram has them.
#include <QApplication>
#include <QDir>
#include <QWindow>
#include <memory>

#include "app/ui/K_WindowTransferHost.h"
#include "app/ui/TFMain.h"
#include "bench/ui_bench_main.h"
#include "catalog/L_DataBase_TypListe.h"
#include "conceptual_bench_model.h"
#include "frame/Helpers.h"
#include "frame/ui/DiagramView.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"

namespace {

std::unique_ptr<K::CProject> TransferModel(int n) {
  std::unique_ptr<K::CProject> model = bench::BuildConceptualModel(n);
  bench::MakeWeakChains(*model);
  K::CModell& m = *model->getModell();
  std::vector<K::CEntity*> entities;
  for (K::CEntity* e : m.getEntityList()) entities.push_back(e);
  for (int i = 0; i < n; ++i) {
    K::CEntity* e = entities[static_cast<size_t>(i)];
    e->setTop(100 + (i / 25) * 400);
    e->setLeft(100 + (i % 25) * 320);
    if (i % 10 == 5) {
      K::CAttrib* a = e->getAttrib(bench::kAttribs - 1);
      a->setMultiAttribut(true);
      a->setMultiAttributEntityName(QString("ENTITY_%1_WERTE").arg(i));
      a->setMultiAttributRelationName(QString("HAT_WERTE_%1").arg(i));
    }
  }
  // The entity below in the grid is the child of a second, plain relation.
  for (int i = 0; i + 25 < n; i += 2) {
    const QString name = QString("UNTER_%1").arg(i);
    auto r = std::make_unique<K::CRelation>(model.get(), true, name, model->getCounter());
    r->setRelationsnameERM(name);
    r->setFKRelationsnameERM("FK_" + name);
    r->setParentEntity_ID(entities[static_cast<size_t>(i)]->getObject_ID());
    r->setChildEntity_ID(entities[static_cast<size_t>(i + 25)]->getObject_ID());
    model->AddRelation(std::move(r));
  }
  return model;
}

// Not inlined, so that a profiler can count this call alone. The transfer lays the shown
// window's diagram out and paints it before its closing notice; what the notice's event loop
// would still find to do runs after it.
[[gnu::noinline]] L::TFMainLogisches* TransferUntilPainted(K::CProject& model, TFMain& main) {
  model.ERMTransfer();
  QCoreApplication::sendPostedEvents();
  return qobject_cast<L::TFMainLogisches*>(main.activeChild());
}

void BM_TransferIntoWindow(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<K::CProject> model = TransferModel(n);
  RecordingMessageService messages;
  L::LogicalWindowFactory factory;
  InstallChildWindowFactory(&factory);
  {
    TFMain main;
    main.resize(1280, 800);
    // Shown and exposed, as the user's main window: only a shown diagram is painted.
    main.show();
    while (!main.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    main.dialogs.chooseTarget = [](QWidget*) { return DefDir + "postgre_sql.def"; };
    K::WindowTransferHost host(main);
    K::InstallTransferHost(&host);
    long faults = 0;
    for (auto _ : state) {
      const long before = bench::MinorFaults();
      L::TFMainLogisches* window = TransferUntilPainted(*model, main);
      faults += bench::MinorFaults() - before;
      state.PauseTiming();
      if (!window || !window->getPanel()->getView()->viewport()->isVisible() ||
          window->getProject()->getEntityCount() < n ||
          messages.texts().value(messages.texts().size() - 1) != "Das ERM-Modell wurde erfolgreich portiert") {
        state.SkipWithError("the model was not transferred");
      }
      if (window) window->Discard();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      messages.clear();
      state.ResumeTiming();
    }
    bench::ReportFaults(state, faults);
    K::InstallTransferHost(nullptr);
  }
  InstallChildWindowFactory(nullptr);
  state.counters["entities"] = n;
}
BENCHMARK(BM_TransferIntoWindow)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv, [](QTemporaryDir&) {
    InitProgDir();
    InitFolderSettings();
    bench::TheFolder();  // the definition folder, with "ERM.def"
    L::CDataBase_TypListe::WriteDefaultDefFiles();
  });
}
