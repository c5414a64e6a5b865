// The main window's two ways into the report.
#include <QPushButton>

#include "app/Umain.h"
#include "app/program.h"
#include "views/Prnt.h"

void TMAIN::InfoButtonClick() {
  if (!FinishPendingInput()) return;
  TPrintForm& report = program_.report();
  // Open without blocking since File, Print: it shows the current star again, in front.
  if (report.isVisible()) {
    report.FormShow();
    report.raise();
    report.activateWindow();
    return;
  }
  report.exec();
}

void TMAIN::Print1Click() {
  if (!FinishPendingInput()) return;
  TPrintForm& report = program_.report();
  // Already shown, it is filled again: it prints the current star, never the one it
  // showed before.
  if (report.isVisible()) report.FormShow();
  report.show();
  report.raise();
  report.activateWindow();
  report.PrintButton->click();
}
