/*
 * Draws chart marks. Numbers 0..51 go through DrawShape, which picks each shape in a switch and
 * draws it with TMarkPainter; the painter holds the canvas and the centre pixel, so every
 * coordinate it takes is an offset from the centre. Numbers 52 and up go to DrawCharacterMark,
 * which writes one character centred on the point. DrawMarkShape saves the brush colour before a
 * shape and restores it afterwards, because the filled figures set the brush colour to the pen
 * colour. On the printer's canvas, OnPrinter switches the pixel patterns to lines or dots drawn in
 * the pen's width.
 */
#include "zevo/support/MarkShape.h"

#include <array>
#include <initializer_list>
#include <string>

#include "zevo/host/Printer.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

namespace {

// 7 x 7 one-bit pictures: byte r is the row y - 3 + r, bit k the pixel x + 3 - k (bit 6 leftmost).
using TMarkPattern = std::array<std::uint8_t, 7>;
constexpr TMarkPattern SmallPlus = {0x00, 0x00, 0x08, 0x1C, 0x08, 0x00, 0x00};
constexpr TMarkPattern MediumPlus = {0x00, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00};
constexpr TMarkPattern LargePlus = {0x08, 0x08, 0x08, 0x7F, 0x08, 0x08, 0x08};
constexpr TMarkPattern SmallCross = {0x00, 0x00, 0x14, 0x08, 0x14, 0x00, 0x00};
constexpr TMarkPattern MediumCross = {0x00, 0x22, 0x14, 0x08, 0x14, 0x22, 0x00};
constexpr TMarkPattern LargeCross = {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41};
constexpr TMarkPattern Checkerboard = {0x55, 0x2A, 0x55, 0x2A, 0x55, 0x2A, 0x55};

// Drawing relative to the mark's centre.
class TMarkPainter {
 public:
  // Holds a reference to the canvas, so the painter must not outlive it; x and y are the centre
  // that every offset is added to.
  TMarkPainter(TCanvas& canvas, int x, int y) : FCanvas(canvas), FX(x), FY(y) {}

  // Sets a single pixel in the current pen colour, whatever the pen's width.
  void Pixel(int dx, int dy) { FCanvas.SetPixel(FX + dx, FY + dy, FCanvas.Pen().Color); }

  // Maps bit k of row byte r to offset (3 - k, r - 3): bit 6 of byte 0 is the top left pixel (-3,
  // -3), and bit 0 of byte 6 is the bottom right one (3, 3).
  void Pattern(const TMarkPattern& rows) {
    for (int r = 0; r < 7; ++r) {
      // All-zero rows are skipped, since they would set no pixel anyway.
      if (rows[r] == 0) continue;
      for (int k = 0; k < 7; ++k)
        if ((rows[r] >> k) & 1) Pixel(3 - k, r - 3);
    }
  }

  // MoveTo the first point, LineTo each further one.
  void Path(std::initializer_list<TPoint> points) {
    // The first point only positions the pen, so a single point draws nothing, and the pen ends on
    // the last point.
    bool first = true;
    for (const TPoint p : points) {
      if (first)
        FCanvas.MoveTo(FX + p.X, FY + p.Y);
      else
        FCanvas.LineTo(FX + p.X, FY + p.Y);
      first = false;
    }
  }
  void Line(int dx0, int dy0, int dx1, int dy1) { Path({{dx0, dy0}, {dx1, dy1}}); }

  // One dot in the pen's width, as a zero-length line.  The canvas draws nothing for a zero-length
  // line of a one-pixel pen, so that pen gets a line one pixel long, which covers just its start; the
  // pen position stays on the dot either way.
  void Dot(int dx, int dy) {
    if (FCanvas.Pen().Width > 1) {
      Line(dx, dy, dx, dy);
    } else {
      Line(dx, dy, dx + 1, dy);
      FCanvas.MoveTo(FX + dx, FY + dy);
    }
  }

  // The four parts of a plus or diagonal cross with arms of `arm` pixels, as printer lines.
  void PlusLines(int arm) {
    Line(-arm, 0, arm, 0);
    Line(0, -arm, 0, arm);
  }
  void CrossLines(int arm) {
    Line(-arm, -arm, arm, arm);
    Line(-arm, arm, arm, -arm);
  }

