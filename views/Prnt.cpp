#include "views/Prnt.h"

#include "app/program.h"

TPrintForm::TPrintForm(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TPrintForm"));
}
