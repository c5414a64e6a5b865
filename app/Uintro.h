#pragma once
#include <QDialog>

class Program;

// The title window, later the About box.
class TIntro : public QDialog {
  Q_OBJECT
 public:
  explicit TIntro(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
