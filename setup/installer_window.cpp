#include "setup/installer_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QShortcut>
#include <QStorageInfo>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/file_descriptor.h"
#include "platform/file_names.h"
#include "platform/message_dialog.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_placement.h"
#include "setup/install_manifest.h"

namespace {
bool IsAbsolute(const QString& path) { return path.startsWith(QLatin1Char('/')); }

QString JoinPath(const QString& dir, const QString& name) {
  return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

// A new file beside `target` that nothing else has opened: removed on every way out
// unless kept once it has been renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1), name = target.mid(slash + 1);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      QByteArray suffix(8, Qt::Uninitialized);
      for (char& c : suffix) c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
      path = folder + '.' + name + '.' + suffix;
      fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!kept_ && created()) ::unlink(path.constData());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  int close() {
    const int result = ::close(fd);
    fd = -1;
    closed_ = true;
    return result;
  }
  void keep() { kept_ = true; }

  int fd = -1;
  QByteArray path;

 private:
  bool created() const { return fd >= 0 || closed_; }
  bool kept_ = false;
  bool closed_ = false;
};

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QLabel* SetupLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                   const QColor& color, std::optional<QColor> background) {
  QLabel* label = MakeLabel(parent, name, caption, QPoint(), font);
  SetTextColour(label, color, WhenDisabled::Kept);
  QPalette p = label->palette();
  if (background) {
    p.setColor(QPalette::Window, *background);
    label->setAutoFillBackground(true);
  } else {
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  label->setPalette(p);
  label->setAccessibleName(caption);
  return label;
}

// The window has no default button, so Enter presses the focused button itself; and the
// focus ring shows whenever a button has the focus, not only after Tab has moved it.
class SetupButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!hasFocus()) {
      painter.drawControl(QStyle::CE_PushButton, option);
      return;
    }
    option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style's own mark is a faint outline; a ring in the highlight colour inside the
    // frame shows against the red background too.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 2, 2);
  }
};

// Stops the copy from between two chunks when the user has chosen to leave.
struct InstallCancelled {};

// Whether `dir` holds a catalogue of the user's, in any letter case, a link included: it
// is never replaced by the starter.
bool CatalogueExists(const QString& dir) {
  const QString name = ResolveFileName(dir, QStringLiteral("hrdata.dat"));
  struct stat st {};
  if (::lstat(QFile::encodeName(JoinPath(dir, name)).constData(), &st) != 0) return false;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

QIcon SetupIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::black);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(16, 16), 14);
  glow.setColorAt(0.0, QColor(255, 255, 200));
  glow.setColorAt(0.5, QColor(255, 160, 0));
  glow.setColorAt(1.0, QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  return QIcon(pm);
}
}  // namespace

unsigned FileAttributes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return 0;
  unsigned attributes = 0;
  if (!info.isWritable()) attributes |= faReadOnly;
  if (info.fileName().startsWith(QLatin1Char('.'))) attributes |= faHidden;
  if (info.isDir()) attributes |= faDirectory;
  return attributes;
}

bool PathHasAttr(const QString& path, unsigned mask) { return (FileAttributes(path) & mask) == mask; }

