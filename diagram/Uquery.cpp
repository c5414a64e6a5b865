#include "diagram/Uquery.h"

#include "app/program.h"

TQueryForm::TQueryForm(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TQueryForm"));
}
