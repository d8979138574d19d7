// The Qt Quick host: QML importing Zevo shows the chart's own pixels at the window's pixel ratio, the
// properties follow the chart (also when the mouse changes the ranges) and the mouse reaches the chart
// as it does through the Widgets host.  CTest runs the suite once more with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RangeProperties.h"
#include "quick/QuickTestSupport.h"
#include "zevo/host/HeadlessHost.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

using testing::ChartQml;
using testing::TQmlWindow;

// Integer midpoint of a rectangle. The tests use it as a point well inside the data area for
// clicks and wheel events.
QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The grabbed picture at a point of the chart (in item pixels), whatever the window's pixel ratio.
QRgb ShownAt(const QImage& shown, double ratio, int x, int y) {
  // Sampling at the centre of the item pixel, (x + 0.5) times the ratio, lands inside the device
  // pixel that the item pixel covers, even at fractional ratios. For example, at ratio 2 item
  // pixel 3 maps to device pixel 7. Masking with 0xFFFFFF drops alpha, so colours compare as RGB
  // only.
  return shown.pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio)) & 0xFFFFFF;
}

TEST(QuickChart, ShowsTheChartsExactPixelsEnlargedToTheWindowsRatio) {
  TQmlWindow window(ChartQml("caption: \"Quick\""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  const QImage shown = window.Grab();
  // The ratio is read from the window rather than assumed, because the suite also runs with
  // QT_SCALE_FACTOR=2. Every expected size below is derived from it.
  const double ratio = window.Window().effectiveDevicePixelRatio();
  const TBitmap& surface = chart->chart().Surface();
  ASSERT_EQ(chart->chart().Width(), 240);
  ASSERT_EQ(chart->chart().Height(), 160);
  // An exact chart keeps scale 1, one surface pixel per item pixel, and the window does the
  // enlarging.
  EXPECT_EQ(surface.Scale(), 1);
  ASSERT_EQ(shown.width(), static_cast<int>(std::lround(240 * ratio)));
  // Every device pixel shows the chart pixel under it, never a blend.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      // Device pixel x shows item pixel x / ratio, truncated. The clamps to 239 and 159 keep the
      // last device column or row from mapping one past the surface when the scaled size was
      // rounded up.
      const int cx = std::min(239, static_cast<int>(x / ratio)), cy = std::min(159, static_cast<int>(y / ratio));
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, surface.ScanLine(cy)[cx] & 0xFFFFFF) << x << "," << y;
    }
  // The chart drew its axes: the bottom edge of the data area is a dark line across it.
  const TRect area = chart->chart().DataArea();
  // Counts dark pixels on the three rows around the data area's bottom edge. A line across the
  // area gives about one dark pixel per column, and two missing columns are tolerated.
  int dark = 0;
  for (int x = area.Left; x < area.Right; ++x)
    for (int y = area.Bottom - 1; y <= area.Bottom + 1; ++y) dark += qGray(ShownAt(shown, ratio, x, y)) < 64 ? 1 : 0;
  EXPECT_GE(dark, area.Right - area.Left - 2);
}