bool InstallDirExists(const QString& path) {
  QString p = path;
  if (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
  if (p.isEmpty()) return false;
  return QFileInfo(p).isDir();
}

QString CopyToDirectory(const QString& source, const QString& destination,
                        const std::function<void()>& betweenChunks) {
  QString target = QFileInfo(destination).absoluteFilePath();
  if (PathHasAttr(target, faDirectory)) target = JoinPath(target, QFileInfo(source).fileName());

  std::vector<char> buffer(CopyChunkSize);
  // Not blocking: a FIFO opens at once and is refused below instead of waiting for a writer.
  const FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat sourceInfo {};
  if (in.fd < 0 || ::fstat(in.fd, &sourceInfo) != 0 || S_ISDIR(sourceInfo.st_mode))
    throw FileOpenError(QStringLiteral("Cannot open file %1").arg(source));
  const QString cannotCreate = QStringLiteral("Cannot create file %1").arg(target);
  if (!S_ISREG(sourceInfo.st_mode))
    throw FileCreateError(cannotCreate + QStringLiteral(": %1 is not a regular file").arg(source));

  // The name itself, not what a link there points to.
  const QByteArray targetName = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::lstat(targetName.constData(), &existing) == 0;
  if (!exists && errno != ENOENT) throw FileCreateError(cannotCreate);
  if (exists) {
    if (S_ISDIR(existing.st_mode)) throw FileCreateError(cannotCreate);
    if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
      throw FileCreateError(cannotCreate + QStringLiteral(": not a regular file"));
    if (existing.st_dev == sourceInfo.st_dev && existing.st_ino == sourceInfo.st_ino) return target;
  }

  TemporaryFile out(targetName);
  struct stat created {};
  if (out.fd < 0 || ::fstat(out.fd, &created) != 0) throw FileCreateError(cannotCreate);
  const auto writeFailed = [&] {
    return FileWriteError(QStringLiteral("Cannot write file %1: %2").arg(target, ErrorText(errno)));
  };

  for (;;) {
    const ssize_t got = ::read(in.fd, buffer.data(), CopyChunkSize);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileWriteError(QStringLiteral("Cannot read file %1: %2").arg(source, ErrorText(errno)));
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(out.fd, buffer.data() + done, size_t(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        if (put == 0) errno = ENOSPC;
        throw writeFailed();
      }
      done += put;
    }
    if (betweenChunks) betweenChunks();
  }

  // A replaced file keeps its permissions, a new one gets the umask's; the installed
  // program must stay runnable: execute wherever it may be read.
  mode_t mode = (exists && S_ISREG(existing.st_mode) ? existing.st_mode : created.st_mode) & 0777;
  if (sourceInfo.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) {
    if (mode & S_IRUSR) mode |= S_IXUSR;
    if (mode & S_IRGRP) mode |= S_IXGRP;
    if (mode & S_IROTH) mode |= S_IXOTH;
  }
  if (mode != (created.st_mode & 07777) && ::fchmod(out.fd, mode) != 0) throw writeFailed();
  if (::fsync(out.fd) != 0 || out.close() != 0) throw writeFailed();
  // A rename, so a running program keeps its old file and a link is replaced, not followed.
  if (::rename(out.path.constData(), targetName.constData()) != 0) throw FileCreateError(cannotCreate);
  out.keep();
  return target;
}

DriveSpace ProbeDriveSpace(const QString& path) {
  DriveSpace space;
  if (!IsAbsolute(path)) return space;
  QString existing = QDir::cleanPath(path);
  while (!QFileInfo::exists(existing)) {
    const QString up = QFileInfo(existing).path();
    if (up == existing) break;
    existing = up;
  }
  struct statvfs st {};
  if (::statvfs(QFile::encodeName(existing).constData(), &st) != 0) return space;
  const unsigned __int128 bytes = static_cast<unsigned __int128>(st.f_bavail) * st.f_frsize;
  space.freeBytes = bytes > static_cast<unsigned __int128>(INT64_MAX) ? INT64_MAX : qint64(bytes);
  space.mountPoint = QStorageInfo(existing).rootPath();
  if (space.mountPoint.isEmpty()) space.mountPoint = existing;
  space.valid = true;
  return space;
}

InstallerWindow::InstallerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TSetup"));
  setWindowTitle(QStringLiteral("Setup:  Kelvane for Windows 2.00"));
  setWindowIcon(SetupIcon());
  setFixedSize(378, 242);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(-4, 0, 385, 245);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(BackgroundPicture());

  Label3 = SetupLabel(this, "Label3", QStringLiteral("Installing:"), ArialFont(19, false, true), Qt::blue,
                     QColor(Qt::black));
  Label3->adjustSize();
  Label3->move(4, -4);

  Label2 = SetupLabel(this, "Label2", QStringLiteral("Kelvane for Windows 2.00"), ArialFont(31, false, true),
                     Qt::red, QColor(Qt::black));
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setGeometry(4, 16, 372, 36);

  PrgGauge = new QProgressBar(this);
  PrgGauge->setObjectName(QStringLiteral("PrgGauge"));
  PrgGauge->setGeometry(56, 76, 289, 21);
  PrgGauge->setRange(0, 100);
  PrgGauge->setValue(0);
  PrgGauge->setTextVisible(true);
  PrgGauge->setFormat(QStringLiteral("%p%"));
  PrgGauge->setAlignment(Qt::AlignCenter);
  PrgGauge->setAccessibleName(QStringLiteral("Progress Indicator"));
  {
    QPalette p = PrgGauge->palette();
    p.setColor(QPalette::Highlight, Qt::blue);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::HighlightedText, Qt::white);
    PrgGauge->setPalette(p);
  }

  Label4 = SetupLabel(this, "Label4", QStringLiteral("Progress Indicator"), ArialFont(16, true, false), Qt::white,
                     std::nullopt);
  Label4->adjustSize();
  Label4->move(132, 96);

  Label1 = SetupLabel(this, "Label1", QStringLiteral("Install to:"), ArialFont(16, true, false), Qt::white,
                     std::nullopt);
  Label1->adjustSize();
  Label1->move(12, 136);

  EB_Path = new QLineEdit(this);
  EB_Path->setObjectName(QStringLiteral("EB_Path"));
  EB_Path->setGeometry(12, 156, 241, 25);
  EB_Path->setFont(ArialFont(15, true, false));
  EB_Path->setToolTip(QStringLiteral("Specify a valid path"));
  EB_Path->setAccessibleName(QStringLiteral("Specify a valid path"));
  Label1->setBuddy(EB_Path);

  InstallButton = new SetupButton(QStringLiteral("Install"), this);
  InstallButton->setObjectName(QStringLiteral("InstallButton"));
  InstallButton->setGeometry(276, 128, 97, 81);
  InstallButton->setFont(ArialFont(15, false, false));

  CancelButton = new SetupButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(276, 216, 97, 21);
  CancelButton->setFont(ArialFont(15, false, false));

  setTabOrder(InstallButton, EB_Path);
  setTabOrder(EB_Path, CancelButton);
  InstallButton->setFocus();

  connect(InstallButton, &QPushButton::clicked, this, [this] { InstallButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  // Keyboard: Enter in the path installs, Escape cancels.
  connect(EB_Path, &QLineEdit::returnPressed, InstallButton, &QPushButton::click);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, CancelButton, &QPushButton::click);

  CentreOnScreen(*this);
}

