#pragma once
#include <QFont>

class QColor;
class QWidget;

// "Arial" at a size in pixels, as the windows' layouts give their fonts (Liberation Sans
// serves it, with the same metrics).
QFont ArialFont(int pixels, bool bold = false, bool italic = false);

// The colour of a control's caption. Only the enabled look takes it: a disabled control
// keeps the greyed text that tells the user it cannot be used.
void SetTextColor(QWidget* widget, const QColor& color);
