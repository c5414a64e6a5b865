#include "catalogue/Data.h"

#include "app/program.h"

TDataEntry::TDataEntry(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TDataEntry"));
}
