#include "platform/widgets/kelvane_application.h"
#include "setup/Usetup.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  // The application's own name; a display name would be appended to the window title.
  QApplication::setApplicationName(QStringLiteral("Setup"));
  TSetup setup;
  setup.show();
  return app.exec();
}
