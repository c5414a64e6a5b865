#include "views/Uscale.h"

#include "app/program.h"

TScale::TScale(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TScale"));
}
