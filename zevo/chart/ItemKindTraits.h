#pragma once
// What the chart knows about each kind of display-list item, in one table with an entry per
// TvxItemKind in enum order: how an append stamps it, how it counts when the axes are fitted, how it
// is drawn and which pass draws it.  Code that needs a fact about a kind reads it here, so adding a
// kind means an entry here and its drawer in TItemRenderer (see CONTRIBUTING.md).
//
// The store keeps every kind alike (second point and inline text only where they are non-zero), and
// item lists are not part of form descriptions, so neither has a per-kind fact to keep.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zevo/chart/ChartItem.h"
#include "zevo/chart/ItemExtent.h"
#include "zevo/chart/ItemRenderer.h"

namespace zevo {

struct TItemKindTraits {
  TvxItemKind Kind = TvxItemKind::ikNone;
  std::string_view Name;
  // A code kept free so that persisted codes stay put: nothing appends it and it draws nothing.
  bool Reserved = false;
  // Text items: drawn in the texts pass (a handler may change the list while one is drawn), leave the
  // pen width alone and keep their long-text number in LineWidth.
  bool Text = false;
  // Placed relative to the canvas pen position, which only the chart's own bitmaps keep from one item
  // to the next: a list holding one is never drawn straight onto the control's surface.
  bool PenRelative = false;
  // An append stamps the chart's fill colour (marks fill with their own colour and keep the default).
  bool TakesFill = true;
  // The highest CoordMode its append accepts (see TvxChartItem): 0 world only, 1 data-area pixels,
  // 2 and 3 one of two points in pixels, 4 and 5 one axis in pixels.
  std::uint8_t HighestCoordMode = 0;
  TExtentRule Extent = nullptr;
  TItemRenderer::TKindDrawer Draw = nullptr;

  static const std::array<TItemKindTraits, ItemKindCount> Table;
};

// The entry of a kind inside 0..ItemKindCount-1, nullptr for any other code (a record made by hand).
inline const TItemKindTraits* KindTraits(TvxItemKind kind) {
  const auto k = static_cast<std::size_t>(kind);
  return k < TItemKindTraits::Table.size() ? &TItemKindTraits::Table[k] : nullptr;
}

}  // namespace zevo
