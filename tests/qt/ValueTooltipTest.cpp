// The value tooltip: its text for series points and items, and the hover that shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt/QtTestSupport.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/ControlWidget.h"
#include "zevo/qt/ValueTooltip.h"

namespace zevo {
namespace {

// Texts are built by appending (GCC 12 misreads a literal prepended to a temporary string in Release).
template <class... T>
std::string Cat(const T&... parts) {
  std::string text;
  ((text += parts), ...);
  return text;
}

// Data area (50, 16)..(250, 116); world (x, y) of layer 1 is control pixel (50 + x, 116 - y).
class ValueTooltipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::QtApp();
    chart.SetAutoRedraw(false);
    chart.SetBounds(0, 0, 260, 148);
    chart.SetMarginLeft(50);
    chart.SetMarginRight(10);
    chart.SetMarginTop(16);
    chart.SetMarginBottom(32);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    chart.PlaceMark(100.0, 50.0, 2);                                                       // (150, 66)
    chart.AddSeries(std::vector<double>{10}, std::vector<double>{20});                     // (60, 96)
    TSeriesHandle named = chart.AddSeries(std::vector<double>{12.5, 30}, std::vector<double>{1.0 / 3, 7e-9});
    named.SetName("temperature");                                                          // (62.5, 115), (80, 116)
  }
  TVexplot chart;
};

TEST_F(ValueTooltipTest, TheTextNamesThePointAndGivesItsValues) {
  struct Case {
    int X, Y;
    const char* Text;
  } cases[] = {
      {150, 66, "Item 0: x = 100, y = 50"},
      {60, 96, "Series 1: x = 10, y = 20"},
      {80, 116, "temperature: x = 30, y = 7e-09"},
      {62, 115, "temperature: x = 12.5, y = 0.333333"},
      {200, 30, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueTooltipText(chart.NearestPoint(c.X, c.Y, 2)), c.Text) << c.X << "," << c.Y;
}

TEST_F(ValueTooltipTest, OneCallTracksTheMouseAndKeepsTheProgramsHandlers) {
  TControlWidget widget(chart);
  std::vector<std::string> seen;
  chart.OnPointEnter = [&](TObject*, const THitResult& hit) { seen.push_back(Cat("enter ", ValueTooltipText(hit))); };
  chart.OnPointLeave = [&](TObject*, const THitResult& hit) { seen.push_back(Cat("leave ", ValueTooltipText(hit))); };
  ShowValueTooltips(chart, widget);
  EXPECT_TRUE(chart.HitTracking());
  chart.WMMouseMove(0, 151, 67);
  chart.WMMouseMove(0, 200, 30);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter Item 0: x = 100, y = 50", "leave Item 0: x = 100, y = 50"}));
}

}  // namespace
}  // namespace zevo
