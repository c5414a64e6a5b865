#include "catalogue/ui/data_entry_dialog.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "app/main_window.h"
#include "app/program.h"
#include "catalogue/ui/catalogue_browser.h"
#include "catalogue/catalogue_file.h"
#include "model/numeric.h"
#include "model/spectral_scale.h"
#include "platform/message_dialog.h"
#include "views/scale_model_view.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/screen_placement.h"

namespace {

const QString kNameTooLong = QStringLiteral("Name must be 25 characters or less in length.");
const QString kNoName =
    QStringLiteral("You must specify a Star Name in the first field of this dialog.");
const QString kBadClass =
    QStringLiteral("Invalid Spectral Class.  Please choose a value from the listbox.");
const QString kBadLuminosity =
    QStringLiteral("Invalid Luminosity Class. Please choose a value from the listbox.");
const QString kRemarksTooLong = QStringLiteral("Please keep remarks under 5 lines of text.");
const QString kLimitReached = QStringLiteral(
    "Your file has exceeded 10,000 records.  Delete some file entries before adding more!");
const QString kRecordSaved = QStringLiteral("Record has been saved.");
const QString kNotSaved = QStringLiteral("Changes not saved.  Save this record?");
const QString kNotNumeric = QStringLiteral("Enter only numeric data.");

// What the magnitude box accepts, with the widths and decimals of its range message.
constexpr NumberLimits kMagnitudeLimits{kCatalogueMinMv, 5, 2, kCatalogueMaxMv, 5, 2};

// The save button's picture: a blue diskette.
QIcon SaveGlyph() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(0, 0, 160));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 2, 7, 5);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(4, 10, 7, 4);
  return QIcon(pm);
}

