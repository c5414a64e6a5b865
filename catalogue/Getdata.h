#pragma once
#include <QMainWindow>

class Program;

// The catalogue browser (it has a File menu of its own).
class TGData : public QMainWindow {
  Q_OBJECT
 public:
  explicit TGData(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
