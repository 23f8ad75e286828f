// The logical model window with a large diagram, offscreen: opening until the view has painted,
// a zoom step, a drag frame, and pasting all tables copied. Model: a grid of tables (50 a row,
// 260 px apart, rows 440 apart) with 20 columns each (ten names shared by all tables, ten of
// their own), each table the child of one relation to a pseudo-random table within three rows
// and columns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "bench/ui_bench_main.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Helpers.h"
#include "frame/Records.h"
#include "frame/ui/DiagramView.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"

namespace {

QTemporaryDir* g_dir = nullptr;

class SaveAs : public L::DialogService {
 public:
  QString name;
  bool ChooseSaveFile(const L::SaveDialogRequest&, QString& fileName) override {
    fileName = name;
    return true;
  }
};

QString ModelFile(int tables) {
  const QString file = g_dir->path() + QStringLiteral("/grid%1.dbl").arg(tables);
  if (QFile::exists(file)) return file;
  L::CProject project;
  project.Init(DefDir + QStringLiteral("interbase.def"));
  QList<L::CEntity*> list;
  for (int i = 0; i < tables; ++i) {
    auto t = std::make_unique<L::CEntity>(QStringLiteral("T%1").arg(i + 1), true, &project, project.getCounter());
    t->setBoxPosition(20 + (i / 50) * 440, 20 + (i % 50) * 260);
    for (int c = 0; c < 20; ++c) {
      const QString name = c < 10 ? QStringLiteral("SHARED_%1").arg(c) : QStringLiteral("T%1_C%2").arg(i + 1).arg(c);
      auto a = std::make_unique<L::CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
      a->setDBS_DataTyp(c % 2 ? QStringLiteral("VARCHAR") : QStringLiteral("INTEGER"), 40, 0);
      a->setPrimaryKey(c == 0);
      t->addAttrib(std::move(a));
    }
    list.append(project.AddEntity(std::move(t)));
  }
  std::mt19937 rng(1234);
  for (int i = 0; i < tables; ++i) {
    const int row = std::clamp(i / 50 + static_cast<int>(rng() % 7) - 3, 0, (tables - 1) / 50);
    const int col = std::clamp(i % 50 + static_cast<int>(rng() % 7) - 3, 0, 49);
    const int parent = std::min(row * 50 + col, tables - 1);
    auto r = std::make_unique<L::CRelation>(&project, QStringLiteral("R%1").arg(i + 1), project.getCounter());
    r->setParentEntity_ID(list[parent]->getObject_ID());
    r->setChildEntity_ID(list[i]->getObject_ID());
    r->setParentCardinality(static_cast<int>(rng() % 4));
    r->setChildCardinality(static_cast<int>(rng() % 4));
    project.AddRelation(std::move(r));
  }
  SaveAs save;
  save.name = file;
  L::InstallDialogService(&save);
  QString chosen;
  project.SaveFile(chosen);
  L::InstallDialogService(nullptr);
  return project.getFileName();
}

// Not inlined, so that a profiler can count this call alone.
[[gnu::noinline]] std::unique_ptr<L::TFMainLogisches> OpenAndPaint(const QString& file) {
  auto w = std::make_unique<L::TFMainLogisches>();
  w->resize(1280, 800);
  w->Init(ChildInit{nullptr, nullptr, QString(), nullptr, file});
  w->getPanel()->getView()->viewport()->grab();
  return w;
}

// The first open of the process, before any font or allocator is warm.
void BM_FirstOpen(benchmark::State& state) {
  const QString file = ModelFile(2500);
  for (auto _ : state) {
    auto w = OpenAndPaint(file);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenUntilPainted(benchmark::State& state) {
  const QString file = ModelFile(static_cast<int>(state.range(0)));
  bench::OpenUntilPainted(state, file, OpenAndPaint);
}
BENCHMARK(BM_OpenUntilPainted)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoom to 90 % and back, each with measuring, routing and a repaint.
void BM_ZoomStep(benchmark::State& state) {
  auto w = OpenAndPaint(ModelFile(2500));
  QWidget* viewport = w->getPanel()->getView()->viewport();
  for (auto _ : state) {
    w->setZoom(90);
    viewport->grab();
    w->setZoom(100);
    viewport->grab();
  }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// One drag frame: a box moved by 5 pixels and repainted, then the release re-routes and repaints.
void BM_DragFrame(benchmark::State& state) {
  auto w = OpenAndPaint(ModelFile(2500));
  L::TL_PEntity* pane = w->getPanel();
  QWidget* viewport = pane->getView()->viewport();
  L::CEntity* t = w->getProject()->getEntityList()[30];
  L::C_GUI_Entity* box = pane->boxOf(t);
  double worst = 0;
  int step = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    pane->setMoving(true);
    step = (step + 5) % 50;
    t->setShownPosition(t->getTop(), 20 + (30 % 50) * 260 + step);
    box->Moved();
    viewport->grab();
    pane->setMoving(false);
    viewport->grab();
    worst = std::max(worst, timer.nsecsElapsed() / 1e6);
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Kopieren aller Entities" of the grid, then "Entity aus der Zwischenablage" into a window of the
// same model, whose every name is taken, or into a new model; the items are the pasted tables.
std::unique_ptr<L::TFMainLogisches> OpenNewModel() {
  auto w = std::make_unique<L::TFMainLogisches>();
  w->resize(1280, 800);
  w->Init(ChildInit{nullptr, nullptr, DefDir + QStringLiteral("interbase.def"), nullptr, QString()});
  return w;
}

void PasteAllTables(benchmark::State& state, bool intoItsModel) {
  const QString file = ModelFile(static_cast<int>(state.range(0)));
  OpenAndPaint(file)->MnKopierenAllerEntitiesClick();
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto target = intoItsModel ? OpenAndPaint(file) : OpenNewModel();
    state.ResumeTiming();
    const long before = bench::MinorFaults();
    target->MnInsertEntityFromClipboardClick();
    faults += bench::MinorFaults() - before;
    state.PauseTiming();
    target.reset();
    state.ResumeTiming();
  }
  bench::ReportFaults(state, faults);
}

void BM_PasteAllIntoItsModel(benchmark::State& state) { PasteAllTables(state, true); }
BENCHMARK(BM_PasteAllIntoItsModel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PasteAllIntoNewModel(benchmark::State& state) { PasteAllTables(state, false); }
BENCHMARK(BM_PasteAllIntoNewModel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv, [](QTemporaryDir& dir) {
    g_dir = &dir;
    // The copy files go into this run's folder: none is left behind, and none of an earlier
    // run is in the way of the names a copy tries.
    qputenv("TMPDIR", dir.path().toUtf8());
    InitProgDir();
    InitFolderSettings();
    QDir().mkpath(DefDir);
    L::CDataBase_TypListe::WriteDefaultDefFiles();
  });
}
