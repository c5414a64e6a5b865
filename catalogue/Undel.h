#pragma once
#include <QDialog>

class Program;

// Restores records flagged for deletion.
class TUndeleteForm : public QDialog {
  Q_OBJECT
 public:
  explicit TUndeleteForm(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
