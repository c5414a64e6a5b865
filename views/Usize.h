#pragma once
#include <QWidget>

class Program;

// The relative size view: the star beside the Sun.
class TSize : public QWidget {
  Q_OBJECT
 public:
  explicit TSize(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
