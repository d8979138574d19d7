#pragma once
// The chart's zoom history: the axis ranges after each zoom or pan the user made, and which of them
// the chart shows now, kept as a browser keeps its pages.  It holds ranges only: the chart decides
// what makes an entry and applies the ranges a step gives.
//
// The first entry ("home") is what the ranges were before the first recorded action.  After home the
// history keeps the latest MaxActions actions: recording one more drops the oldest of them, never home,
// so going all the way back always ends where the user began.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "zevo/Export.h"
#include "zevo/scales/AxisRange.h"
#include "zevo/scales/ChartGeometry.h"

namespace zevo {

// Every layer's x and y range at one moment (layer L at index L - 1).
struct ZEVO_EXPORT TZoomRanges {
  std::array<TAxisRange, LayerCount> X{};  // the x axes' ranges
  std::array<TAxisRange, LayerCount> Y{};  // the y axes' ranges
  // Every range equal: both ends and whether the axis is logarithmic.
  friend bool operator==(const TZoomRanges&, const TZoomRanges&) = default;
};

// The entries and the current position (see above).  The chart keeps one (TVexplot::ZoomHistory);
// programs read it and step through the chart's ZoomBack, ZoomForward and ResetZoom.
class ZEVO_EXPORT TZoomHistory {
 public:
  // Entries kept after home.
  static constexpr int MaxActions = 100;

  // An action took the ranges from `before` to `after`.  The first one also records `before` as home.
  // The entries forward of the current one are dropped, as a new page drops a browser's forward pages.
  // An action that changed nothing, or that ends on the current entry, records nothing.
  void Record(const TZoomRanges& before, const TZoomRanges& after);

  // True when an entry lies before the current one.
  bool CanBack() const { return FPosition > 0; }
  // True when an entry lies after the current one (after stepping back).
  bool CanForward() const { return FPosition + 1 < FEntries.size(); }
  // One entry back (forward): its ranges, or nothing at that end.
  std::optional<TZoomRanges> Back();
  // One entry forward: its ranges, or nothing on the newest entry.
  std::optional<TZoomRanges> Forward();
  // Home, which becomes the current entry (the others stay, to step forward again); nothing while empty.
  std::optional<TZoomRanges> Home();
  // Forgets every entry, home included: the next action records a new home.
  void Clear();

  // The entries, home first, and the index of the current one.
  int Count() const { return static_cast<int>(FEntries.size()); }
  // The index of the current entry, 0 (home) when empty.
  int Position() const { return static_cast<int>(FPosition); }
  // Entry 0..Count()-1; another index raises std::out_of_range.
  const TZoomRanges& Entry(int index) const { return FEntries.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<TZoomRanges> FEntries;
  std::size_t FPosition = 0;
};

}  // namespace zevo
