#include "app/program.h"

#include <QCoreApplication>

#include "app/Uintro.h"
#include "app/Umain.h"
#include "catalogue/Data.h"
#include "catalogue/Getdata.h"
#include "catalogue/Undel.h"
#include "diagram/Uquery.h"
#include "platform/widgets/help_window.h"
#include "views/Prnt.h"
#include "views/Uscale.h"
#include "views/Usize.h"

Program::Program(const DataLocations& where) : locations_(where) {
  // The application's title; the help file keeps its bare name (HelpWindow::kFileName).
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  catalogue_.Directory = locations_.CatalogueFolder;
  catalogue_.CatalogueName = locations_.CatalogueName;
  // The program's order: the title window first, the main window fifth.
  intro_ = std::make_unique<TIntro>(*this);
  dataEntry_ = std::make_unique<TDataEntry>(*this);
  browser_ = std::make_unique<TGData>(*this);
  report_ = std::make_unique<TPrintForm>(*this);
  main_ = std::make_unique<TMAIN>(*this);
  undelete_ = std::make_unique<TUndeleteForm>(*this);
  query_ = std::make_unique<TQueryForm>(*this);
  scale_ = std::make_unique<TScale>(*this);
  size_ = std::make_unique<TSize>(*this, main_.get());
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

TIntro& Program::intro() { return *intro_; }
TDataEntry& Program::dataEntry() { return *dataEntry_; }
TGData& Program::browser() { return *browser_; }
TPrintForm& Program::report() { return *report_; }
TMAIN& Program::mainWindow() { return *main_; }
TUndeleteForm& Program::undelete() { return *undelete_; }
TQueryForm& Program::query() { return *query_; }
TScale& Program::scaleModel() { return *scale_; }
TSize& Program::sizeView() { return *size_; }

HelpWindow& Program::help() {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>();
    help_->setDirectory(locations_.ResourceFolder);
  }
  return *help_;
}
