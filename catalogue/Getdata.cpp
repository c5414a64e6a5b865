#include "catalogue/Getdata.h"

#include "app/program.h"

TGData::TGData(Program& program, QWidget* parent) : QMainWindow(parent), program_(program) {
  setObjectName(QStringLiteral("TGData"));
}
