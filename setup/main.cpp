#include "platform/widgets/kelvane_application.h"
#include "setup/Usetup.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Setup"));
  TSetup setup;
  setup.show();
  return app.exec();
}
