// The smooth device behind the canvas: the same figures as the exact rules, antialiased, at any scale;
// exact XOR and NOT; bitmaps of both qualities; fonts at their physical size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "InkCompare.h"
#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/CairoDevice.h"

namespace zevo {
namespace {

using testing::CompareInk;
using testing::InkOf;
using testing::PixelArt;

constexpr int Size = 48;

TBitmap& Prepared(TBitmap& bitmap, TRenderQuality quality, double scale) {
  bitmap.SetQuality(quality, scale);
  bitmap.SetSize(Size, Size);
  return bitmap;
}

struct TFigure {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
};

void Pen(TCanvas& c, TColor color, int width = 1, TPenStyle style = TPenStyle::psSolid) {
  c.Pen().Color = color;
  c.Pen().Width = width;
  c.Pen().Style = style;
}

const TFigure Figures[] = {
    {"horizontal line", [](TCanvas& c) { c.MoveTo(3, 10); c.LineTo(40, 10); }},
    {"vertical line", [](TCanvas& c) { c.MoveTo(20, 2); c.LineTo(20, 45); }},
    {"diagonal line", [](TCanvas& c) { c.MoveTo(2, 2); c.LineTo(44, 44); }},
    {"shallow line", [](TCanvas& c) { Pen(c, clBlue); c.MoveTo(1, 30); c.LineTo(46, 17); }},
    {"wide line", [](TCanvas& c) { Pen(c, clRed, 4); c.MoveTo(5, 40); c.LineTo(40, 8); }},
    {"dashed line, gaps in the brush colour",
     [](TCanvas& c) {
       Pen(c, clNavy, 1, TPenStyle::psDashDot);
       c.Brush().Color = clYellow;
       c.MoveTo(2, 24);
       c.LineTo(46, 24);
       c.LineTo(46, 40);
     }},
    {"dotted line, gaps left alone",
     [](TCanvas& c) {
       Pen(c, clBlack, 1, TPenStyle::psDot);
       c.Brush().Style = TBrushStyle::bsClear;
       c.MoveTo(40, 3);
       c.LineTo(3, 40);
     }},
    {"polyline",
     [](TCanvas& c) {
       const std::array<TPoint, 5> p = {{{2, 40}, {12, 5}, {24, 38}, {36, 8}, {45, 30}}};
       c.Polyline(p);
     }},
    {"filled polygon",
     [](TCanvas& c) {
       Pen(c, clMaroon);
       c.Brush().Color = clAqua;
       const std::array<TPoint, 4> p = {{{4, 24}, {24, 4}, {44, 24}, {24, 44}}};
       c.Polygon(p);
     }},
    {"filled rectangle", [](TCanvas& c) { c.Brush().Color = clLime; c.Rectangle(5, 7, 30, 40); }},
    {"hollow rectangle, wide pen",
     [](TCanvas& c) {
       Pen(c, clPurple, 3);
       c.Brush().Style = TBrushStyle::bsClear;
       c.Rectangle(8, 8, 40, 36);
     }},
    {"inside frame", [](TCanvas& c) { Pen(c, clGreen, 5, TPenStyle::psInsideFrame); c.Rectangle(4, 4, 44, 30); }},
    {"thin box", [](TCanvas& c) { c.Rectangle(10, 10, 12, 30); }},
    {"filled ellipse", [](TCanvas& c) { c.Brush().Color = clFuchsia; c.Ellipse(4, 10, 44, 38); }},
    {"hollow ellipse", [](TCanvas& c) { c.Brush().Style = TBrushStyle::bsClear; c.Ellipse(6, 6, 42, 42); }},
    {"arc", [](TCanvas& c) { Pen(c, clRed, 2); c.Arc(4, 4, 44, 44, 44, 24, 24, 4); }},
    {"fill and pixels",
     [](TCanvas& c) {
       c.Brush().Color = clTeal;
       c.FillRect({3, 3, 17, 9});
       c.SetPixel(30, 30, clRed);
       c.SetPixel(31, 31, clBlack);
     }},
    {"text in a cell",
     [](TCanvas& c) {
       c.Font().SetSize(14);
       c.Brush().Color = clYellow;
       c.TextOut(4, 8, "Ag");
     }},
    {"text alone",
     [](TCanvas& c) {
       c.Font().SetSize(10);
       c.Font().SetColor(clBlue);
       c.Brush().Style = TBrushStyle::bsClear;
       c.TextOut(2, 20, "Hi 12");
     }},
    {"text turned to read upwards",
     [](TCanvas& c) {
       c.Font().SetSize(10);
       c.Font().SetColor(clBlue);
       c.Brush().Style = TBrushStyle::bsClear;
       c.TextOutTurned(12, 6, "Hi 12");
     }},
};

TEST(SmoothCanvas, DrawsTheExactFiguresAntialiasedAtAnyScale) {
  for (const TFigure& figure : Figures) {
    TBitmap exact;
    figure.Draw(Prepared(exact, TRenderQuality::rqExact, 1).Canvas());
    for (const double scale : {1.0, 2.0, 1.5, 3.0}) {
      SCOPED_TRACE(std::string(figure.Name) + " at scale " + std::to_string(scale));
      TBitmap smooth;
      figure.Draw(Prepared(smooth, TRenderQuality::rqSmooth, scale).Canvas());
      const testing::TInkComparison ink = CompareInk(exact, smooth);
      EXPECT_GT(ink.ExactInk, 0);
      EXPECT_EQ(ink.Unmatched, 0) << ink.First;
      EXPECT_EQ(ink.Stray, 0) << ink.First;
    }
  }
}

// Lines and frames along the pixel grid cover exactly the exact pixels at whole scales.
TEST(SmoothCanvas, AxisParallelLinesAndFramesStayCrispAtWholeScales) {
  const auto draw = [](TCanvas& c) {
    c.MoveTo(3, 5);
    c.LineTo(30, 5);
    c.LineTo(30, 20);
    c.Brush().Style = TBrushStyle::bsClear;
    c.Rectangle(6, 25, 40, 44);
    c.Brush().Color = clRed;
    c.FillRect({34, 2, 45, 12});
  };
  TBitmap exact;
  draw(Prepared(exact, TRenderQuality::rqExact, 1).Canvas());
  for (const double scale : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    TBitmap smooth;
    draw(Prepared(smooth, TRenderQuality::rqSmooth, scale).Canvas());
    EXPECT_EQ(PixelArt(smooth, {{clRed, 'r'}}), PixelArt(exact, {{clRed, 'r'}}));
    // Every device pixel is fully one colour or the other: nothing blurred.
    for (const std::uint32_t pixel : smooth.Pixels()) {
      const std::uint32_t rgb = pixel & 0xFFFFFF;
      ASSERT_TRUE(rgb == 0xFFFFFF || rgb == 0 || rgb == 0xFF0000) << std::hex << rgb;
    }
  }
}

TEST(SmoothCanvas, DashGapsTakeTheBrushColourOnlyWhileTheBrushIsSolid) {
  for (const bool solid : {true, false}) {
    TBitmap smooth;
    TCanvas& c = Prepared(smooth, TRenderQuality::rqSmooth, 2).Canvas();
    Pen(c, clBlack, 1, TPenStyle::psDash);
    c.Brush().Color = clRed;
    c.Brush().Style = solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
    c.MoveTo(0, 10);
    c.LineTo(Size, 10);
    int red = 0, black = 0, white = 0;
    for (int x = 0; x < Size; ++x) {
      const TColor p = smooth.PixelColor(x, 10);
      red += p == clRed;
      black += p == clBlack;
      white += p == clWhite;
    }
    // Dashes of 18 and gaps of 6 pixels.
    EXPECT_EQ(black, 36) << solid;
    EXPECT_EQ(red, solid ? 12 : 0);
    EXPECT_EQ(white, solid ? 0 : 12);
  }
}

// XOR and NOT are drawn by the exact rules on the device pixels: twice restores the picture, and at
// scale 1 they change the very pixels the exact device changes.
TEST(SmoothCanvas, XorAndNotStayExactOnSmoothBitmaps) {
  const auto figures = [](TCanvas& c, TPenMode mode) {
    c.Pen().Mode = mode;
    c.Pen().Color = clWhite;
    c.Brush().Style = TBrushStyle::bsClear;
    c.MoveTo(2, 3);
    c.LineTo(41, 29);
    c.Rectangle(5, 5, 40, 33);
    c.Pen().Width = 3;
    c.MoveTo(10, 40);
    c.LineTo(40, 40);
    c.Pen().Width = 1;
    c.Pen().Mode = TPenMode::pmCopy;
  };
  for (const TPenMode mode : {TPenMode::pmXor, TPenMode::pmNot}) {
    for (const double scale : {1.0, 1.5, 2.0}) {
      SCOPED_TRACE(scale);
      TBitmap smooth;
      TCanvas& c = Prepared(smooth, TRenderQuality::rqSmooth, scale).Canvas();
      c.Brush().Color = clBlue;
      c.Ellipse(0, 0, 40, 40);
      const std::vector<std::uint32_t> before = smooth.Pixels();
      figures(c, mode);
      EXPECT_NE(smooth.Pixels(), before);
      figures(c, mode);
      EXPECT_EQ(smooth.Pixels(), before);
    }
    TBitmap exact;
    TBitmap smooth;
    figures(Prepared(exact, TRenderQuality::rqExact, 1).Canvas(), mode);
    figures(Prepared(smooth, TRenderQuality::rqSmooth, 1).Canvas(), mode);
    EXPECT_EQ(smooth.Pixels(), exact.Pixels());
  }
}

TEST(SmoothBitmap, HoldsScaleTimesItsSizeInDevicePixels) {
  struct TCase {
    TRenderQuality Quality;
    double Scale;
    double Kept;
    int PixelWidth;
  };
  const TCase cases[] = {
      {TRenderQuality::rqSmooth, 2, 2, 20},         {TRenderQuality::rqSmooth, 1.25, 1.25, 13},
      {TRenderQuality::rqSmooth, 1.0 / 3, 1.0 / 3, 4}, {TRenderQuality::rqExact, 2, 1, 10},
      {TRenderQuality::rqSmooth, 100, 16, 160},     {TRenderQuality::rqSmooth, 0.001, 0.125, 2},
      {TRenderQuality::rqSmooth, NAN, 1, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Scale);
    TBitmap bitmap(10, 7);
    bitmap.SetQuality(c.Quality, c.Scale);
    EXPECT_EQ(bitmap.Quality(), c.Quality);
    EXPECT_EQ(bitmap.Scale(), c.Kept);
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.PixelWidth(), c.PixelWidth);
    EXPECT_EQ(bitmap.Canvas().Quality(), c.Quality);
    EXPECT_EQ(bitmap.Canvas().Scale(), c.Kept);
  }
}

TEST(SmoothBitmap, ANewQualityStartsWhiteAndResizingKeepsThePicture) {
  TBitmap bitmap(4, 4);
  bitmap.Canvas().SetPixel(1, 1, clRed);
  bitmap.SetQuality(TRenderQuality::rqSmooth, 2);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clWhite);
  bitmap.Canvas().SetPixel(1, 1, clRed);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
  bitmap.SetSize(6, 5);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
  EXPECT_EQ(bitmap.PixelWidth(), 12);
  // Setting the same quality again changes nothing.
  bitmap.SetQuality(TRenderQuality::rqSmooth, 2);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
  TBitmap copy;
  copy.Assign(bitmap);
  EXPECT_EQ(copy.Quality(), TRenderQuality::rqSmooth);
  EXPECT_EQ(copy.Scale(), 2);
  EXPECT_EQ(copy.PixelColor(1, 1), clRed);
  // The copy draws smoothly on its own pixels.
  copy.Canvas().SetPixel(2, 2, clBlue);
  EXPECT_EQ(copy.PixelColor(2, 2), clBlue);
  EXPECT_EQ(bitmap.PixelColor(2, 2), clWhite);
}

