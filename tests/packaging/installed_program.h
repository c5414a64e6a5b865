#pragma once
// An installed calculator started as its own process, offscreen, from a working folder of
// the test's choosing, with a private $XDG_DATA_HOME; and what can be seen of it from
// outside: the files it opens in its data folder (inotify) and the catalogue it keeps.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

inline const QStringList kDataFiles = {"kvn20.hlp", "readme.txt", "hrdata.dat", "RStar.bmp",
                                       "OrStar.bmp", "YStar.bmp", "WStar.bmp", "BStar.bmp"};

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QStringList EntriesOf(const QString& dir) {
  QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  names.sort();
  return names;
}

// The keys of a desktop entry file's [Desktop Entry] group, values as written.
inline QMap<QString, QString> DesktopEntryKeys(const QString& path) {
  QMap<QString, QString> keys;
  bool inGroup = false;
  for (const QString& line : QString::fromUtf8(ReadAll(path)).split('\n')) {
    if (line.startsWith('[')) inGroup = line == "[Desktop Entry]";
    else if (const int eq = line.indexOf('='); inGroup && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
  }
  return keys;
}

// The names of the files of one folder that any process opened since the watch began.
class OpenedFiles {
 public:
  explicit OpenedFiles(const QString& dir) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_OPEN) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OpenedFiles() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  bool watching() const { return fd_ >= 0; }
  QSet<QString> names() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) names_.insert(QString::fromLocal8Bit(event->name));
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    }
    return names_;
  }
  bool openedAny(const QString& suffix) {
    for (const QString& name : names())
      if (name.endsWith(suffix, Qt::CaseInsensitive)) return true;
    return false;
  }

 private:
  int fd_ = -1;
  QSet<QString> names_;
};

// `program` started offscreen in `workingDir` with `dataHome` as $XDG_DATA_HOME.
inline std::unique_ptr<QProcess> StartInstalled(const QString& program, const QStringList& args,
                                                const QString& workingDir, const QString& dataHome) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dataHome);
  p->setProcessEnvironment(env);
  p->setWorkingDirectory(workingDir);
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->start(program, args);
  return p;
}

inline QString Describe(QProcess& p) {
  return QString("state %1, exit %2 (%3): %4")
      .arg(int(p.state()))
      .arg(p.exitCode())
      .arg(p.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
      .arg(QString::fromLocal8Bit(p.readAll()));
}

inline void Stop(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.kill();
  p.waitForFinished(10000);
}

// Runs a command to its end; its output (both channels) goes to `output`.
inline int Run(const QString& program, const QStringList& args, QString* output = nullptr,
               const QString& workingDir = QString(), int timeoutMs = 120000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
  p.start(program, args);
  const bool finished = p.waitForFinished(timeoutMs);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  if (!finished) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Starts the installed calculator under `prefix` (bin/kvn20, share/kelvane) twice at once
// from an empty working folder: for a user without a catalogue and for a user whose
// catalogue must stay as it is. Each must get as far as its main window (whose first
// showing opens the user's catalogue and reads the star pictures for the reference stars),
// the first with the starter catalogue copied, the second with its own untouched, and
// neither may write into the working folder. Then the help alone must read the data
// folder's help file.
inline void VerifyInstalledCalculatorStarts(const QString& prefix) {
  const QString program = prefix + "/bin/kvn20";
  const QString data = prefix + "/share/kelvane";
  QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
  const QByteArray starter = ReadAll(data + "/hrdata.dat");
  QVERIFY(starter.size() > 0);

  QTemporaryDir world;
  const QString working = world.filePath("somewhere else");
  const QString newUser = world.filePath("new user data");
  const QString oldUser = world.filePath("old user data");
  QVERIFY(QDir().mkpath(working));
  QVERIFY(QDir().mkpath(newUser + "/kelvane"));
  QVERIFY(QDir().mkpath(oldUser + "/kelvane"));
  // A catalogue of the user's own, one record of zeros, older than this run.
  const QString own = oldUser + "/kelvane/hrdata.dat";
  const QByteArray ownBytes(523, '\0');
  QVERIFY(WriteAll(own, ownBytes));
  const QDateTime ownTime = QDateTime::currentDateTime().addDays(-3);
  {
    QFile f(own);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(ownTime, QFileDevice::FileModificationTime));
  }

  OpenedFiles pictures(data), newCatalogue(newUser + "/kelvane"), oldCatalogue(oldUser + "/kelvane");
  QVERIFY(pictures.watching() && newCatalogue.watching() && oldCatalogue.watching());
  auto first = StartInstalled(program, {}, working, newUser);
  auto second = StartInstalled(program, {}, working, oldUser);
  QVERIFY2(first->waitForStarted(10000), qPrintable(first->errorString()));
  QVERIFY2(second->waitForStarted(10000), qPrintable(second->errorString()));
  // The title window gives way to the main window after five seconds.
  const auto bothShown = [&] {
    return pictures.openedAny(".bmp") && newCatalogue.names().contains("hrdata.dat") &&
           oldCatalogue.names().contains("hrdata.dat");
  };
  QTRY_VERIFY_WITH_TIMEOUT(
      bothShown() || first->state() != QProcess::Running || second->state() != QProcess::Running, 30000);
  QTest::qWait(300);
  QVERIFY2(first->state() == QProcess::Running, qPrintable(Describe(*first)));
  QVERIFY2(second->state() == QProcess::Running, qPrintable(Describe(*second)));
  Stop(*first);
  Stop(*second);

  QCOMPARE(ReadAll(newUser + "/kelvane/hrdata.dat"), starter);
  QCOMPARE(EntriesOf(newUser + "/kelvane"), QStringList({"hrdata.dat"}));
  QCOMPARE(ReadAll(own), ownBytes);
  QCOMPARE(QFileInfo(own).lastModified(), ownTime);
  QCOMPARE(EntriesOf(oldUser + "/kelvane"), QStringList({"hrdata.dat"}));
  QCOMPARE(EntriesOf(working), QStringList());

  // The help alone, as the desktop entry's help action starts it.
  OpenedFiles helpOpened(data);
  auto help = StartInstalled(program, {"--help-contents"}, working, newUser);
  QVERIFY2(help->waitForStarted(10000), qPrintable(help->errorString()));
  QTRY_VERIFY_WITH_TIMEOUT(helpOpened.names().contains("kvn20.hlp") || help->state() != QProcess::Running, 30000);
  QVERIFY2(help->state() == QProcess::Running, qPrintable(Describe(*help)));
  Stop(*help);
  QCOMPARE(EntriesOf(working), QStringList());
}
