#include "zevo/graphics/detail/RasterSpans.h"

#include <gtest/gtest.h>

#include <random>

#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

// Covering a block of rows at once gives the pixels of covering it row by row: random blocks over
// random pictures, reaching past every clip edge or lying outside it, in every pen mode, next to
// other spans of the same primitive.
TEST(RasterSpans, RowBlocksMatchRowByRow) {
  std::mt19937 random(27);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    TBitmap block(30, 25), rows(30, 25);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 30; ++x) block.ScanLine(y)[x] = rows.ScanLine(y)[x] = 0xFF000000u | (random() & 0xFFFFFF);
    const TRect clip = pick(3) == 0 ? TRect{0, 0, 30, 25} : TRect{pick(12), pick(10), 12 + pick(19), 10 + pick(16)};
    const TPenMode mode = static_cast<TPenMode>(pick(3));
    const std::uint32_t pen = random() & 0xFFFFFF, brush = random() & 0xFFFFFF;
    const std::int64_t y1 = pick(35) - 5, y2 = y1 + pick(30) - 2;
    const std::int64_t x1 = pick(40) - 5, x2 = pick(3) == 0 ? 4000000000LL : x1 + pick(35) - 2;
    const TInk ink = pick(2) == 0 ? TInk::Pen : TInk::Brush;
    const std::int64_t otherY = pick(25), otherX = pick(30);
    {
      TRasterSpans spans(block, clip, mode, pen, brush);
      spans.AddRows(y1, y2, x1, x2, ink);
      spans.Add(otherY, otherX, otherX + 3, TInk::Pen);
      spans.Finish();
    }
    {
      TRasterSpans spans(rows, clip, mode, pen, brush);
      for (std::int64_t y = y1; y < y2; ++y) spans.Add(y, x1, x2, ink);
      spans.Add(otherY, otherX, otherX + 3, TInk::Pen);
      spans.Finish();
    }
    ASSERT_EQ(block.Pixels(), rows.Pixels()) << "rows " << y1 << ".." << y2 << " columns " << x1 << ".." << x2;
  }
}

}  // namespace
}  // namespace zevo
