#include "platform/Font.h"

#include <cstdint>
#include <cstdlib>

#include "platform/FontEngine.h"

namespace zevo {

namespace {
// a * b / c rounded to the nearest integer, halves away from zero (the platform's MulDiv).
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
  if (magnitude > INT32_MAX) return -1;  // overflow, reported as the platform does
  return static_cast<int>(((product < 0) != (c < 0)) ? -magnitude : magnitude);
}
}  // namespace

int TFont::Size() const {
  if (FHeight <= 0) return -MulDiv(FHeight, 72, FPixelsPerInch);
  // A cell height: the size is that of the character height the face gives that cell.
  return MulDiv(CharacterHeightForCell(*this), 72, FPixelsPerInch);
}

void TFont::SetSize(int points) { FHeight = -MulDiv(points, FPixelsPerInch, 72); }

}  // namespace zevo
