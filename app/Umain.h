#pragma once
#include <QMainWindow>

#include "model/recalculation.h"

class Program;

// The main window: the H-R diagram, the inputs of the current star and its readouts.
// Its handlers are defined in the folder of their subsystem: layout and inputs in
// app/Umain.cpp, menus in app/menus.cpp, plotting in diagram/plotting.cpp, the pointer in
// diagram/pointer.cpp.
class TMAIN : public QMainWindow, public StarDisplay {
  Q_OBJECT
 public:
  explicit TMAIN(Program& program, QWidget* parent = nullptr);
  ~TMAIN() override;

  // StarDisplay
  void PlaceStar(double t, double mv, int mode) override;
  void RepaintSizeView() override;
  void SetScaleButtonEnabled(bool enabled) override;
  void ShowReadouts(const ReadoutTexts& texts) override;
  void SetBrightnessBarPosition(int position) override;
  void SetTemperatureBarPosition(int position) override;
  void SetSpectralButtonCaption(const QString& caption) override;
  void HideSpectralList() override;

  // --- menus (app/menus.cpp) ---
  void CreateMenus();

 private:
  Program& program_;
};