InstallerWindow::~InstallerWindow() = default;

QPixmap InstallerWindow::BackgroundPicture() {
  QPixmap picture(382, 242);
  QPainter p(&picture);
  QLinearGradient gradient(0, 0, 0, picture.height() - 1);
  gradient.setColorAt(0.0, Qt::black);
  gradient.setColorAt(1.0, QColor(255, 0, 0));
  p.fillRect(picture.rect(), gradient);
  return picture;
}

void InstallerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void InstallerWindow::FormShow() {
  InstallPath = QDir::homePath() + QLatin1Char('/') + kDefaultInstallFolder;
  EB_Path->setText(InstallPath);
}

bool InstallerWindow::CheckInstallSpace(double requiredMegabytes) {
  const qint64 needed = qint64(requiredMegabytes * 1000000.0);
  // An empty path has nothing to check; creating the directory rejects it.
  if (InstallPath.isEmpty()) return true;
  const int firstLength = InstallPath.at(0).isHighSurrogate() && InstallPath.size() > 1 ? 2 : 1;
  const QString letter = InstallPath.left(firstLength).toUpper();

  const DriveSpace space = probe_(InstallPath);
  if (!space.valid) {
    MessageDlg(QStringLiteral("Drive ") + QLatin1Char('"') + letter + QLatin1Char('"') +
                   QStringLiteral(" is not a valid drive. Please specify another ") +
                   QStringLiteral("drive on your install path."),
               MsgKind::Warning, MsgButtons::OK);
    return false;
  }
  if (space.freeBytes - needed < 0) {
    MessageDlg(QStringLiteral("Insufficient disk space on dirve ") + space.mountPoint +
                   QStringLiteral(":.  This application ") + QStringLiteral("requires ") +
                   QStringLiteral("%1").arg(requiredMegabytes, 6, 'f', 2) +
                   QStringLiteral(" Mb of free disk space."),
               MsgKind::Warning, MsgButtons::OK);
    return false;
  }
  return true;
}

bool InstallerWindow::ShellCreateGroup(const QString& groupName) {
  if (!menu_) return false;
  return menu_->createGroup(groupName, kDirectoryId, kMenuName, {kProgramEntry, kHelpEntry, kReadMeEntry});
}

bool InstallerWindow::ShellAddItem(const QStringList& commandLine, const QString& itemName, const QString& entryId,
                          const EntryLook& look) {
  if (!menu_) return false;
  QString folder = InstallPath;
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return menu_->addItem(entryId, itemName, commandLine, folder, look);
}

