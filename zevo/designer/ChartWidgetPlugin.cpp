// The Qt Designer plugin of the Widgets host: it puts zevo::TChartWidget into Designer's widget box
// (group "Zevo"), so that forms lay out charts and set their properties; uic then writes the form as
// code that includes <zevo/qt/ChartWidget.h>.  Designer loads it from the designer/ folder of a Qt
// plugin path.
#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "zevo/qt/ChartWidget.h"

class TChartWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit TChartWidgetPlugin(QObject* parent = nullptr) : QObject(parent) {}

  // The class name forms store, with its namespace.
  QString name() const override { return QStringLiteral("zevo::TChartWidget"); }
  QString group() const override { return QStringLiteral("Zevo"); }
  QString toolTip() const override { return QStringLiteral("Zevo chart"); }
  QString whatsThis() const override {
    return QStringLiteral("A two-dimensional chart; chart() gives its TVexplot for data and every other setting.");
  }
  QString includeFile() const override { return QStringLiteral("zevo/qt/ChartWidget.h"); }
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override { return new zevo::TChartWidget(parent); }

  // Two axes and a rising line, drawn rather than shipped as a file.
  QIcon icon() const override {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(3, 2, 3, 19);
    painter.drawLine(3, 19, 20, 19);
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    painter.drawPolyline(QPolygon({QPoint(5, 16), QPoint(9, 11), QPoint(13, 13), QPoint(19, 4)}));
    painter.end();
    return QIcon(pixmap);
  }

  // A new chart is 400 x 300 pixels, its caption empty; the include is global (<...>).
  QString domXml() const override {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"zevo::TChartWidget\" name=\"chart\">\n"
        "  <property name=\"geometry\">\n"
        "   <rect><x>0</x><y>0</y><width>400</width><height>300</height></rect>\n"
        "  </property>\n"
        " </widget>\n"
        " <customwidgets>\n"
        "  <customwidget>\n"
        "   <class>zevo::TChartWidget</class>\n"
        "   <extends>QWidget</extends>\n"
        "   <header location=\"global\">zevo/qt/ChartWidget.h</header>\n"
        "  </customwidget>\n"
        " </customwidgets>\n"
        "</ui>\n");
  }

  bool isInitialized() const override { return FInitialized; }
  void initialize(QDesignerFormEditorInterface*) override { FInitialized = true; }

 private:
  bool FInitialized = false;
};

#include "ChartWidgetPlugin.moc"
