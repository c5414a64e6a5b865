// The main window's two ways into the report.
#include <QPushButton>

#include "app/main_window.h"
#include "app/program.h"
#include "views/report_window.h"

void MainWindow::InfoButtonClick() {
  if (!FinishPendingInput()) return;
  emit reportRequested();
}

void MainWindow::Print1Click() {
  if (!FinishPendingInput()) return;
  emit printRequested();
}
