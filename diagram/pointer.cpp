// The main window's pointer on the H-R diagram: the marks on the axes and the readout
// panel follow it, and a click makes the star under it the current star.
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "app/main_window.h"
#include "app/program.h"
#include "diagram/star_diamond.h"
#include "model/numeric.h"
#include "model/spectral_scale.h"
#include "model/stellar_model.h"
#include "platform/widgets/fonts.h"

namespace {

// Active area of the pointer, picture coordinates, both ends included.
constexpr int kActiveLeft = 33, kActiveRight = 281, kActiveTop = 3, kActiveBottom = 243;

QLabel* ReadoutLabel(QWidget* parent, const char* name, const QString& text, QPoint at, int pixels, bool bold,
                     const QColor& colour) {
  QLabel* label = MakeLabel(parent, name, text, at, ArialFont(pixels, bold));
  SetTextColour(label, colour, WhenDisabled::Kept);
  return label;
}

void FillChecker(QPainter& painter, const QRect& r, const QColor& a, const QColor& b) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      painter.setPen(((x + y) & 1) ? b : a);
      painter.drawPoint(x, y);
    }
}

}  // namespace

QImage MainWindow::MakeLegendImage() {
  QImage image(150, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  QFont title = ArialFont(13, true);
  title.setUnderline(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 2, 150, 16), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Kelvane Legend"));

  painter.setFont(ArialFont(11));
  FillChecker(painter, QRect(6, 25, 22, 5), QColor(0, 255, 0), QColor(0, 128, 0));
  FillChecker(painter, QRect(6, 43, 22, 5), QColor(255, 255, 0), QColor(192, 192, 192));
  painter.setPen(Qt::white);
  painter.drawText(QRect(34, 20, 116, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RR Lyr Stars"));
  painter.drawText(QRect(34, 38, 116, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Classical Cepheids"));
  const QImage diamonds[] = {StarDiamond(QColor(255, 0, 0)), StarDiamond(QColor(64, 160, 255), Qt::white),
                             StarDiamond(QColor(255, 255, 0))};
  for (int i = 0; i < 3; ++i) painter.drawImage(4 + 9 * i, 61, diamonds[i]);
  painter.setPen(Qt::white);
  painter.drawText(QRect(34, 56, 116, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plotted Stars"));
  return image;
}

void MainWindow::CreatePointerPanel() {
  PN_CV->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PN_CV->setLineWidth(2);
  LB_Legend = ReadoutLabel(PN_CV, "LB_Legend", QStringLiteral("H-R Diagram Values:"), {12, 12}, 15, true, Qt::black);
  Label1 = ReadoutLabel(PN_CV, "Label1", QStringLiteral("Temperature:"), {24, 36}, 13, false, Qt::red);
  Label7 = ReadoutLabel(PN_CV, "Label7", QStringLiteral("Spectral Class:"), {11, 52}, 13, false, Qt::blue);
  Label8 = ReadoutLabel(PN_CV, "Label8", QStringLiteral("Mv:"), {80, 68}, 13, false, QColor(128, 0, 0));
  LB_T2 = ReadoutLabel(PN_CV, "LB_T2", QString(), {106, 36}, 13, false, Qt::red);
  LB_SpC = ReadoutLabel(PN_CV, "LB_SpC", QString(), {106, 52}, 13, false, Qt::blue);
  LB_Mv2 = ReadoutLabel(PN_CV, "LB_Mv2", QString(), {106, 68}, 13, false, QColor(128, 0, 128));
  // The readouts change with every move: a fixed box up to the bevel holds the widest
  // ("45,000", "-8.10") without resizing each time.
  for (QLabel* label : {LB_T2, LB_SpC, LB_Mv2}) label->resize(165 - 106, label->fontMetrics().height());
  Bevel1 = new QFrame(PN_CV);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
  Bevel1->setGeometry(165, 6, 7, 80);
  Image1 = new QLabel(PN_CV);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(172, 6, 150, 80);
  Image1->setPixmap(QPixmap::fromImage(MakeLegendImage()));
  Image1->setAccessibleName(QStringLiteral("Kelvane Legend"));
}

void MainWindow::HRdiaMouseMove(int X, int Y) {
  if (X < kActiveLeft || X > kActiveRight || Y < kActiveTop || Y > kActiveBottom) {
    XMark->hide();
    YMark1->hide();
    YMark2->hide();
    PN_CV->hide();
    return;
  }
  XMark->move(X + 4, XMark->y());
  YMark1->move(YMark1->x(), Y + 36);
  YMark2->move(YMark2->x(), Y + 36);
  DiagramPointer = QPoint(X, Y);
  const PointReading r = SpectralClassAtPoint(qint16(X), qint16(Y));
  LB_T2->setText(GroupThousands(TrimLeadingSpaces(FormatFixed(r.temperature, 6, 0))));
  LB_SpC->setText(r.classText);
  LB_Mv2->setText(FormatFixed(r.mv, 5, 2));
  Marker->show();
  XMark->show();
  YMark1->show();
  YMark2->show();
  if (PN_CV->isHidden()) {
    PN_CV->raise();
    PN_CV->show();
  }
}

void MainWindow::DiagramClick() {
  const PointReading r = SpectralClassAtPoint(qint16(DiagramPointer.x()), qint16(DiagramPointer.y()));
  CurrentStar& star = program_.star();
  star.StarTemperature = r.temperature;
  star.StarBrightness = BrightnessOfMv(r.mv);
  RecalculateStar();
}

void MainWindow::HRdiaClick() { DiagramClick(); }
void MainWindow::MarkerClick() { DiagramClick(); }
void MainWindow::XMarkClick() { DiagramClick(); }
void MainWindow::YMark1Click() { DiagramClick(); }
void MainWindow::YMark2Click() { DiagramClick(); }

void MainWindow::MarkerMouseMove() { Marker->hide(); }

void MainWindow::lbHrMouseMove() {
  PN_CV->hide();
  XMark->hide();
  YMark1->hide();
  YMark2->hide();
}

void MainWindow::FormMouseMove() { PN_CV->hide(); }

void MainWindow::GB_DataMouseMove() { PN_CV->hide(); }
