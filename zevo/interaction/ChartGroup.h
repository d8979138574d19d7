#pragma once
// Charts that move together: stacked charts sharing their x axis, or charts side by side sharing y.
#include <cstdint>
#include <memory>
#include <vector>

#include "zevo/Export.h"
#include "zevo/support/Events.h"

namespace zevo {

class TVexplot;

// Which axis of the linked layer the charts of a group share.
enum class TLinkedAxes : std::uint8_t {
  laX,     // the x axes: charts stacked one above the other
  laY,     // the y axes: charts side by side
  laBoth,  // both axes
};

// Keeps a few charts in step: when the mouse zooms or pans one of them (or steps its zoom history),
// the others take the linked axis' range of the linked layer at once, and the margins that face the
// shared axis are kept equal so that the data areas line up (left and right margins for a shared x
// axis, top and bottom for y).  A follower does not pass a range on, so there is no feedback loop.
// The group hooks each chart's OnZoomPan and calls the handler the chart had when it joined first;
// a handler set afterwards replaces the link.  Ranges a program sets are passed on by Follow.
// A chart belongs to one group at a time; a chart that goes first leaves its group, and a group that
// goes first gives its charts back their handlers.
class ZEVO_EXPORT TChartGroup {
 public:
  // An empty group linking `axes` of `layer` (clamped to 1..16).
  explicit TChartGroup(TLinkedAxes axes = TLinkedAxes::laX, int layer = 1);
  ~TChartGroup();
  TChartGroup(const TChartGroup&) = delete;
  TChartGroup& operator=(const TChartGroup&) = delete;

  // Joins a chart (leaving any other group), gives it the group's range if the group has charts
  // already, and aligns the margins.  Adding a member again changes nothing.
  void Add(TVexplot& chart);
  // Gives the chart back its own OnZoomPan handler; its ranges and margins stay as they are.
  void Remove(TVexplot& chart);
  // The members in the order they joined.
  const std::vector<TVexplot*>& Charts() const { return FCharts; }
  // The axes the members share.
  TLinkedAxes Axes() const { return FAxes; }
  // The layer whose axes are linked, 1..16 (others are clamped).
  int Layer() const { return FLayer; }

  // The other charts take the linked range of `leader` (a member) and fire their OnZoomPan handlers.
  void Follow(TVexplot& leader);
  // Sets each margin facing the shared axis to the largest among the charts; call it after changing a
  // member's margins.
  void AlignMargins();

 private:
  // The position of a member in FCharts, or -1.
  std::ptrdiff_t IndexOf(const TObject* chart) const;
  void ZoomedOrPanned(const TObject* sender);

  TLinkedAxes FAxes;
  int FLayer;
  std::vector<TVexplot*> FCharts;
  std::vector<TZoomPanEvent> FOwnHandlers;  // parallel to FCharts
  bool FFollowing = false;
  // The hooks reach the group through this, so a hook copied to another chart (Assign copies events)
  // or left behind by a group that has gone does nothing.
  std::shared_ptr<TChartGroup*> FSelf;
};

}  // namespace zevo
