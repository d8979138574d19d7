// Painting leaves the wind colour out of the data area, which the data bitmap covers at the end.  Its
// reference is the whole chart filled first, which painting does while a handler could look at the
// canvas; random frames (margins, shadows, captions, layouts, grids, sizes down to an empty data area,
// changing between frames so that the old picture lies under the new one) must come out byte for byte
// the same both ways.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ChartProbe.h"

namespace zevo {
namespace {

std::vector<std::uint32_t> ChartPixels(TCustomVexplot& chart) {
  chart.Paint();
  return chart.ChartBitmap().Pixels();
}

TEST(ChartBackground, DataAreaLeftUnfilledMatchesTheWholeFill) {
  std::mt19937 random(31);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  TRecordingHost host;
  TShownChart chart;
  Show(chart, host);
  for (int frame = 0; frame < 150; ++frame) {
    SCOPED_TRACE(frame);
    chart.SetAutoRedraw(false);
    chart.SetMarginLeft(pick(60));
    chart.SetMarginRight(pick(40));
    chart.SetMarginTop(pick(40));
    chart.SetMarginBottom(pick(50));
    chart.SetShadowWidth(pick(3) == 0 ? pick(12) : 0);
    chart.SetBounds(0, 0, 20 + pick(300), 20 + pick(200));
    chart.SetStandardLayout(static_cast<TvxLayout>(pick(7)));
    chart.SetGridStyle(static_cast<GridStyleType>(pick(7)));
    chart.SetWindColor(static_cast<TColor>(random() & 0xFFFFFF));
    chart.SetCaption(pick(2) == 0 ? "" : "A caption wider than some charts are");
    chart.SetAutoRedraw(true);
    if (pick(3) == 0) chart.PlaceMark(0.0, 0.0, static_cast<std::uint8_t>(pick(52)));
    const std::vector<std::uint32_t> quick = ChartPixels(chart);
    chart.OnScalesRendered = [](TObject*, TCanvas&, int, int) {};
    const std::vector<std::uint32_t> reference = ChartPixels(chart);
    chart.OnScalesRendered = nullptr;
    ASSERT_EQ(quick, reference);
  }
}

}  // namespace
}  // namespace zevo
