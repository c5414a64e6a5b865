#include "catalogue/Undel.h"

#include "app/program.h"

TUndeleteForm::TUndeleteForm(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TUndeleteForm"));
}
