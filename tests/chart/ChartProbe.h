#pragma once
// Test helpers for charts on a headless host: how often a chart reached the screen, and how.
#include <algorithm>

#include "interaction/Vexplot.h"
#include "platform/HeadlessHost.h"

namespace zevo {

// Presents of the whole control: each is one full repaint.
inline int FullPaints(const THeadlessHost& host, const TCustomControl& control) {
  const TRect whole{0, 0, control.Width(), control.Height()};
  return static_cast<int>(std::count_if(host.Presented().begin(), host.Presented().end(), [&](const auto& p) {
    return p.Control == &control && p.Rect == whole;
  }));
}

// Presents of anything less than the whole control (ShowItems copies only the data area).
inline int PartialPresents(const THeadlessHost& host, const TCustomControl& control) {
  const TRect whole{0, 0, control.Width(), control.Height()};
  return static_cast<int>(std::count_if(host.Presented().begin(), host.Presented().end(), [&](const auto& p) {
    return p.Control == &control && !(p.Rect == whole);
  }));
}

// A chart on the host with its window created, so painting is no longer suppressed.
inline void Show(TVexplot& chart, THeadlessHost& host) {
  chart.AttachHost(&host);
  host.ProcessPaints();
  host.ClearRecords();
}

}  // namespace zevo
