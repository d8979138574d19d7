#pragma once
// An off-screen image of 32-bit pixels with its own canvas.
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/platform/Canvas.h"
#include "zevo/platform/Color.h"

namespace zevo {

enum class TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class ZEVO_EXPORT TBitmap {
 public:
  // The most pixels a bitmap holds: 64 Mi pixels, 256 MiB (8192 x 8192).  Controls are kept small
  // enough for their bitmaps (MaxControlSide) and images read from files are refused beyond it.
  static constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;

  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap();
  // The canvas refers to its bitmap, so a bitmap stays where it was made.
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Resizing keeps the pixels that stay inside and makes new ones white.  Negative sizes count as 0.
  // A size beyond MaxPixels, or one the system has no memory for, raises EOutOfResources and leaves
  // the bitmap as it was.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, FHeight); }
  void SetHeight(int height) { SetSize(FWidth, height); }

  // Recorded only: every bitmap stores 32 bits per pixel.
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat format) { FPixelFormat = format; }

  TCanvas& Canvas() { return FCanvas; }

  // Pixel rows in memory order, each pixel 0xFFRRGGBB (the layout of a 32-bit RGB image in Qt).
  std::uint32_t* ScanLine(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  const std::uint32_t* ScanLine(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  const std::vector<std::uint32_t>& Pixels() const { return FPixels; }

  // Pixel value as a TColor (0x00BBGGRR); outside the bitmap: clNone.
  TColor PixelColor(int x, int y) const;

  // Copies size and pixels of another bitmap.
  void Assign(const TBitmap& source);

 private:
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
  std::vector<std::uint32_t> FPixels;
  TCanvas FCanvas{*this};
};

}  // namespace zevo
