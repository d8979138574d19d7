#pragma once
// A small chart on a headless host for pixel tests of the overlays: 100 x 40 pixels, data area from
// (10, 10) to (90, 30) in a yellow chart colour, one world unit per pixel on layer 1, so that world
// (x, y) is control pixel (10 + x, 30 - y).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PixelArt.h"
#include "RecordingHost.h"
#include "chart/ChartProbe.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo {

class OverlayChart : public ::testing::Test {
 protected:
  void SetUp() override {
    Show(chart, host);
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
    chart.SetWindColor(clSilver);
    chart.SetChartColor(clYellow);
    chart.SetAutoRedraw(true);
    chart.Paint();
    host.ClearRecords();
  }

  // Full repaints that reached the screen since the last ClearRecords.
  int FullPaints() const { return zevo::FullPaints(host, chart); }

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

  TRecordingHost host;
  TVexplot chart;
};

}  // namespace zevo
