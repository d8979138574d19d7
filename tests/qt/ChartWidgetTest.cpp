// The chart widget that Qt Designer places: a form made in Designer (ChartForm.ui, through uic) shows
// the chart with the properties the form set, the properties reach the chart and signal their changes,
// and the mouse moves the ranges with one signal per change.
#include "zevo/qt/ChartWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "RangeProperties.h"
#include "qt/QtTestSupport.h"
#include "ui_ChartForm.h"

namespace zevo {
namespace {

using testing::Flush;
using testing::QtApp;
using testing::SendMouse;

QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
  return dark;
}

// Every value a range property signalled, read when its signal came.
class TRangeLog {
 public:
  std::vector<double> XMin, XMax;
  explicit TRangeLog(TChartWidget& chart)
      : FXMin(QObject::connect(&chart, &TChartWidget::xMinChanged, [this, &chart] { XMin.push_back(chart.xMin()); })),
        FXMax(QObject::connect(&chart, &TChartWidget::xMaxChanged, [this, &chart] { XMax.push_back(chart.xMax()); })) {}
  ~TRangeLog() {
    QObject::disconnect(FXMin);
    QObject::disconnect(FXMax);
  }

 private:
  QMetaObject::Connection FXMin, FXMax;
};

// Each signal reported a new value: never the same one twice in a row, nor the value before.
void ExpectOneSignalPerChange(const std::vector<double>& values, double before) {
  double last = before;
  for (const double value : values) {
    EXPECT_NE(value, last);
    last = value;
  }
}

TEST(ChartWidget, AFormFromDesignerShowsTheChartWithTheFormsProperties) {
  QtApp();
  QWidget form;
  Ui::ChartForm ui;
  ui.setupUi(&form);
  form.show();
  Flush();
  TChartWidget& chart = *ui.chart;
  EXPECT_EQ(ui.label->text(), QStringLiteral("Sales per month"));
  EXPECT_EQ(chart.caption(), QStringLiteral("Designed"));
  EXPECT_EQ(chart.chart().Caption(), "Designed");
  EXPECT_EQ(chart.mouseAction(), QStringLiteral("maPan"));
  EXPECT_EQ(chart.chart().MouseAction(), TMouseActMode::maPan);
  EXPECT_TRUE(chart.chart().WheelZoom());
  EXPECT_EQ(chart.chart().LayerXSettings(1).RangeLow(), -20);
  EXPECT_EQ(chart.chart().LayerXSettings(1).RangeHigh(), 80);
  EXPECT_EQ(chart.chart().LayerYSettings(1).RangeHigh(), 500);
  EXPECT_EQ(chart.quality(), TChartWidget::Exact);

  // The layout gave the chart the form's width below the label, and the chart took that size.
  ASSERT_EQ(chart.width(), 320);
  ASSERT_GT(chart.height(), 150);
  EXPECT_EQ(chart.chart().Width(), chart.width());
  EXPECT_EQ(chart.chart().Height(), chart.height());

  // The form's picture shows the chart's exact pixels where the chart lies.
  const QImage shown = Shown(form);
  const QPoint origin = chart.geometry().topLeft();
  const TBitmap& surface = chart.chart().Surface();
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x)
      ASSERT_EQ(shown.pixel(origin.x() + x, origin.y() + y), surface.ScanLine(y)[x]) << x << "," << y;
  // Its axis: the bottom edge of the data area is a dark line across it.
  const TRect area = chart.chart().DataArea();
  const QRect axis(origin.x() + area.Left, origin.y() + area.Bottom - 1, area.Right - area.Left, 3);
  EXPECT_GE(DarkPixels(shown, axis), area.Right - area.Left - 2);

  // Its caption: the same chart without one differs only above the data area, where the text is.
  TChartWidget plain;
  plain.resize(chart.size());
  plain.setRange(1, chart.xMin(), chart.xMax(), chart.yMin(), chart.yMax());
  const QImage plainShown = Shown(plain);
  ASSERT_EQ(plainShown.size(), chart.size());
  ASSERT_EQ(plain.chart().DataArea().Top, area.Top);
  int differing = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      if (plainShown.pixel(x, y) == shown.pixel(origin.x() + x, origin.y() + y)) continue;
      ++differing;
      ASSERT_LT(y, area.Top) << "caption ink at " << x << "," << y;
    }
  EXPECT_GT(differing, 20);
}