TEST(SmoothBitmap, CopiesBetweenBitmapsOfOneScaleAreDevicePixelForDevicePixel) {
  TBitmap from;
  TCanvas& c = Prepared(from, TRenderQuality::rqSmooth, 2).Canvas();
  c.Pen().Color = clRed;
  c.MoveTo(0, 0);
  c.LineTo(47, 31);
  c.Font().SetSize(12);
  c.TextOut(3, 30, "xy");
  TBitmap to;
  Prepared(to, TRenderQuality::rqSmooth, 2).Canvas().Draw(0, 0, from);
  EXPECT_EQ(to.Pixels(), from.Pixels());
  // Shifted by whole canvas pixels: shifted by twice as many device pixels.
  TBitmap shifted;
  Prepared(shifted, TRenderQuality::rqSmooth, 2).Canvas().Draw(5, 3, from);
  for (int y = 0; y < 2 * (Size - 3); ++y)
    for (int x = 0; x < 2 * (Size - 5); ++x) ASSERT_EQ(shifted.ScanLine(y + 6)[x + 10], from.ScanLine(y)[x]);
}

TEST(SmoothCanvas, TextIsLaidOutTheSameInCanvasUnitsAtEveryScale) {
  int width = -1;
  for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
    TBitmap smooth;
    TCanvas& c = Prepared(smooth, TRenderQuality::rqSmooth, scale).Canvas();
    c.Font().SetSize(11);
    if (width < 0) width = c.TextWidth("Application of Method");
    EXPECT_EQ(c.TextWidth("Application of Method"), width);
    c.TextOut(0, 0, "Application of Method");
    EXPECT_EQ(c.PenPos(), (TPoint{width, 0}));
  }
  // Both qualities measure alike, so layouts match.
  TBitmap exact(Size, Size);
  exact.Canvas().Font().SetSize(11);
  EXPECT_EQ(width, exact.Canvas().TextWidth("Application of Method"));
}

