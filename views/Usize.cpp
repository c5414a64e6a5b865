#include "views/Usize.h"

#include "app/program.h"

TSize::TSize(Program& program, QWidget* parent) : QWidget(parent), program_(program) {
  setObjectName(QStringLiteral("TSize"));
}