TEST(ChartWidget, PropertiesReachTheChartAndSignalOnlyWhatChanged) {
  QtApp();
  TChartWidget chart;
  chart.resize(240, 160);
  testing::ExpectRangePropertiesSignalAlone(chart, {-5, 20, -3, 9});
  EXPECT_EQ(chart.chart().LayerXSettings(1).RangeLow(), -5);
  EXPECT_EQ(chart.chart().LayerXSettings(1).RangeHigh(), 20);
  EXPECT_EQ(chart.chart().LayerYSettings(1).RangeLow(), -3);
  EXPECT_EQ(chart.chart().LayerYSettings(1).RangeHigh(), 9);

  // An end set past the other takes it along, keeping the width: both ends change, and say so once.
  {
    QSignalSpy xMin(&chart, &TChartWidget::xMinChanged), xMax(&chart, &TChartWidget::xMaxChanged);
    chart.setXMin(30);
    EXPECT_EQ(chart.xMin(), 30);
    EXPECT_EQ(chart.xMax(), 55);
    chart.setXMax(10);
    EXPECT_EQ(chart.xMin(), -15);
    EXPECT_EQ(chart.xMax(), 10);
    EXPECT_EQ(xMin.count(), 2);
    EXPECT_EQ(xMax.count(), 2);
  }

  struct Case {
    const char* name;
    QVariant value;
    const char* signal;
  };
  const Case cases[] = {
      {"caption", QStringLiteral("Revenue"), SIGNAL(captionChanged())},
      {"quality", QVariant::fromValue(TChartWidget::Smooth), SIGNAL(qualityChanged())},
      {"mouseAction", QStringLiteral("maZoomWind"), SIGNAL(mouseActionChanged())},
      {"wheelZoom", true, SIGNAL(wheelZoomChanged())},
      {"xLogarithmic", true, SIGNAL(xLogarithmicChanged())},
  };
  chart.setRange(1, 1, 1000, -3, 9);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    QSignalSpy spy(&chart, test.signal);
    ASSERT_TRUE(chart.setProperty(test.name, test.value));
    EXPECT_EQ(chart.property(test.name), test.value);
    EXPECT_EQ(spy.count(), 1);
    // The same value again is no change.
    ASSERT_TRUE(chart.setProperty(test.name, test.value));
    EXPECT_EQ(spy.count(), 1);
  }
  EXPECT_EQ(chart.chart().Caption(), "Revenue");
  EXPECT_EQ(chart.chart().RenderQuality(), TRenderQuality::rqSmooth);
  EXPECT_EQ(chart.chart().MouseAction(), TMouseActMode::maZoomWind);
  EXPECT_TRUE(chart.chart().WheelZoom());
  EXPECT_TRUE(chart.chart().LayerXSettings(1).Logarithmic());
  // On a logarithmic axis the end taken along keeps the ratio, so the range stays above 0.
  chart.setXMax(0.5);
  EXPECT_DOUBLE_EQ(chart.xMin(), 0.0005);
  EXPECT_EQ(chart.xMax(), 0.5);
  // A name that is no mouse action leaves the chart's as it was.
  chart.setMouseAction(QStringLiteral("maFlyAway"));
  EXPECT_EQ(chart.chart().MouseAction(), TMouseActMode::maZoomWind);
}

TEST(ChartWidget, TheWheelAndADragMoveTheRangesWithOneSignalPerChange) {
  QtApp();
  TChartWidget chart;
  chart.resize(300, 200);
  chart.setRange(1, 0, 100, 0, 100);
  chart.setWheelZoom(true);
  chart.show();
  Flush();
  const QPoint inside = Centre(chart.chart().DataArea());

  {
    SCOPED_TRACE("wheel");
    TRangeLog log(chart);
    QWheelEvent wheel(QPointF(inside), QPointF(chart.mapToGlobal(inside)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart, &wheel);
    EXPECT_NEAR(chart.xMax() - chart.xMin(), 80, 1e-9);
    ASSERT_EQ(log.XMin.size(), 1U);
    ASSERT_EQ(log.XMax.size(), 1U);
    EXPECT_EQ(log.XMin[0], chart.chart().LayerXSettings(1).RangeLow());
    EXPECT_EQ(log.XMax[0], chart.chart().LayerXSettings(1).RangeHigh());
  }

  // A program's own OnZoomPan handler does not silence the signals.
  for (const bool ownHandler : {false, true}) {
    SCOPED_TRACE(ownHandler ? "own OnZoomPan" : "widget's OnZoomPan");
    if (ownHandler) chart.chart().OnZoomPan = [](TObject*) {};
    chart.setMouseAction(QStringLiteral("maPan"));
    const double xMinBefore = chart.xMin(), xMaxBefore = chart.xMax();
    TRangeLog log(chart);
    SendMouse(chart, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
      SendMouse(chart, QEvent::MouseMove, inside + QPoint(10 * step, 0), Qt::NoButton, Qt::LeftButton);
    SendMouse(chart, QEvent::MouseButtonRelease, inside + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    Flush();
    // Dragged to the right: the ranges moved left, by the same amount at both ends.
    EXPECT_LT(chart.xMin(), xMinBefore);
    EXPECT_NEAR(chart.xMax() - chart.xMin(), xMaxBefore - xMinBefore, 1e-9);
    ASSERT_FALSE(log.XMin.empty());
    ASSERT_FALSE(log.XMax.empty());
    EXPECT_LE(log.XMin.size(), 5U);
    ExpectOneSignalPerChange(log.XMin, xMinBefore);
    ExpectOneSignalPerChange(log.XMax, xMaxBefore);
    EXPECT_EQ(log.XMin.back(), chart.chart().LayerXSettings(1).RangeLow());
    EXPECT_EQ(log.XMax.back(), chart.chart().LayerXSettings(1).RangeHigh());
  }
}

}  // namespace
}  // namespace zevo
