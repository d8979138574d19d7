#include "zevo/qt/FormWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace zevo {

TFormWindow::TFormWindow() {
  setMouseTracking(true);  // forms hear moves without a button held, as on the platform
  setAutoFillBackground(true);
}

void TFormWindow::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(*event);
}

void TFormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (OnClose) OnClose();
  emit closed();
}

}  // namespace zevo
