#include "app/program.h"
#include "platform/widgets/kelvane_application.h"

int main(int argc, char** argv) {
  KelvaneApplication app(argc, argv);
  Program program;
  program.start();
  return app.exec();
}