  // Filled figures take the pen colour as brush colour and keep the caller's brush style.
  void FilledRectangle(int dx1, int dy1, int dx2, int dy2) {
    FCanvas.Brush().Color = FCanvas.Pen().Color;
    Rectangle(dx1, dy1, dx2, dy2);
  }
  void FilledEllipse(int dx1, int dy1, int dx2, int dy2) {
    FCanvas.Brush().Color = FCanvas.Pen().Color;
    Ellipse(dx1, dy1, dx2, dy2);
  }
  void FilledPolygon(std::initializer_list<TPoint> points) {
    FCanvas.Brush().Color = FCanvas.Pen().Color;
    Polygon(points);
  }
  // Hollow figures clear the brush and leave it solid afterwards.
  void HollowRectangle(int dx1, int dy1, int dx2, int dy2) {
    FCanvas.Brush().Style = TBrushStyle::bsClear;
    Rectangle(dx1, dy1, dx2, dy2);
    FCanvas.Brush().Style = TBrushStyle::bsSolid;
  }
  void HollowEllipse(int dx1, int dy1, int dx2, int dy2) {
    FCanvas.Brush().Style = TBrushStyle::bsClear;
    Ellipse(dx1, dy1, dx2, dy2);
    FCanvas.Brush().Style = TBrushStyle::bsSolid;
  }
  void HollowPolygon(std::initializer_list<TPoint> points) {
    FCanvas.Brush().Style = TBrushStyle::bsClear;
    Polygon(points);
    FCanvas.Brush().Style = TBrushStyle::bsSolid;
  }

  // Used by shapes 50 and 51, which draw only lines, so that they too leave the brush style solid.
  void SolidBrush() { FCanvas.Brush().Style = TBrushStyle::bsSolid; }
  // Checked on each call, so the same drawing code serves both screen and printer canvases.
  bool OnPrinter() const { return IsPrinterCanvas(FCanvas); }

 private:
  void Rectangle(int dx1, int dy1, int dx2, int dy2) { FCanvas.Rectangle(FX + dx1, FY + dy1, FX + dx2, FY + dy2); }
  void Ellipse(int dx1, int dy1, int dx2, int dy2) { FCanvas.Ellipse(FX + dx1, FY + dy1, FX + dx2, FY + dy2); }
  void Polygon(std::initializer_list<TPoint> points) {
    // The fixed array holds four points, so callers must pass at most four; every polygon in
    // DrawShape has three or four.
    std::array<TPoint, 4> absolute{};
    std::size_t n = 0;
    for (const TPoint p : points) absolute[n++] = {FX + p.X, FY + p.Y};
    FCanvas.Polygon(std::span<const TPoint>(absolute.data(), n));
  }

