#pragma once
#include <QWidget>

class Program;
class QLabel;

// The relative size view: the star beside the Sun, their discs in the true ratio of their
// radii. Not modal; it follows the current star at every paint. Given the main window as
// its parent it is that window's tool window: above it, and gone while it is minimised.
class SizeView : public QWidget {
  Q_OBJECT
 public:
  explicit SizeView(Program& program, QWidget* parent = nullptr);

  static constexpr double kEndRadius = 0.6;

  QLabel* Label1 = nullptr;  // "Sun"
  QLabel* Label2 = nullptr;  // "Star"

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormPaint(QPainter& canvas);

  Program& program_;
};
