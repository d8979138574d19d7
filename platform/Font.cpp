#include "platform/Font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/FontEngine.h"

namespace zevo {

namespace {
// a * b / c (c > 0: a resolution) rounded to the nearest integer, halves away from zero, as the
// platform's MulDiv; results beyond the int range saturate instead of wrapping.
int MulDiv(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t magnitude = (std::llabs(product) + c / 2) / c;
  const std::int64_t bounded = std::min<std::int64_t>(magnitude, INT32_MAX);
  return static_cast<int>(product < 0 ? -bounded : bounded);
}
}  // namespace

int TFont::Size() const {
  if (FHeight <= 0) return -MulDiv(FHeight, 72, FPixelsPerInch);
  // A cell height: the size is that of the character height the face gives that cell.
  return MulDiv(CharacterHeightForCell(*this), 72, FPixelsPerInch);
}

void TFont::SetSize(int points) { FHeight = -MulDiv(points, FPixelsPerInch, 72); }

}  // namespace zevo
