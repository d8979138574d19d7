#pragma once
// Drawing onto a bitmap with the pixel rules the chart's geometry relies on:
// - a line from a to b covers a and not b (MoveTo a, LineTo b), one pixel per step along its longer
//   axis; a zero-length line draws nothing with a one-pixel pen and a dot with a wider one;
// - Rectangle and Ellipse (x1, y1, x2, y2) cover x1..x2-1 and y1..y2-1 (corners in any order), outline
//   with the pen and fill with the brush (nothing filled while the brush is clear; the whole box while
//   the pen is clear); a one-pixel ellipse outline is the ring of inside pixels next to the outside;
// - Polygon closes back to its first point and fills by the alternate (even-odd) rule;
// - FillPolygon fills what Polygon fills with the brush colour at an opacity a of 255, without
//   outline: each channel of a covered pixel becomes (brush x a + pixel x (255 - a) + 127) / 255, the
//   nearest whole value, so 255 paints the brush colour itself and 0 changes nothing;
// - styled pens (dash 18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3 pixels) of width 1
//   draw their gaps in the brush colour while the brush is solid and leave them untouched while it is
//   clear; the pattern runs on across the segments of Polyline, Polygon and Rectangle and across LineTo
//   calls until the next MoveTo; ellipses and arcs are drawn solid;
// - pen mode XOR combines pen colour and pixel with exclusive or, so drawing twice restores; NOT inverts;
//   the mode covers the pen and the brush filling of Rectangle, Ellipse and Polygon, each pixel changed
//   once per call, but not FillRect, FillPolygon, Draw, StretchDraw, TextOut or SetPixel;
// - pens wider than one pixel are a round brush swept along the line and draw solid whatever their
//   style; psInsideFrame keeps the frame of Rectangle and Ellipse inside their box;
// - Pixels ignores pen width, style and mode;
// - everything is clipped to the bitmap (and to ClipRect when set), analytically, so coordinates
//   anywhere in the int range cost no more than those inside;
// - a font's Height is in pixels of the canvas; a canvas told its resolution (a printed document's
//   page) instead keeps fonts at their physical size, converting a font of another PixelsPerInch.
// These rules are those of the exact raster device.  A canvas in smooth quality (CanvasDevice.h) draws
// the same figures in the same canvas units, antialiased: lines through the centres of the pixels the
// exact line covers, figures filling their boxes, text at fractional positions; XOR and NOT stay exact.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/graphics/CanvasDevice.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"
#include "zevo/persistence/Color.h"

namespace zevo {

class TBitmap;
class TRasterDevice;

// Draws lines, shapes, text and bitmaps by the rules above with its pen, brush and font.  Every bitmap
// has one (TBitmap::Canvas); vector documents and printed pages give one per page.
class ZEVO_EXPORT TCanvas {
 public:
  // A bitmap's canvas, drawn by `device` (the bitmap switches devices with its quality).
  TCanvas(TBitmap& target, TRasterDevice& device) : FTarget(&target) { SetDevice(device); }
  // A canvas of a page without a bitmap (vector documents, the printer's pages).
  explicit TCanvas(TCanvasDevice& device) { SetDevice(device); }
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The pen of lines and outlines; a change applies from the next drawing call.  Default: black, solid,
  // one pixel, pmCopy.
  TPen& Pen() { return FPen; }
  // The brush of fills, text cells and the gaps of styled pens.  Default: white, solid.
  TBrush& Brush() { return FBrush; }
  // The font of TextOut and of the text measurements.
  TFont& Font() { return FFont; }
  // The pen, read-only.
  const TPen& Pen() const { return FPen; }
  // The brush, read-only.
  const TBrush& Brush() const { return FBrush; }
  // The font, read-only.
  const TFont& Font() const { return FFont; }

  // What a drawing leaves on a canvas for the next one: pen, brush, font, the pen position and how far
  // into its dash pattern the pen is.
  struct TDrawingState {
    TPen Pen;                    // the canvas's pen
    TBrush Brush;                // the canvas's brush
    TFont Font;                  // the canvas's font
    TPoint PenPos;               // where the next LineTo starts
    std::int64_t DashPhase = 0;  // pixels of the pen's dash pattern used since the last MoveTo
  };
  // The state now, for SetDrawingState here or on another canvas.
  TDrawingState DrawingState() const { return {FPen, FBrush, FFont, FPenPos, FDashPhase}; }
  // Takes a state with its pen position moved by `shift`: a drawing that goes on at another place, or
  // on another canvas, continues exactly as it would have.
  void SetDrawingState(const TDrawingState& state, TPoint shift = {});

