#pragma once
// Reading Windows bitmap files (untrusted input) and writing PNG files.
#include <cstdint>
#include <span>
#include <string>

#include "zevo/Export.h"

namespace zevo {

class TBitmap;

// The outcome of reading or writing an image file: no exception is thrown for a bad file.
struct ZEVO_EXPORT TImageResult {
  bool Ok = false;    // true when the image was read or written completely
  std::string Error;  // empty when Ok
};

// Decodes a Windows bitmap file held in memory into `target` (1, 4, 8, 24, 32 bits per pixel,
// uncompressed, RLE8 and RLE4, bottom-up and top-down).  Malformed, truncated or oversized data gives
// an error and leaves `target` unchanged.  The ceiling: at most 32768 pixels a side and
// TBitmap::MaxPixels in all (64 Mi pixels), files of at most 256 MiB, and compressed data of at least
// two bytes per row (BmpDecoder.h); nothing is allocated for the image before these checks pass.
ZEVO_EXPORT TImageResult ReadBmp(std::span<const std::uint8_t> data, TBitmap& target);
// Reads the file and decodes it as ReadBmp does; files beyond 256 MiB are refused unread.  An error
// names the file.
ZEVO_EXPORT TImageResult LoadBmpFile(const std::string& fileName, TBitmap& target);

// Every device pixel: a smooth bitmap gives Scale() pixels per canvas unit.  The file is written beside
// its name and moved into place when complete: a failure names the file and the reason and leaves what
// was there before (a device such as /dev/null is written directly).
ZEVO_EXPORT TImageResult SavePngFile(const TBitmap& source, const std::string& fileName);

}  // namespace zevo
