#pragma once
// What carries out a canvas's primitives.  TCanvas (Canvas.h) keeps the drawing state and states the
// rules; a device draws one primitive at a time with that state.  Two devices stand behind the canvas:
// - the raster device (RasterDevice.h): our exact rasteriser on a bitmap, one pixel per canvas unit,
//   the reference of every pixel test;
// - the Cairo device (CairoDevice.h): antialiased, text at fractional positions, at any number of
//   device pixels per canvas unit, onto a bitmap or onto an SVG or PDF page.
// Which one draws is decided where the target is made (TBitmap::SetQuality, TVectorDocument); code
// that draws never asks.  Where a shortcut depends on the pixels, it asks the canvas for what it needs
// (PixelsReusable, PixelsWritable below), and each device answers for itself.  Code that draws meets
// the device only where pixels are read back:
// - TCanvas::Pixel and a bitmap's own pixels (PixelColor, ScanLine): a smooth bitmap holds Scale()
//   device pixels per canvas unit;
// - copying a bitmap onto a canvas (Draw, StretchDraw): the chart's data area into its whole picture
//   and either onto the control's surface (chart/VexplotPaint.cpp) or back from it
//   (chart/SurfacePicture.cpp), the stand-alone scale's buffer (scales/Scale.cpp, which gives it its
//   target's quality), background images (chart/BakGndImg.cpp).  The chart's bitmaps and its surface
//   share quality and scale (TCustomControl::SurfaceScale), so those copies are one device pixel per
//   device pixel;
// - writing a bitmap as a PNG file (chart/VexplotExport.cpp), presenting a control's surface and
//   printing on a real printer (qt/ControlWidget.cpp, qt/ChartPrinting.cpp).
// Pens in XOR and NOT mode read what they change, so they are always drawn exactly: by the raster
// rules on the device pixels (a vector page has no pixels and gets the nearest blend instead).
//
// The interface is per primitive: one virtual call per line, shape or text, never per pixel.
#include <cstdint>
#include <span>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/graphics/Font.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"
#include "zevo/graphics/RenderQuality.h"
#include "zevo/persistence/Color.h"

namespace zevo {

class TBitmap;

// The canvas state one primitive draws with.  `Clip` lies inside the device's Bounds; only Line is
// called with an empty one, to carry the dash pattern on.
struct ZEVO_EXPORT TPaint {
  const TPen& Pen;      // lines and outlines
  const TBrush& Brush;  // fills, and the gaps of styled one-pixel pens
  const TRect& Clip;    // the only pixels the primitive may change, in canvas units
};

// Where a text goes: the top-left corner of its cell, or, turned, of the box the cell fills when
// turned a quarter counter-clockwise to read upwards (captions along a vertical axis): the upright
// cell's pixel (u, v) then lands on (X + v, Y + width - 1 - u).  A text at an Angle (degrees,
// counter-clockwise, not Turned) is turned about its cell's top-left corner and placed with the box
// around the turned cell at (X, Y); each pixel of that box takes the upright pixel under its centre.
struct ZEVO_EXPORT TTextPlacement {
  int X = 0;            // left edge of the cell or turned box, canvas units
  int Y = 0;            // top edge of the cell or turned box, canvas units
  bool Turned = false;  // true: the text reads upwards, as described above
  double Angle = 0;     // degrees counter-clockwise of text drawn at any angle (TextOutRotated)
};

// The interface a canvas draws through, one primitive at a time (see above).  TCanvas makes every call,
// with the clip rectangle worked out and boxes put in order; code that draws uses the canvas.
class ZEVO_EXPORT TCanvasDevice {
 public:
  virtual ~TCanvasDevice() = default;

  // The extent of the target in canvas units; everything is clipped to it.  Kept here rather than asked
  // for, since every primitive needs it.
  const TRect& Bounds() const { return FBounds; }
  // Which way this device draws: exact raster rules or smooth.
  virtual TRenderQuality Quality() const = 0;
  // Device pixels per canvas unit (vector pages: 1).
  virtual double Scale() const = 0;

  // The target's pixels are exactly those of the raster rules, one per canvas unit: a picture drawn
  // here may be kept and drawn on later, copied pixel for pixel onto another such target, or drawn
  // straight onto that target instead, with the same pixels each way.  A device that promises nothing
  // (the default) gets every picture drawn afresh.
  virtual bool PixelsReusable() const { return false; }
  // A caller may write the target bitmap's pixels itself by the raster rules (TRasterSpans on
  // TCanvas::Target) and gets what drawing through the device would give.
  virtual bool PixelsWritable() const { return false; }

  // One line from a to b with the canvas's line rules; `dashPhase` (pixels of the pattern used since
  // the last MoveTo) is advanced by the line.
  virtual void Line(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) = 0;
  // Open lines through the points, the pattern starting afresh; the last point is not covered.
  virtual void Polyline(std::span<const TPoint> points, const TPaint& paint) = 0;
  // Closed outline, filled by the alternate rule while the brush is solid.
  virtual void Polygon(std::span<const TPoint> points, const TPaint& paint) = 0;
  // What Polygon fills, without outline, in `color` laid over the target at `opacity` (255 covers,
  // 0 leaves it as it was), whatever the pen mode.
  virtual void FillPolygon(std::span<const TPoint> points, TColor color, std::uint8_t opacity, const TRect& clip) = 0;
  // Figures in a box covering Left..Right-1 and Top..Bottom-1 (Left <= Right, Top <= Bottom).
  virtual void Rectangle(const TRect& box, const TPaint& paint) = 0;
  // The ellipse inscribed in the box, outlined and filled as Rectangle is.
  virtual void Ellipse(const TRect& box, const TPaint& paint) = 0;
  // Counter-clockwise from the ray through `from` to the ray through `to`.
  virtual void Arc(const TRect& box, TPoint from, TPoint to, const TPaint& paint) = 0;
  // Left..Right-1 x Top..Bottom-1 in `color`, whatever the pen mode.
  virtual void FillRect(const TRect& r, TColor color, const TRect& clip) = 0;

  // The glyphs of `text` (no background) in the font's colour.
  virtual void Text(TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) = 0;
  // The extent of the text in canvas units.  Both devices measure as the exact one draws, so a layout
  // does not depend on the device.
  virtual TTextExtent MeasureText(const TFont& font, std::string_view text) = 0;

  // The colour under the centre of the canvas pixel; clNone outside or where there are no pixels.
  virtual TColor Pixel(int x, int y) = 0;
  // (x, y) lies inside `clip`.
  virtual void SetPixel(int x, int y, TColor color, const TRect& clip) = 0;
  // `source` scaled into `dest`, each destination pixel taking the source pixel under its centre.
  virtual void StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) = 0;

 protected:
  // A device sets its Bounds whenever its target takes a new size.
  void SetBounds(const TRect& bounds) { FBounds = bounds; }

 private:
  TRect FBounds;
};

}  // namespace zevo
