/*
 * Carries out TCanvas's primitives. Each one works out its clip rectangle with ClipRect and
 * returns early where the call could change nothing, then hands the pen, brush and clip to the
 * device through OnDevice. OnDevice calls the raster device's members when one is set and the
 * generic device otherwise. Drawing calls that reach the device go through Changing first, so a
 * waiting watcher hears before any pixel changes and DrawCount rises. Text is measured and drawn
 * in DeviceFont's font, and coordinate sums are widened to 64 bits and clamped to the int range.
 */
#include "zevo/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "zevo/graphics/Bitmap.h"

namespace zevo {

namespace {

// Orders the corners so the device gets Left <= Right and Top <= Bottom, e.g. (10, 5, 2, 8)
// becomes (2, 5, 10, 8).
TRect NormalBox(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// a * b / c rounded half away from zero, saturated to the int range.
int ScaledHeight(int height, int to, int from) {
  // Multiplied in 64 bits, so a large height times a large resolution cannot overflow.
  const std::int64_t product = static_cast<std::int64_t>(height) * to;
  // Rounds the magnitude and puts the sign back afterwards, so negatives round like positives: 12
  // * 300 / 96 = 37.5 gives 38, and -12 gives -38.
  const std::int64_t magnitude = ((product < 0 ? -product : product) + from / 2) / from;
  const std::int64_t bounded = std::min<std::int64_t>(magnitude, INT32_MAX);
  return static_cast<int>(product < 0 ? -bounded : bounded);
}

}  // namespace

void TCanvas::SetDevice(TCanvasDevice& device) {
  FDevice = &device;
  // Without a raster device, OnDevice falls back to the virtual calls on FDevice.
  FRaster = nullptr;
}

void TCanvas::SetDevice(TRasterDevice& device) {
  FDevice = &device;
  FRaster = &device;
}

template <class Action>
void TCanvas::OnDevice(Action&& draw) {
  Changing();
  if (FRaster != nullptr)
    draw(*FRaster);
  else
    draw(*FDevice);
}

const TFont& TCanvas::DeviceFont() {
  // A conversion is written into FConvertedFont, so the returned reference holds only until the
  // next call. For example, a 10-pixel font at 96 ppi on a 600 ppi page gets 10 * 600 / 96 = 62.5,
  // rounded to 63.
  if (FPixelsPerInch == 0 || FFont.PixelsPerInch() == FPixelsPerInch) return FFont;
  FConvertedFont = FFont;
  FConvertedFont.SetHeight(ScaledHeight(FFont.Height(), FPixelsPerInch, FFont.PixelsPerInch()));
  FConvertedFont.SetPixelsPerInch(FPixelsPerInch);
  return FConvertedFont;
}

void TCanvas::TellWatcher() {
  // Forgotten first: the watcher may copy onto this very canvas.
  IChangeWatcher* watcher = FWatcher;
  FWatcher = nullptr;
  watcher->BeforeChange();
}

void TCanvas::SetDrawingState(const TDrawingState& state, TPoint shift) {
  FPen = state.Pen;
  FBrush = state.Brush;
  FFont = state.Font;
  const auto moved = [](int v, int by) {
    // Saturates rather than wraps when the shift pushes a position past the int range.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} + by, INT32_MIN, INT32_MAX));
  };
  FPenPos = {moved(state.PenPos.X, shift.X), moved(state.PenPos.Y, shift.Y)};
  FDashPhase = state.DashPhase;
}

void TCanvas::LineTo(int x, int y) {
  // Also with nothing visible, so that the dash pattern runs on.
  const TRect clip = ClipRect();
  if (FPen.Style != TPenStyle::psClear)
    OnDevice([&](auto& device) { device.Line(FPenPos, {x, y}, {FPen, FBrush, clip}, FDashPhase); });
  // With a clear pen the pen still moves, but the dash phase stays where it was.
  FPenPos = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  const TRect clip = ClipRect();
  // A clear pen returns early here because a polyline has no fill; Polygon goes on because its
  // brush still fills.
  if (FPen.Style == TPenStyle::psClear || clip.IsEmpty() || points.empty()) return;
  OnDevice([&](auto& device) { device.Polyline(points, {FPen, FBrush, clip}); });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  const TRect clip = ClipRect();
  if (clip.IsEmpty() || points.empty()) return;
  OnDevice([&](auto& device) { device.Polygon(points, {FPen, FBrush, clip}); });
}

void TCanvas::FillPolygon(std::span<const TPoint> points, std::uint8_t opacity) {
  const TRect clip = ClipRect();
  // Fewer than three points enclose nothing, and opacity 0 leaves every pixel unchanged.
  if (clip.IsEmpty() || points.size() < 3 || opacity == 0) return;
  OnDevice([&](auto& device) { device.FillPolygon(points, FBrush.Color, opacity, clip); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const TRect clip = ClipRect();
  if (!clip.IsEmpty())
    OnDevice([&](auto& device) { device.Rectangle(NormalBox(x1, y1, x2, y2), {FPen, FBrush, clip}); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const TRect clip = ClipRect();
  if (!clip.IsEmpty())
    OnDevice([&](auto& device) { device.Ellipse(NormalBox(x1, y1, x2, y2), {FPen, FBrush, clip}); });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const TRect clip = ClipRect();
  if (FPen.Style == TPenStyle::psClear || clip.IsEmpty()) return;
  OnDevice([&](auto& device) { device.Arc(NormalBox(x1, y1, x2, y2), {x3, y3}, {x4, y4}, {FPen, FBrush, clip}); });
}

void TCanvas::FillRect(const TRect& r) {
  const TRect clip = ClipRect();
  if (!clip.IsEmpty()) OnDevice([&](auto& device) { device.FillRect(r, FBrush.Color, clip); });
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const TTextExtent extent = PlaceText({x, y}, text);
  // The pen ends at x plus the text's width, on the same y.
  FPenPos = {static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + extent.Width, INT32_MIN, INT32_MAX)), y};
}

void TCanvas::TextOutTurned(int x, int y, std::string_view text) { PlaceText({x, y, true}, text); }

void TCanvas::TextOutRotated(int x, int y, std::string_view text, double degrees) {
  if (!std::isfinite(degrees) || text.empty()) return;
  const TRect clip = ClipRect();
  if (clip.IsEmpty()) return;
  // Whole turns are dropped so that the devices see a small angle; an upright text stays upright.
  degrees = std::remainder(degrees, 360.0);
  const TFont& font = DeviceFont();
  Changing();
  // Goes straight to FDevice with no brush fill, since a box behind a slanted label would cover
  // its neighbours.
  FDevice->Text({x, y, false, degrees}, font, text, clip);
}

TTextExtent TCanvas::PlaceText(TTextPlacement at, std::string_view text) {
  const TFont& font = DeviceFont();
  const TTextExtent extent = FDevice->MeasureText(font, text);
  // Turned text swaps the sides, so a 40 x 12 text fills a box 12 across and 40 down.
  const int across = at.Turned ? extent.Height : extent.Width;
  const int down = at.Turned ? extent.Width : extent.Height;
  const auto right = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{at.X} + across, INT32_MIN, INT32_MAX));
  const auto bottom = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{at.Y} + down, INT32_MIN, INT32_MAX));
  // The background goes first so the glyphs land on top of it; FillRect counts as its own change.
  if (FBrush.Style == TBrushStyle::bsSolid) FillRect({at.X, at.Y, right, bottom});
  const TRect clip = ClipRect();
  if (!clip.IsEmpty() && !text.empty()) {
    Changing();
    FDevice->Text(at, font, text, clip);
  }
  return extent;
}

