#include "platform/widgets/help_window.h"

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("HelpWindow")); }
