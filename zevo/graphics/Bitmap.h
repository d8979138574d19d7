#pragma once
// An off-screen image of 32-bit pixels with its own canvas.  An exact bitmap has one pixel per canvas
// unit and is drawn by the raster device; a smooth one has Scale() device pixels per unit and is drawn
// by the Cairo device (CanvasDevice.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "zevo/Export.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/RasterDevice.h"
#include "zevo/graphics/RenderQuality.h"
#include "zevo/persistence/Color.h"

namespace zevo {

// The pixel format a bitmap was asked for (TBitmap::PixelFormat): recorded only, since every bitmap
// stores 32 bits per pixel.
enum class TPixelFormat : std::uint8_t {
  pfDevice,  // the default: no particular format asked for
  pf1bit,    // monochrome
  pf4bit,    // 16 colours
  pf8bit,    // 256 colours
  pf15bit,   // 5 bits per channel
  pf16bit,   // 5, 6 and 5 bits for red, green and blue
  pf24bit,   // 8 bits per channel
  pf32bit,   // 8 bits per channel and a fourth byte
};

class TCairoDevice;

// Pixels with a canvas to draw on them: the chart's pictures, background images, screenshots and
// exports.  Write one to a file with SavePngFile, read one with LoadBmpFile (ImageFile.h).
class ZEVO_EXPORT TBitmap {
 public:
  // The most pixels a bitmap holds: 64 Mi pixels, 256 MiB (8192 x 8192).  Controls are kept small
  // enough for their bitmaps (MaxControlSide) and images read from files are refused beyond it.
  // A smooth bitmap counts its device pixels.
  static constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;
  // Device pixels per canvas unit a smooth bitmap accepts; others are clamped into this range.
  static constexpr double MinScale = 0.125;
  // The most device pixels per canvas unit a smooth bitmap accepts.
  static constexpr double MaxScale = 16;

  // An exact bitmap of 0 x 0 units: it holds no pixels.
  TBitmap();
  // An exact bitmap of width x height units, all white; sizes as SetSize takes them.
  TBitmap(int width, int height);
  ~TBitmap();
  // The canvas refers to its bitmap, so a bitmap stays where it was made.
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // The width in canvas units.
  int Width() const { return FWidth; }
  // The height in canvas units.
  int Height() const { return FHeight; }
  // Resizing keeps the pixels that stay inside and makes new ones white.  Negative sizes count as 0.
  // A size beyond MaxPixels, or one the system has no memory for, raises EOutOfResources and leaves
  // the bitmap as it was.
  void SetSize(int width, int height);
  // SetSize with the height kept.
  void SetWidth(int width) { SetSize(width, FHeight); }
  // SetSize with the width kept.
  void SetHeight(int height) { SetSize(FWidth, height); }

  // Exact (scale 1 whatever is asked) or smooth at `scale` device pixels per canvas unit.  A change
  // starts the picture afresh, all white.
  void SetQuality(TRenderQuality quality, double scale = 1);
  // The device that draws: rqExact (the default) or rqSmooth.
  TRenderQuality Quality() const { return FQuality; }
  // Device pixels per canvas unit: 1 while exact, MinScale..MaxScale while smooth.
  double Scale() const { return FScale; }
  // `scale`, or the largest scale below it (in steps of 1/64) at which a smooth bitmap of width x height
  // canvas units stays within MaxPixels.
  static double FittingScale(int width, int height, double scale);
  // Quality and scale of another bitmap or of the canvas a copy will be drawn onto.
  void SetQualityOf(const TCanvas& canvas) { SetQuality(canvas.Quality(), canvas.Scale()); }
  // The size in device pixels: the size in canvas units times the scale, rounded up.
  int PixelWidth() const { return FPixelWidth; }
  // The height in device pixels (see PixelWidth).
  int PixelHeight() const { return FPixelHeight; }

  // Recorded only: every bitmap stores 32 bits per pixel.
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat format) { FPixelFormat = format; }

  // The canvas drawing on this bitmap with the device of its quality; it lives as long as the bitmap.
  TCanvas& Canvas() { return FCanvas; }
  // The canvas, for reading its state and pixels.
  const TCanvas& Canvas() const { return FCanvas; }

  // Device pixel rows in memory order, each pixel 0xFFRRGGBB (the layout of a 32-bit RGB image in Qt
  // and of an opaque image in Cairo).
  std::uint32_t* ScanLine(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FPixelWidth; }
  // Row y read-only; y must lie in 0..PixelHeight-1 (not checked).
  const std::uint32_t* ScanLine(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FPixelWidth; }
  // Every device pixel, the rows one after another, PixelWidth pixels each.
  const std::vector<std::uint32_t>& Pixels() const { return FPixels; }

  // The colour of the canvas pixel (x, y) as a TColor (0x00BBGGRR): the device pixel under its centre.
  // Outside the bitmap: clNone.
  TColor PixelColor(int x, int y) const;

  // Copies size, quality and pixels of another bitmap.
  void Assign(const TBitmap& source);

 private:
  // New storage for the current size and scale, keeping what stays inside when `keep` is set.
  void Reallocate(int pixelWidth, int pixelHeight, bool keep);
  void UseDevice();

  int FWidth = 0;
  int FHeight = 0;
  int FPixelWidth = 0;
  int FPixelHeight = 0;
  TRenderQuality FQuality = TRenderQuality::rqExact;
  double FScale = 1;
  TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
  std::vector<std::uint32_t> FPixels;
  TRasterDevice FRaster{*this};
  std::unique_ptr<TCairoDevice> FSmooth;  // made when the bitmap first turns smooth
  TCanvas FCanvas{*this, FRaster};
};

inline void TRasterDevice::WritePixel(int x, int y, TColor color) {
  FTarget.ScanLine(y)[x] = 0xFF000000u | ColorToRGB(color);
}

}  // namespace zevo
