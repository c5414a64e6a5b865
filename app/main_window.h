#pragma once
#include <QMainWindow>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QtGlobal>
#include <optional>

#include "diagram/star_list.h"
#include "model/recalculation.h"

class Program;
class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QToolButton;
class NumberBox;
class SpinButton;

// The main window: the H-R diagram, the inputs of the current star and its readouts.
// Its handlers are defined in the folder of their subsystem: layout and inputs in
// app/main_window.cpp, menus in app/menus.cpp, plotting in diagram/plotting.cpp, the pointer in
// diagram/pointer.cpp.
class MainWindow : public QMainWindow, public StarDisplay {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program, QWidget* parent = nullptr);
  ~MainWindow() override;

  // StarDisplay
  void PlaceStar(double t, double mv, int mode) override;
  void RepaintSizeView() override;
  void SetScaleButtonEnabled(bool enabled) override;
  void ShowReadouts(const ReadoutTexts& texts) override;
  void SetBrightnessBarPosition(int position) override;
  void SetTemperatureBarPosition(int position) override;
  void SetSpectralButtonCaption(const QString& caption) override;
  void HideSpectralList() override;

  // The caption: "Kelvane:  " and the star's name, or the product name alone.
  void ShowStarName(const QString& name);
  void ShowNoStarName();

  // The model's routines run on this window and the program's current star.
  void RecalculateStar();
  void UpdateReadouts();

  // Places a star: mode 1 moves the marker (main_window.cpp); modes 0 (a star of the user's)
  // and 2 (a reference star) hand the star's column (picture x) and row (window y) on to
  // PlacePlottedStar.
  void PlaceStar(double t, double mv, int mode, double radius, const QString& radiusText,
                 const QString& name);
  void PlacePlottedStar(qint16 column, qint16 row, double t, double mv, int mode, double radius,
                        const QString& radiusText, const QString& name);

  // A bar moved, or a box typed in, since the last recalculation leaves a half-entered
  // star: the commands finish it first, as Enter would. False when a box refused its
  // text (its message has been shown) and the command must not go on.
  bool FinishPendingInput();

  // Gives a run-time star image the mouse handlers of the template HRStar.
  void ConnectStarImage(QWidget* image);

  // --- menus (app/menus.cpp) ---
  void CreateMenus();

 signals:
  // The recalculation's step for the size view: the star it shows has changed.
  void starRecalculated();
  // The readouts and the class button as they are now shown; the star has no name.
  void readoutsShown(const ReadoutTexts& texts);
  void spectralClassShown(const QString& spectralClass);
  // A plotted star was named.
  void starNamed(const QString& name);
  // The commands for the other windows: each has finished any half-entered star first.
  void sizeViewRequested(const QRect& frame);
  void scaleModelRequested();
  void reportRequested();
  void printRequested();
  void minimisedChanged(bool minimised);
  void browserRequested();
  // The session's mode flags are set for the dialog.
  void dataEntryRequested();
  // The Options menu's hints, after this window's own.
  void hintsShown(bool on);

 public slots:
  // --- inputs (app/main_window.cpp) ---
  void SB_tempChange();
  void SB_LumChange();
  void SB_tempKeyPress(char16_t& key);
  void SB_LumKeyPress(char16_t& key);
  void EB_TempKeyPress(char16_t& key);
  void EB_BriKeyPress(char16_t& key);
  void EB_MvKeyPress(char16_t& key);
  // Leaving a box confirms it; false when the box refused its text.
  bool EB_TempExit();
  bool EB_BriExit();
  bool EB_MvExit();
  void EnterClick();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpectralButtonClick();
  void SpcSelect2Click();

  // --- menus, options and views (app/menus.cpp) ---
  void Km1Click();
  void Miles1Click();
  void ShowHints1Click();
  void SizeButtonClick();
  void ScaleButtonClick();

  // --- plotting and reference stars (diagram/plotting.cpp) ---
  void PlotButtonClick();
  void HRClearButtonClick();
  void ShowReferenceStars1Click();
  void HRStarMouseDown(QWidget* sender);
  void HRStarMouseUp(QWidget* sender);

  // --- pointer (diagram/pointer.cpp); HRdiaMouseMove gets picture coordinates ---
  void HRdiaMouseMove(int X, int Y);
  void HRdiaClick();
  void MarkerMouseMove();
  void MarkerClick();
  void XMarkClick();
  void YMark1Click();
  void YMark2Click();
  void lbHrMouseMove();
  void FormMouseMove();
  void GB_DataMouseMove();

  // --- start-up and lifetime (app/startup.cpp) ---
  void FormShow();   // the first time the window is shown
  void FormClose();  // the window is being closed
  void Close1Click();
  void About1Click();

  // --- catalogue (catalogue/) ---
  void GetDataButtonClick();
  void ImportDataClick();
  void AddDataClick();
  void SaveDataClick();
  void SaveData_Click();

  // --- report (views/) ---
  void InfoButtonClick();
  void Print1Click();

  // --- help (app/help_commands.cpp); context 0 is the contents ---
  void Contents1Click();
  void Theory1Click();
  void HelpRequested(int context);

 public:
  // Controls, named as the layout names them. The diagram area:
  QLabel* lbHr = nullptr;
  QLabel* HRdia = nullptr;
  QLabel* Marker = nullptr;
  QLabel* XMark = nullptr;
  QLabel* YMark1 = nullptr;
  QLabel* YMark2 = nullptr;
  QLabel* HRStar = nullptr;
  QFrame* PN_HRInfo = nullptr;
  QFrame* PN_CV = nullptr;
  // File operations and radius readout:
  QGroupBox* GB_FileOp = nullptr;
  QPushButton* GetDataButton = nullptr;
  QPushButton* SaveData = nullptr;
  QGroupBox* GB_Result = nullptr;
  QLabel* LB_Radius1 = nullptr;
  QLabel* LB_Radius2 = nullptr;
  // Command buttons:
  QPushButton* SizeButton = nullptr;
  QPushButton* ScaleButton = nullptr;
  QPushButton* InfoButton = nullptr;
  QPushButton* HRClearButton = nullptr;
  QPushButton* PlotButton = nullptr;
  // Absolute magnitude:
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label6 = nullptr;
  NumberBox* EB_Mv = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* LB_Brighter = nullptr;
  QLabel* LB_Fainter = nullptr;
  // Temperature and brightness:
  QGroupBox* GB_Data = nullptr;
  QLabel* LB_Temp = nullptr;
  QScrollBar* SB_temp = nullptr;
  QPushButton* SpectralButton = nullptr;
  QLabel* Label2 = nullptr;
  NumberBox* EB_Temp = nullptr;
  QLabel* Label3 = nullptr;
  QScrollBar* SB_Lum = nullptr;
  QLabel* Label4 = nullptr;
  NumberBox* EB_Bri = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* LB_Lum = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* LB_Decrease = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* LB_Increase = nullptr;
  QPushButton* Enter = nullptr;
  // Spectral class list:
  QFrame* PN_SpC = nullptr;
  QLabel* Label9 = nullptr;
  QListWidget* SpcSelect2 = nullptr;
  // Menu bar and its items:
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* AddData = nullptr;
  QAction* ImportData = nullptr;
  QAction* SaveData_ = nullptr;
  QAction* Print1 = nullptr;
  QAction* Close1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* ShowReferenceStars1 = nullptr;
  QAction* ShowHints1 = nullptr;
  QMenu* Units1 = nullptr;
  QAction* Km1 = nullptr;
  QAction* Miles1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* Theory1 = nullptr;
  QAction* About1 = nullptr;

  // --- members of the plotting and pointer handlers (diagram/) ---
  // Plot entries of the user's stars and of the reference stars, each owning its image.
  StarList PlotList;
  StarList ReferenceList;
  qint16 PlotCount = 0;
  // The last pointer position inside the diagram's active area (picture coordinates).
  QPoint DiagramPointer{0, 0};
  void PlotReferenceStars();
  void ClearReferenceStars();
  void ClearPlottedStars();
  // The labels of the info panel and of the pointer readout.
  void CreateDiagramControls();
  void CreatePlotInfoPanel();
  void CreatePointerPanel();
  // The five clicks on the diagram: the star under the last pointer position.
  void DiagramClick();
  static QImage MakeLegendImage();
  QLabel* LB_PlotName = nullptr;
  QLabel* LB_PlotMv = nullptr;
  QLabel* LB_PlotT = nullptr;
  QLabel* LB_Rad = nullptr;
  QLabel* LB_Legend = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* LB_T2 = nullptr;
  QLabel* LB_SpC = nullptr;
  QLabel* LB_Mv2 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* Image1 = nullptr;  // the legend picture

  // --- members of the catalogue handlers (catalogue/) ---

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateDiagramArea(QWidget* client);
  void ConnectHandlers();
  void SetTabOrder();
  // Applies both boxes, as "&Enter" does; false when one refused its text.
  bool ApplyBoxes();
  void ApplyMagnitude(double mv);
  bool KeyFilter(QObject* watched, QKeyEvent* event);

  Program& program_;
  QActionGroup* unitsGroup_ = nullptr;
  bool shownOnce_ = false;
  bool centred_ = false;
  bool barMoved_ = false;
  QPointer<QWidget> pressedOn_;
};
