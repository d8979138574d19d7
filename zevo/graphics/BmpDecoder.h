#pragma once
// Decoding of Windows bitmap files held in memory.  Files are untrusted: every field is checked
// against the data and the limits below before it is used, and a failure names what was wrong.
//
// Nothing is allocated before the claimed size has been checked against what the file can hold: the
// uncompressed rows must all be present; compressed (RLE) data must be valid throughout and, unless
// the image is small (kSmallImagePixels), hold at least two bytes (an end-of-line marker) for every
// row.  Compressed data that ends before its end-of-bitmap marker is accepted: the pixels it did not
// reach, like those skipped by delta escapes, keep the background colour (the first palette entry).
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"

namespace zevo {

struct TDecodedImage {
  int Width = 0;
  int Height = 0;
  TPixelFormat Format = TPixelFormat::pfDevice;
  std::vector<std::uint32_t> Pixels;  // top row first, 0xFFRRGGBB
  std::string Error;                  // empty on success
};

class TBmpDecoder {
 public:
  static constexpr int kMaxSide = 32768;
  static constexpr std::int64_t kMaxPixels = TBitmap::MaxPixels;
  // Compressed images up to this size (256 KiB of pixels) need no data for every row.
  static constexpr std::int64_t kSmallImagePixels = std::int64_t{1} << 16;

  // `maxPixels` (at most kMaxPixels) lets a caller such as a fuzzer keep images small.
  explicit TBmpDecoder(std::span<const std::uint8_t> data, std::int64_t maxPixels = kMaxPixels)
      : FData(data), FMaxPixels(std::min(maxPixels, kMaxPixels)) {}
  TDecodedImage Decode();

 private:
  struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint32_t Max = 0;  // the mask's value range after shifting
  };

  bool ReadHeaders();
  bool ReadPalette(std::size_t from, std::size_t entrySize, std::uint32_t colorsUsed);
  bool SetMasks(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
  bool AllocatePixels();
  bool DecodeUncompressed();
  bool DecodeRle();
  // Walks the compressed data, checking every command; `paint` also writes the pixels.
  bool RunRle(bool paint);
  bool Fail(std::string message);

  std::uint32_t MaskedColor(std::uint32_t value) const;
  // Pixel of a row counted in file order (bottom-up unless the image is top-down).
  std::uint32_t& PixelAt(int fileRow, int x);

  std::span<const std::uint8_t> FData;
  std::int64_t FMaxPixels;
  TDecodedImage FImage;
  int FBitCount = 0;
  std::uint32_t FCompression = 0;
  bool FTopDown = false;
  std::size_t FPixelOffset = 0;
  std::size_t FPixelBytes = 0;  // the image size the header gives, 0 when not given
  std::vector<std::uint32_t> FPalette;
  TChannel FRed, FGreen, FBlue;
};

}  // namespace zevo