TEST(QuickChart, SmoothChartsDrawAtTheWindowsPixelRatio) {
  TQmlWindow window(ChartQml("quality: Chart.Smooth; caption: \"Smooth\""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  const QImage shown = window.Grab();
  const double ratio = window.Window().effectiveDevicePixelRatio();
  EXPECT_EQ(chart->chart().RenderQuality(), TRenderQuality::rqSmooth);
  // In smooth quality the chart takes the window's ratio itself, and its surface holds device
  // pixels. The grab must then match the surface one for one, with no enlargement.
  EXPECT_EQ(chart->chart().DevicePixelRatio(), ratio);
  const TBitmap& surface = chart->chart().Surface();
  EXPECT_EQ(surface.Scale(), ratio);
  ASSERT_EQ(shown.width(), surface.PixelWidth());
  ASSERT_EQ(shown.height(), surface.PixelHeight());
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, surface.ScanLine(y)[x] & 0xFFFFFF) << x << "," << y;
}

TEST(QuickChart, FollowsTheItemsSize) {
  TQmlWindow window(ChartQml(""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  // The item and the window are both resized, so the grab covers the new size. The chart, its
  // surface and the grabbed width must all follow to 300 by 120.
  window.Root().setSize(QSizeF(300, 120));
  window.Window().resize(300, 120);
  const QImage shown = window.Grab();
  EXPECT_EQ(chart->chart().Width(), 300);
  EXPECT_EQ(chart->chart().Height(), 120);
  EXPECT_EQ(chart->chart().Surface().Width(), 300);
  EXPECT_EQ(shown.width(), static_cast<int>(std::lround(300 * window.Window().effectiveDevicePixelRatio())));
}

TEST(QuickChart, TheChartsVisibilityShowsAndHidesTheItem) {
  TQmlWindow window(ChartQml(""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  // The window is grabbed once before visibility changes from the chart side, and the item's
  // isVisible must follow each change.
  window.Grab();
  for (const bool visible : {false, true}) {
    chart->chart().SetVisible(visible);
    EXPECT_EQ(chart->isVisible(), visible);
  }
}

TEST(QuickChart, SeriesFromJavaScriptArraysAreDrawnWhereTheyLie) {
  TQmlWindow window(ChartQml("", "  function addLine() { return chart.addSeries([0.0, 1.0], [0.5, 0.5], \"red\") }"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  const double ratio = window.Window().effectiveDevicePixelRatio();
  const TRect area = chart->chart().DataArea();
  // The row of the line y = 0.5 in layer 1, in item pixels. The counting below stays one pixel
  // inside each side of the data area to skip its edges.
  const int row = chart->chart().WorldToPixel(1, 0.5, 0.5).Y;
  const auto redInRow = [&](const QImage& shown, int y) {
    int red = 0;
    for (int x = area.Left + 1; x < area.Right - 1; ++x) red += ShownAt(shown, ratio, x, y) == 0xFF0000 ? 1 : 0;
    return red;
  };
  // Before the JavaScript call the row holds no red pixel.
  EXPECT_EQ(redInRow(window.Grab(), row), 0);
  QVariant id;
  ASSERT_TRUE(QMetaObject::invokeMethod(&window.Root(), "addLine", Q_RETURN_ARG(QVariant, id)));
  EXPECT_GE(id.toInt(), 1);
  const QImage shown = window.Grab();
  // Afterwards the row is red nearly all the way across, allowing four misses at the ends. Rows
  // ten pixels above and below stay free of red, so the line lies where its values put it.
  EXPECT_GE(redInRow(shown, row), area.Right - area.Left - 4);
  EXPECT_EQ(redInRow(shown, row - 10), 0);
  EXPECT_EQ(redInRow(shown, row + 10), 0);
}

// Each step is JavaScript run against the chart, with what it returns and how many points the chart's
// series hold afterwards (-1: no series).
TEST(QuickChart, SeriesOperationsTakeJavaScriptArraysAndIds) {
  // The QML run function evaluates the given code in the root item, so each step can use chart and
  // the id property that persists between steps.
  TQmlWindow window(ChartQml("", "  property int id: 0\n"
                                 "  function run(code) { return eval(code) }"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  struct Step {
    const char* code;
    QVariant result;
    int points;
  };
  const Step steps[] = {
      {"id = chart.addSeries([1, 2, 3], [4, 5, 6], \"blue\"); id", 1, 3},
      {"chart.addSeries([1, 2], [4], \"blue\")", -1, 3},  // lengths differ: nothing added
      {"chart.appendToSeries(id, 4, 7)", true, 4},
      {"chart.setSeriesData(id, [0, 1], [2, 3])", true, 2},
      {"chart.setSeriesData(id, [0, 1], [2])", false, 2},
      {"chart.setSeriesData(id + 5, [0], [2])", false, 2},
      {"chart.appendToSeries(id + 5, 1, 1)", false, 2},
      {"chart.removeSeries(id)", true, -1},
      {"chart.removeSeries(id)", false, -1},
      {"chart.appendToSeries(id, 1, 1)", false, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    QVariant result;
    ASSERT_TRUE(QMetaObject::invokeMethod(&window.Root(), "run", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QString::fromLatin1(step.code))));
    // Results are compared as strings, so the numbers, booleans and -1 that JavaScript returns
    // compare alike with the expected QVariant.
    EXPECT_EQ(result.toString(), step.result.toString());
    const TSeriesList& series = chart->chart().Series();
    // Only the first series is counted, since every step that succeeds acts on the one series
    // added first.
    EXPECT_EQ(series.Count() == 0 ? -1 : static_cast<int>(series[0].Count()), step.points);
  }
  const TSeriesList& series = chart->chart().Series();
  EXPECT_EQ(series.Count(), 0);
}

TEST(QuickChart, SeriesTakeTheirColourAndTheirValues) {
  TQmlWindow window(ChartQml("", "  function add() { return chart.addSeries([0.25, 0.5], [1.5, -2], \"#102030\") }"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  QVariant id;
  ASSERT_TRUE(QMetaObject::invokeMethod(&window.Root(), "add", Q_RETURN_ARG(QVariant, id)));
  ASSERT_EQ(chart->chart().Series().Count(), 1);
  const TSeries& series = chart->chart().Series()[0];
  // The colour string "#102030" becomes the framework colour with red 0x10, green 0x20 and blue
  // 0x30.
  EXPECT_EQ(series.Style().Color, RGB(0x10, 0x20, 0x30));
  ASSERT_EQ(series.Count(), 2U);
  // Exact comparison holds because 0.25, 0.5, 1.5 and -2 are exactly representable and must cross
  // from JavaScript unchanged.
  EXPECT_EQ(series.X()[0], 0.25);
  EXPECT_EQ(series.X()[1], 0.5);
  EXPECT_EQ(series.Y()[0], 1.5);
  EXPECT_EQ(series.Y()[1], -2);
}

// A paint of the item is what costs: it comes only when the chart asks for one.
class TCountingChart : public TQuickChart {
 public:
  // Counts calls of paint; the override still paints through TQuickChart.
  int Paints = 0;
  void paint(QPainter* painter) override {
    ++Paints;
    TQuickChart::paint(painter);
  }
};

TEST(QuickChart, RepaintsWhenTheChartChangedAndOnlyThen) {
  QQuickWindow window;
  TCountingChart chart;
  chart.setParentItem(window.contentItem());
  chart.setSize(QSizeF(200, 120));
  window.resize(200, 120);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage first = window.grabWindow();
  const int painted = chart.Paints;
  EXPECT_GE(painted, 1);
  // A second grab with nothing changed must not paint the item again, so the count stays where the
  // first grab left it.
  window.grabWindow();
  EXPECT_EQ(chart.Paints, painted);

  QSignalSpy captionChanged(&chart, &TQuickChart::captionChanged);
  chart.setCaption(QStringLiteral("Changed caption"));
  // The same caption set twice signals only once, so a setter given the value it already has
  // changes nothing.
  chart.setCaption(QStringLiteral("Changed caption"));
  EXPECT_EQ(captionChanged.count(), 1);
  EXPECT_EQ(chart.chart().Caption(), "Changed caption");
  const QImage second = window.grabWindow();
  EXPECT_GT(chart.Paints, painted);
  // The new caption both caused a new paint and changed the picture.
  EXPECT_NE(first, second);
}

TEST(QuickChart, PropertiesReachTheChartAndSignalTheirChanges) {
  TQmlWindow window(ChartQml("caption: \"A\"; mouseAction: \"maPan\"; wheelZoom: true"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  TVexplot& c = chart->chart();
  EXPECT_EQ(c.Caption(), "A");
  // The mouseAction string names a TMouseActMode enumerator.
  EXPECT_EQ(c.MouseAction(), TMouseActMode::maPan);
  EXPECT_TRUE(c.WheelZoom());
  // Without chartStyle the chart draws in exact quality.
  EXPECT_EQ(chart->quality(), TQuickChart::Exact);

  QSignalSpy action(chart, &TQuickChart::mouseActionChanged);
  chart->setMouseAction(QStringLiteral("maZoomWind"));
  EXPECT_EQ(c.MouseAction(), TMouseActMode::maZoomWind);
  EXPECT_EQ(chart->mouseAction(), QStringLiteral("maZoomWind"));
  chart->setMouseAction(QStringLiteral("zoom"));  // no such mode: refused
  EXPECT_EQ(c.MouseAction(), TMouseActMode::maZoomWind);
  // The refused name neither changed the mode nor signalled, so the spy counts only the one real
  // change.
  EXPECT_EQ(action.count(), 1);

  QSignalSpy quality(chart, &TQuickChart::qualityChanged);
  // Quality is set by property name through the meta-object, as QML would set it. It reaches the
  // chart and signals once.
  chart->setProperty("quality", TQuickChart::Smooth);
  EXPECT_EQ(c.RenderQuality(), TRenderQuality::rqSmooth);
  EXPECT_EQ(quality.count(), 1);

  QSignalSpy wheel(chart, &TQuickChart::wheelZoomChanged);
  chart->setWheelZoom(false);
  EXPECT_FALSE(c.WheelZoom());
  EXPECT_EQ(wheel.count(), 1);
}

// The chartStyle property applies the chart's look: the modern one is white around the data area (the
// classic one has the button face there) and draws smoothly, which quality reports.
TEST(QuickChart, StyleAppliesTheLook) {
  TQmlWindow modern(ChartQml("chartStyle: Chart.Modern"));
  TQmlWindow classic(ChartQml(""));
  ASSERT_NE(modern.Chart(), nullptr);
  ASSERT_NE(classic.Chart(), nullptr);
  EXPECT_EQ(modern.Chart()->chartStyle(), TQuickChart::Modern);
  EXPECT_EQ(modern.Chart()->quality(), TQuickChart::Smooth);
  EXPECT_EQ(classic.Chart()->chartStyle(), TQuickChart::Classic);
  const double ratio = modern.Window().effectiveDevicePixelRatio();
  // Both windows are read at item pixel (2, 2) through each window's own ratio.
  EXPECT_EQ(ShownAt(modern.Grab(), ratio, 2, 2), 0xFFFFFFu);
  EXPECT_NE(ShownAt(classic.Grab(), classic.Window().effectiveDevicePixelRatio(), 2, 2), 0xFFFFFFu);

  TQuickChart* chart = modern.Chart();
  QSignalSpy style(chart, &TQuickChart::chartStyleChanged);
  QSignalSpy quality(chart, &TQuickChart::qualityChanged);
  chart->setProperty("chartStyle", TQuickChart::Modern);  // already: nothing happens
  EXPECT_EQ(style.count(), 0);
  chart->setProperty("chartStyle", TQuickChart::Classic);
  EXPECT_EQ(style.count(), 1);
  // Going back to classic also returns the quality to Exact, so qualityChanged fires too, and the
  // wind colour returns to the button face.
  EXPECT_EQ(quality.count(), 1);
  EXPECT_EQ(chart->quality(), TQuickChart::Exact);
  EXPECT_EQ(chart->chart().WindColor(), clBtnFace);
}

// Range properties: each setter moves its end of layer 1 and signals that end alone.
TEST(QuickChart, RangePropertiesSetLayerOneAndSignalOnlyWhatChanged) {
  TQmlWindow window(ChartQml("", "  property string shown: chart.xMin.toFixed(2) + \"..\" + chart.xMax.toFixed(2)"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  testing::ExpectRangePropertiesSignalAlone(*chart, {-5, 20, -3, 9});
  const TVexplot& c = chart->chart();
  // After the shared check the four ends of layer 1 hold the last values set, and the QML binding
  // on xMin and xMax has followed them.
  EXPECT_EQ(c.LayerXSettings(1).RangeLow(), -5);
  EXPECT_EQ(c.LayerXSettings(1).RangeHigh(), 20);
  EXPECT_EQ(c.LayerYSettings(1).RangeLow(), -3);
  EXPECT_EQ(c.LayerYSettings(1).RangeHigh(), 9);
  EXPECT_EQ(window.Root().property("shown").toString(), QStringLiteral("-5.00..20.00"));

  QSignalSpy xLog(chart, &TQuickChart::xLogarithmicChanged);
  // The x range is first moved to 1..1000, all positive, so that the axis can become logarithmic.
  chart->setRange(1, 1, 1000, -3, 9);
  chart->setXLogarithmic(true);
  EXPECT_TRUE(c.LayerXSettings(1).Logarithmic());
  EXPECT_EQ(xLog.count(), 1);
  // A logarithmic axis cannot take a range through 0: refused with a warning, nothing signalled.
  QSignalSpy xMin(chart, &TQuickChart::xMinChanged);
  chart->setRange(1, -1, 10, -3, 9);
  // The low end is still 1, from the setRange before the axis became logarithmic.
  EXPECT_EQ(c.LayerXSettings(1).RangeLow(), 1);
  EXPECT_EQ(xMin.count(), 0);
}

// The chart does what the same input sent straight to a twin chart (no Qt in between) does, and the
// range properties signal what the drag changed.
TEST(QuickChart, MouseDragsPanAndZoomAsTheChartDoes) {
  struct Case {
    const char* mode;
    QPointF from, to;  // fractions of the data area
  };
  const Case cases[] = {
      {"maPan", {0.5, 0.5}, {0.75, 0.5}},
      {"maPan", {0.5, 0.5}, {0.3, 0.8}},
      {"maZoomWind", {0.2, 0.2}, {0.6, 0.7}},
      {"maZoomWindPos", {0.7, 0.8}, {0.25, 0.3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.mode) + " to " + std::to_string(test.to.x()) + "," + std::to_string(test.to.y()));
    TQmlWindow window(ChartQml(QByteArray("mouseAction: \"") + test.mode + "\"",
                               "  property string shown: chart.xMin.toFixed(4)"));
    TQuickChart* chart = window.Chart();
    ASSERT_NE(chart, nullptr);
    chart->setRange(1, 0, 100, 0, 50);
    window.Grab();
    TVexplot& c = chart->chart();
    const TRect area = c.DataArea();
    // Maps fractions of the data area to item pixels. For a data area from 50 to 250, a fraction
    // of 0.75 gives 50 + 150 = 200.
    const auto at = [&](QPointF f) {
      return QPoint(area.Left + static_cast<int>(f.x() * (area.Right - area.Left)),
                    area.Top + static_cast<int>(f.y() * (area.Bottom - area.Top)));
    };
    const QPoint from = at(test.from), to = at(test.to);

    // The twin has the same size, mouse mode and range, and is attached to a headless host so it
    // handles mouse calls without a window. It gets the same press, midpoint move, final move and
    // release that the window gets below.
    TVexplot twin;
    THeadlessHost host;
    twin.SetBounds(0, 0, c.Width(), c.Height());
    twin.AttachHost(&host);
    twin.SetMouseAction(c.MouseAction());
    twin.SetLayerRange(1, 0, 100, 0, 50);
    twin.WMMouseDown(TMouseButton::mbLeft, ssLeft, from.x(), from.y());
    twin.WMMouseMove(ssLeft, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    twin.WMMouseMove(ssLeft, to.x(), to.y());
    twin.WMMouseUp(TMouseButton::mbLeft, 0, to.x(), to.y());

    // The spies are created only after setRange and the grab, so they count the drag's signals
    // alone.
    QSignalSpy xMin(chart, &TQuickChart::xMinChanged), xMax(chart, &TQuickChart::xMaxChanged);
    QSignalSpy yMin(chart, &TQuickChart::yMinChanged), yMax(chart, &TQuickChart::yMaxChanged);
    QTest::mousePress(&window.Window(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&window.Window(), (from + to) / 2);
    QTest::mouseMove(&window.Window(), to);
    QTest::mouseRelease(&window.Window(), Qt::LeftButton, Qt::NoModifier, to);

    const double expected[] = {twin.LayerXSettings(1).RangeLow(), twin.LayerXSettings(1).RangeHigh(),
                               twin.LayerYSettings(1).RangeLow(), twin.LayerYSettings(1).RangeHigh()};
    const double start[] = {0, 100, 0, 50};
    const double shown[] = {chart->xMin(), chart->xMax(), chart->yMin(), chart->yMax()};
    const QSignalSpy* spies[] = {&xMin, &xMax, &yMin, &yMax};
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(shown[i], expected[i]) << i;
      // A signal for every end that moved, none for an end that stayed.
      if (expected[i] == start[i])
        EXPECT_EQ(spies[i]->count(), 0) << i;
      else
        EXPECT_GE(spies[i]->count(), 1) << i;
    }
    EXPECT_NE(expected[0], start[0]);  // the drag did move the x axis
    // The QML binding on xMin shows the new low end to four decimals.
    EXPECT_EQ(window.Root().property("shown").toString(), QString::number(expected[0], 'f', 4));
    // After the release the chart no longer holds the mouse.
    EXPECT_FALSE(c.MouseCapture());
  }
}

TEST(QuickChart, TheWheelZoomsOnlyWhenAsked) {
  for (const bool zoom : {false, true}) {
    SCOPED_TRACE(zoom);
    TQmlWindow window(ChartQml(QByteArray("wheelZoom: ") + (zoom ? "true" : "false")));
    TQuickChart* chart = window.Chart();
    ASSERT_NE(chart, nullptr);
    chart->setRange(1, 0, 100, 0, 100);
    window.Grab();
    QSignalSpy xMax(chart, &TQuickChart::xMaxChanged);
    const QPoint inside = Centre(chart->chart().DataArea());
    // One wheel notch, a delta of 120, at the centre of the data area. With wheelZoom on, the x
    // span shrinks from 100 to 80 and xMax signals once. With it off, the span stays at 100 and
    // nothing signals.
    QWheelEvent wheel(QPointF(inside), QPointF(window.Window().mapToGlobal(inside)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window.Window(), &wheel);
    EXPECT_NEAR(chart->xMax() - chart->xMin(), zoom ? 80 : 100, 1e-9);
    EXPECT_EQ(xMax.count(), zoom ? 1 : 0);
  }
}

// A click gives the chart the keyboard; Backspace then steps back through its zoom history, and the
// range properties follow.
TEST(QuickChart, BackspaceStepsBackThroughTheZoomHistory) {
  TQmlWindow window(ChartQml("wheelZoom: true"));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  chart->setRange(1, 0, 100, 0, 100);
  window.Grab();
  const QPoint inside = Centre(chart->chart().DataArea());
  // The click gives the chart active focus, which it needs before the Backspace key can reach it.
  QTest::mouseClick(&window.Window(), Qt::LeftButton, Qt::NoModifier, inside);
  EXPECT_TRUE(chart->hasActiveFocus());
  QWheelEvent wheel(QPointF(inside), QPointF(window.Window().mapToGlobal(inside)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&window.Window(), &wheel);
  ASSERT_NEAR(chart->xMax() - chart->xMin(), 80, 1e-9);
  QSignalSpy xMax(chart, &TQuickChart::xMaxChanged);
  // Backspace undoes the wheel zoom recorded just before, restoring 0..100 with a single
  // xMaxChanged.
  QTest::keyClick(&window.Window(), Qt::Key_Backspace);
  EXPECT_EQ(chart->xMin(), 0);
  EXPECT_EQ(chart->xMax(), 100);
  EXPECT_EQ(xMax.count(), 1);
}

// The chart lies inside the window, away from its corner: positions reach it in its own pixels.
TEST(QuickChart, HoverEntersMovesAndLeavesWithoutAButton) {
  // The chart sits at (30, 20) inside a larger item, so window positions differ from chart pixels
  // by that offset.
  TQmlWindow window("import QtQuick\nimport Zevo\nItem {\n"
                    "  Chart { objectName: \"chart\"; x: 30; y: 20; width: 180; height: 120 }\n}\n");
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  chart->setRange(1, 0, 10, 0, 10);
  // The mouse starts at (5, 5), outside the chart, so the next move is a real entry.
  QTest::mouseMove(&window.Window(), QPoint(5, 5));
  window.Grab();
  TVexplot& c = chart->chart();
  int entered = 0, left = 0, moves = 0;
  double worldX = -1, worldY = -1;
  c.OnMouseEnter = [&](TObject*) { ++entered; };
  c.OnMouseLeave = [&](TObject*) { ++left; };
  c.OnMouseMoveInChart = [&](TObject*, bool inChart, TShiftState shift, double x, double y) {
    ++moves;
    EXPECT_TRUE(inChart);
    // No button bits may be set during a hover.
    EXPECT_EQ(shift & (ssLeft | ssRight | ssMiddle), 0);
    worldX = x;
    worldY = y;
  };
  const TPoint p = c.WorldToPixel(1, 2.5, 7.5);
  // Window coordinates are the chart pixel plus the chart's offset in the item.
  QTest::mouseMove(&window.Window(), QPoint(30 + p.X, 20 + p.Y));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 0);
  EXPECT_GE(moves, 1);
  // The tolerance of 0.1 allows for pixel positions rounding the world coordinates.
  EXPECT_NEAR(worldX, 2.5, 0.1);
  EXPECT_NEAR(worldY, 7.5, 0.1);
  QTest::mouseMove(&window.Window(), QPoint(5, 5));
  EXPECT_EQ(left, 1);
}

// Stock cursors map onto Qt's shapes; the chart's own (the zoom window's, shown over the data area
// when the cursor is not fixed) come from the process's cursor list as bitmaps.
TEST(QuickChart, ShowsTheChartsCursor) {
  TQmlWindow window(ChartQml("mouseAction: \"maZoomWind\""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  window.Grab();
  TVexplot& c = chart->chart();
  struct Case {
    TCursor cursor;
    Qt::CursorShape shape;
  };
  for (const Case test : {Case{crCross, Qt::CrossCursor}, Case{crSizeWE, Qt::SizeHorCursor},
                          Case{crHandPoint, Qt::PointingHandCursor}, Case{crDefault, Qt::ArrowCursor}}) {
    // Each stock cursor set on the chart must show as the matching Qt shape on the item.
    c.SetCursor(test.cursor);
    EXPECT_EQ(chart->cursor().shape(), test.shape) << test.cursor;
  }
  // Once the cursor is no longer fixed, moving over the data area shows the zoom window's own
  // bitmap cursor.
  c.SetMouseCursorFixed(false);
  QTest::mouseMove(&window.Window(), Centre(c.DataArea()));
  EXPECT_EQ(chart->cursor().shape(), Qt::BitmapCursor);
  QTest::mouseMove(&window.Window(), QPoint(1, 1));  // the frame: the default cursor again
  EXPECT_EQ(chart->cursor().shape(), Qt::ArrowCursor);
}

// Messages and failures of the chart's handlers become warnings: QML has no modal boxes, and an
// exception must not unwind Qt's event delivery.
TEST(QuickChart, MessagesAndFailuresBecomeWarnings) {
  // The vector is static because the handler is a captureless lambda converted to a
  // QtMessageHandler function pointer, which cannot capture it.
  static std::vector<std::string> warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) warnings.push_back(text.toStdString());
  });
  {
    TQmlWindow window(ChartQml(""));
    TQuickChart* chart = window.Chart();
    ASSERT_NE(chart, nullptr);
    window.Grab();
    chart->chart().ShowMessage("Nothing to print");
    chart->chart().OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
      throw EZevoVexplotError("handler failed");
    };
    const QPoint inside = Centre(chart->chart().DataArea());
    QTest::mousePress(&window.Window(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(&window.Window(), Qt::LeftButton, Qt::NoModifier, inside);
  }
  qInstallMessageHandler(previous);
  // Exactly two warnings arrive in order: first the message, then the handler's failure from the
  // press.
  ASSERT_EQ(warnings.size(), 2U);
  EXPECT_NE(warnings[0].find("Nothing to print"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("handler failed"), std::string::npos) << warnings[1];
}

TEST(QuickChart, SavesPngFiles) {
  TQmlWindow window(ChartQml("caption: \"File\""));
  TQuickChart* chart = window.Chart();
  ASSERT_NE(chart, nullptr);
  // Any old file is removed first, so the image read back comes from this save.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zevo_quick_save.png";
  std::filesystem::remove(file);
  // savePng takes the file as a URL string, built here from the local path.
  EXPECT_TRUE(chart->savePng(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString()));
  const QImage saved(QString::fromStdString(file.string()));
  // The saved image has the chart's default size of 240 by 160, the size checked in the first
  // test.
  EXPECT_EQ(saved.size(), QSize(240, 160));
  std::filesystem::remove(file);
  // A path into a folder that does not exist makes savePng return false.
  EXPECT_FALSE(chart->savePng(QStringLiteral("/nonexistent-folder/x.png")));
}

}  // namespace
}  // namespace zevo
