// The conceptual model window with a large diagram, offscreen: opening until the view has painted
// every line (without the window's 200 ms first-redraw timer), the end of a drag until the lines
// are repainted, and a zoom step. Model: bench::BuildConceptualModel (N entities, N relations,
// N/10 ternary relations).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "bench/ui_bench_main.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual_bench_model.h"
#include "frame/ui/TSubForm.h"
#include "frame/ui/DiagramView.h"

namespace {

class SaveAs : public K::DialogService {
 public:
  QString name;
  bool ChooseSaveFile(const SaveDialogRequest&, QString& fileName) override {
    fileName = name;
    return true;
  }
};

QString ModelFile(int n) {
  const QString file = bench::TheFolder().file(n);
  if (QFile::exists(file)) return file;
  auto project = bench::BuildConceptualModel(n);
  // Each diamond beside the entity its relation starts from, as a user would place it.
  const K::EntityList& entities = project->getEntityList();
  for (std::int32_t i = 0; i < project->getRelationCount(); ++i) {
    const K::CEntity* e = entities[i % entities.size()];
    project->getCRelation(i)->setTop(e->getTop() + 10);
    project->getCRelation(i)->setLeft(e->getLeft() + 130);
  }
  for (std::int32_t i = 0; i < project->getTernaereRelationCount(); ++i) {
    const K::CEntity* e = entities[(i * 10 + 1) % entities.size()];
    project->getCTernaereRelation(i)->setTop(e->getTop() + 20);
    project->getCTernaereRelation(i)->setLeft(e->getLeft() + 160);
  }
  SaveAs save;
  save.name = file;
  K::InstallDialogService(&save);
  project->SaveFile();
  K::InstallDialogService(nullptr);
  return file;
}

// Not inlined, so that a profiler can count this call alone.
[[gnu::noinline]] std::unique_ptr<K::TFMainKonzept> OpenAndPaint(const QString& file) {
  auto w = std::make_unique<K::TFMainKonzept>();
  w->resize(1280, 800);
  w->Init(ChildInit{nullptr, nullptr, QString(), nullptr, file});
  w->getTimer1()->stop();
  w->getPanel()->getView()->viewport()->grab();
  return w;
}

void Send(QGraphicsItem* item, QEvent::Type type, QPointF at) {
  QGraphicsSceneMouseEvent e(type);
  e.setPos(at);
  e.setScenePos(item->mapToScene(at));
  e.setButton(Qt::LeftButton);
  e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
  item->scene()->sendEvent(item, &e);
}

// The release of a drag and the event loop's work that follows it.
[[gnu::noinline]] void EndDrag(QGraphicsItem* item, QPointF at) {
  Send(item, QEvent::GraphicsSceneMouseRelease, at);
  QCoreApplication::processEvents();
}

void BM_OpenUntilPainted(benchmark::State& state) {
  const QString file = ModelFile(static_cast<int>(state.range(0)));
  bench::OpenUntilPainted(state, file, OpenAndPaint);
}
BENCHMARK(BM_OpenUntilPainted)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The release of a dragged box until the re-routed lines are painted: the layout, then the
// window's repaint of what changed, as the event loop does it.
void BM_DragEndToRepaintedLines(benchmark::State& state) {
  auto w = OpenAndPaint(ModelFile(static_cast<int>(state.range(0))));
  w->show();
  QCoreApplication::processEvents();
  K::TK_PEntity* pane = w->getPanel();
  K::C_GUI_Entity* box = pane->boxOf(pane->getProject()->getEntityList()[7]);
  int step = 0;
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const qreal dy = (++step % 2) ? 30 : -30;
    // A new press point each time: a press on the last one starts no drag.
    const qreal y = 5 + step % 3;
    Send(box, QEvent::GraphicsSceneMousePress, {5, y});
    Send(box, QEvent::GraphicsSceneMouseMove, {5, y + dy});
    QCoreApplication::processEvents();
    state.ResumeTiming();
    const long before = bench::MinorFaults();
    EndDrag(box, {5, y + dy});
    faults += bench::MinorFaults() - before;
  }
  bench::ReportFaults(state, faults);
}
BENCHMARK(BM_DragEndToRepaintedLines)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoom to 90 % and back, each with measuring, the layout and a repaint.
void BM_ZoomStep(benchmark::State& state) {
  auto w = OpenAndPaint(ModelFile(2000));
  QWidget* viewport = w->getPanel()->getView()->viewport();
  for (auto _ : state) {
    w->setZoom(90);
    viewport->grab();
    w->setZoom(100);
    viewport->grab();
  }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
