// The main window's help commands: the Help menu and F1.
#include "app/main_window.h"
#include "app/program.h"
#include "platform/widgets/help_window.h"

namespace {
const QString kTheoryTopic = QStringLiteral("THEORY");
}  // namespace

void MainWindow::Contents1Click() { program_.help().showContents(); }

// Opens the help window first when none is open yet.
void MainWindow::Theory1Click() { program_.help().showTopic(kTheoryTopic); }

// F1: the topic of the control's help context; the contents for a control without one.
void MainWindow::HelpRequested(int context) {
  if (context > 0) program_.help().showTopicNumber(context);
  else program_.help().showContents();
}
