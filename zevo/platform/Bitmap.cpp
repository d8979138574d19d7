/*
 * Holds a bitmap as one row-major vector of 0xFFRRGGBB pixels. SetSize builds the new buffer in
 * full before swapping it in, so a refused or failed resize keeps the old image.
 */
#include "zevo/platform/Bitmap.h"

#include <algorithm>
#include <new>
#include <string>

#include "zevo/platform/Object.h"

namespace zevo {

namespace {
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFFu;
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  // Multiplied in 64 bits so that sizes such as 65536 x 65536 cannot overflow int before the
  // MaxPixels test.
  const std::int64_t count = std::int64_t{width} * height;
  const auto size = [&] { return std::to_string(width) + " x " + std::to_string(height) + " pixels"; };
  if (count > MaxPixels)
    throw EOutOfResources("A bitmap of " + size() + " exceeds the limit of " + std::to_string(MaxPixels) + " pixels");
  std::vector<std::uint32_t> pixels;
  if (count > 0) {
    try {
      pixels.assign(static_cast<std::size_t>(count), OpaqueWhite);
    } catch (const std::bad_alloc&) {
      throw EOutOfResources("Not enough memory for a bitmap of " + size());
    }
    // Old rows are read through ScanLine with the old FWidth. The width fields are updated only
    // after the copy.
    const int keepWidth = std::min(width, FWidth);
    const int keepHeight = std::min(height, FHeight);
    for (int y = 0; y < keepHeight; ++y) {
      const std::uint32_t* from = ScanLine(y);
      std::copy(from, from + keepWidth, pixels.data() + static_cast<std::size_t>(y) * width);
    }
  }
  FPixels = std::move(pixels);
  FWidth = width;
  FHeight = height;
}

TColor TBitmap::PixelColor(int x, int y) const {
  // The stored 0xFFRRGGBB is rebuilt as a TColor by RGB, and alpha is dropped.
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  const std::uint32_t argb = ScanLine(y)[x];
  return RGB(static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF));
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  FWidth = source.FWidth;
  FHeight = source.FHeight;
  FPixelFormat = source.FPixelFormat;
  // The canvas is not copied; it stays bound to this bitmap.
  FPixels = source.FPixels;
}

}  // namespace zevo
