/*
 * Keeps a bitmap with a logical size and a device pixel buffer of that size times FScale, in
 * 32-bit ARGB. SetSize, SetQuality and Assign first tell the canvas through BeforeChange.
 * Reallocate builds the whole new buffer before touching any member, so a failure leaves the old
 * pixels, and the callers put back the logical fields they set before rethrowing. UseDevice
 * chooses the raster device for exact quality and otherwise a Cairo device, which is created on
 * first use and told whenever the buffer is replaced.
 */
#include "zevo/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "zevo/graphics/CairoDevice.h"
#include "zevo/persistence/Object.h"

namespace zevo {

namespace {
// Fresh pixels start opaque white: alpha and all three colour channels at full.
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFFu;

// Units times scale, rounded up, within the int range.
int DevicePixels(int units, double scale) {
  if (scale == 1) return units;
  // A hair below the exact product so that sizes like 3 x (1/3) do not round up to 2.
  const double pixels = std::ceil(units * scale - 1e-9);
  // DevicePixels(100, 1.5) gives 150 and DevicePixels(101, 1.5) gives ceil(151.5) = 152; a
  // negative product becomes 0.
  return static_cast<int>(std::clamp(pixels, 0.0, static_cast<double>(INT32_MAX)));
}
}  // namespace

TBitmap::TBitmap() = default;

double TBitmap::FittingScale(int width, int height, double scale) {
  const auto fits = [&](double s) {
    return std::int64_t{DevicePixels(width, s)} * DevicePixels(height, s) <= MaxPixels;
  };
  if (fits(scale)) return scale;
  constexpr double Step = 1.0 / 64;
  const double bound = std::sqrt(static_cast<double>(MaxPixels) / (static_cast<double>(width) * height));
  // The candidate scale is snapped down to a multiple of 1/64: a bound of 1.30 gives 83/64, about
  // 1.297.
  double fitting = std::floor(std::min(bound, scale) / Step) * Step;
  while (fitting > MinScale && !fits(fitting)) fitting -= Step;
  return std::max(fitting, MinScale);
}

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // An unchanged size returns before BeforeChange, so the canvas is not notified.
  if (width == FWidth && height == FHeight) return;
  FCanvas.BeforeChange();
  const int oldWidth = FWidth, oldHeight = FHeight;
  // The devices take the new size when the pixels move, so it is set first and put back on failure.
  FWidth = width;
  FHeight = height;
  try {
    Reallocate(DevicePixels(width, FScale), DevicePixels(height, FScale), true);
  } catch (...) {
    FWidth = oldWidth;
    FHeight = oldHeight;
    throw;
  }
}

void TBitmap::SetQuality(TRenderQuality quality, double scale) {
  // Exact quality always draws one device pixel per unit.
  if (quality == TRenderQuality::rqExact || !std::isfinite(scale)) scale = 1;
  scale = std::clamp(scale, MinScale, MaxScale);
  if (quality == FQuality && scale == FScale) return;
  FCanvas.BeforeChange();
  const TRenderQuality oldQuality = FQuality;
  const double oldScale = FScale;
  FQuality = quality;
  FScale = scale;
  try {
    // A new scale changes what each pixel stands for, so the old contents are not kept and the
    // buffer restarts white.
    Reallocate(DevicePixels(FWidth, FScale), DevicePixels(FHeight, FScale), false);
  } catch (...) {
    FQuality = oldQuality;
    FScale = oldScale;
    throw;
  }
  // The device is switched only once the buffer exists at its new scale.
  UseDevice();
}

// Raises EOutOfResources, changing nothing, beyond MaxPixels or when memory is short.
void TBitmap::Reallocate(int pixelWidth, int pixelHeight, bool keep) {
  // The product is taken in 64 bits so that two large ints cannot overflow before the limit check.
  const std::int64_t count = std::int64_t{pixelWidth} * pixelHeight;
  const auto size = [&] { return std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) + " pixels"; };
  if (count > MaxPixels)
    throw EOutOfResources("A bitmap of " + size() + " exceeds the limit of " + std::to_string(MaxPixels) + " pixels");
  std::vector<std::uint32_t> pixels;
  if (count > 0) {
    try {
      pixels.assign(static_cast<std::size_t>(count), OpaqueWhite);
    } catch (const std::bad_alloc&) {
      throw EOutOfResources("Not enough memory for a bitmap of " + size());
    }
    // Only the top-left rectangle shared by the old and new sizes is copied. ScanLine still reads
    // the old FPixels here, so this copy must come before the move below.
    const int keepWidth = keep ? std::min(pixelWidth, FPixelWidth) : 0;
    const int keepHeight = keep ? std::min(pixelHeight, FPixelHeight) : 0;
    for (int y = 0; y < keepHeight; ++y) {
      const std::uint32_t* from = ScanLine(y);
      std::copy(from, from + keepWidth, pixels.data() + static_cast<std::size_t>(y) * pixelWidth);
    }
  }
  // Members change only after every allocation has succeeded, which makes the
  // raise-and-change-nothing rule hold.
  FPixels = std::move(pixels);
  FPixelWidth = pixelWidth;
  FPixelHeight = pixelHeight;
  FRaster.TargetResized();
  if (FSmooth) FSmooth->PixelsMoved();
}

void TBitmap::UseDevice() {
  if (FQuality == TRenderQuality::rqExact) {
    FCanvas.SetDevice(FRaster);
    return;
  }
  if (!FSmooth) FSmooth = std::make_unique<TCairoDevice>(*this);
  FCanvas.SetDevice(*FSmooth);
}

TColor TBitmap::PixelColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  int px = x;
  int py = y;
  if (FScale != 1) {
    // The centre of the logical pixel is sampled: with FScale 2, x = 3 maps to device pixel 7.
    px = std::min(static_cast<int>((x + 0.5) * FScale), FPixelWidth - 1);
    py = std::min(static_cast<int>((y + 0.5) * FScale), FPixelHeight - 1);
  }
  const std::uint32_t argb = ScanLine(py)[px];
  // Alpha is dropped and the red, green and blue bytes become a TColor.
  return RGB(static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF));
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  FCanvas.BeforeChange();
  FWidth = source.FWidth;
  FHeight = source.FHeight;
  FPixelWidth = source.FPixelWidth;
  FPixelHeight = source.FPixelHeight;
  FPixelFormat = source.FPixelFormat;
  FPixels = source.FPixels;
  // The device is reselected only when quality or scale differ; PixelsMoved alone handles an
  // existing smooth device.
  const bool deviceChanges = FQuality != source.FQuality || FScale != source.FScale;
  FQuality = source.FQuality;
  FScale = source.FScale;
  FRaster.TargetResized();
  if (FSmooth) FSmooth->PixelsMoved();
  if (deviceChanges) UseDevice();
}

}  // namespace zevo
