#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <unistd.h>

#include "platform/hourglass_cursor.h"
#include "platform/message_dialog.h"
#include "platform/widgets/kelvane_application.h"
#include "setup/Usetup.h"
#include "setup_fixture.h"

namespace {
const QString kCompleted = "Setup Completed!";
const QString kNoGroup =
    "Setup has installed the application on your hard drive, but was unable to create a group in Program Manager.";
const QString kNotInstalled =
    "Setup was unable to install this application due to a missing file component, or insufficient disk space.";
const QString kExists = "The specified direcotry already exits. Proceed anyway?";
const QString kCannotCreateDir = "Can't create directory. Please specify another valid path.";
const QString kLeave = "Setup has not installed your application. Exit anyway?";
const QList<int> kGaugeSteps = {1, 2, 3, 4, 5, 66, 97, 99, 100};

QString Join(const QString& dir, const QString& name) {
  return dir.endsWith('/') ? dir + name : dir + "/" + name;
}
}  // namespace

class TestSetupWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<TSetup> openSetup() {
    auto w = std::make_unique<TSetup>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("setup window not exposed");
    return w;
  }
  static QLineEdit* pathBox(TSetup& w) { return w.findChild<QLineEdit*>("EB_Path"); }
  static QPushButton* button(TSetup& w, const char* name) { return w.findChild<QPushButton*>(name); }

  // Types into the path box the way a person does: click, select everything, type.
  static void typePath(TSetup& w, const QString& path) {
    QLineEdit* box = pathBox(w);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, path);
  }
  static void clickInstall(TSetup& w) { QTest::mouseClick(button(w, "InstallButton"), Qt::LeftButton); }

  static void verifyFilesInstalled(const SetupWorld& world, const QString& installDir) {
    for (const SourceFile& f : SourceFiles()) {
      const QString target = installDir + "/" + f.name;
      QVERIFY2(QFileInfo::exists(target), qPrintable(target));
      QCOMPARE(ReadAll(target), ReadAll(world.source + "/" + f.name));
      QCOMPARE(QFileInfo(target).isExecutable(), f.executable);
    }
  }

  static void verifyEntry(const QString& file, const QString& name, const QStringList& argv,
                          const QString& workingDir) {
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    bool valid = false;
    const QString verdict = ValidateDesktopFile(file, &valid);
    QVERIFY2(valid, qPrintable(file + ": " + verdict));
    const auto keys = ReadDesktopEntry(file);
    QCOMPARE(keys.value("Type"), QString("Application"));
    QCOMPARE(UnescapeDesktopString(keys.value("Name")), name);
    bool ok = false;
    QCOMPARE(SplitExec(keys.value("Exec"), &ok), argv);
    QVERIFY2(ok, qPrintable(keys.value("Exec")));
    QCOMPARE(UnescapeDesktopString(keys.value("Path")), workingDir);
  }

  static void verifyGroup(const SetupWorld& world, const QString& installDir) {
    bool valid = false;
    const QString verdict = ValidateDesktopFile(world.directoryFile(), &valid);
    QVERIFY2(valid, qPrintable(verdict));
    const auto dirKeys = ReadDesktopEntry(world.directoryFile());
    QCOMPARE(dirKeys.value("Type"), QString("Directory"));
    QCOMPARE(dirKeys.value("Name"), QString("Kelvane II"));

    const QString program = Join(installDir, "kvn20");
    verifyEntry(world.entryFile("kelvane2-kvn20.desktop"), "Kelvane 2.00", {program}, installDir);
    verifyEntry(world.entryFile("kelvane2-help.desktop"), "Kelvane Help", {program, "--help-contents"}, installDir);
    verifyEntry(world.entryFile("kelvane2-readme.desktop"), "Read Me!", {"xdg-open", Join(installDir, "readme.txt")},
                installDir);

    // The merged menu puts exactly the three entries into the group.
    QFile menu(world.menuFile());
    QVERIFY(menu.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&menu);
    QStringList names, directories, filenames;
    int depth = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        if (xml.name() == u"Menu") ++depth;
        else if (xml.name() == u"Name") names << QString::number(depth) + ":" + xml.readElementText();
        else if (xml.name() == u"Directory") directories << xml.readElementText();
        else if (xml.name() == u"Filename") filenames << xml.readElementText();
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(names, QStringList({"1:Applications", "2:Kelvane II"}));
    QCOMPARE(directories, QStringList({"kelvane2.directory"}));
    QCOMPARE(filenames,
             QStringList({"kelvane2-kvn20.desktop", "kelvane2-help.desktop", "kelvane2-readme.desktop"}));
  }

  static void verifyCursorNormal() {
    QCOMPARE(HourglassCursor::Depth(), 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

 private slots:
  void initTestCase() {
    InstallWidgetPlatform();
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void windowAsItStands() {
    SetupWorld world;
    MessageRecorder rec;
    auto w = openSetup();
    QCOMPARE(w->objectName(), QString("TSetup"));
    QCOMPARE(w->windowTitle(), QString("Setup:  Kelvane for Windows 2.00"));
    QCOMPARE(w->size(), QSize(378, 242));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // The default target is in the user's home.
    QCOMPARE(pathBox(*w)->text(), world.home + "/KELVANE2");
    QCOMPARE(pathBox(*w)->toolTip(), QString("Specify a valid path"));
    QCOMPARE(pathBox(*w)->accessibleName(), QString("Specify a valid path"));
    QCOMPARE(w->findChild<QProgressBar*>("PrgGauge")->accessibleName(), QString("Progress Indicator"));
    QCOMPARE(w->findChild<QLabel*>("Label3")->text(), QString("Installing:"));
    QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Kelvane for Windows 2.00"));
    QCOMPARE(w->findChild<QLabel*>("Label4")->text(), QString("Progress Indicator"));
    QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Install to:"));
    QCOMPARE(button(*w, "InstallButton")->geometry(), QRect(276, 128, 97, 81));
    QCOMPARE(button(*w, "CancelButton")->geometry(), QRect(276, 216, 97, 21));
    QCOMPARE(pathBox(*w)->geometry(), QRect(12, 156, 241, 25));
    auto* gauge = w->findChild<QProgressBar*>("PrgGauge");
    QCOMPARE(gauge->geometry(), QRect(56, 76, 289, 21));
    QCOMPARE(gauge->value(), 0);
    QCOMPARE(gauge->text(), QString("0%"));

    // Tab order: Install, the path, Cancel.
    QApplication::setActiveWindow(w.get());
    QTRY_COMPARE(QApplication::focusWidget(), button(*w, "InstallButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pathBox(*w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(*w, "CancelButton"));

    // The background runs from black at the top to red at the bottom.
    const QImage shot = w->grab().toImage();
    const QColor top = shot.pixelColor(150, 60), bottom = shot.pixelColor(150, 240);
    QVERIFY2(top.red() < 80 && top.green() < 10 && top.blue() < 10, qPrintable(top.name()));
    QVERIFY2(bottom.red() > 230 && bottom.green() < 10 && bottom.blue() < 10, qPrintable(bottom.name()));
    QCOMPARE(rec.count(), 0);
  }

  void fullInstall_data() {
    QTest::addColumn<QString>("typed");  // relative to the temporary root; empty: keep the default
    QTest::addColumn<QString>("installDir");
    QTest::newRow("default path") << QString() << "home/KELVANE2";
    QTest::newRow("blanks and dollar") << "My Stars $HOME $(touch x) `id`" << "My Stars $HOME $(touch x) `id`";
    QTest::newRow("quotes, backslash, percent") << "it's \"20%\" a\\b %f ;|&" << "it's \"20%\" a\\b %f ;|&";
    QTest::newRow("trailing slash") << "kelvane/" << "kelvane";
    const QString longName = QString(90, 'a') + " " + QString(20, 'b');
    QTest::newRow("longer than 79") << longName << longName;
  }
  void fullInstall() {
    QFETCH(QString, typed);
    QFETCH(QString, installDir);
    SetupWorld world;
    const QString dir = world.root + "/" + installDir;
    MessageRecorder rec;
    auto w = openSetup();
    if (!typed.isEmpty()) typePath(*w, world.root + "/" + typed);

    auto* gauge = w->findChild<QProgressBar*>("PrgGauge");
    QSignalSpy spy(gauge, &QProgressBar::valueChanged);
    QStringList gaugeTexts;
    QList<bool> busy;
    connect(gauge, &QProgressBar::valueChanged, this, [&] {
      gaugeTexts << gauge->text();
      busy << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    clickInstall(*w);

    QCOMPARE(rec.texts(), QStringList({kCompleted}));
    QCOMPARE(rec.messages()[0].kind, MsgKind::Information);
    QCOMPARE(rec.messages()[0].buttons, MsgButtons::OK);
    QVERIFY(!w->isVisible());
    QList<int> values;
    for (const auto& args : spy) values << args.at(0).toInt();
    QCOMPARE(values, kGaugeSteps);
    QCOMPARE(gaugeTexts.first(), QString("1%"));
    QCOMPARE(gaugeTexts.at(5), QString("66%"));
    QCOMPARE(gaugeTexts.last(), QString("100%"));
    QVERIFY(!busy.contains(false));
    verifyCursorNormal();
    verifyFilesInstalled(world, dir);
    if (installDir.size() > 79) QVERIFY(!QFileInfo::exists((world.root + "/" + installDir).left(79)));
    verifyGroup(world, dir);
  }

  void enterInPathInstalls() {
    SetupWorld world;
    MessageRecorder rec;
    auto w = openSetup();
    typePath(*w, world.root + "/keyboard");
    QTest::keyClick(pathBox(*w), Qt::Key_Return);
    QCOMPARE(rec.texts(), QStringList({kCompleted}));
    verifyFilesInstalled(world, world.root + "/keyboard");
  }

  void existingDirectory_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes replaces files") << int(MsgAnswer::Yes);
    QTest::newRow("no leaves it") << int(MsgAnswer::No);
  }
  void existingDirectory() {
    QFETCH(int, answer);
    SetupWorld world;
    const QString dir = world.root + "/existing";
    QDir().mkpath(dir);
    const QByteArray oldReadMe = RandomBytes(50000, 99);
    WriteAll(dir + "/readme.txt", oldReadMe);
    WriteAll(dir + "/notes.txt", "mine");
    MessageRecorder rec;
    rec.answer(MsgAnswer(answer));
    auto w = openSetup();
    typePath(*w, dir + "/");
    QSignalSpy gauge(w->findChild<QProgressBar*>("PrgGauge"), &QProgressBar::valueChanged);
    clickInstall(*w);

    QVERIFY(rec.count() >= 1);
    QCOMPARE(rec.messages()[0].text, kExists);
    QCOMPARE(rec.messages()[0].kind, MsgKind::Confirmation);
    QCOMPARE(rec.messages()[0].buttons, MsgButtons::YesNo);
    QCOMPARE(ReadAll(dir + "/notes.txt"), QByteArray("mine"));
    if (MsgAnswer(answer) == MsgAnswer::Yes) {
      QCOMPARE(rec.texts(), QStringList({kExists, kCompleted}));
      verifyFilesInstalled(world, dir);
      QVERIFY(!w->isVisible());
    } else {
      QCOMPARE(rec.count(), 1);
      QVERIFY(w->isVisible());
      QCOMPARE(gauge.count(), 0);
      QCOMPARE(ReadAll(dir + "/readme.txt"), oldReadMe);
      QVERIFY(!QFileInfo::exists(dir + "/kvn20"));
      for (const QString& f : world.groupFiles()) QVERIFY(!QFileInfo::exists(f));
    }
  }

  void installIntoSourceFolderKeepsFiles() {
    SetupWorld world;
    MessageRecorder rec;
    rec.answer(MsgAnswer::Yes);
    QMap<QString, QByteArray> before;
    for (const SourceFile& f : SourceFiles()) before[f.name] = ReadAll(world.source + "/" + f.name);
    auto w = openSetup();
    typePath(*w, world.source);
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({kExists, kCompleted}));
    for (const SourceFile& f : SourceFiles()) QCOMPARE(ReadAll(world.source + "/" + f.name), before[f.name]);
  }

  void directoryCannotBeCreated_data() {
    QTest::addColumn<QString>("typed");  // "@" stands for the temporary root
    QTest::newRow("parent missing") << "@/no/such/parent";
    QTest::newRow("a file in the way") << "@/source/readme.txt";
    QTest::newRow("empty path") << "";
  }
  void directoryCannotBeCreated() {
    QFETCH(QString, typed);
    SetupWorld world;
    typed.replace("@", world.root);
    MessageRecorder rec;
    auto w = openSetup();
    typePath(*w, typed);
    QCOMPARE(pathBox(*w)->text(), typed);
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({kCannotCreateDir}));
    QCOMPARE(rec.messages()[0].kind, MsgKind::Error);
    QCOMPARE(rec.messages()[0].buttons, MsgButtons::Retry);
    QVERIFY(w->isVisible());
    QVERIFY(!QFileInfo::exists(world.root + "/no"));
    verifyCursorNormal();
    // Still usable: a good path then installs.
    rec.clear();
    typePath(*w, world.root + "/second");
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({kCompleted}));
  }

  void invalidDrive_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("letter");
    QTest::newRow("lower-case start") << "kelvane2" << "K";
    QTest::newRow("windows drive") << "d:\\KELVANE2" << "D";
    QTest::newRow("tilde") << "~/KELVANE2" << "~";
    QTest::newRow("dot") << "./KELVANE2" << ".";
  }
  void invalidDrive() {
    QFETCH(QString, typed);
    QFETCH(QString, letter);
    SetupWorld world;
    MessageRecorder rec;
    auto w = openSetup();
    typePath(*w, typed);
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({"Drive \"" + letter +
                                       "\" is not a valid drive. Please specify another drive on your install path."}));
    QCOMPARE(rec.messages()[0].kind, MsgKind::Warning);
    QCOMPARE(rec.messages()[0].buttons, MsgButtons::OK);
    QVERIFY(w->isVisible());
    QVERIFY(!QFileInfo::exists(world.source + "/" + typed));
    QVERIFY(QDir(world.source).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  }

  void freeSpace_data() {
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("passes");
    QTest::newRow("exactly two million") << qint64(2000000) << true;
    QTest::newRow("one byte short") << qint64(1999999) << false;
    QTest::newRow("empty disk") << qint64(0) << false;
    QTest::newRow("beyond 32 bits") << qint64(5000000000LL) << true;
    QTest::newRow("4 GiB plus a little") << (qint64(1) << 32) + 100 << true;
  }
  void freeSpace() {
    QFETCH(qint64, freeBytes);
    QFETCH(bool, passes);
    SetupWorld world;
    MessageRecorder rec;
    auto w = openSetup();
    QStringList probed;
    w->setDriveSpaceProbe([&](const QString& path) {
      probed << path;
      return DriveSpace{true, "/mnt/small", freeBytes};
    });
    const QString dir = world.root + "/target";
    typePath(*w, dir);
    clickInstall(*w);
    QCOMPARE(probed, QStringList({dir}));
    if (passes) {
      QCOMPARE(rec.texts(), QStringList({kCompleted}));
    } else {
      QCOMPARE(rec.texts(), QStringList({"Insufficient disk space on dirve /mnt/small:.  This application requires   "
                                         "2.00 Mb of free disk space."}));
      QCOMPARE(rec.messages()[0].kind, MsgKind::Warning);
      QVERIFY(w->isVisible());
      QVERIFY(!QFileInfo::exists(dir));
    }
  }

  void missingSourceFile_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QList<int>>("gauge");
    QTest::newRow("first picture") << "BStar.bmp" << QList<int>();
    QTest::newRow("program") << "kvn20" << QList<int>({1, 2, 3, 4, 5});
    QTest::newRow("help file") << "kvn20.hlp" << QList<int>({1, 2, 3, 4, 5, 66, 97});
    QTest::newRow("read-me") << "readme.txt" << QList<int>({1, 2, 3, 4, 5, 66, 97, 99});
  }
  void missingSourceFile() {
    QFETCH(QString, missing);
    QFETCH(QList<int>, gauge);
    SetupWorld world;
    QVERIFY(QFile::remove(world.source + "/" + missing));
    MessageRecorder rec;
    auto w = openSetup();
    const QString dir = world.root + "/partial";
    typePath(*w, dir);
    QSignalSpy spy(w->findChild<QProgressBar*>("PrgGauge"), &QProgressBar::valueChanged);
    clickInstall(*w);

    QCOMPARE(rec.texts(), QStringList({kNotInstalled}));
    QVERIFY(!w->isVisible());
    verifyCursorNormal();
    QList<int> values;
    for (const auto& args : spy) values << args.at(0).toInt();
    QCOMPARE(values, gauge);
    // Files before the missing one stay; nothing after it, and no group.
    bool reached = false;
    for (const SourceFile& f : SourceFiles()) {
      if (f.name == missing) reached = true;
      QCOMPARE(QFileInfo::exists(dir + "/" + f.name), !reached);
    }
    for (const QString& f : world.groupFiles()) QVERIFY(!QFileInfo::exists(f));
  }

  void targetCannotBeCreated() {
    SetupWorld world;
    const QString dir = world.root + "/blocked";
    QDir().mkpath(dir + "/kvn20.hlp");  // a folder where the file must go
    MessageRecorder rec;
    rec.answer(MsgAnswer::Yes);
    auto w = openSetup();
    typePath(*w, dir);
    clickInstall(*w);

    QCOMPARE(rec.texts(), QStringList({kExists, "Cannot create file " + dir + "/kvn20.hlp"}));
    QCOMPARE(rec.messages()[1].kind, MsgKind::Error);
    QVERIFY(w->isVisible());
    verifyCursorNormal();
    QVERIFY(button(*w, "InstallButton")->isEnabled());
    QVERIFY(!QFileInfo::exists(dir + "/readme.txt"));
    for (const QString& f : world.groupFiles()) QVERIFY(!QFileInfo::exists(f));

    // Clear the way and try again from the same window.
    QVERIFY(QDir(dir + "/kvn20.hlp").removeRecursively());
    rec.clear();
    rec.answer(MsgAnswer::Yes);
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({kExists, kCompleted}));
    verifyFilesInstalled(world, dir);
  }

  void readOnlyTarget() {
    SetupWorld world;
    const QString dir = world.root + "/readonly";
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (::access(QFile::encodeName(dir).constData(), W_OK) == 0)
      QSKIP("this user may write into a read-only folder");
    MessageRecorder rec;
    rec.answer(MsgAnswer::Yes);
    auto w = openSetup();
    typePath(*w, dir);
    clickInstall(*w);
    QCOMPARE(rec.texts(), QStringList({kExists, "Cannot create file " + dir + "/BStar.bmp"}));
    QVERIFY(w->isVisible());
    verifyCursorNormal();
  }

  void failedWriteStopsInstall() {
    if (!QFileInfo::exists("/dev/full")) QSKIP("no /dev/full here");
    SetupWorld world;
    const QString dir = world.root + "/full";
    QDir().mkpath(dir);
    QVERIFY(QFile::link("/dev/full", dir + "/kvn20"));  // every write there fails
    MessageRecorder rec;
    rec.answer(MsgAnswer::Yes);
    auto w = openSetup();
    typePath(*w, dir);
    clickInstall(*w);

    QCOMPARE(rec.count(), 2);
    QCOMPARE(rec.messages()[0].text, kExists);
    QVERIFY2(rec.messages()[1].text.startsWith("Cannot write file " + dir + "/kvn20"),
             qPrintable(rec.messages()[1].text));
    QCOMPARE(rec.messages()[1].kind, MsgKind::Error);
    QVERIFY(w->isVisible());
    verifyCursorNormal();
    QVERIFY(!QFileInfo::exists(dir + "/hrdata.dat"));
    for (const QString& f : world.groupFiles()) QVERIFY(!QFileInfo::exists(f));

    // Leaving now says the install did not happen.
    rec.clear();
    rec.answer(MsgAnswer::Yes);
    QTest::mouseClick(button(*w, "CancelButton"), Qt::LeftButton);
    QCOMPARE(rec.texts(), QStringList({kLeave, kNotInstalled}));
    QVERIFY(!w->isVisible());
  }

  void groupStepFails_data() {
    QTest::addColumn<QString>("blocked");  // made a plain file
    QTest::addColumn<QStringList>("written");  // group files that still appear
    QTest::newRow("applications folder") << "data/applications"
                                         << QStringList({"directory", "menu"});
    QTest::newRow("directories folder") << "data/desktop-directories"
                                        << QStringList({"kvn20", "help", "readme", "menu"});
    QTest::newRow("menus folder") << "config/menus" << QStringList({"directory", "kvn20", "help", "readme"});
    QTest::newRow("whole data folder") << "data" << QStringList({"menu"});
  }
  void groupStepFails() {
    QFETCH(QString, blocked);
    QFETCH(QStringList, written);
    SetupWorld world;
    QDir().mkpath(QFileInfo(world.root + "/" + blocked).path());
    QVERIFY(WriteAll(world.root + "/" + blocked, "not a folder"));
    MessageRecorder rec;
    auto w = openSetup();
    const QString dir = world.root + "/nogroup";
    typePath(*w, dir);
    clickInstall(*w);

    QCOMPARE(rec.texts(), QStringList({kNoGroup}));
    QCOMPARE(rec.messages()[0].kind, MsgKind::Information);
    QVERIFY(!w->isVisible());
    verifyFilesInstalled(world, dir);
    // Every step was tried after the failing one.
    const QMap<QString, QString> files = {{"directory", world.directoryFile()},
                                          {"kvn20", world.entryFile("kelvane2-kvn20.desktop")},
                                          {"help", world.entryFile("kelvane2-help.desktop")},
                                          {"readme", world.entryFile("kelvane2-readme.desktop")},
                                          {"menu", world.menuFile()}};
    for (auto it = files.begin(); it != files.end(); ++it)
      QVERIFY2(QFileInfo(it.value()).isFile() == written.contains(it.key()), qPrintable(it.key()));
  }

  void cancel_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("button, yes") << "button" << int(MsgAnswer::Yes);
    QTest::newRow("button, no") << "button" << int(MsgAnswer::No);
    QTest::newRow("escape, yes") << "escape" << int(MsgAnswer::Yes);
    QTest::newRow("window manager, no") << "close" << int(MsgAnswer::No);
    QTest::newRow("window manager, yes") << "close" << int(MsgAnswer::Yes);
  }
  void cancel() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    SetupWorld world;
    MessageRecorder rec;
    rec.answer(MsgAnswer(answer));
    auto w = openSetup();
    QVERIFY(HourglassCursor::Depth() == 0);
    if (how == "button") {
      QTest::mouseClick(button(*w, "CancelButton"), Qt::LeftButton);
    } else if (how == "escape") {
      QApplication::setActiveWindow(w.get());
      QTRY_VERIFY(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      w->close();
    }
    const bool yes = MsgAnswer(answer) == MsgAnswer::Yes;
    QCOMPARE(rec.messages().at(0).text, kLeave);
    QCOMPARE(rec.messages().at(0).kind, MsgKind::Warning);
    QCOMPARE(rec.messages().at(0).buttons, MsgButtons::YesNo);
    QCOMPARE(rec.texts(), yes ? QStringList({kLeave, kNotInstalled}) : QStringList({kLeave}));
    QCOMPARE(w->isVisible(), !yes);
    QVERIFY(!QFileInfo::exists(world.home + "/KELVANE2"));
  }
};

QTEST_MAIN(TestSetupWindow)
#include "tst_setup.moc"
