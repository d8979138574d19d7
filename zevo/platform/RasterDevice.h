#pragma once
// The exact device: our rasteriser on a bitmap's pixels, one pixel per canvas unit, with the pixel
// rules of Canvas.h.  It addresses the bitmap's device pixels, so the Cairo device also uses it for
// the XOR and NOT pens of a smooth bitmap.
#include "zevo/platform/CanvasDevice.h"

namespace zevo {

class TRasterDevice final : public TCanvasDevice {
 public:
  explicit TRasterDevice(TBitmap& target);
  TRasterDevice(const TRasterDevice&) = delete;
  TRasterDevice& operator=(const TRasterDevice&) = delete;

  // The bitmap's pixels changed size.
  void TargetResized();
  TRenderQuality Quality() const override { return TRenderQuality::rqExact; }
  double Scale() const override { return 1; }

  void Line(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) override;
  void Polyline(std::span<const TPoint> points, const TPaint& paint) override;
  void Polygon(std::span<const TPoint> points, const TPaint& paint) override;
  void Rectangle(const TRect& box, const TPaint& paint) override;
  void Ellipse(const TRect& box, const TPaint& paint) override;
  void Arc(const TRect& box, TPoint from, TPoint to, const TPaint& paint) override;
  void FillRect(const TRect& r, TColor color, const TRect& clip) override;
  void Text(TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) override;
  TTextExtent MeasureText(const TFont& font, std::string_view text) override;
  TColor Pixel(int x, int y) override;
  // Inline (in Bitmap.h): marks set their pixels one at a time, and the canvas calls this one directly.
  void SetPixel(int x, int y, TColor color, const TRect& clip) override;
  void StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) override;

 private:
  TBitmap& FTarget;
};

}  // namespace zevo
