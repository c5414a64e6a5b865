// The main window's plotted and reference stars: the "&Plot" and "&Clear" buttons, the
// star images with their info panel, and the reference stars of the Options menu.
#include <QAction>
#include <QFont>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "app/main_window.h"
#include "app/program.h"
#include "diagram/star_label_dialog.h"
#include "diagram/hr_picture.h"
#include "diagram/plot_entry.h"
#include "diagram/reference_stars.h"
#include "model/luminosity_class.h"
#include "model/numeric.h"
#include "model/spectral_scale.h"
#include "platform/message_dialog.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/hints.h"
#include "views/scale_model_view.h"

namespace {

const char* const kPlotLimitMessage =
    "You may only plot a maximum of 50 stars!  Clear H-R Diagram before plotting more stars.";

// The picture file for the temperature, or an empty pixmap when the file is missing or is
// no picture that can be read.
QPixmap StarPicture(const DataLocations& where, double t) {
  QImageReader reader(where.resourceFile(StarPictureFileOfTemperature(t)));
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace

void MainWindow::PlotButtonClick() {
  if (!FinishPendingInput()) return;
  CurrentStar& star = program_.star();
  HRClearButton->setEnabled(true);
  if (star.StarLabel.isEmpty()) program_.query().exec();
  PlaceStar(star.StarTemperature, star.StarMv, 0, star.StarRadius, star.StarRadiusText, star.StarLabel);
  if (!star.StarLabel.isEmpty()) {
    ShowStarName(star.StarLabel);
    emit starNamed(star.StarLabel);
  }
}

void MainWindow::PlacePlottedStar(qint16 column, qint16 row, double t, double mv, int mode, double radius,
                             const QString& radiusText, const QString& name) {
  if (mode == 0 && PlotCount >= kPlotLimit) {
    MessageDlg(QString::fromLatin1(kPlotLimitMessage), MsgKind::Warning, MsgButtons::OK);
    return;
  }
  const CurrentStar& star = program_.star();
  qint16 unusedColumn = 0;
  const QString spectral = SpectralClassOfTemperature(t, unusedColumn);
  const QString luminosity = (mode == 0 && star.StarFromCatalogue)
                                 ? program_.catalogue().AppliedRecord.LuminosityClass
                                 : EstimateLuminosityClass(t, radius);
  const QString classText = PlotClassText(spectral, luminosity);
  const QString plotName = PlotNameOf(name);

  auto* image = new QLabel(centralWidget());
  image->setObjectName(mode == 0 ? QStringLiteral("PlottedStar") : QStringLiteral("ReferenceStar"));
  const QString hint = TrimTrailingSpaces(plotName);
  image->setToolTip(hint);
  image->setAccessibleName(hint);
  // The template's mouse handlers and cross cursor; the name stays a hint even while the
  // window's hints are off.
  ConnectStarImage(image);
  QPixmap picture = StarPicture(program_.locations(), t);
  if (picture.isNull()) picture = HRStar->pixmap();
  if (picture.isNull()) picture = QPixmap::fromImage(MakeTemplateStarImage());
  image->setPixmap(picture);
  image->resize(picture.size());
  image->move(column + 1, row - 3);
  image->show();
  image->raise();

  const QString entry = MakePlotEntry(plotName, mv, t, classText, column, row, radiusText);
  if (mode == 0) {
    PlotList.Add(entry, image);
    ++PlotCount;
  } else {
    ReferenceList.Add(entry, image);
  }
}

void MainWindow::PlotReferenceStars() {
  for (const ReferenceStar& s : ReferenceStars)
    PlaceStar(s.Temperature, s.Mv, 2, s.Radius, QString::fromLatin1(s.RadiusText), QString::fromLatin1(s.Name));
}

void MainWindow::ClearReferenceStars() { ReferenceList.Clear(); }

void MainWindow::ClearPlottedStars() {
  PlotList.Clear();
  PlotCount = 0;
}

void MainWindow::HRClearButtonClick() {
  ClearPlottedStars();
  HRClearButton->setEnabled(false);
  UpdateReadouts();
}

void MainWindow::ShowReferenceStars1Click() {
  AppOptions& options = program_.options();
  options.ShowReferenceStars = !options.ShowReferenceStars;
  ShowReferenceStars1->setChecked(options.ShowReferenceStars);
  if (options.ShowReferenceStars)
    PlotReferenceStars();
  else
    ClearReferenceStars();
}

void MainWindow::CreateDiagramControls() {
  CreatePlotInfoPanel();
  CreatePointerPanel();
}

void MainWindow::CreatePlotInfoPanel() {
  PN_HRInfo->setAutoFillBackground(true);
  QPalette p = PN_HRInfo->palette();
  p.setColor(QPalette::Window, Qt::yellow);
  p.setColor(QPalette::WindowText, Qt::black);
  PN_HRInfo->setPalette(p);
  auto makeLabel = [this](const char* name, int top, bool fixedPitch) {
    auto* label = new QLabel(PN_HRInfo);
    label->setObjectName(QLatin1String(name));
    // Names come from the user and the catalogue file: shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = ArialFont(12);
    font.setFixedPitch(fixedPitch);
    label->setFont(font);
    label->move(8, top);
    return label;
  };
  LB_PlotName = makeLabel("LB_PlotName", 4, false);
  LB_PlotMv = makeLabel("LB_PlotMv", 19, false);
  LB_PlotT = makeLabel("LB_PlotT", 34, true);
  LB_Rad = makeLabel("LB_Rad", 48, true);
}

void MainWindow::HRStarMouseDown(QWidget* sender) {
  QString entry;
  if (int i = PlotList.IndexOfImage(sender); i >= 0)
    entry = PlotList.Entry(i);
  else if (int j = ReferenceList.IndexOfImage(sender); j >= 0)
    entry = ReferenceList.Entry(j);
  else
    return;
  const PlotInfo info = PlotInfoOfEntry(entry);
  const std::pair<QLabel*, const QString*> lines[] = {
      {LB_PlotName, &info.name}, {LB_PlotMv, &info.magnitude}, {LB_PlotT, &info.temperature}, {LB_Rad, &info.radius}};
  for (const auto& [label, text] : lines) {
    label->setText(*text);
    label->adjustSize();
  }
  const int nameWidth = LB_PlotName->width();
  PN_HRInfo->setGeometry(info.x + 6, info.y - 20, nameWidth > 180 ? nameWidth + 12 : 182, PN_HRInfo->height());
  PN_HRInfo->show();
  PN_HRInfo->raise();
  QToolTip::hideText();
  SetShowHints(this, false);
}

void MainWindow::HRStarMouseUp(QWidget*) {
  PN_HRInfo->hide();
  SetShowHints(this, program_.options().ShowHints);
}