  // The bitmap of a bitmap's canvas.
  // Writing through the target bypasses the count of DrawCount, so handing it out counts as a change.
  TBitmap& Target() {
    Changing();
    return *FTarget;
  }

  // Told once, before the next change of the target's pixels (a drawing, the target handed out, a new
  // size or quality), and then forgotten: whoever keeps a picture drawn here as the contents of other
  // bitmaps too copies it only when it is about to go.
  class IChangeWatcher {
   public:
    // Called once before the change; the canvas forgets the watcher first, so it may draw on the canvas.
    virtual void BeforeChange() = 0;

   protected:
    ~IChangeWatcher() = default;
  };
  // Sets the one watcher told before the next change, replacing any other; nullptr watches nothing.
  void WatchNextChange(IChangeWatcher* watcher) { FWatcher = watcher; }
  // The watcher waiting for the next change, nullptr when none.
  IChangeWatcher* Watcher() const { return FWatcher; }
  // Tells the watcher, if any: for changes of the target that bypass the canvas (its size, its quality).
  void BeforeChange() {
    if (FWatcher != nullptr) [[unlikely]]
      TellWatcher();
  }
  // Draws through `device` from now on (a bitmap calls it when its quality changes); the device must
  // outlive its use here.
  void SetDevice(TCanvasDevice& device);
  // The same for an exact device, which the canvas then calls directly rather than virtually.
  void SetDevice(TRasterDevice& device);
  // How the device draws: rqExact by the rules above, rqSmooth antialiased.
  TRenderQuality Quality() const { return FDevice->Quality(); }
  // Device pixels per canvas unit.
  double Scale() const { return FDevice->Scale(); }
  // What the device allows besides drawing (CanvasDevice.h): keeping and copying its pixels, writing
  // them directly.
  bool PixelsReusable() const { return FDevice->PixelsReusable(); }
  // True when the target's pixels may be written directly by the raster rules (CanvasDevice.h).
  bool PixelsWritable() const { return FDevice->PixelsWritable(); }
  // Canvas units per inch, 0 when not told: then every font draws in its own pixels, as on a bitmap;
  // once told, fonts of another resolution are converted to it (the pages of printed documents).
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi > 0 ? ppi : 0; }

  // Moving the pen restarts the dash pattern of styled pens; LineTo continues it.
  void MoveTo(int x, int y) { SetPenPos({x, y}); }
  // A line with the pen from the pen position to (x, y), which it does not cover; the pen moves there.
  void LineTo(int x, int y);
  // Where the next LineTo starts; TextOut moves it to the end of its text.
  TPoint PenPos() const { return FPenPos; }
  // Moves the pen as MoveTo does, restarting the dash pattern.
  void SetPenPos(TPoint p) {
    FPenPos = p;
    FDashPhase = 0;
  }

  // Lines through the points in order; the last point is not covered.  The pen position is unchanged.
  void Polyline(std::span<const TPoint> points);
  // The closed outline through the points with the pen, filled with the brush by the alternate rule.
  void Polygon(std::span<const TPoint> points);
  // Polygon's inside in the brush colour laid over the pixels at `opacity` of 255 (also while the
  // brush is clear, like FillRect, and whatever the pen mode), without outline.
  void FillPolygon(std::span<const TPoint> points, std::uint8_t opacity = 255);
  // The box x1..x2-1 by y1..y2-1 (corners in any order), outlined with the pen, filled with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Rectangle of the rectangle's corners.
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Fills Left..Right-1 x Top..Bottom-1 with the brush colour (also while the brush is clear), no outline.
  void FillRect(const TRect& r);
  // The ellipse inscribed in the box x1..x2-1 by y1..y2-1 (corners in any order), outlined with the pen
  // and filled with the brush.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Counter-clockwise arc of the ellipse in the box, from the radial through (x3, y3) to the radial
  // through (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Text (UTF-8; a malformed sequence draws U+FFFD) with its cell's top-left corner at (x, y).  The
  // cell is filled with the brush colour while the brush is solid.  Moves the pen position to the end
  // of the text, as the framework does.
  void TextOut(int x, int y, std::string_view text);
  // The text turned to read upwards, filling the box from (x, y) that is TextHeight wide and
  // TextWidth high; the pen stays where it is.
  void TextOutTurned(int x, int y, std::string_view text);
  // The text turned `degrees` counter-clockwise about its cell's top-left corner, with the box around
  // the turned cell at (x, y): its glyphs only (a box filled behind them would cover the neighbours of
  // a slanted label) and the pen stays where it is.  At 90 degrees the glyphs are TextOutTurned's.
  // Non-finite angles draw nothing.
  void TextOutRotated(int x, int y, std::string_view text, double degrees);
  // Width and height of the text in the font as this canvas draws it (at the canvas's resolution, if
  // it has one): one measurement for both.
  TTextExtent TextExtent(std::string_view text);
  // The advance width of the text, as TextExtent measures it.
  int TextWidth(std::string_view text) { return TextExtent(text).Width; }
  // The font's cell height, as TextExtent measures it (the same for every text).
  int TextHeight(std::string_view text) { return TextExtent(text).Height; }

