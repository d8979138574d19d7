// Filling, single pixels, copying bitmaps and text cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ParamNames.h"
#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/FontEngine.h"

namespace zevo {
namespace {

using testing::Art;
using testing::PixelArt;

// FillRect paints with the brush colour while the brush and pen are both clear; {4, -3, 100, 2} is
// cut to columns 4 and 5 of rows 0 and 1.
TEST(CanvasCopyTest, FillRectUsesTheBrushColourEvenWhenTheBrushIsClear) {
  TBitmap bitmap(6, 4);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clRed;
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Pen().Style = TPenStyle::psClear;
  canvas.FillRect({4, -3, 100, 2});
  canvas.FillRect({1, 1, 1, 4});  // empty
  canvas.FillRect({3, 3, 1, 1});  // inverted: empty as well
  canvas.Brush().Color = clBtnFace;
  canvas.FillRect({0, 3, 2, 4});
  // clBtnFace resolves to RGB F0,F0,F0, stored with 0xFF in the top byte of the pixel word.
  EXPECT_EQ(bitmap.ScanLine(3)[0], 0xFFF0F0F0u);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}, {RGB(0xF0, 0xF0, 0xF0), 'f'}}),
            Art({"....rr", "....rr", "......", "ff...."}));
}

// SetPixel writes one pixel whatever the pen's width or style, skips coordinates off the bitmap,
// and Pixel reports clNone for them.
TEST(CanvasCopyTest, SetPixelIgnoresThePenAndPixelReadsBack) {
  TBitmap bitmap(3, 3);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Width = 5;
  canvas.Pen().Style = TPenStyle::psClear;
  canvas.SetPixel(1, 1, clRed);
  canvas.SetPixel(-1, 1, clRed);
  canvas.SetPixel(3, 0, clRed);
  // clWindowText is stored as plain black, as Pixel(0, 2) then shows.
  canvas.SetPixel(0, 2, clWindowText);
  EXPECT_EQ(PixelArt(bitmap, {{clRed, 'r'}}), Art({"...", ".r.", "#.."}));
  EXPECT_EQ(canvas.Pixel(1, 1), clRed);
  EXPECT_EQ(canvas.Pixel(0, 2), clBlack);
  EXPECT_EQ(canvas.Pixel(3, 1), clNone);
  EXPECT_EQ(canvas.Pixel(1, -1), clNone);
}

// A 3 x 2 source: red, blue, black on top, white, lime, red below.
void PaintSource(TBitmap& source) {
  source.SetSize(3, 2);
  source.Canvas().SetPixel(0, 0, clRed);
  source.Canvas().SetPixel(1, 0, clBlue);
  source.Canvas().SetPixel(2, 0, clBlack);
  source.Canvas().SetPixel(1, 1, clLime);
  source.Canvas().SetPixel(2, 1, clRed);
}

// Maps the source's colours to letters; white stays '.', black '#'.
std::string Colours(const TBitmap& bitmap) { return PixelArt(bitmap, {{clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}}); }

struct TDrawCase {
  TPoint At;
  std::string Picture;
};

void PrintTo(const TDrawCase& c, std::ostream* os) { *os << "at (" << c.At.X << ", " << c.At.Y << ")"; }

class CanvasDrawTest : public ::testing::TestWithParam<TDrawCase> {};

