#pragma once
// Shared by the Qt and demo tests: one Qt application for the test program, synthetic input, and
// a way to let Qt deliver what it has queued.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <memory>

namespace zevo::testing {

// The Qt application of a test program.  It must end before the program's static objects do (Qt's
// own globals go then), so a test environment owns it and ends it after the last test.
class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { App(); }
  void TearDown() override { FApp.reset(); }
  QApplication& App() {
    if (!FApp) FApp = std::make_unique<QApplication>(FArgc, FArgv.data());
    return *FApp;
  }

 private:
  int FArgc = 1;
  char FName[14] = "zevo_qt_tests";
  std::array<char*, 2> FArgv{FName, nullptr};
  std::unique_ptr<QApplication> FApp;
};

// gtest takes ownership of the environment.
inline TQtEnvironment* const QtEnvironment =
    static_cast<TQtEnvironment*>(::testing::AddGlobalTestEnvironment(std::make_unique<TQtEnvironment>().release()));

// The program's Qt application (offscreen platform, as the test environment sets).
inline QApplication& QtApp() { return QtEnvironment->App(); }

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
