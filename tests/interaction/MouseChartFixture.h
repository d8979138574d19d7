#pragma once
// A chart on the headless host with a data area of 200 x 100 pixels from (50, 16) to (250, 116) and
// layer 1 mapped one world unit per pixel (x 0..200, y 0..100), driven with synthetic mouse messages.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingHost.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo::testing {

class MouseChartFixture : public ::testing::Test {
 protected:
  static constexpr int Width = 260;
  static constexpr int Height = 148;

  void SetUp() override {
    chart.SetBounds(0, 0, Width, Height);
    chart.SetMarginLeft(50);
    chart.SetMarginRight(10);
    chart.SetMarginTop(16);
    chart.SetMarginBottom(32);
    chart.AttachHost(&host);
    chart.SetLayerRange(1, 0, 200, 0, 100);
    host.ProcessPaints();
    host.ClearRecords();
  }

  void Press(int x, int y, TMouseButton button = TMouseButton::mbLeft) {
    chart.WMMouseDown(button, button == TMouseButton::mbLeft ? ssLeft : ssRight, x, y);
  }
  void MoveHeld(int x, int y, TShiftState buttons = ssLeft) { chart.WMMouseMove(buttons, x, y); }
  void Release(int x, int y, TMouseButton button = TMouseButton::mbLeft) { chart.WMMouseUp(button, 0, x, y); }
  // Press, then each point with the left button held, then release at the last point.
  void DragThrough(std::vector<TPoint> points, TMouseButton releaseWith = TMouseButton::mbLeft) {
    Press(points.front().X, points.front().Y);
    for (const TPoint& p : points) MoveHeld(p.X, p.Y);
    Release(points.back().X, points.back().Y, releaseWith);
  }

  double XLow() const { return chart.LayerXSettings(1).RangeLow(); }
  double XHigh() const { return chart.LayerXSettings(1).RangeHigh(); }
  double YLow() const { return chart.LayerYSettings(1).RangeLow(); }
  double YHigh() const { return chart.LayerYSettings(1).RangeHigh(); }

  // Pixels of the control's surface (what was last drawn onto it), for before/after comparisons.
  std::vector<std::uint32_t> SurfacePixels() const { return chart.Surface().Pixels(); }

  TRecordingHost host;
  TVexplot chart;
};

}  // namespace zevo::testing