  // The pixel as a TColor (a smooth bitmap: the device pixel under its centre); clNone outside the
  // bitmap and on pages without pixels.
  TColor Pixel(int x, int y) const;
  // Sets one pixel to `color` whatever the pen mode; nothing outside the clip rectangle.
  void SetPixel(int x, int y, TColor color);

  // Copies a bitmap with its top-left pixel at (x, y).
  void Draw(int x, int y, const TBitmap& source);
  // Copies the pixels of `source` inside `part` (a rectangle of the source) to where Draw(x, y, source)
  // puts them.
  void DrawPart(int x, int y, const TBitmap& source, const TRect& part);
  // Scales a bitmap into the rectangle (nearest neighbour; a smooth canvas filters when it enlarges
  // or shrinks).
  void StretchDraw(const TRect& dest, const TBitmap& source);

  // Counts the calls that may have changed pixels of the target.  A caller that keeps what it drew
  // learns from an unchanged count that nobody drew in between.
  std::uint64_t DrawCount() const { return FDrawCount; }

  // Further clipping inside the target; an empty rectangle means the whole target.
  void SetClipRect(const TRect& r) { FClip = r; }
  // The rectangle as set, before it meets the target.
  const TRect& ClipSetting() const { return FClip; }
  // Inline: every primitive starts with it.
  TRect ClipRect() const {
    const TRect& whole = FDevice->Bounds();
    if (FClip.IsEmpty()) return whole;
    const TRect r{FClip.Left > whole.Left ? FClip.Left : whole.Left, FClip.Top > whole.Top ? FClip.Top : whole.Top,
                  FClip.Right < whole.Right ? FClip.Right : whole.Right,
                  FClip.Bottom < whole.Bottom ? FClip.Bottom : whole.Bottom};
    return r.IsEmpty() ? TRect{} : r;
  }

 private:
  // The font as this canvas draws it: converted to the canvas's resolution where the font has another.
  const TFont& DeviceFont();
  // The brush behind the text's box (if solid) and the text; gives the upright extent.
  TTextExtent PlaceText(TTextPlacement at, std::string_view text);
  // Runs `draw` on the device: on the raster device by a direct call, since exact pictures are drawn
  // with many small primitives and an indirect call is a noticeable part of a short line.
  template <class Action>
  void OnDevice(Action&& draw);
  [[gnu::noinline]] void SetPixelOnDevice(int x, int y, TColor color, TRect clip);
  void Changing() {
    BeforeChange();
    ++FDrawCount;
  }
  [[gnu::noinline]] void TellWatcher();

  TBitmap* FTarget = nullptr;
  TCanvasDevice* FDevice = nullptr;
  TRasterDevice* FRaster = nullptr;  // FDevice when it is the raster device
  int FPixelsPerInch = 0;
  TFont FConvertedFont;  // DeviceFont's conversion, kept to spare allocations
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  TPoint FPenPos;
  TRect FClip;
  std::int64_t FDashPhase = 0;  // pixels of the pen's dash pattern used since the last MoveTo
  std::uint64_t FDrawCount = 0;
  IChangeWatcher* FWatcher = nullptr;
};

}  // namespace zevo
