/*
 * Draws onto a TBitmap through span rasterizers. Each drawing call builds a TRasterSpans from the
 * pen mode, pen colour, brush colour and clip, then hands it to a line, polygon or shape
 * rasterizer. The pen position and dash phase carry over between calls, so chained LineTo calls
 * continue the dash pattern. Bitmaps are copied or scaled by nearest-pixel sampling, reading from
 * a copy when the source is the target itself.
 */
#include "zevo/platform/Canvas.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "zevo/platform/Bitmap.h"
#include "zevo/platform/FontEngine.h"
#include "zevo/platform/RasterLine.h"
#include "zevo/platform/RasterMath.h"
#include "zevo/platform/RasterPolygon.h"
#include "zevo/platform/RasterShapes.h"
#include "zevo/platform/RasterSpans.h"
#include "zevo/platform/SolidPathWriter.h"

namespace zevo {

namespace {

// Orders the corners, so (10,5,2,8) still gives the box (2,5,10,8).
TBox NormalBox(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Spans painted with the current pen and brush under the current clip.
TRasterSpans PenSpans(TBitmap& target, const TRect& clip, const TPen& pen, const TBrush& brush) {
  return TRasterSpans(target, clip, pen.Mode, ColorToRGB(pen.Color), ColorToRGB(brush.Color));
}

}  // namespace

TRect TCanvas::ClipRect() const {
  const TRect whole{0, 0, FTarget->Width(), FTarget->Height()};
  // An empty FClip means no clip is set, so the whole bitmap is used. Otherwise the clip is
  // intersected with the bitmap, and an empty intersection becomes an empty rect.
  if (FClip.IsEmpty()) return whole;
  const TRect r{std::max(FClip.Left, 0), std::max(FClip.Top, 0), std::min(FClip.Right, whole.Right),
                std::min(FClip.Bottom, whole.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

void TCanvas::LineTo(int x, int y) {
  if (FPen.Style != TPenStyle::psClear) {
    TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
    if (FPen.Width > 1) {
      RasterWideLine(spans, FPenPos, {x, y}, FPen.Width);
    } else {
      // The brush style decides whether the gaps of a dashed pen are painted too.
      TDash dash = DashOf(FPen.Style, FBrush.Style == TBrushStyle::bsSolid);
      // The phase carries over from the previous LineTo, so a dashed line built from consecutive
      // LineTo calls keeps its pattern across corners.
      dash.Phase = FDashPhase;
      RasterThinLine(spans, FPenPos, {x, y}, dash);
      FDashPhase = dash.Phase;
    }
    spans.Finish();
  }
  // The pen moves even when a clear pen draws nothing.
  FPenPos = {x, y};
}

namespace {

// The segments of an open or closed path in one primitive, so that XOR changes each pixel once.
void RasterPath(TRasterSpans& spans, std::span<const TPoint> points, bool closed, const TPen& pen, bool paintGaps) {
  if (points.empty()) return;
  TDash dash = DashOf(pen.Style, paintGaps);
  // Solid one-pixel pens take this branch too, since their dash has no lengths.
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
  // The same dash object passes through each call, so its phase continues from segment to segment.
  for (std::size_t i = 0; i < segments; ++i) RasterThinLine(spans, points[i], points[(i + 1) % points.size()], dash);
}

}  // namespace

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (FPen.Style == TPenStyle::psClear) return;
  TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
  RasterPath(spans, points, false, FPen, FBrush.Style == TBrushStyle::bsSolid);
  spans.Finish();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  // The fill and the outline go into one spans object and are finished together.
  TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
  const bool solidBrush = FBrush.Style == TBrushStyle::bsSolid;
  // Only a solid brush fills; any other brush style leaves the interior untouched.
  if (solidBrush) RasterPolygonFill(spans, points);
  if (FPen.Style != TPenStyle::psClear) RasterPath(spans, points, true, FPen, solidBrush);
  spans.Finish();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
  RasterRectangle(spans, NormalBox(x1, y1, x2, y2),
                  {FPen.Width, FPen.Style, FBrush.Style == TBrushStyle::bsSolid});
  spans.Finish();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
  RasterEllipse(spans, NormalBox(x1, y1, x2, y2), {FPen.Width, FPen.Style, FBrush.Style == TBrushStyle::bsSolid});
  spans.Finish();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (FPen.Style == TPenStyle::psClear) return;
  TRasterSpans spans = PenSpans(*FTarget, ClipRect(), FPen, FBrush);
  // Beyond psClear, the pen style is not used for arcs; only the width is passed.
  RasterArc(spans, NormalBox(x1, y1, x2, y2), FPen.Width, {x3, y3}, {x4, y4});
  spans.Finish();
}

void TCanvas::FillRect(const TRect& r) {
  // Always uses copy mode and the brush colour, whatever the pen mode.
  TRasterSpans spans(*FTarget, ClipRect(), TPenMode::pmCopy, 0, ColorToRGB(FBrush.Color));
  spans.AddRows(r.Top, r.Bottom, r.Left, r.Right, TInk::Brush);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const TTextExtent extent = MeasureText(FFont, text);
  // Sums in 64 bits and clamps, so text starting near INT32_MAX gets an edge of INT32_MAX instead
  // of overflowing.
  const auto right = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + extent.Width, INT32_MIN, INT32_MAX));
  const auto bottom = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{y} + extent.Height, INT32_MIN, INT32_MAX));
  // A solid brush first paints the text's box as its background.
  if (FBrush.Style == TBrushStyle::bsSolid) FillRect({x, y, right, bottom});
  RenderText(*FTarget, ClipRect(), x, y, FFont, ColorToRGB(FFont.Color()), text);
  // Leaves the pen at the text's right end on its top line.
  FPenPos = {right, y};
}

