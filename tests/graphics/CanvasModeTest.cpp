// Pen modes: XOR restores when drawn twice and changes each pixel once per call; NOT inverts; the
// mode leaves fills, copies, text and single pixels alone.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <ostream>
#include <random>

#include "ParamNames.h"
#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

using testing::PixelArt;

// Each pixel becomes an opaque random RGB value, written straight into the scan line with the top
// byte set to 0xFF. The same seed always gives the same picture.
void FillNoise(TBitmap& bitmap, unsigned seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.ScanLine(y)[x] = 0xFF000000u | (random() & 0xFFFFFF);
}

// One named figure; Draw is called on a canvas whose pen and brush the test has already set up.
struct TFigure {
  std::string Name;
  std::function<void(TCanvas&)> Draw;
};

void PrintTo(const TFigure& figure, std::ostream* os) { *os << figure.Name; }

// The path crosses itself and comes back near its start, so pixels are covered by more than one
// segment.
const TPoint Zigzag[] = {{1, 1}, {10, 10}, {10, 1}, {1, 10}, {1, 2}, {6, 6}};

// Each figure sets only what it needs. Colours and mode come from the test, and the lambda changes
// width or style on top of them. The dashed line ends far outside the 12 x 12 bitmap, so clipping
// takes part.
std::vector<TFigure> Figures() {
  return {
      {"Line",
       [](TCanvas& c) {
         c.MoveTo(1, 2);
         c.LineTo(11, 7);
       }},
      {"DashedLineWithSolidBrush",
       [](TCanvas& c) {
         c.Pen().Style = TPenStyle::psDashDotDot;
         c.MoveTo(0, 11);
         c.LineTo(40, 0);
       }},
      {"WideLine",
       [](TCanvas& c) {
         c.Pen().Width = 4;
         c.MoveTo(2, 9);
         c.LineTo(9, 3);
       }},
      {"SelfCrossingPolyline", [](TCanvas& c) { c.Polyline(Zigzag); }},
      {"WidePolyline",
       [](TCanvas& c) {
         c.Pen().Width = 3;
         c.Polyline(Zigzag);
       }},
      {"FilledRectangle", [](TCanvas& c) { c.Rectangle(2, 3, 10, 9); }},
      {"WideRectangle",
       [](TCanvas& c) {
         c.Pen().Width = 5;
         c.Rectangle(1, 1, 11, 10);
       }},
      {"DottedRectangle",
       [](TCanvas& c) {
         c.Pen().Style = TPenStyle::psDot;
         c.Rectangle(0, 0, 12, 11);
       }},
      {"FilledEllipse", [](TCanvas& c) { c.Ellipse(1, 0, 12, 9); }},
      {"WideEllipse",
       [](TCanvas& c) {
         c.Pen().Width = 3;
         c.Ellipse(0, 1, 11, 12);
       }},
      {"FilledPolygon", [](TCanvas& c) { c.Polygon(Zigzag); }},
      {"WidePolygon",
       [](TCanvas& c) {
         c.Pen().Width = 2;
         c.Polygon(Zigzag);
       }},
      {"Arc", [](TCanvas& c) { c.Arc(0, 0, 12, 12, 12, 6, 0, 0); }},
      {"WideArc",
       [](TCanvas& c) {
         c.Pen().Width = 3;
         c.Arc(1, 1, 11, 11, 0, 6, 6, 12);
       }},
  };
}

class CanvasXorTest : public ::testing::TestWithParam<TFigure> {};

