#pragma once
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

class Program;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class NumberBox;
class QPushButton;

// The magnitudes a catalogue record may hold: what the data-entry dialog accepts and what
// the browser applies.
inline constexpr double kCatalogueMinMv = -8.0;
inline constexpr double kCatalogueMaxMv = 17.0;

// The remarks memo: plain text of at most 500 characters that tells its owner about every
// key the user pressed in it, after the key has taken effect.
class RemarksMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  static constexpr int kMaxLength = 500;
  explicit RemarksMemo(QWidget* parent = nullptr);

  // The memo's lines as they are displayed: a paragraph that the memo wraps gives one line
  // per displayed row.
  QStringList DisplayedLines() const;
  int DisplayedLineCount() const { return int(DisplayedLines().size()); }
  // Removes the sixth displayed line and everything after it. True when there was one.
  bool CutAfterFiveLines();
  // After a key: keeps the memo to five displayed lines, as it shows them once its scroll
  // bar has come or gone. A sixth line that holds only what the key added goes, with all
  // after it; otherwise only as much of the addition stays as fits. No text that stood in
  // the memo before the key is lost. True when something was taken off.
  bool KeepToFiveLines();

 signals:
  void keyPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KeepWithinLimit();
  // Lets the vertical scroll bar come or go now (it does so through a queued call), so that
  // the lines are counted at the width they are shown in.
  void SettleLayout();
  // Where the sixth displayed line starts (a document position), or -1 when there is none.
  int SixthLineStart() const;
  bool limiting_ = false;
  QString textBeforeKey_;
  bool fittedBeforeKey_ = true;
};

// The data-entry dialog: adds a star to the catalogue, saves the current star into it, or
// updates a record opened in the browser. The caller sets one of the session's mode flags
// before showing it; closing clears them.
class DataEntryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DataEntryDialog(Program& program, QWidget* parent = nullptr);
  ~DataEntryDialog() override;

  // Shows the dialog in the mode the caller has set. It is application-modal (nothing
  // else takes input while it is open, so the record opened for editing cannot change
  // under it); the call returns at once.
  void ShowModal();

  // Controls, named as the layout names them.
  QLabel* Label1 = nullptr;
  QLineEdit* EB_StarName = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EB_StarName2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label3 = nullptr;
  NumberBox* EB_AVM = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QComboBox* SpcSelect1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QComboBox* LumSelect = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  RemarksMemo* Mem_Remarks = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* ClearButton = nullptr;
  QPushButton* CancelButton = nullptr;

 public slots:
  void FormShow();
  void SaveButtonClick();
  void ClearButtonClick();
  void CancelButtonClick();
  void LumSelectChange();
  void Mem_RemarksKeyPress();
  // The checks on leaving a field; false when the field was refused (its message shown).
  bool EB_StarName2Exit();
  bool EB_AVMExit();
  bool SpcSelect1Exit();
  bool LumSelectExit();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class SaveOutcome { Refused, Held, Done, Failed };
  // The save in its steps. Refused: a check of the name stopped it (nothing written,
  // EntrySaved untouched). Held: the magnitude or a text the file cannot store stopped it;
  // the user is to correct the field, so closing must not throw the input away. Done: it
  // got past the checks. Failed: the catalogue reported an error, shown to the user; the
  // fields are as they were.
  SaveOutcome Save(bool fromClosing);
  SaveOutcome SaveSteps(bool fromClosing);
  void FieldError(const QString& text, QWidget* field);
  QWidget* FieldOf(QWidget* w) const;
  bool RunExitCheck(QWidget* field);
  void FocusChanged(QWidget* old, QWidget* now);
  void MoveToNextField(QWidget* field);
  void CreateControls();

  Program& program_;
  // The record the edit was opened on, taken when the dialog opens in edit mode.
  int editRecordNo_ = -1;
  bool checking_ = false;
  bool closing_ = false;
  // The button whose press moved the focus off a refused field: that press must not go on
  // to click it.
  QPointer<QWidget> swallowPress_;
};

// The captions that name the current star after it was applied from or saved into the
// catalogue: "Kelvane:  <label>" and "Solar System Scale Model:  <label>".
void ShowCatalogueCaptions(Program& program, const QString& label);
// The captions of a star without a catalogue name: "Kelvane" and
// "Solar System Scale Model:  ".
void ShowPlainCaptions(Program& program);
