// Feeds arbitrary bytes to the bitmap reader: it must never crash, and it must either decode a
// consistent image or leave its target exactly as it was.  The decoder runs with a small pixel limit
// first, so that tiny inputs claiming huge images do not slow the search down; what passes it goes
// through the public reader as well, which must agree pixel for pixel.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/BmpDecoder.h"
#include "zevo/graphics/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const zevo::TDecodedImage image = zevo::TBmpDecoder(bytes, std::int64_t{1} << 20).Decode();
  if (!image.Error.empty()) {
    zevo::TBitmap bitmap(1, 1);
    bitmap.Canvas().SetPixel(0, 0, zevo::clRed);
    // A refusal for size alone may be lifted by the reader's larger limit; skip those.
    if (image.Error.find("exceeds") != std::string::npos) return 0;
    const zevo::TImageResult result = zevo::ReadBmp(bytes, bitmap);
    if (result.Ok || result.Error != image.Error) __builtin_trap();
    if (bitmap.Width() != 1 || bitmap.Height() != 1 || bitmap.PixelColor(0, 0) != zevo::clRed) __builtin_trap();
    return 0;
  }
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height)
    __builtin_trap();
  zevo::TBitmap bitmap;
  const zevo::TImageResult result = zevo::ReadBmp(bytes, bitmap);
  if (!result.Ok || !result.Error.empty() || bitmap.Width() != image.Width || bitmap.Height() != image.Height ||
      !std::equal(image.Pixels.begin(), image.Pixels.end(), bitmap.Pixels().begin()))
    __builtin_trap();
  return 0;
}
