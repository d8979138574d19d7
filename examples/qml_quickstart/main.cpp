// qml_quickstart: the chart in a Qt Quick window (main.qml): a live signal that a timer extends, with
// the caption and a line of text bound to the chart's properties.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <zevo/quick/QuickChart.h>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // A static zevo has no QML plugin to load: the program registers the Chart type itself.
  zevo::RegisterQuickTypes();
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral(ZEVO_QML_IMPORT_DIR));
  engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}
