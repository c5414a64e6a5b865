// The main window's two ways into the report.
#include <QPushButton>

#include "app/main_window.h"
#include "app/program.h"
#include "views/report_window.h"

void MainWindow::InfoButtonClick() {
  if (!FinishPendingInput()) return;
  ReportWindow& report = program_.report();
  // Open without blocking since File, Print: it shows the current star again, in front.
  if (report.isVisible()) {
    report.FormShow();
    report.raise();
    report.activateWindow();
    return;
  }
  report.exec();
}

void MainWindow::Print1Click() {
  if (!FinishPendingInput()) return;
  ReportWindow& report = program_.report();
  // Already shown, it is filled again: it prints the current star, never the one it
  // showed before.
  if (report.isVisible()) report.FormShow();
  report.show();
  report.raise();
  report.activateWindow();
  report.PrintButton->click();
}
