#include "platform/widgets/form_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/message_dialog.h"

namespace {
PrintDialogHook& Hook() {
  static PrintDialogHook hook;
  return hook;
}

// The widget is rendered at this multiple of its screen size, so text and lines stay
// sharp on a printer's resolution.
constexpr int kOversampling = 3;
}  // namespace

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
  PrintDialogHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
  if (Hook()) return Hook()(printer, parent);
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QRect FitToPage(QSize source, const QRect& page) {
  if (source.isEmpty() || page.isEmpty()) return {};
  // Whole pixels, computed in integers so that the limiting side fills the page exactly.
  const qint64 sw = source.width(), sh = source.height(), pw = page.width(), ph = page.height();
  int w, h;
  if (pw * sh <= ph * sw) {
    w = int(pw);
    h = int(std::min<qint64>(ph, (sh * pw + sw / 2) / sw));
  } else {
    h = int(ph);
    w = int(std::min<qint64>(pw, (sw * ph + sh / 2) / sh));
  }
  return QRect(page.left() + (page.width() - w) / 2, page.top(), w, h);
}

QRect PrintWidgetToFit(QWidget& widget, QPrinter& printer) {
  QImage image(widget.size() * kOversampling, QImage::Format_RGB32);
  image.setDevicePixelRatio(kOversampling);
  image.fill(widget.palette().color(widget.backgroundRole()));
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

  QPainter painter;
  if (!painter.begin(&printer)) {
    MessageDlg(QStringLiteral("The printer could not be started."), MsgKind::Error, MsgButtons::OK);
    return {};
  }
  const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QRect target = FitToPage(widget.size(), page);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.end();
  return target;
}
