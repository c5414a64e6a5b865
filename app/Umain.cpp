#include "app/Umain.h"

#include "app/program.h"

TMAIN::TMAIN(Program& program, QWidget* parent) : QMainWindow(parent), program_(program) {
  setObjectName(QStringLiteral("TMAIN"));
  CreateMenus();
}

TMAIN::~TMAIN() = default;

void TMAIN::PlaceStar(double, double, int) {}
void TMAIN::RepaintSizeView() {}
void TMAIN::SetScaleButtonEnabled(bool) {}
void TMAIN::ShowReadouts(const ReadoutTexts&) {}
void TMAIN::SetBrightnessBarPosition(int) {}
void TMAIN::SetTemperatureBarPosition(int) {}
void TMAIN::SetSpectralButtonCaption(const QString&) {}
void TMAIN::HideSpectralList() {}
