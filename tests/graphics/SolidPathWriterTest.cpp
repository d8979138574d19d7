#include "zevo/graphics/SolidPathWriter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/detail/RasterLine.h"

namespace zevo {
namespace {

// Points that a caller only reports as lying inside the open column run leave the pixels what they
// are when every segment is drawn on its own: dense random walks up and down columns, thin and wide
// pens, copy and XOR mode, clipped and not.
TEST(SolidPathWriter, PointsInsideAColumnRunNeedNotBeKnown) {
  std::mt19937 random(9);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  long skipped = 0;
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    std::vector<TPoint> points{{pick(30), pick(30)}};
    for (int i = 0; i < 300; ++i) {
      TPoint p = points.back();
      if (pick(12) == 0) p.X += pick(3) - 1;
      if (pick(40) == 0) p.Y = pick(30);
      p.Y += pick(9) - 4;
      points.push_back(p);
    }
    const TPenMode mode = pick(3) == 0 ? TPenMode::pmXor : TPenMode::pmCopy;
    const int width = pick(3) == 0 ? 2 + pick(5) : 1;
    const TRect clip = pick(2) == 0 ? TRect{0, 0, 40, 40} : TRect{pick(10), pick(10), 20 + pick(20), 15 + pick(15)};
    TBitmap drawn(40, 40), expected(40, 40);
    TRasterSpans spans(drawn, clip, mode, ColorToRGB(clRed), 0);
    TSolidPathWriter path(spans, width);
    path.MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const TPoint p = points[i];
      if (path.CanSkipInside() && p.X == path.RunLine() && path.CoveredLo() < p.Y && p.Y < path.CoveredHi() &&
          pick(4) != 0) {
        path.LineToInsideColumn();
        ++skipped;
        continue;
      }
      if (!path.CurrentKnown() && p.X != path.RunLine()) path.SetCurrent(points[i - 1]);
      path.LineTo(p);
    }
    path.Finish();
    spans.Finish();
    TRasterSpans reference(expected, clip, mode, ColorToRGB(clRed), 0);
    TDash solid;
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (width > 1)
        RasterWideLine(reference, points[i - 1], points[i], width);
      else
        RasterThinLine(reference, points[i - 1], points[i], solid);
    }
    reference.Finish();
    ASSERT_EQ(drawn.Pixels(), expected.Pixels()) << "width " << width;
  }
  EXPECT_GT(skipped, 10000);
}

}  // namespace
}  // namespace zevo