void InstallerWindow::InstallButtonClick() {
  // The copy lets events through: Install pressed meanwhile starts nothing.
  if (installing_) return;
  InstallDone = false;
  // Taken whole: a cut path would name a different directory.
  InstallPath = EB_Path->text();
  MsgAnswer answer = MsgAnswer::Yes;
  bool ok = true;
  GroupDone = true;

  if (!CheckInstallSpace(RequiredMegabytes)) return;

  if (InstallDirExists(InstallPath)) {
    answer = MessageDlg(QStringLiteral("The specified direcotry already exits. Proceed anyway?"),
                        MsgKind::Confirmation, MsgButtons::YesNo);
  } else if (!IsAbsolute(InstallPath) || !QDir().mkdir(InstallPath)) {
    MessageDlg(QStringLiteral("Can't create directory. Please specify another valid path."), MsgKind::Error,
               MsgButtons::Retry);
    ok = false;
  }
  if (!ok || answer != MsgAnswer::Yes) return;

  // Every way out of the attempt puts the cursor back before any message is shown.
  const auto endAttempt = [this] {
    busy_.reset();
    menu_.reset();
    installing_ = false;
  };
  installing_ = true;
  cancelRequested_ = false;
  try {
    busy_.emplace();
    copyFiles();
    endAttempt();
    closeByProgram();
  } catch (const InstallCancelled&) {
    // The file being copied was dropped with its temporary; the closing message says
    // that nothing was installed, as for any Cancel.
    endAttempt();
    closeByProgram();
  } catch (const FileOpenError&) {
    // A missing file component: the closing message says so.
    endAttempt();
    closeByProgram();
  } catch (const InstallFileError& e) {
    // The copy stopped; the cursor is back and another attempt can be made.
    endAttempt();
    MessageDlg(e.text(), MsgKind::Error, MsgButtons::OK);
  } catch (...) {
    endAttempt();
    throw;
  }
}

void InstallerWindow::copyFiles() {
  QString program, readMe;
  for (const InstallFile& file : kInstallFiles) {
    const bool catalogue = qstrcmp(file.name, "hrdata.dat") == 0;
    // A reinstall keeps the stars the user has saved.
    if (!catalogue || !CatalogueExists(InstallPath)) {
      const QString source = ResolveFileName(QLatin1String(file.name));
      const QString target = CopyToDirectory(source, InstallPath, [this] { yieldToEvents(); });
      if (qstrcmp(file.name, "kvn20") == 0) program = target;
      if (qstrcmp(file.name, "readme.txt") == 0) readMe = target;
    }
    PrgGauge->setValue(file.gauge);
  }

  menu_.emplace();
  // The entries name the icon; without it they show the desktop's default one, so its
  // failure leaves the closing message as it is.
  menu_->installIcon(kMenuIconName);
  GroupDone = ShellCreateGroup(kGroupName) && GroupDone;
  GroupDone = ShellAddItem({program}, QStringLiteral("Kelvane 2.00"), kProgramEntry, ProgramEntryLook()) && GroupDone;
  GroupDone = ShellAddItem({program, QStringLiteral("--help-contents")}, QStringLiteral("Kelvane Help"), kHelpEntry,
                           HelpEntryLook()) &&
              GroupDone;
  GroupDone = ShellAddItem({QStringLiteral("xdg-open"), readMe}, QStringLiteral("Read Me!"), kReadMeEntry,
                           ReadMeEntryLook()) &&
              GroupDone;
  InstallDone = true;
}

void InstallerWindow::yieldToEvents() {
  QCoreApplication::processEvents();
  if (cancelRequested_) throw InstallCancelled();
}

bool InstallerWindow::confirmLeaving() {
  return MessageDlg(QStringLiteral("Setup has not installed your application. Exit anyway?"), MsgKind::Warning,
                    MsgButtons::YesNo) == MsgAnswer::Yes;
}

void InstallerWindow::CancelButtonClick() {
  if (!installing_) {
    if (confirmLeaving()) closeByProgram();
    return;
  }
  // Asked between two chunks, with the normal cursor; the copy waits for the answer. Yes
  // stops it there and the install ends as a Cancel does; No lets it go on.
  if (cancelRequested_) return;
  busy_.reset();
  if (confirmLeaving()) cancelRequested_ = true;
  else busy_.emplace();
}

void InstallerWindow::closeByProgram() {
  closingByProgram_ = true;
  close();
  closingByProgram_ = false;
}

void InstallerWindow::closeEvent(QCloseEvent* event) {
  // The window has no close button; a close from the window manager counts as Cancel.
  if (!closingByProgram_) {
    if (installing_) {
      // The copy must end first; the install closes the window when it stops.
      event->ignore();
      CancelButtonClick();
      return;
    }
    if (!confirmLeaving()) {
      event->ignore();
      return;
    }
  }
  FormClose();
  event->accept();
}

void InstallerWindow::FormClose() {
  QString text;
  if (InstallDone && GroupDone)
    text = QStringLiteral("Setup Completed!");
  else if (InstallDone)
    text = QStringLiteral(
        "Setup has installed the application on your hard drive, but was unable to create a group in Program "
        "Manager.");
  else
    text = QStringLiteral(
        "Setup was unable to install this application due to a missing file component, or insufficient disk "
        "space.");
  MessageDlg(text, MsgKind::Information, MsgButtons::OK);
}
