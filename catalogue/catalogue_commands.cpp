// The main window's catalogue commands: the browser, adding a star and saving the current
// star into the catalogue.
#include "app/main_window.h"
#include "app/program.h"
#include "catalogue/catalogue_file.h"
#include "model/luminosity_class.h"
#include "model/numeric.h"
#include "platform/message_dialog.h"

void MainWindow::GetDataButtonClick() { emit browserRequested(); }

void MainWindow::ImportDataClick() { GetDataButtonClick(); }

void MainWindow::AddDataClick() {
  program_.catalogue().AddMode = true;
  emit dataEntryRequested();
}

void MainWindow::SaveDataClick() {
  if (!FinishPendingInput()) return;
  CurrentStar& star = program_.star();
  CatalogueSession& s = program_.catalogue();
  // A star that carries a name may already be in the catalogue under it.
  if (!star.StarLabel.isEmpty()) {
    const QString name = PadRight(star.StarLabel, kNameLength);
    if (IndexContains(name, s.NameIndex) || IndexContains(name, s.AltIndex)) {
      MessageDlg(QStringLiteral("This star already exits in the data file."), MsgKind::Warning,
                 MsgButtons::OK);
      return;
    }
  }
  StarRecord& r = s.CurrentRecord;
  r.StarName.clear();
  r.AltDesignation.clear();
  r.Mv = star.StarMv;
  r.SpectralClass = star.StarSpectralClass.left(kSpectralClassLength);
  r.LuminosityClass =
      EstimateLuminosityClass(star.StarTemperature, star.StarRadius).left(kLuminosityClassLength);
  for (QString& line : r.Remarks) line.clear();
  s.SaveStarMode = true;
  s.EditMode = false;
  s.AddMode = false;
  emit dataEntryRequested();
}

void MainWindow::SaveData_Click() { SaveDataClick(); }
