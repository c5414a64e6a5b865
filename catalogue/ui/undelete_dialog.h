#pragma once
#include <QDialog>

class Program;
class QGroupBox;
class QListWidget;
class QPushButton;

// Lists the records flagged for deletion in the browser and takes flags back. Its list is
// the flag list itself: the index entries of the flagged records, in the order flagged.
class UndeleteDialog : public QDialog {
  Q_OBJECT
 public:
  explicit UndeleteDialog(Program& program, QWidget* parent = nullptr);

  QStringList FlagList() const;
  void AppendFlag(const QString& entry);
  void ClearFlags();
  bool HasFlags() const;

  QGroupBox* DeleteBox = nullptr;
  QListWidget* DeleteList = nullptr;
  QPushButton* RestoreButton = nullptr;
  QPushButton* DoneButton = nullptr;

 public slots:
  void DeleteListClick();
  void RestoreButtonClick();
  void DoneButtonClick();

 protected:
  void reject() override;

 private:
  Program& program_;
};
