#include "app/Uintro.h"

#include "app/program.h"

TIntro::TIntro(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TIntro"));
}
