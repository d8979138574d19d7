/*
 * Links charts by replacing each member's OnZoomPan with a hook that reaches the group through the
 * shared FSelf, keeping the member's previous handler at the same index in FOwnHandlers. When a
 * member zooms or pans, ZoomedOrPanned runs that saved handler and then Follow copies the leader's
 * linked range of the group's layer to every other member, running their saved handlers too.
 * FFollowing stops a hook fired during a round from starting a second one. AlignMargins raises the
 * margins facing the shared axis to the largest among the members.
 */
#include "zevo/interaction/ChartGroup.h"

#include <algorithm>

#include "zevo/interaction/Vexplot.h"

namespace zevo {

// FSelf points back at this group; hooks hold only weak pointers to it, so once the group and
// FSelf are gone a hook left on a chart finds nothing and does nothing.
TChartGroup::TChartGroup(TLinkedAxes axes, int layer)
    : FAxes(axes), FLayer(std::clamp(layer, 1, LayerCount)), FSelf(std::make_shared<TChartGroup*>(this)) {}

// Remove erases the last member each time, so the loop ends when every chart has its own handler
// back.
TChartGroup::~TChartGroup() {
  while (!FCharts.empty()) Remove(*FCharts.back());
}

std::ptrdiff_t TChartGroup::IndexOf(const TObject* chart) const {
  for (std::size_t i = 0; i < FCharts.size(); ++i) {
    if (static_cast<const TObject*>(FCharts[i]) == chart) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void TChartGroup::Add(TVexplot& chart) {
  if (IndexOf(&chart) >= 0) return;
  // Leaving the other group first restores the chart's own handler, so the handler saved next is
  // that one and not the other group's hook.
  if (chart.FGroup) chart.FGroup->Remove(chart);
  FCharts.push_back(&chart);
  FOwnHandlers.push_back(chart.OnZoomPan);
  chart.FGroup = this;
  chart.OnZoomPan = [self = std::weak_ptr<TChartGroup*>(FSelf)](TObject* sender) {
    if (const auto group = self.lock()) (*group)->ZoomedOrPanned(sender);
  };
  AlignMargins();
  // A newcomer takes the first member's range: with A and B present, adding C makes B and C follow
  // A.
  if (FCharts.size() > 1) Follow(*FCharts.front());
}

void TChartGroup::Remove(TVexplot& chart) {
  const std::ptrdiff_t i = IndexOf(&chart);
  if (i < 0) return;
  // The two erases below keep FOwnHandlers parallel to FCharts.
  chart.OnZoomPan = std::move(FOwnHandlers[static_cast<std::size_t>(i)]);
  chart.FGroup = nullptr;
  FCharts.erase(FCharts.begin() + i);
  FOwnHandlers.erase(FOwnHandlers.begin() + i);
}

void TChartGroup::ZoomedOrPanned(const TObject* sender) {
  const std::ptrdiff_t i = IndexOf(sender);
  if (i < 0) return;
  // The handler may remove charts; hold a copy while it runs.
  const TZoomPanEvent own = FOwnHandlers[static_cast<std::size_t>(i)];
  TVexplot& leader = *FCharts[static_cast<std::size_t>(i)];
  if (own) own(&leader);
  // The handler may have removed the leader, so it is looked up again before it leads.
  if (!FFollowing && IndexOf(&leader) >= 0) Follow(leader);
}

void TChartGroup::Follow(TVexplot& leader) {
  if (FFollowing || IndexOf(&leader) < 0) return;
  FFollowing = true;
  const TAxisRange x = leader.LayerXSettings(FLayer).Range();
  const TAxisRange y = leader.LayerYSettings(FLayer).Range();
  // laBoth links both axes, laX only x and laY only y.
  const bool linkX = FAxes != TLinkedAxes::laY;
  const bool linkY = FAxes != TLinkedAxes::laX;
  // A handler may change the group while it runs: walk a copy, and skip charts that have left.
  const std::vector<TVexplot*> charts = FCharts;
  for (TVexplot* chart : charts) {
    const std::ptrdiff_t i = IndexOf(chart);
    if (chart == &leader || i < 0) continue;
    const TAxisRange ownX = chart->LayerXSettings(FLayer).Range();
    const TAxisRange ownY = chart->LayerYSettings(FLayer).Range();
    const TAxisRange& newX = linkX ? x : ownX;
    const TAxisRange& newY = linkY ? y : ownY;
    // An unlinked axis is set to the chart's own range, so only the linked axis changes.
    chart->SetLayerRange(FLayer, newX.RangeLow, newX.RangeHigh, newY.RangeLow, newY.RangeHigh);
    const TZoomPanEvent own = FOwnHandlers[static_cast<std::size_t>(i)];
    if (own) own(chart);
  }
  FFollowing = false;
}

void TChartGroup::AlignMargins() {
  const bool alignX = FAxes != TLinkedAxes::laY;
  const bool alignY = FAxes != TLinkedAxes::laX;
  // Margins start at 0 and each setter runs only when the value differs, so an empty group or
  // equal margins change nothing.
  int left = 0, right = 0, top = 0, bottom = 0;
  for (const TVexplot* chart : FCharts) {
    left = std::max(left, chart->MarginLeft());
    right = std::max(right, chart->MarginRight());
    top = std::max(top, chart->MarginTop());
    bottom = std::max(bottom, chart->MarginBottom());
  }
  for (TVexplot* chart : FCharts) {
    if (alignX) {
      if (chart->MarginLeft() != left) chart->SetMarginLeft(left);
      if (chart->MarginRight() != right) chart->SetMarginRight(right);
    }
    if (alignY) {
      if (chart->MarginTop() != top) chart->SetMarginTop(top);
      if (chart->MarginBottom() != bottom) chart->SetMarginBottom(bottom);
    }
  }
}

}  // namespace zevo
