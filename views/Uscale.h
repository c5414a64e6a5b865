#pragma once
#include <QDialog>

class Program;

// The solar system scale model.
class TScale : public QDialog {
  Q_OBJECT
 public:
  explicit TScale(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
