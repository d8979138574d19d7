/*
 * Draws into a target bitmap's 32-bit rows, passing every pixel write through ClipRect: the whole
 * bitmap when the clip is empty, otherwise the clip clamped to the bitmap. Lines are traced one
 * pixel at a time through SetPixel, shapes are built from LineTo and FillRect, and text is
 * measured by the font engine before it is rendered inside the clip. LineTo and TextOut move the
 * pen position; Polyline and Polygon put it back afterwards.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/FontEngine.h"

namespace zevo {

namespace {

// Keeps the low 24 colour bits and sets the alpha byte to full.
std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFF); }

}  // namespace

TRect TCanvas::ClipRect() const {
  const TRect whole{0, 0, FTarget->Width(), FTarget->Height()};
  if (FClip.IsEmpty()) return whole;
  // For example, a clip of {-5, 0, 500, 10} on a 400x280 bitmap becomes {0, 0, 400, 10}.
  return {std::max(FClip.Left, 0), std::max(FClip.Top, 0), std::min(FClip.Right, whole.Right),
          std::min(FClip.Bottom, whole.Bottom)};
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (!ClipRect().Contains({x, y})) return;
  FTarget->ScanLine(y)[x] = Opaque(ColorToRGB(color));
}

TColor TCanvas::Pixel(int x, int y) const { return FTarget->PixelColor(x, y); }

void TCanvas::FillRect(const TRect& r) {
  const TRect c = ClipRect();
  const std::uint32_t value = Opaque(ColorToRGB(FBrush.Color));
  // Walks only the overlap of r and the clip, so an empty overlap writes nothing.
  for (int y = std::max(r.Top, c.Top); y < std::min(r.Bottom, c.Bottom); ++y)
    for (int x = std::max(r.Left, c.Left); x < std::min(r.Right, c.Right); ++x) FTarget->ScanLine(y)[x] = value;
}

void TCanvas::LineTo(int x, int y) {
  if (FPen.Style != TPenStyle::psClear) {
    int cx = FPenPos.X, cy = FPenPos.Y;
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int err = dx + dy;
    const TColor c = FPen.Color;
    // This is a Bresenham walk that stops before the end point, so consecutive segments do not
    // plot their shared vertex twice. From (0,0) to (3,1) it sets dx=3, dy=-1 and err=2, and it
    // plots (0,0), (1,0) and (2,1).
    while (cx != x || cy != y) {
      SetPixel(cx, cy, c);
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; cx += sx; }
      if (e2 <= dx) { err += dx; cy += sy; }
    }
  }
  // The pen moves even when the pen style is psClear and nothing is drawn.
  FPenPos = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  const TPoint saved = FPenPos;
  MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
  FPenPos = saved;
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  const TPoint saved = FPenPos;
  MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
  // The closing segment plots the last vertex and stops short of the first one, which was already
  // drawn at the start.
  LineTo(points[0].X, points[0].Y);
  FPenPos = saved;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A rectangle of zero width or zero height draws nothing, not even its outline.
  if (x1 == x2 || y1 == y2) return;
  if (FBrush.Style == TBrushStyle::bsSolid) FillRect({x1, y1, x2, y2});
  // The outline is inset by one on the right and bottom, so it stays inside the half-open area
  // that FillRect covers. Rectangle(0,0,4,3) traces (0,0), (0,2), (3,2), (3,0).
  const TPoint ring[] = {{x1, y1}, {x1, y2 - 1}, {x2 - 1, y2 - 1}, {x2 - 1, y1}};
  Polygon(ring);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { Rectangle(x1, y1, x2, y2); }

void TCanvas::Arc(int x1, int y1, int x2, int y2, int, int, int, int) { Rectangle(x1, y1, x2, y2); }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const TTextExtent extent = MeasureText(FFont, text);
  if (FBrush.Style == TBrushStyle::bsSolid) FillRect({x, y, x + extent.Width, y + extent.Height});
  RenderText(*FTarget, ClipRect(), x, y, FFont, ColorToRGB(FFont.Color()), text);
  FPenPos = {x + extent.Width, y};
}

int TCanvas::TextWidth(std::string_view text) { return MeasureText(FFont, text).Width; }

int TCanvas::TextHeight(std::string_view text) { return MeasureText(FFont, text).Height; }

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  for (int sy = 0; sy < source.Height(); ++sy)
    for (int sx = 0; sx < source.Width(); ++sx) SetPixel(x + sx, y + sy, source.PixelColor(sx, sy));
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  if (dest.IsEmpty() || source.Width() == 0 || source.Height() == 0) return;
  for (int y = dest.Top; y < dest.Bottom; ++y)
    for (int x = dest.Left; x < dest.Right; ++x)
      SetPixel(x, y,
               source.PixelColor(static_cast<int>(static_cast<long long>(x - dest.Left) * source.Width() / dest.Width()),
                                 static_cast<int>(static_cast<long long>(y - dest.Top) * source.Height() / dest.Height())));
}

}  // namespace zevo
