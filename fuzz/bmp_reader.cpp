// Feeds arbitrary bytes to the bitmap reader: it must never crash, and it must either decode a
// consistent image or leave its target exactly as it was.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Bitmap.h"
#include "platform/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zevo::TBitmap bitmap(1, 1);
  bitmap.Canvas().SetPixel(0, 0, zevo::clRed);
  const zevo::TImageResult result = zevo::ReadBmp(std::span(data, size), bitmap);
  if (result.Ok != result.Error.empty()) __builtin_trap();
  if (!result.Ok && (bitmap.Width() != 1 || bitmap.Height() != 1 || bitmap.PixelColor(0, 0) != zevo::clRed))
    __builtin_trap();
  if (result.Ok && (bitmap.Width() <= 0 || bitmap.Height() <= 0 ||
                    bitmap.Pixels().size() != static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()))
    __builtin_trap();
  return 0;
}
