#include "platform/widgets/fonts.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

QFont ArialFont(int pixels, bool bold, bool italic) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::ButtonText, color);
    p.setColor(group, QPalette::WindowText, color);
  }
  widget->setPalette(p);
}
