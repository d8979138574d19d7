#pragma once
// Test helpers for charts on a headless host: how often a chart reached the screen, and how.
#include <algorithm>

#include "RecordingHost.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {

// The core chart as a test shows it: creating its window ends the suppression of painting, as the
// interactive chart's does (the core alone leaves that to the control built on it).
class TShownChart : public TCustomVexplot {
 protected:
  void CreateWnd() override {
    TCustomVexplot::CreateWnd();
    FPaintSuppressed = false;
  }
};

// Presents of the whole control: each is one full repaint.
inline int FullPaints(const TRecordingHost& host, const TCustomControl& control) {
  const TRect whole{0, 0, control.Width(), control.Height()};
  return static_cast<int>(std::count_if(host.Presented().begin(), host.Presented().end(), [&](const auto& p) {
    return p.Control == &control && p.Rect == whole;
  }));
}

// Presents of anything less than the whole control (ShowItems copies only the data area).
inline int PartialPresents(const TRecordingHost& host, const TCustomControl& control) {
  const TRect whole{0, 0, control.Width(), control.Height()};
  return static_cast<int>(std::count_if(host.Presented().begin(), host.Presented().end(), [&](const auto& p) {
    return p.Control == &control && !(p.Rect == whole);
  }));
}

// A chart on the host with its window created, so painting is no longer suppressed.
inline void Show(TCustomVexplot& chart, TRecordingHost& host) {
  chart.AttachHost(&host);
  host.ProcessPaints();
  host.ClearRecords();
}

// The small chart of the pixel tests: 100 x 40 pixels with margins of 10, so that the data area runs
// from (10, 10) to (90, 30), and layer 1 at one world unit per pixel: world (x, y) is control pixel
// (10 + x, 30 - y).  Call it with AutoRedraw off.
inline void SetSmallChartGeometry(TCustomVexplot& chart) {
  chart.SetMarginLeft(10);
  chart.SetMarginRight(10);
  chart.SetMarginTop(10);
  chart.SetMarginBottom(10);
  chart.SetBounds(0, 0, 100, 40);
  chart.LayerXSettings(1).SetRangeLow(0);
  chart.LayerXSettings(1).SetRangeHigh(80);
  chart.LayerYSettings(1).SetRangeLow(0);
  chart.LayerYSettings(1).SetRangeHigh(20);
}

}  // namespace zevo
