#include "views/size_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

#include "app/program.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_placement.h"
#include "views/size_layout.h"

namespace {
QLabel* DiscLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
  QLabel* label = MakeLabel(parent, name, caption, at, ArialFont(12, true));
  SetTextColour(label, QGuiApplication::palette().color(QPalette::Button), WhenDisabled::Kept);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::black);
  label->setPalette(pal);
  return label;
}
}  // namespace

SizeView::SizeView(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program_(program) {
  setObjectName(QStringLiteral("TSize"));
  setWindowTitle(QStringLiteral("Size Relationship"));
  setFixedSize(240, 180);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  Label1 = DiscLabel(this, "Label1", QStringLiteral("Sun"), {28, 84});
  Label2 = DiscLabel(this, "Label2", QStringLiteral("Star"), {172, 84});
  Label2->setAutoFillBackground(true);  // opaque on black; Label1 stays transparent

  CentreOnScreen(*this);
}

void SizeView::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  FormPaint(canvas);
}

void SizeView::FormPaint(QPainter& canvas) {
  const CurrentStar& star = program_.star();
  const SizeDiscs discs = LayoutSizeDiscs(star.StarRadius, kEndRadius);
  const QColor sun(255, 255, 0);
  canvas.setPen(sun);
  canvas.setBrush(sun);
  canvas.drawEllipse(EllipseBounds(discs.sun));
  const QColor colour = StarDiscColor(star.StarTemperature);
  canvas.setPen(colour);
  canvas.setBrush(colour);
  canvas.drawEllipse(EllipseBounds(discs.star));
}