// The columns holding ink, from the first to the last.
int InkWidth(const TBitmap& bitmap) {
  int first = bitmap.Width(), last = -1;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (testing::InkAt(bitmap, x, y) >= testing::StrongInk) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return last - first + 1;
}

TEST(SmoothCanvas, TextIsDrawnFromUtf8) {
  const auto drawn = [](const char* text) {
    TBitmap smooth;
    TCanvas& c = Prepared(smooth, TRenderQuality::rqSmooth, 2).Canvas();
    c.Font().SetSize(20);
    c.Brush().Style = TBrushStyle::bsClear;
    c.TextOut(2, 2, text);
    return InkWidth(smooth);
  };
  // One character of two bytes is one glyph, narrower than the two glyphs its bytes would be alone.
  EXPECT_GT(drawn("\xC2\xB5"), 4);
  EXPECT_LT(drawn("\xC2\xB5"), drawn("\xC3\x82\xC2\xB5") - 4);
  // A malformed sequence draws as U+FFFD, never reading past the end.
  EXPECT_EQ(drawn("\xE2\x82"), drawn("\xEF\xBF\xBD"));
}

// A font keeps its physical size: its pixel height counts at its own resolution and a canvas of
// another resolution converts it.
TEST(Canvas, FontsKeepTheirPhysicalSizeOnCanvasesOfAnotherResolution) {
  for (const TRenderQuality quality : {TRenderQuality::rqExact, TRenderQuality::rqSmooth}) {
    SCOPED_TRACE(static_cast<int>(quality));
    TBitmap bitmap;
    TCanvas& c = Prepared(bitmap, quality, 1).Canvas();
    c.Font().SetSize(10);
    const int screenHeight = c.TextHeight("A");
    c.SetPixelsPerInch(192);
    EXPECT_NEAR(c.TextHeight("A"), 2 * screenHeight, 2);
    // A font made for that resolution is taken as it is.
    c.Font().SetPixelsPerInch(192);
    c.Font().SetSize(10);
    const int printerHeight = c.TextHeight("A");
    EXPECT_NEAR(printerHeight, 2 * screenHeight, 2);
    c.SetPixelsPerInch(96);
    EXPECT_NEAR(c.TextHeight("A"), screenHeight, 1);
  }
}

