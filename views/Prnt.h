#pragma once
#include <QDialog>

class Program;

// The one-page report of the current star.
class TPrintForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintForm(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
