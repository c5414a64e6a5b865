// The calculator's two hot paths on the real main window (offscreen): a recalculation of
// the current star with all its views, and one step of the temperature bar.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"

namespace {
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

// Made in main, after the application object, and gone before it.
Calculator* theCalculator = nullptr;
Calculator& TheCalculator() { return *theCalculator; }

void BM_RecalculateStar(benchmark::State& state) {
  Calculator& c = TheCalculator();
  CurrentStar& star = c.program->star();
  TMAIN& window = c.program->mainWindow();
  int i = 0;
  for (auto _ : state) {
    // Alternate between two stars so that every step really moves the marker and bars.
    star.StarTemperature = (i & 1) ? 5800 : 12000;
    star.StarBrightness = (i & 1) ? 1.0 : 40.0;
    ++i;
    window.RecalculateStar();
  }
  QApplication::processEvents();
}
BENCHMARK(BM_RecalculateStar);

void BM_TemperatureBarStep(benchmark::State& state) {
  Calculator& c = TheCalculator();
  QScrollBar* bar = c.program->mainWindow().SB_temp;
  int i = 0;
  for (auto _ : state) {
    bar->setValue(580 + (i++ & 1));
    benchmark::DoNotOptimize(bar->value());
  }
  QApplication::processEvents();
}
BENCHMARK(BM_TemperatureBarStep);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto calculator = std::make_unique<Calculator>();
  theCalculator = calculator.get();
  benchmark::RunSpecifiedBenchmarks();
  calculator.reset();
  benchmark::Shutdown();
  return 0;
}
