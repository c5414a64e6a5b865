#include <QStringList>
#include <cstdio>

#include "app/program.h"
#include "platform/widgets/help_window.h"
#include "platform/widgets/kelvane_application.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  // Qt has taken its own options out of argv by now; one option of ours remains.
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args == QStringList{QStringLiteral("--help-contents")}) {
    // Only the help, as the installer's "Kelvane Help" menu entry asks; ends when it closes.
    HelpWindow help;
    help.showContents();
    return app.exec();
  }
  if (!args.isEmpty()) {
    std::fprintf(stderr, "usage: kvn20 [--help-contents]\n");
    return 2;
  }
  Program program;
  program.start();
  return app.exec();
}
