#pragma once
// The exact device: our rasteriser on a bitmap's pixels, one pixel per canvas unit, with the pixel
// rules of Canvas.h.  It addresses the bitmap's device pixels, so the Cairo device also uses it for
// the XOR and NOT pens of a smooth bitmap.
#include "zevo/Export.h"
#include "zevo/graphics/CanvasDevice.h"
#include "zevo/graphics/detail/RasterLine.h"
#include "zevo/graphics/detail/RasterSpans.h"

namespace zevo {

// The exact device of a bitmap (see above).  Every TBitmap makes its own and hands it to its canvas.
class ZEVO_EXPORT TRasterDevice final : public TCanvasDevice {
 public:
  // Draws onto the pixels of `target`, which must outlive the device.
  explicit TRasterDevice(TBitmap& target);
  TRasterDevice(const TRasterDevice&) = delete;
  TRasterDevice& operator=(const TRasterDevice&) = delete;

  // The bitmap's pixels changed size.
  void TargetResized();
  TRenderQuality Quality() const override { return TRenderQuality::rqExact; }
  double Scale() const override { return 1; }
  bool PixelsReusable() const override { return true; }
  bool PixelsWritable() const override { return true; }

  // Inline, as WritePixel: exact pictures are drawn with many short lines and single pixels, and the
  // canvas calls these two directly.
  void Line(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) override {
    TRasterSpans spans(FTarget, paint.Clip, paint.Pen.Mode, ColorToRGB(paint.Pen.Color), ColorToRGB(paint.Brush.Color));
    if (paint.Pen.Width > 1) {
      RasterWideLine(spans, a, b, paint.Pen.Width);
    } else {
      TDash dash = DashOf(paint.Pen.Style, paint.Brush.Style == TBrushStyle::bsSolid);
      dash.Phase = dashPhase;
      RasterThinLine(spans, a, b, dash);
      dashPhase = dash.Phase;
    }
    spans.Finish();
  }
  void Polyline(std::span<const TPoint> points, const TPaint& paint) override;
  void Polygon(std::span<const TPoint> points, const TPaint& paint) override;
  void FillPolygon(std::span<const TPoint> points, TColor color, std::uint8_t opacity, const TRect& clip) override;
  void Rectangle(const TRect& box, const TPaint& paint) override;
  void Ellipse(const TRect& box, const TPaint& paint) override;
  void Arc(const TRect& box, TPoint from, TPoint to, const TPaint& paint) override;
  void FillRect(const TRect& r, TColor color, const TRect& clip) override;
  void Text(TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) override;
  TTextExtent MeasureText(const TFont& font, std::string_view text) override;
  TColor Pixel(int x, int y) override;
  void SetPixel(int x, int y, TColor color, const TRect&) override { WritePixel(x, y, color); }
  // One pixel inside the bitmap (inline, in Bitmap.h).
  void WritePixel(int x, int y, TColor color);
  void StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) override;

 private:
  TBitmap& FTarget;
};

}  // namespace zevo
