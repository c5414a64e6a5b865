#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/main_window.h"
#include "app/program.h"
#include "platform/widgets/hints.h"
#include "platform/widgets/screen_placement.h"
#include "views/report_window.h"
#include "views/scale_model_view.h"
#include "views/size_view.h"

namespace {
QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

QMenu* Menu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* m = bar->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name));
  return m;
}
}  // namespace

void MainWindow::CreateMenus() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);

  File1 = Menu(MainMenu1, "File1", QStringLiteral("&File"));
  AddData = Item(File1, "AddData", QStringLiteral("&Add Data"));
  ImportData = Item(File1, "ImportData", QStringLiteral("&Edit / Import Data"));
  SaveData_ = Item(File1, "SaveData_", QStringLiteral("&Save To File"));
  Print1 = Item(File1, "Print1", QStringLiteral("&Print"));
  Close1 = Item(File1, "Close1", QStringLiteral("&Close"));

  Options1 = Menu(MainMenu1, "Options1", QStringLiteral("&Options"));
  ShowReferenceStars1 = Item(Options1, "ShowReferenceStars1", QStringLiteral("Show &Reference Stars"));
  ShowHints1 = Item(Options1, "ShowHints1", QStringLiteral("Show &Hints"));
  Units1 = Options1->addMenu(QStringLiteral("&Units"));
  Units1->setObjectName(QStringLiteral("Units1"));
  Units1->menuAction()->setObjectName(QStringLiteral("Units1"));
  Km1 = Item(Units1, "Km1", QStringLiteral("&Kilometers"));
  Miles1 = Item(Units1, "Miles1", QStringLiteral("&Miles"));
  for (QAction* a : {ShowReferenceStars1, ShowHints1, Km1, Miles1}) a->setCheckable(true);
  unitsGroup_ = new QActionGroup(this);
  unitsGroup_->setExclusive(true);
  unitsGroup_->addAction(Km1);
  unitsGroup_->addAction(Miles1);
  ShowReferenceStars1->setChecked(true);
  ShowHints1->setChecked(true);
  Km1->setChecked(true);

  Help1 = Menu(MainMenu1, "Help1", QStringLiteral("&Help"));
  Contents1 = Item(Help1, "Contents1", QStringLiteral("&Contents"));
  Theory1 = Item(Help1, "Theory1", QStringLiteral("&Theory"));
  About1 = Item(Help1, "About1", QStringLiteral("&About"));

  connect(AddData, &QAction::triggered, this, &MainWindow::AddDataClick);
  connect(ImportData, &QAction::triggered, this, &MainWindow::ImportDataClick);
  connect(SaveData_, &QAction::triggered, this, &MainWindow::SaveData_Click);
  connect(Print1, &QAction::triggered, this, &MainWindow::Print1Click);
  connect(Close1, &QAction::triggered, this, &MainWindow::Close1Click);
  // The two option handlers turn their own check mark over: they see it as it stood
  // before the choice, so the automatic toggle of the item is undone first.
  connect(ShowReferenceStars1, &QAction::triggered, this, [this](bool checked) {
    ShowReferenceStars1->setChecked(!checked);
    ShowReferenceStars1Click();
  });
  connect(ShowHints1, &QAction::triggered, this, [this](bool checked) {
    ShowHints1->setChecked(!checked);
    ShowHints1Click();
  });
  connect(Km1, &QAction::triggered, this, &MainWindow::Km1Click);
  connect(Miles1, &QAction::triggered, this, &MainWindow::Miles1Click);
  connect(Contents1, &QAction::triggered, this, &MainWindow::Contents1Click);
  connect(Theory1, &QAction::triggered, this, &MainWindow::Theory1Click);
  connect(About1, &QAction::triggered, this, &MainWindow::About1Click);
}

void MainWindow::Km1Click() {
  Km1->setChecked(true);
  Miles1->setChecked(false);
  program_.star().UseMiles = false;
  UpdateReadouts();
}

void MainWindow::Miles1Click() {
  Miles1->setChecked(true);
  Km1->setChecked(false);
  program_.star().UseMiles = true;
  UpdateReadouts();
}

// The hints of the main window, the catalogue browser, the report and the data-entry
// dialog, in this order; star names on the diagram keep theirs.
void MainWindow::ShowHints1Click() {
  const bool on = !ShowHints1->isChecked();
  ShowHints1->setChecked(on);
  program_.options().ShowHints = on;
  SetShowHints(this, on);
  emit hintsShown(on);
}

void MainWindow::SizeButtonClick() {
  if (!FinishPendingInput()) return;
  emit sizeViewRequested(frameGeometry());
}

void MainWindow::ScaleButtonClick() {
  // The finished star may be no giant after all.
  if (!FinishPendingInput() || !ScaleButton->isEnabled()) return;
  emit scaleModelRequested();
}
