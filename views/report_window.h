#pragma once
#include <QDialog>
#include <QSize>

class Program;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The one-page report of the current star, laid out like the printed page. Its labels
// are filled each time it becomes visible and each time a command asks for it again;
// printing sends the page's image to a printed page.
class ReportWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReportWindow(Program& program, QWidget* parent = nullptr);

  static constexpr double kEndRadius = 0.55;
  static constexpr QSize kPageSize{548, 564};
  static constexpr int kCommentLines = 5;

  QLabel* LB_Name = nullptr;
  QLabel* LB_Name2 = nullptr;
  QLabel* LB_SpectralClass = nullptr;
  QLabel* LB_Temperature = nullptr;
  QLabel* LB_Radius = nullptr;
  QLabel* LB_Mv = nullptr;
  QLabel* Label1 = nullptr;
  QWidget* Shape1 = nullptr;
  QWidget* PB_Size = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LB_Radius2 = nullptr;
  QLabel* Label4 = nullptr;
  QWidget* Shape2 = nullptr;
  QLabel* Cmt[kCommentLines] = {};
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseButton = nullptr;

  void FormShow();
  void PB_SizePaint(QPainter& canvas);
  void PrintButtonClick();
  void CloseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetFormColor(const QColor& colour);
  // The window fits its screen; on a screen smaller than the page the page scrolls.
  void FitToScreen();

  Program& program_;
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;
};
