/*
 * Draws a wide pen's segment by copying rows from a table of pre-swept short steps, or by
 * RasterWideLine when the step is long, the pen too wide or the start near a clip edge. StepOf
 * sweeps an offset from (0, 0) the first time it is asked for and keeps it for every later Draw.
 */
#include "zevo/graphics/WideSteps.h"

#include <cstdlib>

#include "zevo/graphics/detail/RasterLine.h"
#include "zevo/graphics/WideLineSweep.h"

namespace zevo {

void TWideSteps::Draw(TRasterSpans& out, TPoint a, TPoint b) {
  // In 64 bits: the ends may lie anywhere an int reaches.
  const std::int64_t dx = std::int64_t{b.X} - a.X;
  const std::int64_t dy = std::int64_t{b.Y} - a.Y;
  const TRect& clip = out.Clip();
  // Far enough inside that the sweep would neither shorten the step nor cut a row.
  const std::int64_t reach = FWidth + MaxStep + 2;
  // Example: width 5 gives reach 5 + 2 + 2 = 9, so a must lie at least 9 pixels inside every clip
  // edge.
  const bool copyable = FWidth > 1 && FWidth <= MaxWidth && std::abs(dx) <= MaxStep && std::abs(dy) <= MaxStep &&
                        a.X - reach >= clip.Left && a.X + reach < clip.Right && a.Y - reach >= clip.Top &&
                        a.Y + reach < clip.Bottom;
  if (!copyable) {
    RasterWideLine(out, a, b, FWidth);
    return;
  }
  const TStep& step = StepOf(static_cast<int>(dx), static_cast<int>(dy));
  for (int i = 0; i < step.Rows; ++i) {
    const TRow& row = step.Row[static_cast<std::size_t>(i)];
    out.Add(std::int64_t{a.Y} + row.Dy, std::int64_t{a.X} + row.X1, std::int64_t{a.X} + row.X2, TInk::Pen);
  }
}

const TWideSteps::TStep& TWideSteps::StepOf(int dx, int dy) {
  // Offsets -2..2 each way map to 0..24 row by row: dx = -2, dy = 1 gives (1 + 2) * 5 - 2 + 2 =
  // 15.
  const auto index = static_cast<std::size_t>((dy + MaxStep) * Side + dx + MaxStep);
  TStep& step = FSteps[index];
  if (FSwept[index]) return step;
  step.Rows = 0;
  // 38 pixels each side of the start, so the sweep clips nothing that Draw later copies.
  constexpr int Room = MaxWidth + MaxStep + 4;
  wide_line::SweepWideLine({-Room, -Room, Room, Room}, {0, 0}, {dx, dy}, FWidth,
                           [&step](std::int64_t y, std::int64_t x1, std::int64_t x2) {
                             step.Row[static_cast<std::size_t>(step.Rows++)] = {
                                 static_cast<std::int16_t>(y), static_cast<std::int16_t>(x1),
                                 static_cast<std::int16_t>(x2)};
                           });
  FSwept[index] = true;
  return step;
}

}  // namespace zevo
