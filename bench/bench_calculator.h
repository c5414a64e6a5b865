#pragma once
// What the benchmarks of real windows share: the application, and one calculator working
// in a folder of its own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"

// Built on first use and never destroyed, so every window goes before it. Offscreen unless
// the caller chose a platform.
inline void EnsureBenchApplication() {
  static int argc = 1;
  static char name[] = "kvn_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  Q_UNUSED(app);
}

// A calculator with its main window showing the Sun, in a temporary working directory.
struct BenchCalculator {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;
  BenchCalculator() {
    EnsureBenchApplication();
    QDir::setCurrent(dir.path());
    program = std::make_unique<Program>();
    program->mainWindow().show();
    QApplication::processEvents();
  }
};
