#include "zevo/graphics/RasterDevice.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/CoverageBlend.h"
#include "zevo/graphics/RasterMath.h"
#include "zevo/graphics/RasterPolygon.h"
#include "zevo/graphics/RasterShapes.h"
#include "zevo/graphics/SolidPathWriter.h"
#include "zevo/graphics/TextTurn.h"

namespace zevo {

namespace {

TBox BoxOf(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Spans painted with the pen and brush under the clip.
TRasterSpans PenSpans(TBitmap& target, const TPaint& paint) {
  return TRasterSpans(target, paint.Clip, paint.Pen.Mode, ColorToRGB(paint.Pen.Color), ColorToRGB(paint.Brush.Color));
}

TFigurePen FigurePen(const TPaint& paint) {
  return {paint.Pen.Width, paint.Pen.Style, paint.Brush.Style == TBrushStyle::bsSolid};
}

// The segments of an open or closed path in one primitive, so that XOR changes each pixel once.
void RasterPath(TRasterSpans& spans, std::span<const TPoint> points, bool closed, const TPen& pen, bool paintGaps) {
  if (points.empty()) return;
  TDash dash = DashOf(pen.Style, paintGaps);
  if (pen.Width > 1 || dash.Lengths.empty()) {
    // Wide pens draw solid whatever their style.
    TSolidPathWriter path(spans, pen.Width);
    path.MoveTo(points.front());
    for (const TPoint& p : points.subspan(1)) path.LineTo(p);
    if (closed) path.LineTo(points.front());
    path.Finish();
    return;
  }
  // Styled one-pixel pens: the pattern runs on from segment to segment.
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) RasterThinLine(spans, points[i], points[(i + 1) % points.size()], dash);
}

}  // namespace

TRasterDevice::TRasterDevice(TBitmap& target) : FTarget(target) { TargetResized(); }

void TRasterDevice::TargetResized() { SetBounds({0, 0, FTarget.PixelWidth(), FTarget.PixelHeight()}); }

void TRasterDevice::Polyline(std::span<const TPoint> points, const TPaint& paint) {
  TRasterSpans spans = PenSpans(FTarget, paint);
  RasterPath(spans, points, false, paint.Pen, paint.Brush.Style == TBrushStyle::bsSolid);
  spans.Finish();
}

void TRasterDevice::Polygon(std::span<const TPoint> points, const TPaint& paint) {
  TRasterSpans spans = PenSpans(FTarget, paint);
  const bool solidBrush = paint.Brush.Style == TBrushStyle::bsSolid;
  if (solidBrush) RasterPolygonFill(spans, points);
  if (paint.Pen.Style != TPenStyle::psClear) RasterPath(spans, points, true, paint.Pen, solidBrush);
  spans.Finish();
}

void TRasterDevice::FillPolygon(std::span<const TPoint> points, TColor color, std::uint8_t opacity,
                                const TRect& clip) {
  if (opacity == 0) return;
  const std::uint32_t rgb = ColorToRGB(color);
  TRasterSpans spans(FTarget, clip, rgb, rgb, opacity);
  RasterPolygonFill(spans, points);
  spans.Finish();
}

void TRasterDevice::Rectangle(const TRect& box, const TPaint& paint) {
  TRasterSpans spans = PenSpans(FTarget, paint);
  RasterRectangle(spans, BoxOf(box), FigurePen(paint));
  spans.Finish();
}

void TRasterDevice::Ellipse(const TRect& box, const TPaint& paint) {
  TRasterSpans spans = PenSpans(FTarget, paint);
  RasterEllipse(spans, BoxOf(box), FigurePen(paint));
  spans.Finish();
}

void TRasterDevice::Arc(const TRect& box, TPoint from, TPoint to, const TPaint& paint) {
  TRasterSpans spans = PenSpans(FTarget, paint);
  RasterArc(spans, BoxOf(box), paint.Pen.Width, from, to);
  spans.Finish();
}

void TRasterDevice::FillRect(const TRect& r, TColor color, const TRect& clip) {
  TRasterSpans spans(FTarget, clip, TPenMode::pmCopy, 0, ColorToRGB(color));
  spans.AddRows(r.Top, r.Bottom, r.Left, r.Right, TInk::Brush);
}

namespace {

// A text at an angle: its glyphs rendered upright, black on white, give their coverage (the blend is
// linear, so white minus a channel is the coverage); each pixel of the turned box then takes the
// coverage under its centre (nearest neighbour) and blends the font's colour onto the target.  The
// upright glyphs come from the glyph cache, so a slanted label costs one small bitmap; the same
// pixel-centre rule maps a quarter turn's pixels as the turned caption does.
void AngledText(TBitmap& target, TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) {
  const TTextExtent extent = zevo::MeasureText(font, text);
  if (extent.Width <= 0 || extent.Height <= 0) return;
  const TTextTurn turn = TurnText(extent.Width, extent.Height, at.Angle);
  const std::int64_t left = std::max<std::int64_t>({at.X, clip.Left, 0});
  const std::int64_t top = std::max<std::int64_t>({at.Y, clip.Top, 0});
  const std::int64_t right =
      std::min<std::int64_t>({std::int64_t{at.X} + turn.BoxWidth, clip.Right, target.PixelWidth()});
  const std::int64_t bottom =
      std::min<std::int64_t>({std::int64_t{at.Y} + turn.BoxHeight, clip.Bottom, target.PixelHeight()});
  if (left >= right || top >= bottom) return;
  TBitmap upright(extent.Width, extent.Height);
  RenderText(upright, {0, 0, extent.Width, extent.Height}, 0, 0, font, 0x000000, text);
  const TCoverageBlender blend(ColorToRGB(font.Color()));
  for (std::int64_t y = top; y < bottom; ++y) {
    std::uint32_t* line = target.ScanLine(static_cast<int>(y));
    const double boxY = static_cast<double>(y - at.Y) + 0.5;
    for (std::int64_t x = left; x < right; ++x) {
      const double boxX = static_cast<double>(x - at.X) + 0.5;
      const double u = std::floor(turn.U(boxX, boxY));
      const double v = std::floor(turn.V(boxX, boxY));
      if (u < 0 || v < 0 || u >= extent.Width || v >= extent.Height) continue;
      const unsigned coverage = 255 - (upright.ScanLine(static_cast<int>(v))[static_cast<int>(u)] & 0xFF);
      if (coverage != 0) line[x] = blend(line[x], coverage);
    }
  }
}

}  // namespace

void TRasterDevice::Text(TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) {
  // A quarter turn is the turned caption's drawing, which blends glyphs that overlap one after the
  // other over the background, as upright text does; the coverage path would round those pixels
  // differently.
  if (!at.Turned && at.Angle == 90) at.Turned = true;
  if (!at.Turned && at.Angle != 0) return AngledText(FTarget, at, font, text, clip);
  if (!at.Turned) return RenderText(FTarget, clip, at.X, at.Y, font, ColorToRGB(font.Color()), text);
  const TTextExtent extent = zevo::MeasureText(font, text);
  if (extent.Width <= 0 || extent.Height <= 0) return;
  // Drawn upright into a bitmap that first takes what lies under the turned box, so the glyphs meet
  // the background as they would on the target, then written back turned.
  TBitmap upright(extent.Width, extent.Height);
  const auto onTarget = [&](int x, int y) {
    return x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom && x >= 0 && y >= 0 &&
           x < FTarget.PixelWidth() && y < FTarget.PixelHeight();
  };
  const int bottom = at.Y + extent.Width - 1;
  for (int v = 0; v < extent.Height; ++v)
    for (int u = 0; u < extent.Width; ++u)
      if (onTarget(at.X + v, bottom - u)) upright.ScanLine(v)[u] = FTarget.ScanLine(bottom - u)[at.X + v];
  RenderText(upright, {0, 0, extent.Width, extent.Height}, 0, 0, font, ColorToRGB(font.Color()), text);
  for (int v = 0; v < extent.Height; ++v)
    for (int u = 0; u < extent.Width; ++u)
      if (onTarget(at.X + v, bottom - u)) FTarget.ScanLine(bottom - u)[at.X + v] = upright.ScanLine(v)[u];
}

TTextExtent TRasterDevice::MeasureText(const TFont& font, std::string_view text) { return zevo::MeasureText(font, text); }

TColor TRasterDevice::Pixel(int x, int y) { return FTarget.PixelColor(x, y); }

void TRasterDevice::StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) {
  if (dest.IsEmpty() || source.PixelWidth() == 0 || source.PixelHeight() == 0 || clip.IsEmpty()) return;
  const int left = std::max(dest.Left, clip.Left);
  const int right = std::min(dest.Right, clip.Right);
  const int top = std::max(dest.Top, clip.Top);
  const int bottom = std::min(dest.Bottom, clip.Bottom);
  if (left >= right || top >= bottom) return;
  // Drawing a bitmap onto itself reads from a copy.
  std::optional<TBitmap> copy;
  const TBitmap* from = &source;
  if (&source == &FTarget) {
    copy.emplace();
    copy->Assign(source);
    from = &*copy;
  }
  // Each destination pixel takes the source pixel under its centre (a smooth source: its device pixel).
  auto sourceIndex = [](std::int64_t offset, std::int64_t destSize, int sourceSize) {
    return static_cast<int>((TWideInt(2 * offset + 1) * sourceSize) / (TWideInt(2) * destSize));
  };
  const std::int64_t destWidth = std::int64_t{dest.Right} - dest.Left;
  const std::int64_t destHeight = std::int64_t{dest.Bottom} - dest.Top;
  const bool sameSize = destWidth == from->PixelWidth() && destHeight == from->PixelHeight();
  if (sameSize) {
    // A plain copy (every repaint's last step): whole rows, and no column table to allocate.
    const int sourceLeft = static_cast<int>(std::int64_t{left} - dest.Left);
    for (int y = top; y < bottom; ++y)
      std::memcpy(FTarget.ScanLine(y) + left, from->ScanLine(static_cast<int>(std::int64_t{y} - dest.Top)) + sourceLeft,
                  sizeof(std::uint32_t) * static_cast<std::size_t>(right - left));
    return;
  }
  std::vector<int> columns(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x)
    columns[static_cast<std::size_t>(x - left)] = sourceIndex(std::int64_t{x} - dest.Left, destWidth, from->PixelWidth());
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* in = from->ScanLine(sourceIndex(std::int64_t{y} - dest.Top, destHeight, from->PixelHeight()));
    std::uint32_t* row = FTarget.ScanLine(y);
    for (int x = left; x < right; ++x) row[x] = in[columns[static_cast<std::size_t>(x - left)]];
  }
}

}  // namespace zevo
