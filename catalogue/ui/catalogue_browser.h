#pragma once
#include <QMainWindow>
#include <QStringList>

class Program;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

// The catalogue browser (it has a File menu of its own): lists the catalogue by star name
// or alternate designation, previews a record, applies it to the calculator, opens it for
// editing and flags records for deletion until the user confirms the purge.
class CatalogueBrowser : public QMainWindow {
  Q_OBJECT
 public:
  explicit CatalogueBrowser(Program& program, QWidget* parent = nullptr);

  // Shows the browser application-modal; the call returns at once.
  void ShowModal();

  // The list: the entries of `index` less those flagged for deletion, sorted alphabetically
  // without regard to case.
  void ListIndex(const QStringList& index);
  void ShowIndex(const QStringList& index, const QString& header);
  // A flag taken back: the entry goes into the list at its sorted place, unless the list
  // holds it already or it belongs to the other index option.
  void RestoreListEntry(const QString& entry);
  QStringList ListEntries() const;

  // The data-entry dialog closed: the list is reloaded from the index (flagged entries
  // left out) and the preview shows the record buffer.
  void RefreshAfterEntry();

  // Controls, named as the layout names them.
  QWidget* Client = nullptr;
  QLabel* LB_ListHeader = nullptr;
  QListWidget* IndexBox = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RB_Primary = nullptr;
  QRadioButton* RB_Seconday = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LB_StarNam1 = nullptr;
  QLabel* LB_StarNam2 = nullptr;
  QLabel* LB_Type = nullptr;
  QLabel* LB_Mv2 = nullptr;
  QLabel* LB_Comments = nullptr;
  QPushButton* ApplyButton = nullptr;
  QPushButton* EditButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* UndeleteButton = nullptr;
  QPushButton* UpdateButton = nullptr;
  QMenu* File1 = nullptr;
  QAction* Undelete = nullptr;

 public slots:
  void FormShow();
  void RB_PrimaryClick();
  void RB_SecondayClick();
  void IndexBoxClick();
  void IndexBoxDblClick();
  void ApplyButtonClick();
  void EditButtonClick();
  void DeleteButtonClick();
  void UndeleteButtonClick();
  void UndeleteClick();
  void UpdateButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The index the list shows by the selected option.
  const QStringList& ShownIndex() const;
  void ShowEmptyPreview(bool afterFlag);
  void ShowPreview();
  void SetRecordButtonsEnabled(bool enabled);
  void ClearSelection();
  // Purges the flagged records; the flag list is emptied on every way out.
  void PurgeFlagged();

  Program& program_;
};