// Draw copies the source with its top-left at At, dropping whatever falls off the target; at -1,-1
// only source row 1, columns 1 and 2, remain.
TEST_P(CanvasDrawTest, CopiesTheBitmapClipped) {
  TBitmap source;
  PaintSource(source);
  TBitmap bitmap(5, 3);
  bitmap.Canvas().Draw(GetParam().At.X, GetParam().At.Y, source);
  EXPECT_EQ(Colours(bitmap), GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CanvasDrawTest,
                         ::testing::Values(TDrawCase{{0, 0}, Art({"rb#..", ".gr..", "....."})},
                                           TDrawCase{{2, 1}, Art({".....", "..rb#", "...gr"})},
                                           TDrawCase{{-1, -1}, Art({"gr...", ".....", "....."})},
                                           TDrawCase{{4, 2}, Art({".....", ".....", "....r"})},
                                           TDrawCase{{5, 0}, Art({".....", ".....", "....."})},
                                           TDrawCase{{-3, 0}, Art({".....", ".....", "....."})},
                                           TDrawCase{{INT32_MAX, INT32_MIN}, Art({".....", ".....", "....."})}),
                         testing::PrintedName());

TEST(CanvasCopyTest, DrawOntoItselfReadsTheOriginalPixels) {
  TBitmap bitmap(4, 1);
  bitmap.Canvas().SetPixel(0, 0, clRed);
  bitmap.Canvas().SetPixel(1, 0, clBlue);
  // Reading the original pixels gives "rrb."; copying left to right in place would read the red
  // just written and give "rrr.".
  bitmap.Canvas().Draw(1, 0, bitmap);
  EXPECT_EQ(Colours(bitmap), "rrb.");
}

TEST(CanvasCopyTest, DrawPartCopiesOnlyThePartWithinTheClipAndKeepsTheClip) {
  TBitmap source;
  PaintSource(source);
  TBitmap target(5, 3);
  TCanvas& canvas = target.Canvas();
  canvas.SetClipRect({0, 0, 3, 3});
  // Source columns 1..2 of both rows, placed as Draw(1, 1) places them: the third column is clipped.
  canvas.DrawPart(1, 1, source, {1, 0, 3, 2});
  EXPECT_EQ(Colours(target), Art({".....", "..b..", "..g.."}));
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 3, 3}));
  // The part is cut to the source's 3 x 2, placed at -1,0: column 0 is off the target, columns 1
  // and 2 land at x = 0 and 1.
  canvas.DrawPart(-1, 0, source, {-5, -5, 50, 50});  // a part larger than the source: all of it
  EXPECT_EQ(Colours(target), Art({"b#...", "grb..", "..g.."}));
}

// Every call that may change pixels counts; reading does not.
TEST(CanvasCopyTest, DrawCountCountsTheCallsThatMayChangePixels) {
  TBitmap source;
  PaintSource(source);
  TBitmap target(6, 6);
  TCanvas& canvas = target.Canvas();
  const std::vector<std::pair<std::string, std::function<void()>>> drawing{
      {"FillRect", [&] { canvas.FillRect({0, 0, 2, 2}); }},
      {"SetPixel", [&] { canvas.SetPixel(1, 1, clRed); }},
      {"LineTo", [&] { canvas.LineTo(4, 4); }},
      {"Rectangle", [&] { canvas.Rectangle(0, 0, 3, 3); }},
      {"TextOut", [&] { canvas.TextOut(0, 0, "x"); }},
      {"Draw", [&] { canvas.Draw(0, 0, source); }},
      {"DrawPart", [&] { canvas.DrawPart(0, 0, source, {0, 0, 1, 1}); }},
      {"Target", [&] { canvas.Target().ScanLine(0)[0] = 0; }}};
  for (const auto& [name, draw] : drawing) {
    const std::uint64_t before = canvas.DrawCount();
    draw();
    // Each call must raise the count, not just leave it unchanged.
    EXPECT_GT(canvas.DrawCount(), before) << name;
  }
  const std::vector<std::pair<std::string, std::function<void()>>> reading{
      {"Pixel", [&] { static_cast<void>(canvas.Pixel(1, 1)); }},
      {"TextWidth", [&] { static_cast<void>(canvas.TextWidth("x")); }},
      {"MoveTo", [&] { canvas.MoveTo(2, 2); }},
      {"SetPixel outside", [&] { canvas.SetPixel(-1, 9, clRed); }}};
  for (const auto& [name, read] : reading) {
    const std::uint64_t before = canvas.DrawCount();
    read();
    EXPECT_EQ(canvas.DrawCount(), before) << name;
  }
}

