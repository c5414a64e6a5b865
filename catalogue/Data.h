#pragma once
#include <QDialog>

class Program;

// Adds or edits a catalogue star.
class TDataEntry : public QDialog {
  Q_OBJECT
 public:
  explicit TDataEntry(Program& program, QWidget* parent = nullptr);

 private:
  Program& program_;
};
