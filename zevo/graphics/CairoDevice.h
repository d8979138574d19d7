#pragma once
// The smooth device: Cairo draws the canvas's primitives antialiased, in canvas units scaled to the
// target, onto a smooth bitmap or onto a page of an SVG or PDF document.
//
// The figures are those of the exact rules, in canvas units: a one-pixel line runs through the centres
// of the pixels the exact line covers, from the start of its first pixel to the start of its end pixel
// (so horizontal and vertical lines stay crisp at whole scales); wider pens are round-ended strokes;
// rectangles and ellipses fill their boxes with the outline inside; dashes keep their lengths and
// their gap colour.  Text is unhinted, at fractional positions, on the exact device's baseline.
// Pens in XOR and NOT mode are drawn by the raster device on the bitmap's device pixels, a canvas pixel
// mapped to the device pixel under its centre, so drawing twice still restores; pages have no pixels
// and blend by difference instead.
#include <cairo.h>

#include <optional>
#include <vector>

#include "zevo/graphics/CanvasDevice.h"
#include "zevo/graphics/RasterDevice.h"

namespace zevo {

class TCairoDevice final : public TCanvasDevice {
 public:
  // A point in canvas units.
  struct TPointD {
    double X;
    double Y;
  };

  // Draws on the pixels of a smooth bitmap, at its scale.
  explicit TCairoDevice(TBitmap& target);
  // Draws on a page of `surface` (a reference is kept): `bounds` in canvas units, each canvas unit
  // `pageUnits` units of the page.
  TCairoDevice(cairo_surface_t* surface, const TRect& bounds, double pageUnits);
  ~TCairoDevice() override;
  TCairoDevice(const TCairoDevice&) = delete;
  TCairoDevice& operator=(const TCairoDevice&) = delete;

  // The bitmap's pixels moved or changed size.
  void PixelsMoved();
  // Solid polylines leave out the points inside runs along one pixel row or column that change nothing
  // of what the stroke covers (dense series).  Off, every point goes into the path: the reference.
  void SetMergeRuns(bool on) { FMergeRuns = on; }
  // A page: canvas (0, 0) goes to `origin` (canvas units of the page), the picture enlarged by `zoom`.
  // Bounds become the page as the placed picture sees it, so a reduced picture is clipped to the page,
  // not to the page's size in the picture's units.
  void SetPlacement(double originX, double originY, double zoom);

  TRenderQuality Quality() const override { return TRenderQuality::rqSmooth; }
  double Scale() const override { return FBitmap != nullptr ? FScale : 1; }
  // Antialiased edges blend with what lies beneath, and a page has no pixels: drawn afresh each time.
  bool PixelsReusable() const override { return false; }
  bool PixelsWritable() const override { return false; }

  void Line(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) override;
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
  void SetPixel(int x, int y, TColor color, const TRect& clip) override;
  void StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) override;

 private:
  cairo_t* Context();
  void ApplyTransform();
  void SetClip(const TRect& clip);
  void SetColor(TColor color);
  // Strokes the current path with the pen: width, caps, dashes and their gap colour.  `dashOffset` is
  // where the pattern starts; `stretch` lengthens the pattern (slopes, see StrokeLine).
  void StrokePath(const TPaint& paint, double dashOffset, double stretch);
  // One line in copy mode: clip and blend are set.
  void StrokeLine(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase);
  static bool IsStyled(const TPaint& paint);

  // XOR and NOT on a bitmap: the raster device on the device pixels.
  bool DrawsExactly(const TPaint& paint) const { return paint.Pen.Mode != TPenMode::pmCopy && FExact.has_value(); }
  int DeviceCoordinate(int v) const;
  TPoint DevicePoint(TPoint p) const;
  TRect DeviceBox(const TRect& box) const;
  TRect DeviceClip(const TRect& clip) const;
  TPen DevicePen(const TPen& pen) const;
  std::vector<TPoint> DevicePoints(std::span<const TPoint> points) const;
  void BeginPixels();
  void EndPixels();
  // Hands the raster device the paint in device pixels, Cairo's own drawing settled before and told
  // of the changed pixels after.
  template <class Draw>
  void DrawExactly(const TPaint& paint, Draw&& draw) {
    BeginPixels();
    draw(*FExact, TPaint{DevicePen(paint.Pen), paint.Brush, DeviceClip(paint.Clip)});
    EndPixels();
  }
  void CopyPixels(const TRect& dest, const TBitmap& source, const TRect& clip);
  static cairo_surface_t* ImageCopy(const TBitmap& source);
  // The picture last drawn on this page, or a new copy when `source` shows another.
  cairo_surface_t* PageImage(const TBitmap& source);

  TBitmap* FBitmap = nullptr;
  cairo_surface_t* FSurface = nullptr;
  cairo_t* FCairo = nullptr;
  double FScale = 1;
  double FOriginX = 0;
  double FOriginY = 0;
  double FZoom = 1;
  std::optional<TRasterDevice> FExact;
  std::vector<TPointD> FPath;  // points of the polyline being drawn, kept to spare allocations
  bool FMergeRuns = true;
  cairo_surface_t* FPageImage = nullptr;
  int FPageImageWidth = 0;
  std::vector<std::uint32_t> FPageImagePixels;
  TRect FClip;
  bool FClipSet = false;
  TRect FPage;  // a page's bounds in its own canvas units, before any placement
};

}  // namespace zevo