// A watcher is told once, before the first change of the target's pixels, whether drawn, written
// through the target or resized; reading tells nobody.
TEST(CanvasCopyTest, AWatcherIsToldOnceBeforeTheNextChange) {
  // Copies the target's pixels when told, which proves the call came before the pixels changed.
  struct TWatcher final : TCanvas::IChangeWatcher {
    const TBitmap* Seen = nullptr;
    std::vector<std::uint32_t> PixelsWhenTold;
    int Told = 0;
    void BeforeChange() override {
      ++Told;
      PixelsWhenTold = Seen->Pixels();
    }
  };
  TBitmap source;
  PaintSource(source);
  TBitmap smooth;
  // A bitmap with another quality and size, so Assign from it changes the target.
  smooth.SetQuality(TRenderQuality::rqSmooth, 2);
  smooth.SetSize(3, 3);
  const std::vector<std::pair<std::string, std::function<void(TBitmap&)>>> changes{
      {"FillRect", [](TBitmap& b) { b.Canvas().FillRect({0, 0, 2, 2}); }},
      {"SetPixel", [](TBitmap& b) { b.Canvas().SetPixel(1, 1, clRed); }},
      {"LineTo", [](TBitmap& b) { b.Canvas().LineTo(4, 4); }},
      {"TextOut", [](TBitmap& b) { b.Canvas().TextOut(0, 0, "x"); }},
      {"Draw", [&](TBitmap& b) { b.Canvas().Draw(0, 0, source); }},
      {"Target", [](TBitmap& b) { b.Canvas().Target().ScanLine(0)[0] = 0; }},
      {"SetSize", [](TBitmap& b) { b.SetSize(4, 9); }},
      {"SetQuality", [](TBitmap& b) { b.SetQuality(TRenderQuality::rqSmooth, 2); }},
      {"Assign", [&](TBitmap& b) { b.Assign(smooth); }}};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    TBitmap target(6, 6);
    target.Canvas().Brush().Color = clBlue;
    target.Canvas().FillRect({0, 0, 6, 6});
    const std::vector<std::uint32_t> before = target.Pixels();
    TWatcher watcher;
    watcher.Seen = &target;
    // Registers the watcher for one change only; after telling it once the canvas drops it, as
    // Watcher() then shows.
    target.Canvas().WatchNextChange(&watcher);
    change(target);
    EXPECT_EQ(watcher.Told, 1);
    EXPECT_EQ(watcher.PixelsWhenTold, before);
    EXPECT_EQ(target.Canvas().Watcher(), nullptr);
    // A second change must not tell the watcher again.
    change(target);
    EXPECT_EQ(watcher.Told, 1);
  }
  TBitmap target(6, 6);
  TWatcher watcher;
  watcher.Seen = &target;
  target.Canvas().WatchNextChange(&watcher);
  static_cast<void>(target.Canvas().Pixel(1, 1));
  static_cast<void>(target.Canvas().TextWidth("x"));
  target.Canvas().MoveTo(2, 2);
  target.Canvas().SetPixel(-1, 9, clRed);
  // Setting the size it already has, and the quality rqExact, tells nobody here, so the watcher
  // stays registered.
  target.SetSize(6, 6);
  target.SetQuality(TRenderQuality::rqExact);
  EXPECT_EQ(watcher.Told, 0);
  EXPECT_EQ(target.Canvas().Watcher(), &watcher);
}

struct TStretchCase {
  TRect Dest;
  std::string Picture;
};

void PrintTo(const TStretchCase& c, std::ostream* os) {
  *os << "into (" << c.Dest.Left << ", " << c.Dest.Top << ")-(" << c.Dest.Right << ", " << c.Dest.Bottom << ")";
}

