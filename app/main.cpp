#include <QLabel>

#include "platform/widgets/kelvane_application.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  QLabel placeholder(QStringLiteral("Kelvane"));
  placeholder.resize(623, 432);
  placeholder.show();
  return app.exec();
}
