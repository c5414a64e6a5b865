#pragma once
#include <QWidget>

// The help window over the help file kvn20.hlp.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
};
