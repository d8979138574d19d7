#pragma once
// Shared by the Qt and demo tests: one Qt application for the test program, synthetic input, and
// a way to let Qt deliver what it has queued.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace zevo::testing {

// The process's Qt application (offscreen platform, as the test environment sets).
inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "zevo_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Delivers posted events and pending paints.
inline void Flush() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, modifiers);
  QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace zevo::testing
