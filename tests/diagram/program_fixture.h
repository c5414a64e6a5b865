#pragma once
// A whole calculator in a fresh temporary working directory that holds the staged star
// pictures, as the run folder does.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"
#include "diagram/Uquery.h"

inline const char* const kStarPictureFiles[] = {"RStar.bmp", "OrStar.bmp", "YStar.bmp", "WStar.bmp", "BStar.bmp"};

inline QString RunDir() { return qEnvironmentVariable("KVN_RUN_DIR"); }

class ProgramFixture {
 public:
  explicit ProgramFixture(bool withPictures = true) {
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    if (withPictures)
      for (const char* f : kStarPictureFiles) {
        const QString from = QDir(RunDir()).filePath(QLatin1String(f));
        if (!QFile::copy(from, dir_.filePath(QLatin1String(f))))
          qWarning("star picture %s is not staged", qPrintable(from));
      }
  }
  ~ProgramFixture() {
    program_.reset();
    QDir::setCurrent(oldDir_);
  }
  ProgramFixture(const ProgramFixture&) = delete;
  ProgramFixture& operator=(const ProgramFixture&) = delete;

  QString path(const QString& name) const { return dir_.filePath(name); }

  Program& program() {
    if (!program_) program_ = std::make_unique<Program>();
    return *program_;
  }
  TMAIN& main() { return program().mainWindow(); }

  // Shows the main window (its first showing plots the reference stars and the Sun).
  bool showMain() {
    main().show();
    return QTest::qWaitForWindowExposed(&main());
  }

  // Clicks "&Plot"; when the label dialog comes up, types `label` and presses Enter.
  // Returns whether the dialog was asked.
  bool plot(const QString& label = QString()) {
    bool asked = false;
    TQueryForm& query = program().query();
    QTimer::singleShot(0, &query, [&] {
      if (!query.isVisible()) return;
      asked = true;
      auto* edit = query.findChild<QLineEdit*>(QStringLiteral("EB_PlotQuery"));
      QTest::keyClicks(edit, label);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(main().PlotButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    return asked;
  }

  // The star images on the main window with the given objectName ("PlottedStar",
  // "ReferenceStar"), in creation order.
  QList<QLabel*> images(const char* kind) {
    QList<QLabel*> result;
    for (QLabel* l : main().centralWidget()->findChildren<QLabel*>(QLatin1String(kind), Qt::FindDirectChildrenOnly))
      result << l;
    return result;
  }
  QLabel* imageWithHint(const QString& hint) {
    for (QLabel* l : main().centralWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if ((l->objectName() == QLatin1String("PlottedStar") || l->objectName() == QLatin1String("ReferenceStar")) &&
          l->toolTip() == hint)
        return l;
    return nullptr;
  }

  // Types a temperature into EB_Temp and presses Enter, as a person does.
  void typeTemperature(const QString& text) {
    QLineEdit* box = main().EB_Temp;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

 private:
  QTemporaryDir dir_;
  QString oldDir_;
  std::unique_ptr<Program> program_;
};
