#pragma once
#include <QDialog>

class Program;
class QFrame;
class QLabel;
class QPushButton;

// The solar system scale model: the current star centred where the Sun is, with the
// planets' orbits around it at one of three scales. Shown modally.
class ScaleModelView : public QDialog {
  Q_OBJECT
 public:
  explicit ScaleModelView(Program& program, QWidget* parent = nullptr);

  QLabel* Mercury = nullptr;
  QLabel* Venus = nullptr;
  QLabel* Earth = nullptr;
  QLabel* Mars = nullptr;
  QLabel* Jupiter = nullptr;
  QLabel* saturn = nullptr;
  QLabel* Sun = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* LB_Radius3 = nullptr;
  QPushButton* BT_Return = nullptr;

  void BT_ReturnClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormPaint(QPainter& canvas);
  // The radius caption and the planet symbols for the current star.
  void LayOutForStar();
  QLabel* SymbolOf(int planet) const;

  Program& program_;
};
