#pragma once
// The Quick host's tests: one Qt GUI application drawing Qt Quick with the software renderer (the
// same pixels on every machine, no graphics driver), and a window that shows QML importing Zevo from
// the build tree.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "zevo/quick/QuickChart.h"

namespace zevo::testing {

class TQuickEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    FApp = std::make_unique<QGuiApplication>(FArgc, FArgv.data());
    RegisterQuickTypes();
  }
  // Qt's own globals end with the program: the application must go before them.
  void TearDown() override { FApp.reset(); }

 private:
  int FArgc = 1;
  char FName[16] = "zevo_quick_test";
  std::array<char*, 2> FArgv{FName, nullptr};
  std::unique_ptr<QGuiApplication> FApp;
};

inline TQuickEnvironment* const QuickEnvironment = static_cast<TQuickEnvironment*>(
    ::testing::AddGlobalTestEnvironment(std::make_unique<TQuickEnvironment>().release()));

// A window showing `qml`, whose root is an Item holding a Chart named "chart".
class TQmlWindow {
 public:
  explicit TQmlWindow(const QByteArray& qml, QSize size = {240, 160}) {
    FEngine.addImportPath(QStringLiteral(ZEVO_QML_DIR));
    QQmlComponent component(&FEngine);
    component.setData(qml, QUrl(QStringLiteral("file:///zevo_quick_test.qml")));
    FRoot.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!FRoot) {
      ADD_FAILURE() << component.errorString().toStdString();
      return;
    }
    FRoot->setParentItem(FWindow.contentItem());
    FRoot->setSize(size);
    FChart = FRoot->findChild<TQuickChart*>(QStringLiteral("chart"));
    FWindow.resize(size);
    FWindow.show();
    if (!QTest::qWaitForWindowExposed(&FWindow)) ADD_FAILURE() << "window not exposed";
  }

  QQuickWindow& Window() { return FWindow; }
  QQuickItem& Root() { return *FRoot; }
  // Null (with a failure recorded) when the QML did not load.
  TQuickChart* Chart() const { return FChart; }
  // What the window shows now, in device pixels.
  QImage Grab() { return FWindow.grabWindow().convertToFormat(QImage::Format_RGB32); }

 private:
  QQmlEngine FEngine;
  QQuickWindow FWindow;
  std::unique_ptr<QQuickItem> FRoot;
  TQuickChart* FChart = nullptr;
};

inline QByteArray ChartQml(const QByteArray& chartBody, const QByteArray& extra = {}) {
  return "import QtQuick\nimport Zevo\nItem {\n  Chart { id: chart; objectName: \"chart\"; anchors.fill: parent\n" +
         chartBody + "\n  }\n" + extra + "\n}\n";
}

}  // namespace zevo::testing