TTextExtent TCanvas::TextExtent(std::string_view text) { return FDevice->MeasureText(DeviceFont(), text); }

void TCanvas::SetPixelOnDevice(int x, int y, TColor color, TRect clip) { FDevice->SetPixel(x, y, color, clip); }

TColor TCanvas::Pixel(int x, int y) const { return FDevice->Pixel(x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) {
  const TRect clip = ClipRect();
  // The containment test replaces the empty-clip test of the other primitives.
  if (!clip.Contains({x, y})) return;
  Changing();
  // The exact device's pixel is one store: no call, and no clip handed over.
  if (FRaster != nullptr)
    FRaster->WritePixel(x, y, color);
  else
    SetPixelOnDevice(x, y, color, clip);
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  // The destination is as large as the source, so StretchDraw copies pixel for pixel; the far
  // edges saturate at INT32_MAX.
  StretchDraw({x, y, static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + source.Width(), INT32_MAX)),
               static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + source.Height(), INT32_MAX))},
              source);
}

void TCanvas::DrawPart(int x, int y, const TBitmap& source, const TRect& part) {
  const auto at = [](int origin, int offset) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{origin} + offset, INT32_MIN, INT32_MAX));
  };
  const TRect saved = FClip;
  const TRect whole = ClipRect();
  // Where the part lands, cut to the current clip.
  const TRect r{std::max(whole.Left, at(x, part.Left)), std::max(whole.Top, at(y, part.Top)),
                std::min(whole.Right, at(x, part.Right)), std::min(whole.Bottom, at(y, part.Bottom))};
  if (r.IsEmpty()) return;
  // FClip is narrowed only for the Draw call and restored afterwards, so the caller's clip setting
  // survives.
  FClip = r;
  Draw(x, y, source);
  FClip = saved;
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  const TRect clip = ClipRect();
  // An empty source or destination returns before any device sees a zero-sized scale.
  if (dest.IsEmpty() || source.Width() == 0 || source.Height() == 0 || clip.IsEmpty()) return;
  OnDevice([&](auto& device) { device.StretchDraw(dest, source, clip); });
}

}  // namespace zevo