TEST(SmoothCanvas, GeometryFarOutsideTheCanvasStillDrawsItsVisiblePart) {
  TBitmap smooth;
  TCanvas& c = Prepared(smooth, TRenderQuality::rqSmooth, 2).Canvas();
  c.MoveTo(-2000000000, 12);
  c.LineTo(2000000000, 12);
  EXPECT_EQ(smooth.PixelColor(0, 12), clBlack);
  EXPECT_EQ(smooth.PixelColor(Size - 1, 12), clBlack);
  EXPECT_EQ(smooth.PixelColor(5, 13), clWhite);
  c.Brush().Color = clRed;
  c.Pen().Color = clRed;
  c.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(smooth.PixelColor(20, 20), clRed);
  c.Brush().Color = clBlue;
  c.Rectangle(-2000000000, 30, 2000000000, 2000000000);
  EXPECT_EQ(smooth.PixelColor(20, 40), clBlue);
  const std::array<TPoint, 3> far = {{{-2000000000, 0}, {2000000000, 0}, {0, 2000000000}}};
  c.Brush().Color = clLime;
  c.Polygon(far);
  EXPECT_EQ(smooth.PixelColor(24, 20), clLime);
}

// The largest difference of one colour channel between two bitmaps of one size.
int LargestChannelDifference(const TBitmap& a, const TBitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i)
    for (const int shift : {0, 8, 16}) {
      const int u = static_cast<int>((a.Pixels()[i] >> shift) & 0xFF);
      const int v = static_cast<int>((b.Pixels()[i] >> shift) & 0xFF);
      largest = std::max(largest, std::abs(u - v));
    }
  return largest;
}