class CanvasStretchDrawTest : public ::testing::TestWithParam<TStretchCase> {};

TEST_P(CanvasStretchDrawTest, TakesTheSourcePixelUnderEachCentre) {
  TBitmap source;
  PaintSource(source);
  TBitmap bitmap(7, 4);
  bitmap.Canvas().StretchDraw(GetParam().Dest, source);
  EXPECT_EQ(Colours(bitmap), GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CanvasStretchDrawTest,
    ::testing::Values(TStretchCase{{0, 0, 6, 4}, Art({"rrbb##.", "rrbb##.", "..ggrr.", "..ggrr."})},
                      TStretchCase{{0, 0, 7, 1}, Art({"..gggrr", ".......", ".......", "......."})},
                      TStretchCase{{1, 1, 3, 2}, Art({".......", "..r....", ".......", "......."})},
                      TStretchCase{{-3, 0, 3, 4}, Art({"b##....", "b##....", "grr....", "grr...."})},
                      TStretchCase{{4, 3, 10, 7}, Art({".......", ".......", ".......", "....rrb"})},
                      TStretchCase{{3, 3, 1, 1}, Art({".......", ".......", ".......", "......."})},
                      TStretchCase{{2, 2, 2, 4}, Art({".......", ".......", ".......", "......."})}),
    testing::PrintedName());

// Stretching or copying a bitmap with no pixels leaves the target white.
TEST(CanvasCopyTest, StretchDrawOfAnEmptyBitmapDrawsNothing) {
  const TBitmap empty;
  TBitmap bitmap(2, 2);
  bitmap.Canvas().StretchDraw({0, 0, 2, 2}, empty);
  bitmap.Canvas().Draw(0, 0, empty);
  EXPECT_EQ(PixelArt(bitmap), Art({"..", ".."}));
}

// The brush and font are both red, so the whole text cell, glyphs included, must come out red and
// nothing outside it changes.
TEST(CanvasCopyTest, TextOutFillsItsCellWithASolidBrushAndMovesThePen) {
  TBitmap bitmap(60, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clRed;
  canvas.Font().SetColor(clRed);
  const TTextExtent extent = MeasureText(canvas.Font(), "Wq");
  ASSERT_GT(extent.Width, 0);
  ASSERT_GT(extent.Height, 0);
  EXPECT_EQ(canvas.TextWidth("Wq"), extent.Width);
  EXPECT_EQ(canvas.TextHeight("Wq"), extent.Height);
  canvas.TextOut(3, 2, "Wq");
  // The pen ends at the right edge of the text on the same row it started on.
  EXPECT_EQ(canvas.PenPos(), (TPoint{3 + extent.Width, 2}));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const bool inCell = x >= 3 && x < 3 + extent.Width && y >= 2 && y < 2 + extent.Height;
      EXPECT_EQ(bitmap.PixelColor(x, y), inCell ? clRed : clWhite) << x << "," << y;
    }
}

// With a clear brush the cell keeps white background around the glyph, so both counts below must
// be positive.
TEST(CanvasCopyTest, TextOutWithAClearBrushDrawsOnlyTheGlyphs) {
  TBitmap bitmap(60, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.Font().SetColor(clBlue);
  canvas.Font().SetHeight(-16);
  canvas.TextOut(3, 2, "W");
  int glyphPixels = 0;
  int whitePixelsInCell = 0;
  const TTextExtent extent = MeasureText(canvas.Font(), "W");
  for (int y = 2; y < 2 + extent.Height; ++y)
    for (int x = 3; x < 3 + extent.Width; ++x) {
      if (bitmap.PixelColor(x, y) == clWhite)
        ++whitePixelsInCell;
      else
        ++glyphPixels;
    }
  EXPECT_GT(glyphPixels, 0);
  EXPECT_GT(whitePixelsInCell, 0);
}

}  // namespace
}  // namespace zevo
