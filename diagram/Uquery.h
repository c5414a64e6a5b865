#pragma once
#include <QDialog>

class Program;

// Asks for the label of a star to plot.
class TQueryForm : public QDialog {
  Q_OBJECT
 public:
  explicit TQueryForm(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
