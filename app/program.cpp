#include "app/program.h"

#include <QCoreApplication>

#include "app/title_window.h"
#include "app/main_window.h"
#include "catalogue/ui/data_entry_dialog.h"
#include "catalogue/ui/catalogue_browser.h"
#include "catalogue/ui/undelete_dialog.h"
#include "diagram/star_label_dialog.h"
#include "platform/widgets/help_window.h"
#include "views/report_window.h"
#include "views/scale_model_view.h"
#include "views/size_view.h"

Program::Program(const DataLocations& where) : locations_(where) {
  // The application's title; the help file keeps its bare name (HelpWindow::kFileName).
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  catalogue_.Directory = locations_.CatalogueFolder;
  catalogue_.CatalogueName = locations_.CatalogueName;
  // The program's order: the title window first, the main window fifth.
  intro_ = std::make_unique<TitleWindow>(*this);
  dataEntry_ = std::make_unique<DataEntryDialog>(*this);
  browser_ = std::make_unique<CatalogueBrowser>(*this);
  report_ = std::make_unique<ReportWindow>(star_, catalogue_);
  main_ = std::make_unique<MainWindow>(*this);
  undelete_ = std::make_unique<UndeleteDialog>(*this);
  query_ = std::make_unique<StarLabelDialog>(*this);
  scale_ = std::make_unique<ScaleModelView>(star_);
  size_ = std::make_unique<SizeView>(star_, main_.get());
  ConnectWindows();
}

// What one window says, the window it concerns hears.
void Program::ConnectWindows() {
  MainWindow* main = main_.get();
  ScaleModelView* scale = scale_.get();
  SizeView* size = size_.get();
  ReportWindow* report = report_.get();
  QObject::connect(main, &MainWindow::starRecalculated, size, &SizeView::ShowStar);
  QObject::connect(main, &MainWindow::sizeViewRequested, size, &SizeView::ShowBeside);
  QObject::connect(main, &MainWindow::minimisedChanged, size, [size](bool minimised) {
    if (minimised) size->LeaveWithOwner();
    else size->ReturnWithOwner();
  });
  // The readouts are written on every recalculation and change of units: the star has lost
  // its name, and the scale model lays out its radius line again.
  QObject::connect(main, &MainWindow::readoutsShown, scale, [scale] {
    scale->ShowTitleOnly();
    scale->ShowStar();
  });
  QObject::connect(main, &MainWindow::starNamed, scale, &ScaleModelView::ShowStarName);
  QObject::connect(main, &MainWindow::scaleModelRequested, scale, &ScaleModelView::ShowModel);
  QObject::connect(main, &MainWindow::readoutsShown, report, &ReportWindow::ShowReadouts);
  QObject::connect(main, &MainWindow::spectralClassShown, report, &ReportWindow::ShowSpectralClass);
  QObject::connect(main, &MainWindow::reportRequested, report, &ReportWindow::ShowReport);
  QObject::connect(main, &MainWindow::printRequested, report, &ReportWindow::PrintReport);
}

Program::~Program() {
  // Windows go in the reverse order of their creation; the help window first.
  help_.reset();
  size_.reset();
  scale_.reset();
  query_.reset();
  undelete_.reset();
  main_.reset();
  report_.reset();
  browser_.reset();
  dataEntry_.reset();
  intro_.reset();
}

// The title window shows first; it gives way to the main window after its timer or a click.
void Program::start() { intro().show(); }

TitleWindow& Program::intro() { return *intro_; }
DataEntryDialog& Program::dataEntry() { return *dataEntry_; }
CatalogueBrowser& Program::browser() { return *browser_; }
ReportWindow& Program::report() { return *report_; }
MainWindow& Program::mainWindow() { return *main_; }
UndeleteDialog& Program::undelete() { return *undelete_; }
StarLabelDialog& Program::query() { return *query_; }
ScaleModelView& Program::scaleModel() { return *scale_; }
SizeView& Program::sizeView() { return *size_; }

HelpWindow& Program::help() {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>();
    help_->setDirectory(locations_.ResourceFolder);
  }
  return *help_;
}
