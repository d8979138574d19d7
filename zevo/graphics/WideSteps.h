#pragma once
// Dense lines are made of short steps: from one pixel column to the next, a point or two up or down.
// For a wide pen the pixels of such a step, relative to its start, depend only on the step and the
// width, so each is swept once and then copied wherever it recurs.  The copy is exact: with integer
// ends every quantity the sweep rounds is either exact or a good way from the pixel boundary, and a
// step is only copied where the sweep would not clip it.
#include <array>
#include <cstdint>

#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {

class TWideSteps {
 public:
  static constexpr int MaxStep = 2;    // in each direction, pixels
  static constexpr int MaxWidth = 32;  // wider pens always sweep

  explicit TWideSteps(int width) : FWidth(width) {}

  // The pixels of RasterWideLine(out, a, b, width).
  void Draw(TRasterSpans& out, TPoint a, TPoint b);

 private:
  static constexpr int Side = 2 * MaxStep + 1;
  static constexpr int MaxRows = MaxWidth + 2 * MaxStep + 1;
  struct TRow {
    std::int16_t Dy;
    std::int16_t X1;
    std::int16_t X2;
  };
  struct TStep {
    int Rows;
    std::array<TRow, MaxRows> Row;
  };
  const TStep& StepOf(int dx, int dy);

  int FWidth;
  std::array<bool, Side * Side> FSwept{};
  std::array<TStep, Side * Side> FSteps;  // filled when first used
};

}  // namespace zevo
