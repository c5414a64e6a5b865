#pragma once
// A whole calculator in a fresh temporary folder, with the star pictures beside it, and
// the few steps a person takes on the main window.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Umain.h"
#include "app/program.h"

class CalculatorFixture {
 public:
  CalculatorFixture() : previous_(QDir::currentPath()) {
    const QString run = qEnvironmentVariable("KVN_RUN_DIR");
    for (const QString& name : QDir(run).entryList({"*.bmp", "*.BMP"}, QDir::Files))
      QFile::copy(run + "/" + name, dir_.path() + "/" + name);
    QDir::setCurrent(dir_.path());
    program_ = std::make_unique<Program>();
  }
  ~CalculatorFixture() {
    program_.reset();
    QDir::setCurrent(previous_);
  }

  Program& program() { return *program_; }
  TMAIN& main() { return program_->mainWindow(); }
  QString folder() const { return dir_.path(); }

  // Shows the main window, whose first showing makes the Sun the current star.
  bool showMain() {
    main().show();
    return QTest::qWaitForWindowExposed(&main());
  }

  template <typename T>
  T* control(const char* name) {
    return main().findChild<T*>(QLatin1String(name));
  }

  // Types a temperature and a brightness and presses the Enter button.
  bool enterStar(const QString& temperature, const QString& brightness) {
    auto* temp = control<QLineEdit>("EB_Temp");
    auto* bri = control<QLineEdit>("EB_Bri");
    auto* enter = control<QAbstractButton>("Enter");
    if (!temp || !bri || !enter) return false;
    for (QLineEdit* box : {temp, bri}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, box == temp ? temperature : brightness);
    }
    QTest::mouseClick(enter, Qt::LeftButton);
    return true;
  }

 private:
  QString previous_;
  QTemporaryDir dir_;
  std::unique_ptr<Program> program_;
};
