#pragma once
#include <QDialog>

class Program;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the label of a star to plot; OK stores it as the current star's name.
class StarLabelDialog : public QDialog {
  Q_OBJECT
 public:
  explicit StarLabelDialog(Program& program, QWidget* parent = nullptr);

  void FormShow();
  void Query_OkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Enter clicks OK; other keys are the edit box's. Returns true when the key was used.
  bool EB_PlotQueryKeyPress(int key);

  Program& program_;
  QLabel* LB_PlotQuery = nullptr;
  QLineEdit* EB_PlotQuery = nullptr;
  QPushButton* Query_Ok = nullptr;
};
