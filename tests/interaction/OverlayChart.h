#pragma once
// A small chart on a headless host for pixel tests of the overlays: 100 x 40 pixels, data area from
// (10, 10) to (90, 30) in a yellow chart colour, one world unit per pixel on layer 1, so that world
// (x, y) is control pixel (10 + x, 30 - y).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PixelArt.h"
#include "interaction/Vexplot.h"
#include "platform/HeadlessHost.h"

namespace zevo {

class OverlayChart : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.AttachHost(&host);
    host.ProcessPaints();
    chart.SetAutoRedraw(false);
    chart.SetMarginLeft(10);
    chart.SetMarginRight(10);
    chart.SetMarginTop(10);
    chart.SetMarginBottom(10);
    chart.SetBounds(0, 0, 100, 40);
    chart.SetWindColor(clSilver);
    chart.SetChartColor(clYellow);
    chart.LayerXSettings(1).SetRangeLow(0);
    chart.LayerXSettings(1).SetRangeHigh(80);
    chart.LayerYSettings(1).SetRangeLow(0);
    chart.LayerYSettings(1).SetRangeHigh(20);
    chart.SetAutoRedraw(true);
    chart.Paint();
    host.ClearRecords();
  }

  // Full repaints that reached the screen since the last ClearRecords.
  int FullPaints() const {
    const TRect whole{0, 0, chart.Width(), chart.Height()};
    return static_cast<int>(std::count_if(host.Presented().begin(), host.Presented().end(),
                                          [&](const auto& p) { return p.Control == &chart && p.Rect == whole; }));
  }

  // The screen as text: '.' white, '#' black, 's' silver, 'y' yellow, 'r' red, 'b' blue, 'g' lime,
  // 'a' gray, ' ' outside.
  std::string Screen(const TRect& region) const {
    const TBitmap* screen = host.Screen(chart);
    if (screen == nullptr) return "(nothing presented)";
    return testing::PixelArt(*screen, region,
                             {{clSilver, 's'}, {clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}, {clYellow, 'y'}, {clGray, 'a'}});
  }
  TColor ScreenPixel(int x, int y) const {
    const TBitmap* screen = host.Screen(chart);
    return screen == nullptr ? clNone : screen->PixelColor(x, y);
  }

  THeadlessHost host;
  TVexplot chart;
};

}  // namespace zevo
