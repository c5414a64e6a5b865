// The main window's menu bar, its options (units, hints) and the two view buttons.
#include <QAction>
#include <QDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "catalogue/Data.h"
#include "catalogue/Getdata.h"
#include "platform/widgets/hints.h"
#include "tst_main_fixture.h"
#include "views/Prnt.h"
#include "views/Uscale.h"
#include "views/Usize.h"

namespace {
// Opens a menu of the bar with its access key and picks items by theirs, as a person
// does with the keyboard.
void ChooseByKeys(QWidget* window, const QList<Qt::Key>& keys) {
  QTest::keyClick(window, keys.front(), Qt::AltModifier);
  for (int i = 1; i < keys.size(); ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "no menu open");
    QTest::keyClick(popup, keys[i]);
  }
  QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Asks a control for its tool tip as resting the pointer on it does; the tip shown, or
// an empty text when none shows.
QString HintShownFor(QWidget* w) {
  QToolTip::hideText();
  QTest::qWait(20);
  const QPoint at = w->rect().center();
  QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  return shown;
}
}  // namespace

class TestMainMenus : public QObject {
  Q_OBJECT

 private slots:
  void items_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    auto row = [](const char* name, const char* menu, const char* caption, bool checkable = false,
                  bool checked = false) {
      QTest::newRow(name) << name << menu << caption << checkable << checked;
    };
    row("AddData", "File1", "&Add Data");
    row("ImportData", "File1", "&Edit / Import Data");
    row("SaveData_", "File1", "&Save To File");
    row("Print1", "File1", "&Print");
    row("Close1", "File1", "&Close");
    row("ShowReferenceStars1", "Options1", "Show &Reference Stars", true, true);
    row("ShowHints1", "Options1", "Show &Hints", true, true);
    row("Units1", "Options1", "&Units");
    row("Km1", "Units1", "&Kilometers", true, true);
    row("Miles1", "Units1", "&Miles", true, false);
    row("Contents1", "Help1", "&Contents");
    row("Theory1", "Help1", "&Theory");
    row("About1", "Help1", "&About");
  }
  void items() {
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    MainWindowFixture f(false);
    auto* m = f.window().findChild<QMenu*>(menu);
    QVERIFY(m);
    QAction* item = nullptr;
    for (QAction* a : m->actions())
      if (a->objectName() == name) item = a;
    QVERIFY2(item, qPrintable(name + " is not in " + menu));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isCheckable(), checkable);
    QCOMPARE(item->isChecked(), checked);
  }

  void bar() {
    MainWindowFixture f(false);
    auto* bar = f.window().findChild<QMenuBar*>("MainMenu1");
    QVERIFY(bar);
    QCOMPARE(f.window().menuBar(), bar);
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "&Options", "&Help"}));
  }

  // Units: the second radius line and the check marks follow; both captions return to
  // their plain form and the star's name is forgotten.
  void units() {
    MainWindowFixture f;
    auto* km = f.window().findChild<QAction*>("Km1");
    auto* miles = f.window().findChild<QAction*>("Miles1");
    f.program().star().setLabel("Vega");
    f.window().setWindowTitle("Kelvane:  Vega");
    f.program().scaleModel().setWindowTitle("Solar System Scale Model:  Vega");

    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_U, Qt::Key_M});
    QCOMPARE(f.text("LB_Radius2"), QStringLiteral("433,000 Miles"));
    QCOMPARE(f.text("LB_Radius1"), QStringLiteral("1.00 Solar Radii"));
    QVERIFY(miles->isChecked());
    QVERIFY(!km->isChecked());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Kelvane"));
    QCOMPARE(f.program().scaleModel().windowTitle(), QStringLiteral("Solar System Scale Model"));
    QVERIFY(f.program().star().StarLabel.isEmpty());
    QVERIFY(f.program().star().UseMiles);

    // The unit already chosen: the same steps again.
    f.window().setWindowTitle("Kelvane:  Vega");
    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_U, Qt::Key_M});
    QVERIFY(miles->isChecked());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Kelvane"));

    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_U, Qt::Key_K});
    QCOMPARE(f.text("LB_Radius2"), QStringLiteral("696,000 Kilometers"));
    QVERIFY(km->isChecked());
    QVERIFY(!miles->isChecked());
    QVERIFY(!f.program().star().UseMiles);
  }

  // Miles stay chosen through later recalculations.
  void milesLastForTheRun() {
    MainWindowFixture f;
    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_U, Qt::Key_M});
    f.type("EB_Bri", "1000");
    QTest::keyClick(f.find("EB_Bri"), Qt::Key_Return);
    QVERIFY(f.text("LB_Radius2").endsWith(QLatin1String(" Miles")));
  }

  // Hints off: no tip on the main window's controls and the three other windows are
  // switched too; the stars on the diagram keep their names. On again: tips return.
  void hints() {
    MainWindowFixture f;
    auto* item = f.window().findChild<QAction*>("ShowHints1");
    QWidget* size = f.find("SizeButton");
    QCOMPARE(HintShownFor(size), QStringLiteral("Size relative to our sun"));

    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_H});
    QVERIFY(!item->isChecked());
    QVERIFY(!f.program().options().ShowHints);
    QCOMPARE(HintShownFor(size), QString());
    QCOMPARE(HintShownFor(f.find("Label2")), QString());
    QVERIFY(!ShowsHints(&f.program().browser()));
    QVERIFY(!ShowsHints(&f.program().report()));
    QVERIFY(!ShowsHints(&f.program().dataEntry()));
    QVERIFY(ShowsHints(&f.program().sizeView()));  // not one of the four
    // A star image keeps its own hint.
    QWidget* star = nullptr;
    for (QWidget* w : f.client()->findChildren<QWidget*>())
      if (w->property("kvnStarImage").toBool() && w->isVisible() && !w->toolTip().isEmpty()) star = w;
    QVERIFY(star);  // the reference stars are on the diagram
    QCOMPARE(HintShownFor(star), star->toolTip());

    ChooseByKeys(&f.window(), {Qt::Key_O, Qt::Key_H});
    QVERIFY(item->isChecked());
    QCOMPARE(HintShownFor(size), QStringLiteral("Size relative to our sun"));
    QVERIFY(ShowsHints(&f.program().browser()));
    QToolTip::hideText();
  }

  // "&Relative Size" shows the size view beside the main window and leaves the main
  // window usable.
  void relativeSize() {
    MainWindowFixture f;
    QTest::mouseClick(f.find("SizeButton"), Qt::LeftButton);
    TSize& view = f.program().sizeView();
    QVERIFY(view.isVisible());
    QVERIFY(!view.isModal());
    QVERIFY(view.x() >= f.window().frameGeometry().right());
    QVERIFY(!QApplication::activeModalWidget());
    view.hide();
  }

  // "&Scale Model" shows the scale model modally, for a giant.
  void scaleModel() {
    MainWindowFixture f;
    f.type("EB_Temp", "3400");
    f.type("EB_Bri", "1000");
    QTest::keyClick(f.find("EB_Bri"), Qt::Key_Return);
    QVERIFY(f.find("ScaleButton")->isEnabled());
    bool wasModal = false;
    QTimer::singleShot(100, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      wasModal = modal == &f.program().scaleModel();
      f.program().scaleModel().reject();
    });
    QTest::mouseClick(f.find("ScaleButton"), Qt::LeftButton);
    QVERIFY(wasModal);
    QVERIFY(!f.program().scaleModel().isVisible());
  }
};

QTEST_MAIN(TestMainMenus)
#include "tst_main_menus.moc"