bool IsCharacterKey(const QKeyEvent* e) {
  if (e->text().isEmpty()) return false;
  return e->key() != Qt::Key_Escape && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

// A text that reads as a number: an optional sign, digits with at most one point, at least
// one digit.
bool ReadsAsNumber(const QString& cleaned) {
  static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
  return number.match(cleaned).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// RemarksMemo

RemarksMemo::RemarksMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  connect(this, &QPlainTextEdit::textChanged, this, &RemarksMemo::KeepWithinLimit);
}

void RemarksMemo::keyPressEvent(QKeyEvent* event) {
  SettleLayout();
  textBeforeKey_ = toPlainText();
  fittedBeforeKey_ = DisplayedLineCount() <= kRemarkLines;
  QPlainTextEdit::keyPressEvent(event);
  if (IsCharacterKey(event)) emit keyPressed();
}

void RemarksMemo::SettleLayout() { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

QStringList RemarksMemo::DisplayedLines() const {
  QStringList lines;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    // A block whose layout an edit cleared is laid out again first.
    document()->documentLayout()->blockBoundingRect(b);
    const QString text = b.text();
    const QTextLayout* layout = b.layout();
    if (!layout || layout->lineCount() == 0) {
      lines << text;
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << text.mid(line.textStart(), line.textLength());
    }
  }
  // An empty last line (the text ends in a line break) is no line of its own, as in an
  // edit control.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

int RemarksMemo::SixthLineStart() const {
  int seen = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    document()->documentLayout()->blockBoundingRect(b);
    const QTextLayout* layout = b.layout();
    const bool laidOut = layout && layout->lineCount() > 0;
    const int count = laidOut ? layout->lineCount() : 1;
    for (int i = 0; i < count; ++i) {
      if (++seen <= kRemarkLines) continue;
      // An empty last block is no line (see DisplayedLines).
      if (b.length() == 1 && !b.next().isValid()) return -1;
      return b.position() + (laidOut ? layout->lineAt(i).textStart() : 0);
    }
  }
  return -1;
}

bool RemarksMemo::CutAfterFiveLines() {
  const int lineStart = SixthLineStart();
  if (lineStart < 0) return false;
  // The sixth line goes with all that follows, and with the break before it when it
  // starts a paragraph.
  int from = lineStart;
  if (from > 0 && document()->findBlock(from).position() == from) --from;
  const int cursorAt = textCursor().position();
  QTextCursor c(document());
  c.setPosition(from);
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  QTextCursor keep = textCursor();
  keep.setPosition(qMin(cursorAt, document()->characterCount() - 1));
  setTextCursor(keep);
  return true;
}

bool RemarksMemo::KeepToFiveLines() {
  SettleLayout();
  if (DisplayedLineCount() <= kRemarkLines) return false;
  // The span the key changed: what lies before and after it is the text that was there.
  const QString& before = textBeforeKey_;
  const QString now = toPlainText();
  qsizetype kept = 0;
  while (kept < before.size() && kept < now.size() && before[kept] == now[kept]) ++kept;
  qsizetype after = 0;
  while (after < before.size() - kept && after < now.size() - kept &&
         before[before.size() - 1 - after] == now[now.size() - 1 - after])
    ++after;
  const int from = int(kept);

  // Added at the end of remarks that fitted: while the sixth line holds only what the key
  // added, it goes with all after it. A cut can make the scroll bar come and the lines
  // re-wrap narrower; they are cut again at once, so that one key gives one warning.
  bool cut = false;
  if (after == 0 && fittedBeforeKey_) {
    for (int six = SixthLineStart(); six >= from; six = SixthLineStart()) {
      CutAfterFiveLines();
      SettleLayout();
      cut = true;
    }
    if (SixthLineStart() < 0) return cut;
  }

  // Anywhere else the addition gives way, so that no text that was there is pushed out:
  // the longest start of it that fits stays.
  const QString text = toPlainText();
  if (from > text.size() - after) return cut;
  const QString added = text.mid(from, text.size() - from - after);
  if (added.isEmpty()) return cut;  // nothing added: nothing to take back
  int shown = int(added.size());
  QTextCursor c(document());
  const auto showAdded = [&](int length) {
    c.joinPreviousEditBlock();  // one undo step with the key
    c.setPosition(from);
    c.setPosition(from + shown, QTextCursor::KeepAnchor);
    c.insertText(added.left(length));
    c.endEditBlock();
    shown = length;
    SettleLayout();
    return DisplayedLineCount() <= kRemarkLines;
  };
  int best = 0;
  int lo = 0;
  int hi = shown - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (showAdded(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (shown != best) showAdded(best);
  QTextCursor at = textCursor();
  at.setPosition(from + best);
  setTextCursor(at);
  return true;
}

void RemarksMemo::KeepWithinLimit() {
  if (limiting_) return;
  const int length = document()->characterCount() - 1;
  if (length <= kMaxLength) return;
  limiting_ = true;
  // What was just typed or pasted sits before the cursor: take the excess off there.
  QTextCursor c = textCursor();
  const int end = c.position();
  const int start = qMax(0, end - (length - kMaxLength));
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  const int rest = document()->characterCount() - 1;
  if (rest > kMaxLength) {
    QTextCursor tail(document());
    tail.setPosition(kMaxLength);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
  }
  limiting_ = false;
}

// ---------------------------------------------------------------------------------------
// Captions

void ShowCatalogueCaptions(Program& program, const QString& label) {
  program.mainWindow().setWindowTitle(QStringLiteral("Kelvane:  ") + label);
  program.scaleModel().setWindowTitle(QStringLiteral("Solar System Scale Model:  ") + label);
}

void ShowPlainCaptions(Program& program) {
  program.mainWindow().setWindowTitle(QStringLiteral("Kelvane"));
  program.scaleModel().setWindowTitle(QStringLiteral("Solar System Scale Model:  "));
}

// ---------------------------------------------------------------------------------------
// DataEntryDialog

DataEntryDialog::DataEntryDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TDataEntry"));
  setWindowTitle(QStringLiteral("Data Entry"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setWindowModality(Qt::ApplicationModal);
  setFont(ArialFont(13));
  setFixedSize(437, 263);
  CreateControls();
  connect(qApp, &QApplication::focusChanged, this, &DataEntryDialog::FocusChanged);
}

// Gone before the dialog it derives from: a window destroyed while it shows moves the
// focus on the way out, and that must not reach this part of it.
DataEntryDialog::~DataEntryDialog() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void DataEntryDialog::CreateControls() {
  Label1 = new QLabel(QStringLiteral("Star Name"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(8, 4, 200, 16);
  EB_StarName = new QLineEdit(this);
  EB_StarName->setObjectName(QStringLiteral("EB_StarName"));
  EB_StarName->setGeometry(8, 21, 201, 24);
  EB_StarName->setAccessibleName(QStringLiteral("Star Name"));
  Label1->setBuddy(EB_StarName);

  Label2 = new QLabel(QStringLiteral("Greek / Alternate Designation"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(224, 4, 205, 16);
  EB_StarName2 = new QLineEdit(this);
  EB_StarName2->setObjectName(QStringLiteral("EB_StarName2"));
  EB_StarName2->setGeometry(224, 21, 205, 24);
  EB_StarName2->setAccessibleName(QStringLiteral("Greek / Alternate Designation"));
  Label2->setBuddy(EB_StarName2);

  GroupBox1 = new QGroupBox(QStringLiteral("Absolute Visual Magnitude"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 52, 153, 58);
  Label3 = new QLabel(QStringLiteral("Mv = "), GroupBox1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(10, 28, 36, 16);
  EB_AVM = new NumberBox("EB_AVM", kMagnitudeLimits, ReadTypedNumber, GroupBox1);
  EB_AVM->setText(QStringLiteral("0.00"));
  EB_AVM->setGeometry(48, 24, 95, 24);
  EB_AVM->setAccessibleName(QStringLiteral("Absolute Visual Magnitude"));
  Label3->setBuddy(EB_AVM);

  GroupBox2 = new QGroupBox(QStringLiteral("Spectral Class"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(169, 52, 122, 58);
  SpcSelect1 = new QComboBox(GroupBox2);
  SpcSelect1->setObjectName(QStringLiteral("SpcSelect1"));
  SpcSelect1->setEditable(true);
  SpcSelect1->setInsertPolicy(QComboBox::NoInsert);
  SpcSelect1->setFont(ArialFont(13, true));
  SpcSelect1->setGeometry(8, 24, 106, 24);
  for (const SpectralScaleRow& row : SpectralScale) {
    const QString cls = QString::fromLatin1(row.Class);
    if (cls != QLatin1String("B9.5")) SpcSelect1->addItem(cls);
  }
  SpcSelect1->setCompleter(nullptr);  // what is typed stays as typed until the field is left
  SpcSelect1->setEditText(QStringLiteral("O5"));
  SpcSelect1->setAccessibleName(QStringLiteral("Spectral Class"));

  GroupBox3 = new QGroupBox(QStringLiteral("Luminosity Class"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(299, 52, 130, 58);
  LumSelect = new QComboBox(GroupBox3);
  LumSelect->setObjectName(QStringLiteral("LumSelect"));
  LumSelect->setEditable(true);
  LumSelect->setInsertPolicy(QComboBox::NoInsert);
  LumSelect->setFont(ArialFont(13, true));
  LumSelect->setGeometry(8, 24, 114, 24);
  LumSelect->addItems({QStringLiteral("  I"), QStringLiteral("  II"), QStringLiteral("  III"),
                       QStringLiteral("  IV"), QStringLiteral("  V"), QStringLiteral("  VI"),
                       QStringLiteral("  VII"), QStringLiteral(" ???")});
  LumSelect->setCompleter(nullptr);
  LumSelect->setEditText(QString());
  LumSelect->setAccessibleName(QStringLiteral("Luminosity Class"));

  GroupBox4 = new QGroupBox(QStringLiteral("Remarks and Notes"), this);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  GroupBox4->setGeometry(8, 114, 421, 108);
  Mem_Remarks = new RemarksMemo(GroupBox4);
  Mem_Remarks->setObjectName(QStringLiteral("Mem_Remarks"));
  Mem_Remarks->setGeometry(8, 18, 405, 84);
  Mem_Remarks->setAccessibleName(QStringLiteral("Remarks and Notes"));

  SaveButton = new QPushButton(SaveGlyph(), QStringLiteral("Save"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  SaveButton->setGeometry(8, 229, 105, 28);
  SetTextColour(SaveButton, Qt::blue);
  ClearButton = new QPushButton(QStringLiteral("Clear"), this);
  ClearButton->setObjectName(QStringLiteral("ClearButton"));
  ClearButton->setGeometry(166, 229, 105, 28);
  CancelButton = new QPushButton(QStringLiteral("Exit"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(324, 229, 105, 28);
  SetTextColour(CancelButton, Qt::red);
  for (QPushButton* b : {SaveButton, ClearButton, CancelButton}) {
    b->setAccessibleName(b->text());
    b->installEventFilter(this);
  }

  setTabOrder(EB_StarName, EB_StarName2);
  setTabOrder(EB_StarName2, EB_AVM);
  setTabOrder(EB_AVM, SpcSelect1);
  setTabOrder(SpcSelect1, LumSelect);
  setTabOrder(LumSelect, Mem_Remarks);
  setTabOrder(Mem_Remarks, SaveButton);
  setTabOrder(SaveButton, ClearButton);
  setTabOrder(ClearButton, CancelButton);

  for (QWidget* w : {static_cast<QWidget*>(EB_StarName), static_cast<QWidget*>(EB_StarName2),
                     static_cast<QWidget*>(EB_AVM), static_cast<QWidget*>(SpcSelect1),
                     static_cast<QWidget*>(LumSelect)})
    w->installEventFilter(this);
  SpcSelect1->lineEdit()->installEventFilter(this);
  LumSelect->lineEdit()->installEventFilter(this);

  connect(SaveButton, &QPushButton::clicked, this, &DataEntryDialog::SaveButtonClick);
  connect(ClearButton, &QPushButton::clicked, this, &DataEntryDialog::ClearButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &DataEntryDialog::CancelButtonClick);
  connect(LumSelect->lineEdit(), &QLineEdit::textEdited, this, &DataEntryDialog::LumSelectChange);
  connect(LumSelect, &QComboBox::activated, this, &DataEntryDialog::LumSelectChange);
  connect(Mem_Remarks, &RemarksMemo::keyPressed, this, &DataEntryDialog::Mem_RemarksKeyPress);
}

void DataEntryDialog::ShowModal() {
  show();
  activateWindow();
}

void DataEntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  CentreOnScreen(*this);
  FormShow();
}

void DataEntryDialog::FormShow() {
  CatalogueSession& s = program_.catalogue();
  const StarRecord& r = s.CurrentRecord;
  if (s.EditMode) {
    EB_StarName->setText(TrimTrailingSpaces(r.StarName));
    EB_StarName2->setText(TrimTrailingSpaces(r.AltDesignation));
    EB_AVM->setText(FormatFixed(r.Mv, 6, 2));
    SpcSelect1->setEditText(r.SpectralClass);
    LumSelect->setEditText(QStringLiteral(" ") + r.LuminosityClass);
    Mem_Remarks->setPlainText(RemarksToLines(r).join(QLatin1Char('\n')));
    setWindowTitle(QStringLiteral("Update Data"));
    SaveButton->setText(QStringLiteral("Update"));
    s.EntrySaved = true;
    editRecordNo_ = s.CurrentRecordNo;
  }
  if (s.SaveStarMode) {
    EB_StarName->setText(program_.star().StarLabel);
    EB_StarName2->clear();
    Mem_Remarks->clear();
    EB_AVM->setText(FormatFixed(r.Mv, 6, 2));
    SpcSelect1->setEditText(r.SpectralClass);
    LumSelect->setEditText(r.LuminosityClass);
    setWindowTitle(QStringLiteral("Data Entry"));
    SaveButton->setText(QStringLiteral("Save"));
    s.EntrySaved = true;
  }
  if (s.AddMode) {
    EB_StarName->clear();
    EB_StarName2->clear();
    Mem_Remarks->clear();
    EB_AVM->setText(QStringLiteral("4.83"));
    SpcSelect1->setEditText(QStringLiteral("G2"));
    LumSelect->setEditText(QStringLiteral("V"));
    setWindowTitle(QStringLiteral("Data Entry"));
    SaveButton->setText(QStringLiteral("Save"));
    s.EntrySaved = false;
  }
  SaveButton->setAccessibleName(SaveButton->text());
}

// --- keys and focus --------------------------------------------------------------------

QWidget* DataEntryDialog::FieldOf(QWidget* w) const {
  for (; w; w = w->parentWidget()) {
    if (w == EB_StarName || w == EB_StarName2 || w == EB_AVM || w == SpcSelect1 ||
        w == LumSelect || w == Mem_Remarks)
      return w;
    if (w == this) return nullptr;
  }
  return nullptr;
}

void DataEntryDialog::MoveToNextField(QWidget* field) {
  QWidget* next = nullptr;
  if (field == EB_StarName) next = EB_StarName2;
  else if (field == EB_StarName2) next = EB_AVM;
  else if (field == EB_AVM) next = SpcSelect1;
  else if (field == SpcSelect1) next = LumSelect;
  else if (field == LumSelect) next = Mem_Remarks;
  if (next) next->setFocus(Qt::TabFocusReason);
}

bool DataEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
      swallowPress_ && watched == swallowPress_.data()) {
    swallowPress_ = nullptr;
    return true;
  }
  if (type == QEvent::KeyPress) {
    QWidget* field = FieldOf(qobject_cast<QWidget*>(watched));
    if (field && field != Mem_Remarks) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (field != LumSelect && IsCharacterKey(key)) program_.catalogue().EntrySaved = false;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        MoveToNextField(field);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DataEntryDialog::FocusChanged(QWidget* old, QWidget* now) {
  if (checking_ || closing_ || !isVisible() || !old || !now) return;
  // Only a move to another control of this dialog leaves a field; a message box, a
  // drop-down list or another window taking the focus does not.
  if (now->window() != this || old->window() != this) return;
  QWidget* field = FieldOf(old);
  if (!field || field == FieldOf(now)) return;
  checking_ = true;
  const bool ok = RunExitCheck(field);
  if (!ok) {
    field->setFocus(Qt::OtherFocusReason);
    if (qobject_cast<QAbstractButton*>(now)) {
      // A mouse press on the button moved the focus; the press that follows must not
      // click it. A focus move by key is followed by no press: the mark goes at once.
      swallowPress_ = now;
      QTimer::singleShot(0, this, [this] { swallowPress_ = nullptr; });
    }
  }
  checking_ = false;
}

bool DataEntryDialog::RunExitCheck(QWidget* field) {
  if (field == EB_StarName2) return EB_StarName2Exit();
  if (field == EB_AVM) return EB_AVMExit();
  if (field == SpcSelect1) return SpcSelect1Exit();
  if (field == LumSelect) return LumSelectExit();
  return true;
}

void DataEntryDialog::FieldError(const QString& text, QWidget* field) {
  const bool wasChecking = checking_;
  checking_ = true;
  MessageDlg(text, MsgKind::Error, MsgButtons::Retry);
  field->setFocus(Qt::OtherFocusReason);
  checking_ = wasChecking;
}

void DataEntryDialog::LumSelectChange() { program_.catalogue().EntrySaved = false; }

void DataEntryDialog::Mem_RemarksKeyPress() {
  program_.catalogue().EntrySaved = false;
  if (Mem_Remarks->KeepToFiveLines()) MessageDlg(kRemarksTooLong, MsgKind::Warning, MsgButtons::OK);
}

// --- checks on leaving a field ---------------------------------------------------------

bool DataEntryDialog::EB_StarName2Exit() {
  QString text = TrimLeadingSpaces(EB_StarName2->text());
  const bool tooLong = text.size() > kNameLength;
  // The name as it will be stored: a designation never starts with a blank.
  if (text.isEmpty()) text = TrimLeadingSpaces(EB_StarName->text());
  EB_StarName2->setText(text);
  if (tooLong) {
    FieldError(kNameTooLong, EB_StarName2);
    return false;
  }
  return true;
}

bool DataEntryDialog::EB_AVMExit() {
  if (!EB_AVM->check()) {
    EB_AVM->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

bool DataEntryDialog::SpcSelect1Exit() {
  QString text = SpcSelect1->currentText().left(kSpectralClassLength);
  if (!text.isEmpty() && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z'))
    text[0] = QChar(text[0].unicode() - 'a' + 'A');
  SpcSelect1->setEditText(text);
  const bool valid = text.size() >= 2 && QStringLiteral("OBAFGKM").contains(text[0]) &&
                     text[1] >= QLatin1Char('0') && text[1] <= QLatin1Char('9') &&
                     (text.size() == 2 || text.mid(2) == QLatin1String(".5"));
  if (!valid) {
    FieldError(kBadClass, SpcSelect1);
    return false;
  }
  return true;
}

bool DataEntryDialog::LumSelectExit() {
  QString text = LumSelect->currentText();
  if (text.isEmpty() || text[0] != QLatin1Char(' ')) text.prepend(QLatin1Char(' '));
  if (text.size() < 2 || text[1] != QLatin1Char(' ')) text.prepend(QLatin1Char(' '));
  text = text.toUpper();
  LumSelect->setEditText(text);
  static const QStringList valid = {
      QStringLiteral("  I"),  QStringLiteral("  II"),  QStringLiteral("  III"),
      QStringLiteral("  IV"), QStringLiteral("  V"),   QStringLiteral("  VI"),
      QStringLiteral("  ???"), QStringLiteral("  VII")};
  if (!valid.contains(text)) {
    FieldError(kBadLuminosity, LumSelect);
    return false;
  }
  return true;
}

// --- the save --------------------------------------------------------------------------

void DataEntryDialog::SaveButtonClick() { Save(false); }

DataEntryDialog::SaveOutcome DataEntryDialog::Save(bool fromClosing) {
  try {
    return SaveSteps(fromClosing);
  } catch (const CatalogueError& e) {
    // Nothing typed is lost: the fields stay as they are and EntrySaved stays false, so
    // the user can save again (closing offers it too).
    MessageDlg(e.text(), MsgKind::Error, MsgButtons::OK);
    return SaveOutcome::Failed;
  }
}

DataEntryDialog::SaveOutcome DataEntryDialog::SaveSteps(bool fromClosing) {
  CatalogueSession& s = program_.catalogue();
  CurrentStar& star = program_.star();

  // 1. The name.
  const QString name = TrimLeadingSpaces(EB_StarName->text());
  EB_StarName->setText(name);
  if (name.size() > kNameLength) {
    FieldError(kNameTooLong, EB_StarName);
    return SaveOutcome::Refused;
  }
  if (name.isEmpty()) {
    FieldError(kNoName, EB_StarName);
    return SaveOutcome::Refused;
  }
  // 2. No designation: the name stands for it. Saved without leaving the field (closing
  // with the close box), the designation has not been trimmed yet.
  if (TrimLeadingSpaces(EB_StarName2->text()).isEmpty()) EB_StarName2->setText(name);
  const QString designation = TrimLeadingSpaces(EB_StarName2->text());

  // The magnitude is checked again: a text that is no number must not be stored as 0.
  const std::optional<TypedNumber> magnitude = EB_AVM->check();
  if (!magnitude) {
    EB_AVM->setFocus(Qt::OtherFocusReason);
    return SaveOutcome::Held;
  }
  if (!ReadsAsNumber(magnitude->cleaned)) {
    MessageDlg(kNotNumeric, MsgKind::Error, MsgButtons::OK);
    EB_AVM->setFocus(Qt::OtherFocusReason);
    return SaveOutcome::Held;
  }

  // Remarks from another program may wrap into more lines than a record holds; saving
  // would drop the rest unseen, so the user shortens them first.
  if (Mem_Remarks->DisplayedLineCount() > kRemarkLines) {
    MessageDlg(kRemarksTooLong, MsgKind::Warning, MsgButtons::OK);
    Mem_Remarks->setFocus(Qt::OtherFocusReason);
    return SaveOutcome::Held;
  }

  // 3. The record.
  StarRecord record;
  record.StarName = PadRight(name, kNameLength);
  record.AltDesignation = PadRight(designation, kNameLength).left(kNameLength);
  record.InUse = 1;
  record.Mv = magnitude->value;
  record.SpectralClass = SpcSelect1->currentText().left(kSpectralClassLength);
  record.LuminosityClass = TrimLeadingSpaces(LumSelect->currentText()).left(kLuminosityClassLength);
  LinesToRemarks(Mem_Remarks->DisplayedLines(), record);
  // The file holds Windows-1252 text; a character it cannot hold would come back altered.
  if (const auto field = FirstUnencodableField(record)) {
    QString caption;
    QWidget* widget = nullptr;
    if (*field == QLatin1String("StarName")) caption = Label1->text(), widget = EB_StarName;
    else if (*field == QLatin1String("AltDesignation")) caption = Label2->text(), widget = EB_StarName2;
    else if (*field == QLatin1String("SpectralClass")) caption = GroupBox2->title(), widget = SpcSelect1;
    else if (*field == QLatin1String("LuminosityClass")) caption = GroupBox3->title(), widget = LumSelect;
    else caption = GroupBox4->title(), widget = Mem_Remarks;
    FieldError(QStringLiteral("The field \"%1\" contains characters that cannot be stored in "
                              "the catalogue file. Please replace them.")
                   .arg(caption),
               widget);
    return SaveOutcome::Held;
  }
  s.CurrentRecord = record;

  // 5. The catalogue as it is now. (The names of the current star, step 4, change only
  // once the save has got past the record limit and the write: a refused save names
  // nothing.)
  CatalogueFile file = OpenCatalogueForWriting(s, QString::fromLatin1(kCatalogueNameDialogs));
  RebuildCatalogueIndex(file, s);

  // 6. The record limit holds for new records only.
  if (file.recordCount() >= kRecordLimit && !s.EditMode) {
    MessageDlg(kLimitReached, MsgKind::Warning, MsgButtons::OK);
    s.EntrySaved = true;
    file.close();
    return SaveOutcome::Done;
  }

  // 7. Where the record goes.
  int position = file.recordCount();
  if (s.EditMode) {
    if (editRecordNo_ < 0 || editRecordNo_ >= file.recordCount())
      throw CatalogueError(QStringLiteral("The record opened for editing is no longer in the "
                                          "catalogue file."));
    position = editRecordNo_;
  }

  // 8. Duplicates.
  MsgAnswer answer = MsgAnswer::Yes;
  if (!s.EditMode) {
    if (IndexContains(record.StarName, s.NameIndex)) {
      const QString shown = TrimLeadingSpaces(TrimTrailingSpaces(EB_StarName->text()));
      answer = MessageDlg(QStringLiteral("Record named \"") + shown +
                              QStringLiteral("\" already exists.") +
                              QStringLiteral(" Do you wish to create a duplicate record?"),
                          MsgKind::Confirmation, MsgButtons::YesNo);
    } else if (IndexContains(record.AltDesignation, s.AltIndex)) {
      const QString shown = TrimLeadingSpaces(TrimTrailingSpaces(EB_StarName2->text()));
      answer = MessageDlg(QStringLiteral("A Record with \"") + shown +
                              QStringLiteral("\" as its alternate designation exists!") +
                              QStringLiteral(" Do you wish to Create a duplicate record?"),
                          MsgKind::Confirmation, MsgButtons::YesNo);
    }
  }

  // 9. The write.
  const bool write = answer == MsgAnswer::Yes;
  if (write) {
    file.writeRecord(position, s.CurrentRecord);
    RebuildCatalogueIndex(file, s);
  }
  file.close();

  // 4. The names of the current star.
  if (s.SaveStarMode) {
    star.setLabel(TrimLeadingSpaces(record.StarName));
    ShowCatalogueCaptions(program_, star.StarLabel);
    star.StarFromCatalogue = true;
    s.AppliedRecord = record;
  } else {
    star.StarFromCatalogue = false;
    ShowPlainCaptions(program_);
  }

  // 10.
  s.EntrySaved = true;

  // 11.
  if (s.EditMode || s.SaveStarMode) {
    if (!fromClosing) close();
  } else if (write) {
    MessageDlg(kRecordSaved, MsgKind::Information, MsgButtons::OK);
    ClearButtonClick();
  }
  return SaveOutcome::Done;
}

void DataEntryDialog::ClearButtonClick() {
  EB_StarName->clear();
  EB_StarName2->clear();
  EB_AVM->setText(QStringLiteral("0.00"));
  Mem_Remarks->clear();
  const bool wasChecking = checking_;
  checking_ = true;
  EB_StarName->setFocus(Qt::OtherFocusReason);
  checking_ = wasChecking;
  program_.catalogue().EntrySaved = true;
}

void DataEntryDialog::CancelButtonClick() { close(); }

void DataEntryDialog::reject() { close(); }

void DataEntryDialog::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  CatalogueSession& s = program_.catalogue();
  if (!s.EntrySaved &&
      MessageDlg(kNotSaved, MsgKind::Confirmation, MsgButtons::YesNo) == MsgAnswer::Yes) {
    const SaveOutcome outcome = Save(true);
    if (outcome == SaveOutcome::Failed || outcome == SaveOutcome::Held) {
      // The dialog stays open with everything the user typed.
      closing_ = false;
      event->ignore();
      return;
    }
  }
  s.EditMode = false;
  s.SaveStarMode = false;
  s.AddMode = false;
  EB_StarName->clear();
  EB_StarName2->clear();
  Mem_Remarks->clear();
  EB_AVM->setText(QStringLiteral("0.00"));
  EB_StarName->setFocus(Qt::OtherFocusReason);
  editRecordNo_ = -1;
  program_.browser().RefreshAfterEntry();
  closing_ = false;
  event->accept();
}
