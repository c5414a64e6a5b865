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
Calculator* calc = nullptr;

void BM_ReportShow(benchmark::State& state) {
  TPrintForm& report = calc->program->report();
  calc->program->star().StarFromCatalogue = state.range(0) != 0;
  for (auto _ : state) {
    report.FormShow();
    benchmark::DoNotOptimize(report.grab());
  }
}
BENCHMARK(BM_ReportShow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PrintToPdf(benchmark::State& state) {
  const QString pdf = calc->dir.path() + "/report.pdf";
  const PrintDialogHook previous = SetPrintDialogHook([&](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  TPrintForm& report = calc->program->report();
  for (auto _ : state) report.PrintButtonClick();
  SetPrintDialogHook(previous);
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Calculator calculator;
  calc = &calculator;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  calc = nullptr;
  return 0;
}
