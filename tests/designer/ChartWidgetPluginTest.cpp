// The Qt Designer plugin as Designer meets it: loaded from the build tree by a program that links Qt
// alone, so that the chart widget it makes can only come from the plugin.  Reached through Qt's
// meta-object system, as Designer's property editor reaches it.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QIcon>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "qt/QtTestSupport.h"

namespace {

using zevo::testing::QtApp;

class ChartWidgetPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    QtApp();
    FLoader = std::make_unique<QPluginLoader>(QStringLiteral(ZEVO_DESIGNER_PLUGIN));
    QObject* instance = FLoader->instance();
    ASSERT_NE(instance, nullptr) << FLoader->errorString().toStdString();
    FPlugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(FPlugin, nullptr) << "the plugin's instance is no custom widget interface";
  }

  std::unique_ptr<QPluginLoader> FLoader;
  QDesignerCustomWidgetInterface* FPlugin = nullptr;
};

TEST_F(ChartWidgetPlugin, DescribesTheChartWidgetForTheWidgetBox) {
  EXPECT_EQ(FLoader->metaData().value(QStringLiteral("IID")).toString(),
            QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
  EXPECT_EQ(FPlugin->name(), QStringLiteral("zevo::TChartWidget"));
  EXPECT_EQ(FPlugin->group(), QStringLiteral("Zevo"));
  EXPECT_EQ(FPlugin->includeFile(), QStringLiteral("zevo/qt/ChartWidget.h"));
  EXPECT_FALSE(FPlugin->isContainer());
  EXPECT_FALSE(FPlugin->icon().isNull());

  // What Designer puts on a form: the class the plugin names, at a size a chart can be read at, its
  // header included as a global one.
  QDomDocument dom;
  ASSERT_TRUE(static_cast<bool>(dom.setContent(FPlugin->domXml())));
  const QDomElement widget = dom.documentElement().firstChildElement(QStringLiteral("widget"));
  EXPECT_EQ(widget.attribute(QStringLiteral("class")), FPlugin->name());
  const QDomElement rect = widget.firstChildElement(QStringLiteral("property")).firstChildElement(QStringLiteral("rect"));
  EXPECT_GE(rect.firstChildElement(QStringLiteral("width")).text().toInt(), 200);
  EXPECT_GE(rect.firstChildElement(QStringLiteral("height")).text().toInt(), 150);
  const QDomElement header = dom.documentElement()
                                 .firstChildElement(QStringLiteral("customwidgets"))
                                 .firstChildElement(QStringLiteral("customwidget"))
                                 .firstChildElement(QStringLiteral("header"));
  EXPECT_EQ(header.text(), FPlugin->includeFile());
  EXPECT_EQ(header.attribute(QStringLiteral("location")), QStringLiteral("global"));
}

TEST_F(ChartWidgetPlugin, MakesAChartWidgetWhoseDesignablePropertiesReadAndWrite) {
  QWidget form;
  QWidget* widget = FPlugin->createWidget(&form);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parent(), &form);
  EXPECT_STREQ(widget->metaObject()->className(), "zevo::TChartWidget");
  widget->resize(300, 200);

  // Designer's property editor lists the designable properties of the class itself.
  const QMetaObject* meta = widget->metaObject();
  for (const char* name :
       {"caption", "quality", "mouseAction", "wheelZoom", "xMin", "xMax", "yMin", "yMax", "xLogarithmic", "yLogarithmic"}) {
    SCOPED_TRACE(name);
    const int index = meta->indexOfProperty(name);
    ASSERT_GE(index, meta->propertyOffset());
    EXPECT_TRUE(meta->property(index).isDesignable());
    EXPECT_TRUE(meta->property(index).isWritable());
    EXPECT_TRUE(meta->property(index).hasNotifySignal());
  }
  const QMetaProperty quality = meta->property(meta->indexOfProperty("quality"));
  ASSERT_TRUE(quality.isEnumType());
  EXPECT_STREQ(quality.enumerator().valueToKey(1), "Smooth");

  ASSERT_TRUE(widget->setProperty("caption", QStringLiteral("From Designer")));
  EXPECT_EQ(widget->property("caption").toString(), QStringLiteral("From Designer"));
  ASSERT_TRUE(widget->setProperty("xMin", -50.0));
  ASSERT_TRUE(widget->setProperty("xMax", 150.0));
  EXPECT_EQ(widget->property("xMin").toDouble(), -50.0);
  EXPECT_EQ(widget->property("xMax").toDouble(), 150.0);
  // An end set past the other takes it along (a form may set them in either order).
  ASSERT_TRUE(widget->setProperty("xMin", 200.0));
  EXPECT_EQ(widget->property("xMin").toDouble(), 200.0);
  EXPECT_EQ(widget->property("xMax").toDouble(), 400.0);
  ASSERT_TRUE(widget->setProperty("mouseAction", QStringLiteral("maZoomDrag")));
  EXPECT_EQ(widget->property("mouseAction").toString(), QStringLiteral("maZoomDrag"));
  ASSERT_TRUE(widget->setProperty("mouseAction", QStringLiteral("noSuchAction")));
  EXPECT_EQ(widget->property("mouseAction").toString(), QStringLiteral("maZoomDrag"));
}

}  // namespace
