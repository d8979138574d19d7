#pragma once
// Drawing onto a bitmap with the pixel rules the chart's geometry relies on:
// - a line from a to b covers a and not b (MoveTo a, LineTo b), one pixel per step along its longer
//   axis; a zero-length line draws nothing with a one-pixel pen and a dot with a wider one;
// - Rectangle and Ellipse (x1, y1, x2, y2) cover x1..x2-1 and y1..y2-1 (corners in any order), outline
//   with the pen and fill with the brush (nothing filled while the brush is clear; the whole box while
//   the pen is clear); a one-pixel ellipse outline is the ring of inside pixels next to the outside;
// - Polygon closes back to its first point and fills by the alternate (even-odd) rule;
// - styled pens (dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels) of width 1
//   draw their gaps in the brush colour while the brush is solid and leave them untouched while it is
//   clear; the pattern runs on across the segments of Polyline, Polygon and Rectangle and across LineTo
//   calls until the next MoveTo; ellipses and arcs are drawn solid;
// - pen mode XOR combines pen colour and pixel with exclusive or, so drawing twice restores; NOT inverts;
//   the mode covers the pen and the brush filling of Rectangle, Ellipse and Polygon, each pixel changed
//   once per call, but not FillRect, Draw, StretchDraw, TextOut or SetPixel;
// - pens wider than one pixel are a round brush swept along the line and draw solid whatever their
//   style; psInsideFrame keeps the frame of Rectangle and Ellipse inside their box;
// - Pixels ignores pen width, style and mode;
// - everything is clipped to the bitmap (and to ClipRect when set), analytically, so coordinates
//   anywhere in the int range cost no more than those inside.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/platform/Color.h"
#include "zevo/platform/Font.h"
#include "zevo/platform/Geometry.h"
#include "zevo/platform/Pen.h"

namespace zevo {

class TBitmap;

class ZEVO_EXPORT TCanvas {
 public:
  explicit TCanvas(TBitmap& target) : FTarget(&target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }
  const TPen& Pen() const { return FPen; }
  const TBrush& Brush() const { return FBrush; }
  const TFont& Font() const { return FFont; }

  TBitmap& Target() { return *FTarget; }

  // Moving the pen restarts the dash pattern of styled pens; LineTo continues it.
  void MoveTo(int x, int y) { SetPenPos({x, y}); }
  void LineTo(int x, int y);
  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint p) {
    FPenPos = p;
    FDashPhase = 0;
  }

  // Lines through the points in order; the last point is not covered.  The pen position is unchanged.
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Fills Left..Right-1 x Top..Bottom-1 with the brush colour (also while the brush is clear), no outline.
  void FillRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Counter-clockwise arc of the ellipse in the box, from the radial through (x3, y3) to the radial
  // through (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Text (UTF-8; a malformed sequence draws U+FFFD) with its cell's top-left corner at (x, y).  The
  // cell is filled with the brush colour while the brush is solid.  Moves the pen position to the end
  // of the text, as the framework does.
  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text);
  int TextHeight(std::string_view text);

  // The pixel as a TColor; clNone outside the bitmap.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // Copies a bitmap with its top-left pixel at (x, y).
  void Draw(int x, int y, const TBitmap& source);
  // Scales a bitmap into the rectangle (nearest neighbour).
  void StretchDraw(const TRect& dest, const TBitmap& source);

  // Further clipping inside the target; an empty rectangle means the whole target.
  void SetClipRect(const TRect& r) { FClip = r; }
  TRect ClipRect() const;

 private:
  TBitmap* FTarget;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  TPoint FPenPos;
  TRect FClip;
  std::int64_t FDashPhase = 0;  // pixels of the pen's dash pattern used since the last MoveTo
};

}  // namespace zevo
