// The report: filling and painting it as it comes up, and printing it to a one-page PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"
#include "platform/widgets/form_printer.h"
#include "views/Prnt.h"

namespace {
struct Calculator {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;
  Calculator() {
    QDir::setCurrent(dir.path());
    program = std::make_unique<Program>();
    program->mainWindow().show();
    QApplication::processEvents();
    StarRecord& record = program->catalogue().CurrentRecord;
    record.StarName = "Betelgeuse";
    record.AltDesignation = "Alpha Orionis";
    record.LuminosityClass = "I";
    record.Remarks = {"Red supergiant in Orion", "Variable", "", "", ""};
  }
};
// The application and one calculator for the whole run, built on first use. The
// application is never destroyed, so the windows always go before it.
Calculator* TheCalculator() {
  static int argc = 1;
  static char name[] = "report_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  Q_UNUSED(app);
  static Calculator calculator;
  return &calculator;
}

void BM_ReportShow(benchmark::State& state) {
  TPrintForm& report = TheCalculator()->program->report();
  TheCalculator()->program->star().StarFromCatalogue = state.range(0) != 0;
  for (auto _ : state) {
    report.FormShow();
    benchmark::DoNotOptimize(report.grab());
  }
}
BENCHMARK(BM_ReportShow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PrintToPdf(benchmark::State& state) {
  const QString pdf = TheCalculator()->dir.path() + "/report.pdf";
  const PrintDialogHook previous = SetPrintDialogHook([&](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  TPrintForm& report = TheCalculator()->program->report();
  for (auto _ : state) report.PrintButtonClick();
  SetPrintDialogHook(previous);
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
