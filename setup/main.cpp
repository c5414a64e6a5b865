#include <QLabel>

#include "platform/widgets/kelvane_application.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  QLabel placeholder(QStringLiteral("Kelvane Setup"));
  placeholder.resize(378, 242);
  placeholder.show();
  return app.exec();
}
