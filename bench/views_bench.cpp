// Painting the calculator's windows offscreen: the main window, the relative size view and
// the scale model, each a full grab as the screen would need it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"
#include "views/Uscale.h"
#include "views/Usize.h"

namespace {
// One calculator for the whole run, in a folder of its own.
struct Calculator {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;
  Calculator() {
    QDir::setCurrent(dir.path());
    program = std::make_unique<Program>();
    program->mainWindow().show();
    QApplication::processEvents();
  }
};
// The application and one calculator for the whole run, built on first use. The
// application is never destroyed, so the windows always go before it.
Calculator* TheCalculator() {
  static int argc = 1;
  static char name[] = "views_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  Q_UNUSED(app);
  static Calculator calculator;
  return &calculator;
}

void BM_PaintMainWindow(benchmark::State& state) {
  TMAIN& main = TheCalculator()->program->mainWindow();
  for (auto _ : state) benchmark::DoNotOptimize(main.grab());
}
BENCHMARK(BM_PaintMainWindow)->Unit(benchmark::kMicrosecond);

void BM_PaintSizeView(benchmark::State& state) {
  // A giant: the star's disc runs thousands of pixels past the window.
  TheCalculator()->program->star().StarRadius = double(state.range(0));
  TheCalculator()->program->star().StarTemperature = 3400;
  TSize& view = TheCalculator()->program->sizeView();
  for (auto _ : state) benchmark::DoNotOptimize(view.grab());
}
BENCHMARK(BM_PaintSizeView)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PaintScaleModel(benchmark::State& state) {
  TheCalculator()->program->star().StarRadius = double(state.range(0));
  TheCalculator()->program->star().StarTemperature = 3400;
  TScale& model = TheCalculator()->program->scaleModel();
  for (auto _ : state) benchmark::DoNotOptimize(model.grab());
}
BENCHMARK(BM_PaintScaleModel)->Arg(60)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
