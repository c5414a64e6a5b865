#pragma once
// The installer's one window: copies the calculator's nine files from the working
// directory into a directory the user names and puts a group of three items into the
// desktop's application menu.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/hourglass_cursor.h"
#include "setup/desktop_menu.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

inline constexpr int CopyChunkSize = 8192;
inline constexpr double RequiredMegabytes = 2.0;

// The copy's failures. Only a source that cannot be opened ends the install quietly (a
// missing file component); the others are shown as errors and the window stays open.
class InstallFileError : public std::runtime_error {
 public:
  explicit InstallFileError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};
class FileOpenError : public InstallFileError {
  using InstallFileError::InstallFileError;
};
class FileCreateError : public InstallFileError {
  using InstallFileError::InstallFileError;
};
class FileWriteError : public InstallFileError {  // also a failed read of the source
  using InstallFileError::InstallFileError;
};

// File attribute bits as the installer tests them.
enum FileAttribute : unsigned { faReadOnly = 0x01, faHidden = 0x02, faDirectory = 0x10 };

// The attributes of `path`; none for a path that does not exist.
unsigned FileAttributes(const QString& path);
// True when every bit of `mask` is set in the attributes of `path`.
bool PathHasAttr(const QString& path, unsigned mask);
// Whether `path` names an existing directory; one trailing "/" is ignored.
bool InstallDirExists(const QString& path);
// Copies `source` to `destination` (into it when it is a directory) in chunks of
// CopyChunkSize bytes and returns the target's path. The copy is written to a fresh
// temporary file beside the target and renamed over it only when complete, so a failed
// copy leaves the old target (or none) and no fragment; a link at the target is replaced,
// never followed, and anything else that is not a regular file is refused. Every read and
// write is checked; the program's executable bit is kept. Copying a file onto itself
// leaves it as it is. `betweenChunks` runs after each chunk written and may throw to stop
// the copy.
QString CopyToDirectory(const QString& source, const QString& destination,
                        const std::function<void()>& betweenChunks = {});

// The file system that would hold a path: its mount point and the bytes free to us.
struct DriveSpace {
  bool valid = false;
  QString mountPoint;
  qint64 freeBytes = -1;
};
// Looks at the nearest existing ancestor of `path`; a path that is not absolute names no
// file system.
DriveSpace ProbeDriveSpace(const QString& path);
using DriveSpaceProbe = std::function<DriveSpace(const QString& path)>;

class InstallerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit InstallerWindow(QWidget* parent = nullptr);
  ~InstallerWindow() override;

  QLabel* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QProgressBar* PrgGauge = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* EB_Path = nullptr;
  QPushButton* InstallButton = nullptr;
  QPushButton* CancelButton = nullptr;

  QString InstallPath;
  bool InstallDone = false;
  bool GroupDone = false;

  void FormShow();
  void InstallButtonClick();
  void CancelButtonClick();
  void FormClose();

  bool CheckInstallSpace(double requiredMegabytes);
  bool ShellCreateGroup(const QString& groupName);
  bool ShellAddItem(const QStringList& commandLine, const QString& itemName, const QString& entryId,
                    const EntryLook& look = {});

  // Where the free space comes from (tests put a file system of a chosen size here).
  void setDriveSpaceProbe(DriveSpaceProbe probe) { probe_ = std::move(probe); }

  // The picture behind the window: black at the top to red at the bottom.
  static QPixmap BackgroundPicture();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void copyFiles();
  void yieldToEvents();
  void closeByProgram();
  bool confirmLeaving();

  DriveSpaceProbe probe_ = ProbeDriveSpace;
  std::optional<DesktopMenu> menu_;
  std::optional<HourglassCursor> busy_;
  bool closingByProgram_ = false;
  // While the files are copied, events still arrive: Cancel asks and, on Yes, stops the
  // copy at the next chunk.
  bool installing_ = false;
  bool cancelRequested_ = false;
};