  TCanvas& FCanvas;
  int FX;
  int FY;
};

// A shape number without a case draws nothing; DrawMarkShape only passes 0..51, and each of those
// has a case.
void DrawShape(TMarkPainter& m, int shape) {
  switch (shape) {
    case 0: m.Pixel(0, 0); break;
    // Plus and cross marks come in three sizes; on the printer each one becomes two lines with
    // arms of 2, 3 or 4 pixels, drawn in the pen's width.
    case 1: m.OnPrinter() ? m.PlusLines(2) : m.Pattern(SmallPlus); break;
    case 2: m.OnPrinter() ? m.PlusLines(3) : m.Pattern(MediumPlus); break;
    case 3: m.OnPrinter() ? m.PlusLines(4) : m.Pattern(LargePlus); break;
    case 4: m.OnPrinter() ? m.CrossLines(2) : m.Pattern(SmallCross); break;
    case 5: m.OnPrinter() ? m.CrossLines(3) : m.Pattern(MediumCross); break;
    case 6: m.OnPrinter() ? m.CrossLines(4) : m.Pattern(LargeCross); break;
    // Filled squares whose bounds grow by one pixel on each side from case 7 to case 9.
    case 7: m.FilledRectangle(-1, -1, 2, 2); break;
    case 8: m.FilledRectangle(-2, -2, 3, 3); break;
    case 9: m.FilledRectangle(-3, -3, 4, 4); break;
    // Outline squares of half-width 1, 2 and 3, drawn as closed paths, so the brush is not
    // touched.
    case 10: m.Path({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}); break;
    case 11: m.Path({{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}}); break;
    case 12: m.Path({{-3, -3}, {-3, 3}, {3, 3}, {3, -3}, {-3, -3}}); break;
    case 13:
      // A diamond outline with its centre pixel; case 19 draws the same outline without it.
      m.Path({{-3, 0}, {0, 3}, {3, 0}, {0, -3}, {-3, 0}});
      m.Pixel(0, 0);
      break;
    case 14: m.FilledPolygon({{-2, 0}, {0, 2}, {2, 0}, {0, -2}}); break;
    case 15: m.FilledPolygon({{-3, 0}, {0, 3}, {3, 0}, {0, -3}}); break;
    case 16: m.HollowEllipse(-2, -2, 3, 3); break;
    case 17: m.HollowEllipse(-3, -3, 4, 4); break;
    case 18:
      if (m.OnPrinter()) {
        // Dots go where i and j have the same parity, at offsets i - 4 and j - 4 from -3 to 3: 16
        // with both odd and 9 with both even, 25 in all; for example, i = 1, j = 1 gives (-3, -3).
        for (int i = 1; i <= 7; ++i)
          for (int j = 1; j <= 7; ++j)
            if (i % 2 == j % 2) m.Dot(i - 4, j - 4);
      } else {
        m.Pattern(Checkerboard);
      }
      break;
    case 19: m.Path({{-3, 0}, {0, 3}, {3, 0}, {0, -3}, {-3, 0}}); break;
    case 20:
      // Chevrons from the centre: cases 20 and 21 end at positive y offsets, cases 22 and 23 at
      // negative ones, each pair with arms of 3 and 4.
      m.Line(0, 0, -3, 3);
      m.Line(0, 0, 3, 3);
      break;
    case 21:
      m.Line(0, 0, -4, 4);
      m.Line(0, 0, 4, 4);
      break;
    case 22:
      m.Line(0, 0, -3, -3);
      m.Line(0, 0, 3, -3);
      break;
    case 23:
      m.Line(0, 0, -4, -4);
      m.Line(0, 0, 4, -4);
      break;
    case 24: m.FilledEllipse(-3, -3, 4, 4); break;
    case 25:
      // Three parallel strokes per diagonal; the printer's end one pixel earlier.
      if (m.OnPrinter()) {
        m.Line(-3, -3, 3, 3);
        m.Line(-3, -2, 2, 3);
        m.Line(-2, -3, 3, 2);
        m.Line(-3, 3, 3, -3);
        m.Line(-3, 2, 2, -3);
        m.Line(-2, 3, 3, -2);
      } else {
        m.Line(-3, -3, 4, 4);
        m.Line(-3, -2, 3, 4);
        m.Line(-2, -3, 4, 3);
        m.Line(-3, 3, 4, -4);
        m.Line(-3, 2, 3, -4);
        m.Line(-2, 3, 4, -3);
      }
      break;
    case 26: m.FilledEllipse(-2, -2, 3, 3); break;
    // Cases 27 and 28 use bounds -2..2, one less on the far side than cases 16 and 26.
    case 27: m.HollowEllipse(-2, -2, 2, 2); break;
    case 28: m.FilledEllipse(-2, -2, 2, 2); break;
    // Triangles: cases 29..32 have their base on the centre row, while cases 33..36 are wider,
    // with the base at y offset -3 or 3 and the apex at the opposite offset, 4 or -4.
    case 29: m.FilledPolygon({{-2, 0}, {0, 2}, {2, 0}}); break;
    case 30: m.FilledPolygon({{-3, 0}, {0, 3}, {3, 0}}); break;
    case 31: m.HollowPolygon({{-2, 0}, {0, 2}, {2, 0}}); break;
    case 32: m.HollowPolygon({{-3, 0}, {0, 3}, {3, 0}}); break;
    case 33: m.HollowPolygon({{-4, -3}, {0, 4}, {4, -3}}); break;
    case 34: m.FilledPolygon({{-4, -3}, {0, 4}, {4, -3}}); break;
    case 35: m.HollowPolygon({{-4, 3}, {0, -4}, {4, 3}}); break;
    case 36: m.FilledPolygon({{-4, 3}, {0, -4}, {4, 3}}); break;
    case 37:
      m.Line(-3, 0, 4, 0);
      // This stroke runs from the centre to offset -8, farther than any other shape's.
      m.Line(0, 0, 0, -8);
      break;
    case 38:
      m.Line(-3, -2, 4, -2);
      m.Line(-3, 2, 4, 2);
      m.Line(0, -2, 0, 2);
      break;
    case 39:
      m.HollowEllipse(-3, -3, 4, 4);
      m.Line(-3, 0, 4, 0);
      m.Line(0, -3, 0, 4);
      break;
    // Triangles pointing along x: cases 40..43 have their single vertex on the negative side,
    // cases 44..47 on the positive side; even cases are hollow and odd cases are filled.
    case 40: m.HollowPolygon({{3, -2}, {-2, 0}, {3, 2}}); break;
    case 41: m.FilledPolygon({{3, -2}, {-2, 0}, {3, 2}}); break;
    case 42: m.HollowPolygon({{4, -3}, {-3, 0}, {4, 3}}); break;
    case 43: m.FilledPolygon({{4, -3}, {-3, 0}, {4, 3}}); break;
    case 44: m.HollowPolygon({{-3, -2}, {2, 0}, {-3, 2}}); break;
    case 45: m.FilledPolygon({{-3, -2}, {2, 0}, {-3, 2}}); break;
    case 46: m.HollowPolygon({{-4, -3}, {3, 0}, {-4, 3}}); break;
    case 47: m.FilledPolygon({{-4, -3}, {3, 0}, {-4, 3}}); break;
    case 48:
      // A circle (case 39) or a square with a plus through it; in case 49 the plus reaches past
      // its smaller square.
      m.HollowRectangle(-3, -3, 4, 4);
      m.Line(-3, 0, 4, 0);
      m.Line(0, -3, 0, 4);
      break;
    case 49:
      m.HollowRectangle(-2, -2, 3, 3);
      m.Line(-4, 0, 5, 0);
      m.Line(0, -4, 0, 5);
      break;
    case 50:
      m.SolidBrush();
      m.Line(-4, 0, 5, 0);
      m.Line(0, -4, 0, 5);
      m.Line(-3, -3, 4, 4);
      m.Line(-3, 3, 4, -4);
      break;
    case 51:
      m.SolidBrush();
      m.Line(-4, 0, 5, 0);
      m.Line(0, -4, 0, 5);
      m.Line(-1, -3, 2, -3);
      m.Line(-1, 3, 2, 3);
      m.Line(-3, -1, -3, 2);
      m.Line(3, -1, 3, 2);
      break;
    default: break;
  }
}

void DrawCharacterMark(TCanvas& canvas, std::uint8_t mark, int x, int y) {
  // Marks 200..209 become digits, so 203 gives '0' + 3, that is "3"; every other number goes
  // through the code page.
  const bool digit = mark >= 200 && mark <= 209;
  // Marks are numbered in Windows-1252; text is UTF-8.
  std::string text;
  AppendUtf8(text, digit ? U'0' + (mark - 200) : CodePageToUnicode(mark));
  // Centring uses integer halves, so a character 7 pixels wide starts at x - 3.
  const int w = canvas.TextWidth(text);
  const int h = canvas.TextHeight(text);
  canvas.Font().SetColor(canvas.Pen().Color);
  // A clear brush style keeps the character's background from being filled.
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.TextOut(x - w / 2, y - h / 2, text);
}

}  // namespace

void DrawMarkShape(TCanvas& canvas, std::uint8_t mark, int x, int y) {
  // Every number above LastShapeMark is drawn as a character.
  if (mark >= 52) {
    DrawCharacterMark(canvas, mark, x, y);
    return;
  }
  // Only the brush colour is restored; brush style changes stay as the shapes leave them.
  const TColor brushColor = canvas.Brush().Color;
  TMarkPainter painter(canvas, x, y);
  DrawShape(painter, mark);
  canvas.Brush().Color = brushColor;
}

}  // namespace zevo
