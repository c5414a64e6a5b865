// The main window's two ways into the report.
#include <QPushButton>

#include "app/Umain.h"
#include "app/program.h"
#include "platform/message_dialog.h"
#include "views/Prnt.h"

void TMAIN::InfoButtonClick() {
  TPrintForm& report = program_.report();
  // Opened without blocking by File, Print, it cannot become modal now.
  if (report.isVisible()) {
    MessageDlg(QStringLiteral("Cannot make a visible window modal"), MsgKind::Error, MsgButtons::OK);
    return;
  }
  report.exec();
}

void TMAIN::Print1Click() {
  TPrintForm& report = program_.report();
  report.show();
  report.raise();
  report.activateWindow();
  report.PrintButton->click();
}