// Random polylines with dense runs along pixel columns and rows (back and forth, repeated points, runs
// meeting runs), drawn with merged runs and with every point: the same area is covered.  Cairo's
// coverage of one area shifts by a few levels with the rest of the path, so the pixels may differ by
// that much; a segment too many or too few, or half an end pixel, differs by far more.
TEST(SmoothCanvas, MergedRunsOfADensePolylineDrawTheSamePixelsAsEveryPoint) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> coordinate(-6, Size + 6), runLength(1, 40), pick(0, 9);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<TPoint> points{{coordinate(random), coordinate(random)}};
    while (points.size() < 400) {
      const TPoint at = points.back();
      const int kind = pick(random);
      const int length = runLength(random);
      for (int k = 0; k < length; ++k) {
        const int v = coordinate(random);
        if (kind < 4)
          points.push_back({at.X, v});
        else if (kind < 7)
          points.push_back({v, at.Y});
        else if (kind < 8)
          points.push_back(at);
        else
          points.push_back({coordinate(random), coordinate(random)});
      }
    }
    points.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 400)(random)));
    const int width = std::uniform_int_distribution<int>(1, 4)(random);
    const double scale = std::array{1.0, 1.5, 2.0}[static_cast<std::size_t>(trial % 3)];
    SCOPED_TRACE("trial " + std::to_string(trial) + ", width " + std::to_string(width) + ", scale " +
                 std::to_string(scale) + ", points " + std::to_string(points.size()));
    std::array<TBitmap, 2> bitmaps;
    for (std::size_t merged = 0; merged < 2; ++merged) {
      TBitmap& bitmap = Prepared(bitmaps[merged], TRenderQuality::rqSmooth, scale);
      TCairoDevice device(bitmap);
      device.SetMergeRuns(merged == 1);
      TCanvas canvas(device);
      Pen(canvas, clNavy, width);
      canvas.Polyline(points);
    }
    EXPECT_LE(LargestChannelDifference(bitmaps[0], bitmaps[1]), 24);
  }
}

}  // namespace
}  // namespace zevo
