#pragma once
// Installs through the real installer window, as a person does: type the folder, click
// Install; and runs the installer program itself for its command line.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "platform/message_dialog.h"
#include "setup/Usetup.h"
#include "setup_fixture.h"

// Installs into `dir` (answering Yes when it exists); returns the messages shown.
inline QStringList InstallThroughWindow(const QString& dir) {
  MessageRecorder rec;
  rec.answer(MsgAnswer::Yes);
  TSetup setup;
  setup.show();
  if (!QTest::qWaitForWindowExposed(&setup)) qWarning("setup window not exposed");
  auto* box = setup.findChild<QLineEdit*>("EB_Path");
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, dir);
  QTest::mouseClick(setup.findChild<QPushButton*>("InstallButton"), Qt::LeftButton);
  return rec.texts();
}

struct ProgramRun {
  int status = -1;
  QString out, err;
};

// Runs the staged kvnsetup with `args`, without a display, in the current environment.
inline ProgramRun RunInstaller(const QStringList& args) {
  ProgramRun run;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  p.setProcessEnvironment(env);
  p.start(QDir(qEnvironmentVariable("KVN_RUN_DIR")).filePath("kvnsetup"), args);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return run;
  }
  run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(p.readAllStandardError());
  return run;
}

// The lines a run printed, without the final empty one.
inline QStringList LinesOf(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }
