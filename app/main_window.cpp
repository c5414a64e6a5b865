#include "app/main_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include "app/program.h"
#include "diagram/hr_picture.h"
#include "model/numeric.h"
#include "model/spectral_scale.h"
#include "model/stellar_model.h"
#include "platform/widgets/hints.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/screen_placement.h"
#include "platform/widgets/spin_button.h"
#include "platform/widgets/fonts.h"

namespace {

// Input limits of the three boxes, with the widths and decimals of their range message.
constexpr NumberLimits kTemperatureLimits{2600, 4, 0, 45000, 5, 0};
constexpr NumberLimits kBrightnessLimits{0.00001, 7, 5, 150000, 7, 0};
constexpr NumberLimits kMagnitudeLimits{-8.11, 5, 2, 17.33, 5, 2};
constexpr double kBrightestMv = -8.11;
constexpr double kFaintestMv = 17.33;
constexpr double kSpinStep = 0.01;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kPurple(128, 0, 128);

QString WithoutAccessKey(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

// Caption, else hint: what a screen reader announces.
void Describe(QWidget* w, const QString& caption, const QString& hint = QString()) {
  if (!hint.isEmpty()) w->setToolTip(hint);
  const QString name = WithoutAccessKey(caption).trimmed();
  w->setAccessibleName(name.isEmpty() ? hint : name);
}

// A label sized to its text, as the window's labels are, named for a screen reader by its
// caption.
QLabel* DescribedLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font) {
  QLabel* l = MakeLabel(parent, name, text, QPoint(x, y), font);
  Describe(l, text);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, const QRect& geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFocusPolicy(Qt::StrongFocus);
  Describe(b, caption, hint);
  return b;
}

NumberBox* MakeBox(QWidget* parent, const char* name, const NumberLimits& limits, const QString& text,
                   const QRect& geometry, const QString& accessible) {
  auto* e = new NumberBox(name, limits, ReadTypedNumber, parent);
  e->setText(text);
  e->setGeometry(geometry);
  e->setAccessibleName(accessible);
  return e;
}

QScrollBar* MakeBar(QWidget* parent, const char* name, const QRect& geometry, int min, int max,
                    int position, int largeStep, const QString& accessible) {
  auto* s = new QScrollBar(Qt::Horizontal, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setGeometry(geometry);
  s->setRange(min, max);
  s->setValue(position);
  s->setSingleStep(1);
  s->setPageStep(largeStep);
  s->setFocusPolicy(Qt::StrongFocus);
  // Right and End go towards the maximum, as the marks under the bars say.
  s->setInvertedControls(false);
  s->setAccessibleName(accessible);
  return s;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, int border,
                  QFrame::Shadow shadow) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setGeometry(geometry);
  p->setFrameStyle(QFrame::Panel | shadow);
  p->setLineWidth(border);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

QLabel* MakeImage(QWidget* parent, const char* name, const QImage& image, const QPoint& at) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setPixmap(QPixmap::fromImage(image));
  l->setGeometry(QRect(at, image.size()));
  l->setCursor(Qt::CrossCursor);
  return l;
}

// --- button glyphs -------------------------------------------------------------------------

QPixmap Glyph(int w, int h, const std::function<void(QPainter&)>& draw) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  draw(p);
  return pm;
}

void DrawPage(QPainter& p, int x, int y) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(x, y, 12, 16);
  for (int r = 4; r <= 12; r += 3) p.drawLine(x + 3, y + r, x + 9, y + r);
}

void DrawStar(QPainter& p, int cx, int cy, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  const int widths[] = {1, 3, 5, 7, 5, 3, 1};
  for (int i = 0; i < 7; ++i) p.drawRect(cx - widths[i] / 2, cy - 3 + i, widths[i], 1);
}

void DrawArrow(QPainter& p, int x0, int x1, int y, bool right, const QColor& c) {
  p.setPen(QPen(c, 1));
  p.setBrush(c);
  p.fillRect(QRect(QPoint(qMin(x0, x1), y - 1), QPoint(qMax(x0, x1), y + 1)), c);
  const int tip = right ? qMax(x0, x1) : qMin(x0, x1);
  const int back = right ? tip - 6 : tip + 6;
  p.drawPolygon(QPolygon({QPoint(tip, y), QPoint(back, y - 4), QPoint(back, y + 4)}));
}

QPixmap ImportGlyph() {  // a page with an arrow coming out of it towards a star
  return Glyph(28, 24, [](QPainter& p) {
    DrawPage(p, 1, 3);
    DrawArrow(p, 12, 20, 11, true, QColor(0, 128, 0));
    DrawStar(p, 24, 11, QColor(255, 200, 0));
  });
}

QPixmap SaveGlyph() {  // a star with an arrow into a page
  return Glyph(28, 24, [](QPainter& p) {
    DrawStar(p, 4, 11, QColor(255, 200, 0));
    DrawArrow(p, 8, 16, 11, true, kBlue);
    DrawPage(p, 15, 3);
  });
}

QPixmap InfoGlyph() {
  return Glyph(16, 16, [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(0, 0, 16, 16);
    p.fillRect(7, 7, 2, 6, Qt::white);
    p.fillRect(7, 3, 2, 2, Qt::white);
  });
}

QPixmap ClearGlyph() {
  return Glyph(16, 16, [](QPainter& p) {
    p.setPen(QPen(kRed, 2));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
  });
}

QPixmap PlotGlyph() {  // a tiny diagram with a star on it
  return Glyph(20, 20, [](QPainter& p) {
    p.fillRect(0, 0, 20, 20, Qt::black);
    p.setPen(Qt::white);
    p.drawLine(2, 1, 2, 17);
    p.drawLine(2, 17, 18, 17);
    p.setPen(QPen(kBlue, 2));
    p.drawLine(4, 4, 16, 15);
    DrawStar(p, 12, 8, QColor(255, 255, 0));
  });
}

QPixmap SpectralGlyph() {  // blue, white, yellow and red bands
  return Glyph(16, 16, [](QPainter& p) {
    const QColor bands[] = {kBlue, Qt::white, QColor(255, 255, 0), kRed};
    for (int i = 0; i < 4; ++i) p.fillRect(i * 4, 0, 4, 16, bands[i]);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 15, 15);
  });
}

QImage ArrowImage(bool right, const QColor& c) {
  QImage img(32, 9, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  DrawArrow(p, 0, 31, 4, right, c);
  return img;
}

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent) : QMainWindow(parent), program_(program) {
  setObjectName(QStringLiteral("TMAIN"));
  setWindowTitle(QStringLiteral("Kelvane 2.0"));
  // Single fixed border, system menu and minimise box; no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  CreateMenus();
  CreateControls();
  CreateDiagramControls();
  ConnectHandlers();
  SetTabOrder();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The window's creation: units and guard cleared, the design values in the boxes and
  // in the current star.
  CurrentStar& star = program_.star();
  star.UseMiles = false;
  star.SyncingScrollBars = false;
  const ReadoutTexts design = DesignReadouts();
  EB_Bri->setText(design.brightness);
  EB_Temp->setText(design.temperature);
  EB_Mv->setText(design.magnitude);
  star.StarMv = 4.83;
  star.StarBrightness = 1.0;
  star.StarTemperature = 5800;
  star.StarRadius = 1.0;
}

MainWindow::~MainWindow() = default;

// --- layout ---------------------------------------------------------------------------------

void MainWindow::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("TMAINClient"));
  client->setFixedSize(623, 432);
  client->setFont(ArialFont(13));
  client->setMouseTracking(true);
  // Group boxes with their caption set into the top line of the frame, so that the
  // controls' places inside them are measured from the box's own top.
  client->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
      " left: 7px; padding: 0px 2px; }"));
  setCentralWidget(client);

  CreateDiagramArea(client);

  // File operations.
  GB_FileOp = new QGroupBox(QStringLiteral("File Operations"), client);
  GB_FileOp->setObjectName(QStringLiteral("GB_FileOp"));
  GB_FileOp->setAccessibleName(GB_FileOp->title());
  GB_FileOp->setGeometry(372, 0, 241, 65);
  GetDataButton = MakeButton(GB_FileOp, "GetDataButton", QString(),
                             QStringLiteral("Import star from file"), QRect(48, 20, 37, 37));
  GetDataButton->setIcon(ImportGlyph());
  GetDataButton->setIconSize(QSize(28, 24));
  SaveData = MakeButton(GB_FileOp, "SaveData", QString(), QStringLiteral("Add this star to the file"),
                        QRect(156, 20, 37, 37));
  SaveData->setIcon(SaveGlyph());
  SaveData->setIconSize(QSize(28, 24));

  // Radius readout.
  GB_Result = new QGroupBox(QStringLiteral("Approximate Stellar Radius"), client);
  GB_Result->setObjectName(QStringLiteral("GB_Result"));
  GB_Result->setAccessibleName(GB_Result->title());
  GB_Result->setGeometry(372, 80, 241, 61);
  const ReadoutTexts design = DesignReadouts();
  LB_Radius1 = DescribedLabel(GB_Result, "LB_Radius1", design.radius1, 12, 20, ArialFont(13));
  SetTextColour(LB_Radius1, kRed, WhenDisabled::Kept);
  LB_Radius2 = DescribedLabel(GB_Result, "LB_Radius2", design.radius2, 12, 36, ArialFont(13));
  SetTextColour(LB_Radius2, kBlue, WhenDisabled::Kept);

  // Command buttons.
  SizeButton = MakeButton(client, "SizeButton", QStringLiteral("&Relative Size"),
                          QStringLiteral("Size relative to our sun"), QRect(372, 156, 109, 33));
  ScaleButton = MakeButton(client, "ScaleButton", QStringLiteral("&Scale Model"),
                           QStringLiteral("Model for Giant type stars"), QRect(504, 156, 109, 33));
  InfoButton = MakeButton(client, "InfoButton", QStringLiteral("&Info"),
                          QStringLiteral("Data on selected star"), QRect(372, 200, 109, 33));
  InfoButton->setIcon(InfoGlyph());
  HRClearButton = MakeButton(client, "HRClearButton", QStringLiteral("&Clear"),
                             QStringLiteral("Clear Plotted Stars"), QRect(504, 200, 109, 33));
  HRClearButton->setIcon(ClearGlyph());
  HRClearButton->setEnabled(false);
  PlotButton = MakeButton(client, "PlotButton", QStringLiteral("&Plot"),
                          QStringLiteral("Plot star on H-R Diagram"), QRect(360, 252, 61, 65));
  PlotButton->setIcon(PlotGlyph());
  PlotButton->setIconSize(QSize(20, 20));
  PlotButton->setProperty("helpContext", 5);

  // Absolute magnitude.
  GroupBox1 = new QGroupBox(QStringLiteral("Absolute Visual Magnitude"), client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setAccessibleName(GroupBox1->title());
  GroupBox1->setGeometry(424, 244, 193, 73);
  Label6 = DescribedLabel(GroupBox1, "Label6", QStringLiteral("Mv ="), 12, 36, ArialFont(16, true));
  EB_Mv = MakeBox(GroupBox1, "EB_Mv", kMagnitudeLimits, QString(), QRect(52, 32, 49, 24),
                  QStringLiteral("Absolute Visual Magnitude"));
  SpinButton1 = new SpinButton(QStringLiteral("SpinButton1"), GroupBox1);
  SpinButton1->setGeometry(108, 32, 20, 25);
  SpinButton1->setAccessibleName(QStringLiteral("Brighter or Fainter"));
  SpinButton1->upButton()->setAccessibleName(QStringLiteral("Brighter"));
  SpinButton1->downButton()->setAccessibleName(QStringLiteral("Fainter"));
  LB_Brighter = DescribedLabel(GroupBox1, "LB_Brighter", QStringLiteral("Brighter"), 138, 28, ArialFont(13));
  SetTextColour(LB_Brighter, kBlue, WhenDisabled::Kept);
  LB_Fainter = DescribedLabel(GroupBox1, "LB_Fainter", QStringLiteral("Fainter"), 138, 44, ArialFont(13));
  SetTextColour(LB_Fainter, kRed, WhenDisabled::Kept);

  // Temperature and brightness.
  GB_Data = new QGroupBox(QStringLiteral("Data"), client);
  GB_Data->setObjectName(QStringLiteral("GB_Data"));
  GB_Data->setAccessibleName(GB_Data->title());
  GB_Data->setGeometry(8, 320, 609, 109);
  GB_Data->setMouseTracking(true);
  LB_Temp = DescribedLabel(GB_Data, "LB_Temp", QStringLiteral("Temperature (K) "), 44, 12, ArialFont(13));
  SB_temp = MakeBar(GB_Data, "SB_temp", QRect(12, 29, 289, 17), 260, 4500, 578, 10,
                    QStringLiteral("Temperature (K)"));
  SpectralButton = MakeButton(GB_Data, "SpectralButton", QString::fromLatin1(kDesignSpectralClass),
                              QStringLiteral("Select Spectral Class"), QRect(312, 24, 81, 29));
  SpectralButton->setIcon(SpectralGlyph());
  SpectralButton->setProperty("helpContext", 3);
  Label2 = DescribedLabel(GB_Data, "Label2", QStringLiteral("T ="), 400, 28, ArialFont(16, true));
  Describe(Label2, QStringLiteral("T ="), QStringLiteral("Effective Temperature"));
  EB_Temp = MakeBox(GB_Data, "EB_Temp", kTemperatureLimits, QStringLiteral("5800"), QRect(428, 24, 77, 24),
                    QStringLiteral("Effective Temperature"));
  Label3 = DescribedLabel(GB_Data, "Label3", QStringLiteral("K"), 512, 28, ArialFont(13));
  SB_Lum = MakeBar(GB_Data, "SB_Lum", QRect(12, 68, 377, 17), 0, 6000, 3000, 5,
                   QStringLiteral("Visual Brightness (x Sun)"));
  Label4 = DescribedLabel(GB_Data, "Label4", QStringLiteral("B ="), 400, 68, ArialFont(16, true));
  Describe(Label4, QStringLiteral("B ="), QStringLiteral("Visual Brightness"));
  EB_Bri = MakeBox(GB_Data, "EB_Bri", kBrightnessLimits, QStringLiteral("1.00"), QRect(428, 64, 77, 24),
                   QStringLiteral("Visual Brightness"));
  Label5 = DescribedLabel(GB_Data, "Label5", QStringLiteral("x Sun"), 508, 68, ArialFont(13));
  LB_Lum = DescribedLabel(GB_Data, "LB_Lum", QStringLiteral("Visual Brightness:  (x Sun)"), 44, 84, ArialFont(13));
  Image2 = MakeImage(GB_Data, "Image2", ArrowImage(false, kRed), QPoint(64, 52));
  Image2->unsetCursor();
  Image2->setAccessibleName(QStringLiteral("Decrease"));
  LB_Decrease = DescribedLabel(GB_Data, "LB_Decrease", QStringLiteral("Decrease"), 100, 48, ArialFont(13));
  SetTextColour(LB_Decrease, kRed, WhenDisabled::Kept);
  Image3 = MakeImage(GB_Data, "Image3", ArrowImage(true, kBlue), QPoint(244, 52));
  Image3->unsetCursor();
  Image3->setAccessibleName(QStringLiteral("Increase"));
  LB_Increase = DescribedLabel(GB_Data, "LB_Increase", QStringLiteral("Increase"), 184, 48, ArialFont(13));
  SetTextColour(LB_Increase, kBlue, WhenDisabled::Kept);
  Enter = MakeButton(GB_Data, "Enter", QStringLiteral("&Enter"), QString(), QRect(556, 20, 45, 73));
  SetTextColour(Enter, kRed, WhenDisabled::Kept);

  // Panels over the other controls: the pointer readout, the class list, the info panel.
  PN_CV = MakePanel(client, "PN_CV", QRect(15, 308, 330, 93), 2, QFrame::Sunken);
  PN_CV->setAccessibleName(QStringLiteral("Pointer readout"));

  PN_SpC = MakePanel(client, "PN_SpC", QRect(302, 125, 109, 213), 3, QFrame::Raised);
  PN_SpC->setAccessibleName(QStringLiteral("Spectral Class"));
  Label9 = DescribedLabel(PN_SpC, "Label9", QStringLiteral("Spectral Class"), 12, 4, ArialFont(13));
  SetTextColour(Label9, kPurple, WhenDisabled::Kept);
  SpcSelect2 = new QListWidget(PN_SpC);
  SpcSelect2->setObjectName(QStringLiteral("SpcSelect2"));
  SpcSelect2->setGeometry(28, 23, 57, 178);
  SpcSelect2->setFont(ArialFont(13, true));
  SpcSelect2->setUniformItemSizes(true);
  SpcSelect2->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  SpcSelect2->setAccessibleName(QStringLiteral("Spectral Class"));
  for (const SpectralScaleRow& row : SpectralScale) {
    auto* item = new QListWidgetItem(QString::fromLatin1(row.Class), SpcSelect2);
    item->setSizeHint(QSize(0, 16));
  }

  PN_HRInfo = MakePanel(client, "PN_HRInfo", QRect(212, 37, 149, 65), 1, QFrame::Raised);
  {
    QPalette p = PN_HRInfo->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    PN_HRInfo->setPalette(p);
  }
  PN_HRInfo->setAccessibleName(QStringLiteral("Star information"));

  // Arial throughout, also where the platform gives a class of control a font of its own.
  for (QWidget* w : client->findChildren<QWidget*>())
    if (!w->testAttribute(Qt::WA_SetFont)) w->setFont(ArialFont(13));
}

void MainWindow::CreateDiagramArea(QWidget* client) {
  lbHr = new QLabel(QStringLiteral("Hertzsprung-Russell Diagram"), client);
  lbHr->setObjectName(QStringLiteral("lbHr"));
  lbHr->setGeometry(4, 4, 350, 33);
  lbHr->setAlignment(Qt::AlignCenter);
  lbHr->setFont(ArialFont(21, true));
  lbHr->setAutoFillBackground(true);
  {
    QPalette p = lbHr->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    lbHr->setPalette(p);
  }
  lbHr->setAccessibleName(lbHr->text());
  lbHr->setMouseTracking(true);

  HRdia = MakeImage(client, "HRdia", MakeHRDiagramImage(), kDiagramOffset);
  HRdia->setAccessibleName(QStringLiteral("Hertzsprung-Russell Diagram"));
  HRdia->setMouseTracking(true);
  HRStar = MakeImage(client, "HRStar", MakeTemplateStarImage(), QPoint(344, 28));
  HRStar->setAccessibleName(QStringLiteral("Star"));
  HRStar->hide();
  Marker = MakeImage(client, "Marker", MakeMarkerImage(), QPoint(184, 161));
  Marker->setAccessibleName(QStringLiteral("Current star"));
  Marker->setMouseTracking(true);
  XMark = MakeImage(client, "XMark", MakeMarkImage(2, 10), QPoint(0, 271));
  YMark1 = MakeImage(client, "YMark1", MakeMarkImage(10, 1), QPoint(37, 0));
  YMark2 = MakeImage(client, "YMark2", MakeMarkImage(10, 1), QPoint(280, 0));
  for (QLabel* mark : {XMark, YMark1, YMark2}) {
    mark->setAccessibleName(QStringLiteral("Pointer mark"));
    mark->hide();
  }
}

void MainWindow::ConnectHandlers() {
  connect(SB_temp, &QScrollBar::valueChanged, this, &MainWindow::SB_tempChange);
  connect(SB_Lum, &QScrollBar::valueChanged, this, &MainWindow::SB_LumChange);
  connect(Enter, &QPushButton::clicked, this, &MainWindow::EnterClick);
  connect(SpinButton1, &SpinButton::upClick, this, &MainWindow::SpinButton1UpClick);
  connect(SpinButton1, &SpinButton::downClick, this, &MainWindow::SpinButton1DownClick);
  connect(SpectralButton, &QPushButton::clicked, this, &MainWindow::SpectralButtonClick);
  connect(SpcSelect2, &QListWidget::itemClicked, this, &MainWindow::SpcSelect2Click);
  connect(SizeButton, &QPushButton::clicked, this, &MainWindow::SizeButtonClick);
  connect(ScaleButton, &QPushButton::clicked, this, &MainWindow::ScaleButtonClick);
  connect(InfoButton, &QPushButton::clicked, this, &MainWindow::InfoButtonClick);
  connect(HRClearButton, &QPushButton::clicked, this, &MainWindow::HRClearButtonClick);
  connect(PlotButton, &QPushButton::clicked, this, &MainWindow::PlotButtonClick);
  connect(GetDataButton, &QPushButton::clicked, this, &MainWindow::GetDataButtonClick);
  connect(SaveData, &QPushButton::clicked, this, &MainWindow::SaveDataClick);

  for (QObject* o : std::initializer_list<QObject*>{EB_Temp, EB_Bri, EB_Mv, SB_temp, SB_Lum,
                                                    SpcSelect2, HRdia, Marker, XMark, YMark1,
                                                    YMark2, lbHr, GB_Data, centralWidget()})
    o->installEventFilter(this);
  ConnectStarImage(HRStar);
  EB_Temp->checkOnLeaving([this] { return EB_TempExit(); });
  EB_Bri->checkOnLeaving([this] { return EB_BriExit(); });
  EB_Mv->checkOnLeaving([this] { return EB_MvExit(); });

  // F1 asks for the help topic of the control with the focus (or of its group).
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] {
    int context = 0;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
      const QVariant v = w->property("helpContext");
      if (v.isValid()) {
        context = v.toInt();
        break;
      }
    }
    HelpRequested(context);
  });
}

void MainWindow::SetTabOrder() {
  const QList<QWidget*> order = {SB_temp,    SpectralButton, SB_Lum,      EB_Temp,      EB_Bri,
                                 Enter,      SizeButton,     ScaleButton, InfoButton,   PlotButton,
                                 GetDataButton, SaveData,    EB_Mv,       SpinButton1,  SpcSelect2,
                                 HRClearButton};
  for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!centred_) {
    centred_ = true;
    CentreOnScreen(*this);
  } else if (!event->spontaneous()) {
    KeepOnScreen(*this);
  }
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// The size view is this window's tool window: it leaves with it when it is minimised and
// comes back with it.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) emit minimisedChanged(isMinimized());
}

void MainWindow::ConnectStarImage(QWidget* image) {
  image->setCursor(Qt::CrossCursor);
  image->setProperty("kvnStarImage", true);
  KeepOwnHint(image);
  image->installEventFilter(this);
}

// --- events -------------------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return KeyFilter(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) break;
      pressedOn_ = qobject_cast<QWidget*>(watched);
      if (watched->property("kvnStarImage").toBool()) {
        HRStarMouseDown(static_cast<QWidget*>(watched));
        return true;
      }
      // The diagram's images take their press, so it does not travel on to the window
      // and the release still finds them pressed.
      if (watched == HRdia || watched == Marker || watched == XMark || watched == YMark1 || watched == YMark2)
        return true;
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton) break;
      QWidget* w = qobject_cast<QWidget*>(watched);
      const bool same = w && w == pressedOn_ && w->rect().contains(me->position().toPoint());
      pressedOn_ = nullptr;
      if (watched->property("kvnStarImage").toBool()) {
        HRStarMouseUp(static_cast<QWidget*>(watched));
        return true;
      }
      if (!same) break;
      if (watched == HRdia) { HRdiaClick(); return true; }
      if (watched == Marker) { MarkerClick(); return true; }
      if (watched == XMark) { XMarkClick(); return true; }
      if (watched == YMark1) { YMark1Click(); return true; }
      if (watched == YMark2) { YMark2Click(); return true; }
      break;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint at = me->position().toPoint();
      if (watched == HRdia) { HRdiaMouseMove(at.x(), at.y()); return true; }
      if (watched == Marker) { MarkerMouseMove(); return true; }
      if (watched == lbHr) { lbHrMouseMove(); return true; }
      if (watched == GB_Data) { GB_DataMouseMove(); return true; }
      if (watched == centralWidget()) { FormMouseMove(); return true; }
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::KeyFilter(QObject* watched, QKeyEvent* event) {
  // The arrow keys only move the list's selection; Enter applies it, Escape leaves the
  // star as it was.
  if (watched == SpcSelect2 && event->key() == Qt::Key_Escape) {
    HideSpectralList();
    return true;
  }
  if (watched == SpcSelect2 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    SpcSelect2Click();
    return true;
  }
  if ((watched == SB_temp || watched == SB_Lum) &&
      (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
    // Page up is a large step to the left, page down one to the right.
    static_cast<QScrollBar*>(watched)->triggerAction(event->key() == Qt::Key_PageUp
                                                         ? QAbstractSlider::SliderPageStepSub
                                                         : QAbstractSlider::SliderPageStepAdd);
    return true;
  }
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  char16_t key = 13;
  if (watched == EB_Temp) EB_TempKeyPress(key);
  else if (watched == EB_Bri) EB_BriKeyPress(key);
  else if (watched == EB_Mv) EB_MvKeyPress(key);
  else if (watched == SB_temp) SB_tempKeyPress(key);
  else if (watched == SB_Lum) SB_LumKeyPress(key);
  else return false;
  return true;
}

// --- the model on this window ---------------------------------------------------------------

void MainWindow::RecalculateStar() { ::RecalculateStar(program_.star(), *this); }
void MainWindow::UpdateReadouts() { ::UpdateReadouts(program_.star(), *this); }

void MainWindow::PlaceStar(double t, double mv, int mode) {
  const CurrentStar& star = program_.star();
  PlaceStar(t, mv, mode, star.StarRadius, star.StarRadiusText, star.StarLabel);
}

void MainWindow::PlaceStar(double t, double mv, int mode, double radius, const QString& radiusText,
                      const QString& name) {
  qint16 column = 0;
  SpectralClassOfTemperature(t, column);
  const qint16 row = DiagramRowOfMv(mv);
  if (mode != 1) {
    PlacePlottedStar(column, row, t, mv, mode, radius, radiusText, name);
    return;
  }
  Marker->move(column + kDiagramOffset.x() - Marker->width() / 2, row - Marker->height() / 2);
  Marker->raise();
  // The panels stay above every image of the diagram.
  PN_HRInfo->raise();
  PN_CV->raise();
  PN_SpC->raise();
}

void MainWindow::RepaintSizeView() { emit starRecalculated(); }

void MainWindow::ShowStarName(const QString& name) { setWindowTitle(QStringLiteral("Kelvane:  ") + name); }

void MainWindow::ShowNoStarName() { setWindowTitle(QStringLiteral("Kelvane")); }

void MainWindow::SetScaleButtonEnabled(bool enabled) { ScaleButton->setEnabled(enabled); }

void MainWindow::ShowReadouts(const ReadoutTexts& texts) {
  EB_Temp->setText(texts.temperature);
  EB_Bri->setText(texts.brightness);
  EB_Mv->setText(texts.magnitude);
  // The radius lines are named by their captions, so the name follows the caption.
  for (auto [label, caption] : {std::pair{LB_Radius1, texts.radius1}, std::pair{LB_Radius2, texts.radius2}}) {
    label->setText(caption);
    label->setAccessibleName(caption);
    label->adjustSize();
  }
  ShowNoStarName();
  emit readoutsShown(texts);
}

void MainWindow::SetBrightnessBarPosition(int position) { SB_Lum->setValue(position); }
// The recalculation puts the bars where the star is: no move of the user's waits any more.
void MainWindow::SetTemperatureBarPosition(int position) {
  SB_temp->setValue(position);
  barMoved_ = false;
}

void MainWindow::SetSpectralButtonCaption(const QString& caption) {
  SpectralButton->setText(caption);
  SpectralButton->setAccessibleName(caption);
  emit spectralClassShown(caption);
}

void MainWindow::HideSpectralList() {
  if (!PN_SpC->isVisible()) return;
  if (PN_SpC->isAncestorOf(QApplication::focusWidget())) SpectralButton->setFocus(Qt::OtherFocusReason);
  PN_SpC->hide();
}

// --- input handlers -------------------------------------------------------------------------

void MainWindow::SB_tempChange() {
  CurrentStar& star = program_.star();
  if (star.SyncingScrollBars) return;
  barMoved_ = true;
  star.StarTemperature = TemperatureOfBarPosition(SB_temp->value());
  EB_Temp->setText(FormatFixed(star.StarTemperature, 6, 0));
}

void MainWindow::SB_LumChange() {
  CurrentStar& star = program_.star();
  if (star.SyncingScrollBars) return;
  barMoved_ = true;
  star.StarBrightness = BrightnessOfBarPosition(SB_Lum->value());
  EB_Bri->setText(BrightnessTextOfBarPosition(SB_Lum->value()));
}

void MainWindow::SB_tempKeyPress(char16_t& key) {
  if (key == 13) Enter->click();
}

void MainWindow::SB_LumKeyPress(char16_t& key) {
  if (key == 13) Enter->click();
}

void MainWindow::EB_TempKeyPress(char16_t& key) {
  if (key != 13) return;
  const std::optional<double> t = EB_Temp->value();
  if (!t) return;
  program_.star().StarTemperature = *t;
  Enter->click();
}

void MainWindow::EB_BriKeyPress(char16_t& key) {
  if (key != 13) return;
  const std::optional<double> b = EB_Bri->value();
  if (!b) return;
  program_.star().StarBrightness = *b;
  Enter->click();
}

void MainWindow::EB_MvKeyPress(char16_t& key) {
  if (key == 13) EB_MvExit();
}

bool MainWindow::EB_TempExit() {
  const std::optional<double> t = EB_Temp->value();
  if (!t) return false;
  program_.star().StarTemperature = *t;
  RecalculateStar();
  return true;
}

bool MainWindow::EB_BriExit() {
  const std::optional<double> b = EB_Bri->value();
  if (!b) return false;
  program_.star().StarBrightness = *b;
  RecalculateStar();
  return true;
}

bool MainWindow::EB_MvExit() {
  const std::optional<double> mv = EB_Mv->value();
  if (!mv) return false;
  ApplyMagnitude(*mv);
  return true;
}

void MainWindow::ApplyMagnitude(double mv) {
  CurrentStar& star = program_.star();
  star.StarMv = mv;
  star.StarBrightness = BrightnessOfMv(star.StarMv);
  RecalculateStar();
}

void MainWindow::EnterClick() { ApplyBoxes(); }

// The boxes are the authority: whatever they show is what is calculated.
bool MainWindow::ApplyBoxes() {
  const std::optional<double> t = EB_Temp->value();
  if (!t) return false;
  const std::optional<double> b = EB_Bri->value();
  if (!b) return false;
  CurrentStar& star = program_.star();
  star.StarTemperature = *t;
  star.StarBrightness = *b;
  RecalculateStar();
  return true;
}

bool MainWindow::FinishPendingInput() {
  // The magnitude box is finished as its Enter key does, the others as "&Enter" does.
  if (EB_Mv->isModified() && !EB_MvExit()) return false;
  if ((barMoved_ || EB_Temp->isModified() || EB_Bri->isModified()) && !ApplyBoxes()) return false;
  return true;
}

void MainWindow::SpinButton1UpClick() {
  ApplyMagnitude(qMax(program_.star().StarMv - kSpinStep, kBrightestMv));
}

void MainWindow::SpinButton1DownClick() {
  ApplyMagnitude(qMin(program_.star().StarMv + kSpinStep, kFaintestMv));
}

void MainWindow::SpectralButtonClick() {
  // Start the list at the current class, so that an arrow key moves from there.
  const QList<QListWidgetItem*> match =
      SpcSelect2->findItems(program_.star().StarSpectralClass, Qt::MatchExactly);
  {
    const QSignalBlocker block(SpcSelect2);
    if (!match.isEmpty()) SpcSelect2->setCurrentItem(match.first());
  }
  if (!match.isEmpty()) SpcSelect2->scrollToItem(match.first(), QAbstractItemView::PositionAtCenter);
  PN_SpC->show();
  PN_SpC->raise();
  SpcSelect2->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SpcSelect2Click() {
  QListWidgetItem* item = SpcSelect2->currentItem();
  if (!item) return;
  const std::optional<double> t = TemperatureOfSpectralClass(item->text().left(4));
  if (!t) return;
  program_.star().StarTemperature = *t;
  RecalculateStar();
}