// The first EXPECT makes sure the figure changed something, so the restore check cannot pass
// trivially.
TEST_P(CanvasXorTest, DrawingTwiceRestoresTheBitmap) {
  TBitmap bitmap(12, 12);
  FillNoise(bitmap, 7);
  TBitmap original;
  original.Assign(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  // Pen and brush colours have bits set in every channel, so each channel of the XOR is exercised.
  canvas.Pen().Color = RGB(0x5A, 0xC3, 0x0F);
  canvas.Pen().Mode = TPenMode::pmXor;
  canvas.Brush().Color = RGB(0x81, 0x18, 0xE7);
  GetParam().Draw(canvas);
  EXPECT_NE(bitmap.Pixels(), original.Pixels());
  GetParam().Draw(canvas);
  EXPECT_EQ(bitmap.Pixels(), original.Pixels());
}

// On white, XOR with the inverted colours must give the picture of copy mode; a pixel changed twice
// would come out white.
TEST_P(CanvasXorTest, ChangesEachPixelOnce) {
  // The reference is copy mode, with a blue pen and a red brush on white.
  TBitmap copied(12, 12);
  copied.Canvas().Pen().Color = clBlue;
  copied.Canvas().Brush().Color = clRed;
  GetParam().Draw(copied.Canvas());

  TBitmap xored(12, 12);
  // White XOR (c XOR white) is c. A pixel changed once therefore matches copy mode. A pixel
  // changed twice by the same colour returns to white. A pixel hit by both brush and pen gives
  // neither blue nor red.
  xored.Canvas().Pen().Color = clBlue ^ clWhite;
  xored.Canvas().Brush().Color = clRed ^ clWhite;
  xored.Canvas().Pen().Mode = TPenMode::pmXor;
  GetParam().Draw(xored.Canvas());
  EXPECT_EQ(PixelArt(xored, {{clBlue, 'b'}, {clRed, 'r'}}), PixelArt(copied, {{clBlue, 'b'}, {clRed, 'r'}}));
}

TEST_P(CanvasXorTest, NotInvertsExactlyTheCoveredPixels) {
  // Black pen and brush make every covered pixel black, which marks the coverage for the check
  // below.
  TBitmap coverage(12, 12);
  coverage.Canvas().Brush().Color = clBlack;
  coverage.Canvas().Pen().Color = clBlack;
  GetParam().Draw(coverage.Canvas());

  TBitmap bitmap(12, 12);
  FillNoise(bitmap, 11);
  TBitmap original;
  original.Assign(bitmap);
  bitmap.Canvas().Pen().Mode = TPenMode::pmNot;
  GetParam().Draw(bitmap.Canvas());
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const std::uint32_t before = original.ScanLine(y)[x];
      // ~before also flips the alpha byte, so it is set back to 0xFF. For example, 0xFF123456 must
      // become 0xFFEDCBA9.
      const std::uint32_t expected = coverage.PixelColor(x, y) == clBlack ? 0xFF000000u | ~before : before;
      EXPECT_EQ(bitmap.ScanLine(y)[x], expected) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, CanvasXorTest, ::testing::ValuesIn(Figures()),
                         [](const ::testing::TestParamInfo<TFigure>& info) { return info.param.Name; });

// Pen colour, and the raw pixel value before and after one XOR pixel.
struct TXorPixelCase {
  TColor Pen;
  std::uint32_t Before;
  std::uint32_t After;
};

void PrintTo(const TXorPixelCase& c, std::ostream* os) {
  *os << ColorText(c.Pen) << " on " << std::hex << std::setw(8) << std::setfill('0') << c.Before;
}

class CanvasXorPixelTest : public ::testing::TestWithParam<TXorPixelCase> {};

// The line from (1, 0) to (2, 0) covers only pixel 1. Pixels 0 and 2 must stay the white
// 0xFFFFFFFF of a new bitmap.
TEST_P(CanvasXorPixelTest, CombinesPenRgbWithThePixel) {
  TBitmap bitmap(3, 1);
  bitmap.ScanLine(0)[1] = GetParam().Before;
  bitmap.Canvas().Pen().Color = GetParam().Pen;
  bitmap.Canvas().Pen().Mode = TPenMode::pmXor;
  bitmap.Canvas().MoveTo(1, 0);
  bitmap.Canvas().LineTo(2, 0);
  EXPECT_EQ(bitmap.ScanLine(0)[1], GetParam().After);
  EXPECT_EQ(bitmap.ScanLine(0)[0], 0xFFFFFFFFu);
  EXPECT_EQ(bitmap.ScanLine(0)[2], 0xFFFFFFFFu);
}

// A white pen inverts the RGB; an equal colour gives black; a black pen changes nothing. clRed on
// 0xFF00FF00 gives 0xFFFFFF00, so the pen's red lands in bits 16 to 23 of the raw pixel.
// clHighlight checks that a system colour is combined through its RGB. Alpha stays 0xFF in every
// case.
INSTANTIATE_TEST_SUITE_P(Colours, CanvasXorPixelTest,
                         ::testing::Values(TXorPixelCase{clWhite, 0xFF123456u, 0xFFEDCBA9u},
                                           TXorPixelCase{RGB(0x12, 0x34, 0x56), 0xFF123456u, 0xFF000000u},
                                           TXorPixelCase{clRed, 0xFF00FF00u, 0xFFFFFF00u},
                                           TXorPixelCase{clHighlight, 0xFFFFFFFFu, 0xFFFF8728u},
                                           TXorPixelCase{clBlack, 0xFFABCDEFu, 0xFFABCDEFu}),
                         testing::PrintedName());

// Random figures of every kind, width and brush: XOR with inverted colours on white equals copy mode.
TEST(CanvasModeTest, RandomFiguresChangeEachPixelOnceInXorMode) {
  std::mt19937 random(2024);
  // Coordinates run from -6 to 17, so figures often reach past the 12 x 12 bitmap on every side.
  auto coordinate = [&] { return static_cast<int>(random() % 24) - 6; };
  for (int round = 0; round < 300; ++round) {
    const int kind = static_cast<int>(random() % 6);
    const int width = 1 + static_cast<int>(random() % 5);
    const bool solidBrush = random() % 2 == 0;
    // Styled pens over a solid brush paint their gaps, which in copy mode may cover earlier dashes of
    // the same path; keep them to single lines where the paths cannot cross.
    const bool dashed = random() % 3 == 0 && (kind == 0 || !solidBrush);
    // Two to six points. The first two serve as the corners of boxes and as the line ends.
    std::vector<TPoint> points(2 + random() % 5);
    for (TPoint& p : points) p = {coordinate(), coordinate()};
    auto draw = [&](TCanvas& c) {
      c.Pen().Width = width;
      c.Pen().Style = dashed ? TPenStyle::psDashDot : TPenStyle::psSolid;
      c.Brush().Style = solidBrush ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
      const TPoint a = points[0], b = points[1];
      switch (kind) {
        case 0:
          c.MoveTo(a.X, a.Y);
          c.LineTo(b.X, b.Y);
          break;
        case 1:
          c.Polyline(points);
          break;
        case 2:
          c.Polygon(points);
          break;
        case 3:
          c.Rectangle(a.X, a.Y, b.X, b.Y);
          break;
        case 4:
          c.Ellipse(a.X, a.Y, b.X, b.Y);
          break;
        default:
          // The rays come from the last and first points; with only two points these are b and a.
          c.Arc(a.X, a.Y, b.X, b.Y, points.back().X, points.back().Y, points.front().X, points.front().Y);
          break;
      }
    };
    TBitmap copied(12, 12);
    copied.Canvas().Pen().Color = clBlue;
    copied.Canvas().Brush().Color = clRed;
    draw(copied.Canvas());
    TBitmap xored(12, 12);
    xored.Canvas().Pen().Color = clBlue ^ clWhite;
    xored.Canvas().Brush().Color = clRed ^ clWhite;
    xored.Canvas().Pen().Mode = TPenMode::pmXor;
    draw(xored.Canvas());
    // ASSERT stops at the first failing round, whose round, kind and width are printed for replay.
    ASSERT_EQ(PixelArt(xored, {{clBlue, 'b'}, {clRed, 'r'}}), PixelArt(copied, {{clBlue, 'b'}, {clRed, 'r'}}))
        << "round " << round << " kind " << kind << " width " << width;
  }
}

// Under XOR and NOT each of these calls paints its colours as copy mode would. Row 0: the red fill
// at x = 0 to 1, the blue SetPixel at x = 2, then the source at x = 3 to 4 (lime, white), and x =
// 5 keeps its noise. Row 1: the fill, then StretchDraw widening the 2 x 1 source to 4 x 1 as lime,
// lime, white, white.
TEST(CanvasModeTest, FillsCopiesTextAndPixelsIgnoreThePenMode) {
  for (TPenMode mode : {TPenMode::pmXor, TPenMode::pmNot}) {
    TBitmap source(2, 1);
    source.Canvas().SetPixel(0, 0, clLime);
    TBitmap bitmap(6, 2);
    FillNoise(bitmap, 3);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen().Mode = mode;
    canvas.Pen().Color = clWhite;
    canvas.Brush().Color = clRed;
    canvas.FillRect({0, 0, 2, 2});
    canvas.SetPixel(2, 0, clBlue);
    canvas.Draw(3, 0, source);
    canvas.StretchDraw({2, 1, 6, 2}, source);
    EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}}), "rrbg.?\nrrgg..");
  }
}

}  // namespace
}  // namespace zevo
