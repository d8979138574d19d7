#include "zevo/graphics/detail/RasterLine.h"

#include <gtest/gtest.h>

#include <random>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/WideSteps.h"

namespace zevo {
namespace {

// The short way for column segments gives the pixels of the row-by-row sweep: random columns with
// ends inside, on and beyond every clip edge (where the sweep clips and the short way must not be
// taken), zero lengths, odd and even widths, copy and XOR mode.
TEST(RasterWideLine, ColumnSegmentsMatchTheSweep) {
  std::mt19937 random(14);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    const int width = 2 + pick(11);
    const TRect clip = pick(3) == 0 ? TRect{0, 0, 40, 40} : TRect{pick(15), pick(15), 20 + pick(20), 20 + pick(20)};
    const auto coordinate = [&]() {
      switch (pick(4)) {
        case 0: return pick(40);
        case 1: return -20 + pick(80);
        case 2: return pick(2) == 0 ? -2000000000 : 2000000000;
        default: return clip.Top - width + pick(2 * width + 1);
      }
    };
    const int x = pick(4) == 0 ? coordinate() : -8 + pick(56);
    const TPoint a{x, coordinate()};
    const TPoint b{x, pick(6) == 0 ? a.Y : coordinate()};
    const TPenMode mode = pick(3) == 0 ? TPenMode::pmXor : TPenMode::pmCopy;
    TBitmap drawn(40, 40), expected(40, 40);
    TRasterSpans fast(drawn, clip, mode, ColorToRGB(clRed), 0);
    RasterWideLine(fast, a, b, width);
    fast.Finish();
    TRasterSpans swept(expected, clip, mode, ColorToRGB(clRed), 0);
    RasterWideLineSwept(swept, a, b, width);
    swept.Finish();
    ASSERT_EQ(drawn.Pixels(), expected.Pixels()) << "width " << width << " x " << x << " y " << a.Y << ".." << b.Y;
  }
}

// Steps copied from the table give the sweep's pixels: every short step at every width the table
// holds (and some it does not), one table per width reused across positions, with starts well inside,
// near and beyond every clip edge, odd and even widths, copy and XOR mode.
TEST(RasterWideLine, TabledStepsMatchTheSweep) {
  std::mt19937 random(15);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  constexpr int Side = 120;
  for (int width = 2; width <= TWideSteps::MaxWidth + 3; ++width) {
    SCOPED_TRACE(width);
    TWideSteps steps(width);
    for (int round = 0; round < 150; ++round) {
      const TRect clip =
          pick(3) == 0 ? TRect{0, 0, Side, Side} : TRect{pick(30), pick(30), Side - 30 + pick(30), Side - 30 + pick(30)};
      const int reach = TWideSteps::MaxStep + 1;
      const TPoint a{-10 + pick(Side + 20), -10 + pick(Side + 20)};
      const TPoint b{a.X - reach + pick(2 * reach + 1), a.Y - reach + pick(2 * reach + 1)};
      const TPenMode mode = pick(4) == 0 ? TPenMode::pmXor : TPenMode::pmCopy;
      TBitmap drawn(Side, Side), expected(Side, Side);
      TRasterSpans tabled(drawn, clip, mode, ColorToRGB(clRed), 0);
      steps.Draw(tabled, a, b);
      tabled.Finish();
      TRasterSpans swept(expected, clip, mode, ColorToRGB(clRed), 0);
      RasterWideLineSwept(swept, a, b, width);
      swept.Finish();
      ASSERT_EQ(drawn.Pixels(), expected.Pixels()) << a.X << "," << a.Y << " to " << b.X << "," << b.Y;
    }
  }
}

}  // namespace
}  // namespace zevo
