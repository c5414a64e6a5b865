// The main window's start-up and lifetime: its first showing, closing, and the About box.
#include "app/title_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "catalogue/catalogue_file.h"
#include "platform/message_dialog.h"

void MainWindow::FormShow() {
  CatalogueSession& session = program_.catalogue();
  try {
    CatalogueFile file = OpenCatalogue(session, QString::fromLatin1(kCatalogueNameStartup));
    RebuildCatalogueIndex(file, session);
    file.close();
  } catch (const CatalogueError& e) {
    // The calculator stays usable on its design values; the rest of the first showing is
    // skipped.
    MessageDlg(e.text(), MsgKind::Error, MsgButtons::OK);
    return;
  }
  if (program_.options().ShowReferenceStars) PlotReferenceStars();
  CurrentStar& star = program_.star();
  star.StarTemperature = 5800;
  star.StarBrightness = 1.0;
  RecalculateStar();
}

void MainWindow::FormClose() { program_.intro().EndProgram(); }

void MainWindow::Close1Click() { close(); }

void MainWindow::About1Click() {
  setEnabled(false);
  program_.intro().show();
}