int TCanvas::TextWidth(std::string_view text) { return MeasureText(FFont, text).Width; }

int TCanvas::TextHeight(std::string_view text) { return MeasureText(FFont, text).Height; }

TColor TCanvas::Pixel(int x, int y) const { return FTarget->PixelColor(x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) {
  // Pixels outside the clip are dropped.
  if (!ClipRect().Contains({x, y})) return;
  FTarget->ScanLine(y)[x] = 0xFF000000u | ColorToRGB(color);
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  // The far edge is capped at INT32_MAX so the destination rect cannot wrap.
  StretchDraw({x, y, static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + source.Width(), INT32_MAX)),
               static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + source.Height(), INT32_MAX))},
              source);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  const TRect clip = ClipRect();
  if (dest.IsEmpty() || source.Width() == 0 || source.Height() == 0 || clip.IsEmpty()) return;
  const int left = std::max(dest.Left, clip.Left);
  const int right = std::min(dest.Right, clip.Right);
  const int top = std::max(dest.Top, clip.Top);
  const int bottom = std::min(dest.Bottom, clip.Bottom);
  if (left >= right || top >= bottom) return;
  // Drawing a bitmap onto itself reads from a copy.
  std::optional<TBitmap> copy;
  const TBitmap* from = &source;
  if (&source == FTarget) {
    copy.emplace();
    copy->Assign(source);
    from = &*copy;
  }
  // Each destination pixel takes the source pixel under its centre.
  auto sourceIndex = [](std::int64_t offset, std::int64_t destSize, int sourceSize) {
    // Maps the centre of a destination pixel to a source pixel as
    // (2*offset+1)*sourceSize/(2*destSize). For example, destSize 4 and sourceSize 2 map offsets
    // 0..3 to 0,0,1,1.
    return static_cast<int>((TWideInt(2 * offset + 1) * sourceSize) / (TWideInt(2) * destSize));
  };
  const std::int64_t destWidth = std::int64_t{dest.Right} - dest.Left;
  const std::int64_t destHeight = std::int64_t{dest.Bottom} - dest.Top;
  const bool sameSize = destWidth == from->Width() && destHeight == from->Height();
  if (sameSize) {
    // A plain copy (every repaint's last step): whole rows, and no column table to allocate.
    const int sourceLeft = static_cast<int>(std::int64_t{left} - dest.Left);
    for (int y = top; y < bottom; ++y)
      std::memcpy(FTarget->ScanLine(y) + left, from->ScanLine(static_cast<int>(std::int64_t{y} - dest.Top)) + sourceLeft,
                  sizeof(std::uint32_t) * static_cast<std::size_t>(right - left));
    return;
  }
  // Source columns are computed once per call and reused for every row.
  std::vector<int> columns(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x)
    columns[static_cast<std::size_t>(x - left)] = sourceIndex(std::int64_t{x} - dest.Left, destWidth, from->Width());
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* in = from->ScanLine(sourceIndex(std::int64_t{y} - dest.Top, destHeight, from->Height()));
    std::uint32_t* row = FTarget->ScanLine(y);
    for (int x = left; x < right; ++x) row[x] = in[columns[static_cast<std::size_t>(x - left)]];
  }
}

}  // namespace zevo
