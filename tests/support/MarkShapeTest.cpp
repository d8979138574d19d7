/*
 * Pins down DrawMarkShape pixel by pixel for each mark number, on a screen bitmap and on the
 * printer page. Each case calls Prepare to reset the bitmap and canvas and draws one mark centred
 * at (X, Y). It then compares the text that Region renders for RegionOf(mark) with a picture
 * joined from rows, and InkOutside demands that nothing lands beyond that region. Marks 0 to 51
 * are shapes whose screen pictures also serve as references in other tests, indexed by mark
 * number, while the printer table lists only the shapes it draws differently. Higher numbers draw
 * characters, compared against the canvas's own TextOut, and further tests check the pen, brush
 * and pen position each draw leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Printer.h"
#include "zevo/support/MarkShape.h"

namespace zevo {
namespace {

// Marks are drawn centred on (7, 9) of a 15 x 17 bitmap and compared on x-4..x+4 by y-4..y+4
// (y-7..y+4 for shape 37, which reaches up); nothing may appear outside that region.  The pen is
// black, the brush aqua ('a'), so a fill in the brush colour instead of the pen colour would show.
constexpr int X = 7, Y = 9;

// One expected drawing: rows run top to bottom over RegionOf(mark), nine characters each; shape 37
// has twelve rows because its region starts three rows higher.
struct MarkPicture {
  int mark;
  std::vector<std::string> rows;
};

// Right and bottom are exclusive, as the nine-character rows show: X - 4 to X + 5 covers nine
// columns. Only shape 37 gets a taller region, Y - 7 to Y + 5, which is twelve rows, for its
// upward stroke.
TRect RegionOf(int mark) { return {X - 4, mark == 37 ? Y - 7 : Y - 4, X + 5, Y + 5}; }

// Resizes the bitmap to 15 x 17 and fills it with a default brush, then leaves an aqua brush, a
// default pen and the pen position at (0, 0) for the mark. Resetting everything per case keeps one
// mark's leftovers out of the next, and the pen-position test relies on (0, 0) to tell which marks
// move the pen.
void Prepare(TBitmap& bitmap) {
  bitmap.SetSize(15, 17);
  TCanvas& c = bitmap.Canvas();
  c.Brush() = TBrush{};
  c.FillRect({0, 0, 15, 17});
  c.Brush().Color = clAqua;
  c.Pen() = TPen{};
  c.MoveTo(0, 0);
}

// Turns just the region into text, with aqua written as 'a', so a fill in the brush colour reads
// as a different character from pen ink.
std::string Region(const TBitmap& bitmap, const TRect& region) {
  return testing::PixelArt(bitmap, region, {{clAqua, 'a'}});
}

// Scans the whole bitmap and counts non-white pixels outside the region; with an empty rectangle
// nothing is inside, so it counts all ink.
int InkOutside(const TBitmap& bitmap, const TRect& region) {
  int ink = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (!region.Contains({x, y}) && bitmap.PixelColor(x, y) != clWhite) ++ink;
  return ink;
}

// Newlines go between rows only, never after the last, to match the region text it is compared
// with.
std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : "\n") + row;
  return text;
}

// Every shape on a screen canvas.
const MarkPicture ScreenPictures[] = {
    {0,
     {".........",
      ".........",
      ".........",
      ".........",
      "....#....",
      ".........",
      ".........",
      ".........",
      "........."}},
    {1,
     {".........",
      ".........",
      ".........",
      "....#....",
      "...###...",
      "....#....",
      ".........",
      ".........",
      "........."}},
    {2,
     {".........",
      ".........",
      "....#....",
      "....#....",
      "..#####..",
      "....#....",
      "....#....",
      ".........",
      "........."}},
    {3,
     {".........",
      "....#....",
      "....#....",
      "....#....",
      ".#######.",
      "....#....",
      "....#....",
      "....#....",
      "........."}},
    {4,
     {".........",
      ".........",
      ".........",
      "...#.#...",
      "....#....",
      "...#.#...",
      ".........",
      ".........",
      "........."}},
    {5,
     {".........",
      ".........",
      "..#...#..",
      "...#.#...",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".........",
      "........."}},
    {6,
     {".........",
      ".#.....#.",
      "..#...#..",
      "...#.#...",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#.....#.",
      "........."}},
    {7,
     {".........",
      ".........",
      ".........",
      "...###...",
      "...###...",
      "...###...",
      ".........",
      ".........",
      "........."}},
    {8,
     {".........",
      ".........",
      "..#####..",
      "..#####..",
      "..#####..",
      "..#####..",
      "..#####..",
      ".........",
      "........."}},
    {9,
     {".........",
      ".#######.",
      ".#######.",
      ".#######.",
      ".#######.",
      ".#######.",
      ".#######.",
      ".#######.",
      "........."}},
    {10,
     {".........",
      ".........",
      ".........",
      "...###...",
      "...#.#...",
      "...###...",
      ".........",
      ".........",
      "........."}},
    {11,
     {".........",
      ".........",
      "..#####..",
      "..#...#..",
      "..#...#..",
      "..#...#..",
      "..#####..",
      ".........",
      "........."}},
    {12,
     {".........",
      ".#######.",
      ".#.....#.",
      ".#.....#.",
      ".#.....#.",
      ".#.....#.",
      ".#.....#.",
      ".#######.",
      "........."}},
    {13,
     {".........",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#..#..#.",
      "..#...#..",
      "...#.#...",
      "....#....",
      "........."}},
    {14,
     {".........",
      ".........",
      "....#....",
      "...###...",
      "..#####..",
      "...###...",
      "....#....",
      ".........",
      "........."}},
    {15,
     {".........",
      "....#....",
      "...###...",
      "..#####..",
      ".#######.",
      "..#####..",
      "...###...",
      "....#....",
      "........."}},
    {16,
     {".........",
      ".........",
      "...###...",
      "..#...#..",
      "..#...#..",
      "..#...#..",
      "...###...",
      ".........",
      "........."}},
    {17,
     {".........",
      "...###...",
      "..#...#..",
      ".#.....#.",
      ".#.....#.",
      ".#.....#.",
      "..#...#..",
      "...###...",
      "........."}},
    {18,
     {".........",
      ".#.#.#.#.",
      "..#.#.#..",
      ".#.#.#.#.",
      "..#.#.#..",
      ".#.#.#.#.",
      "..#.#.#..",
      ".#.#.#.#.",
      "........."}},
    {19,
     {".........",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#.....#.",
      "..#...#..",
      "...#.#...",
      "....#....",
      "........."}},
    {20,
     {".........",
      ".........",
      ".........",
      ".........",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".........",
      "........."}},
    {21,
     {".........",
      ".........",
      ".........",
      ".........",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#.....#.",
      "........."}},
    {22,
     {".........",
      ".........",
      "..#...#..",
      "...#.#...",
      "....#....",
      ".........",
      ".........",
      ".........",
      "........."}},
    {23,
     {".........",
      ".#.....#.",
      "..#...#..",
      "...#.#...",
      "....#....",
      ".........",
      ".........",
      ".........",
      "........."}},
    {24,
     {".........",
      "...###...",
      "..#####..",
      ".#######.",
      ".#######.",
      ".#######.",
      "..#####..",
      "...###...",
      "........."}},
    {25,
     {".........",
      ".##...##.",
      ".###.###.",
      "..#####..",
      "...###...",
      "..#####..",
      ".###.###.",
      ".##...##.",
      "........."}},
    {26,
     {".........",
      ".........",
      "...###...",
      "..#####..",
      "..#####..",
      "..#####..",
      "...###...",
      ".........",
      "........."}},
    {27,
     {".........",
      ".........",
      "...##....",
      "..#..#...",
      "..#..#...",
      "...##....",
      ".........",
      ".........",
      "........."}},
    {28,
     {".........",
      ".........",
      "...##....",
      "..####...",
      "..####...",
      "...##....",
      ".........",
      ".........",
      "........."}},
    {29,
     {".........",
      ".........",
      ".........",
      ".........",
      "..#####..",
      "...###...",
      "....#....",
      ".........",
      "........."}},
    {30,
     {".........",
      ".........",
      ".........",
      ".........",
      ".#######.",
      "..#####..",
      "...###...",
      "....#....",
      "........."}},
    {31,
     {".........",
      ".........",
      ".........",
      ".........",
      "..#####..",
      "...#.#...",
      "....#....",
      ".........",
      "........."}},
    {32,
     {".........",
      ".........",
      ".........",
      ".........",
      ".#######.",
      "..#...#..",
      "...#.#...",
      "....#....",
      "........."}},
    {33,
     {".........",
      "#########",
      ".#.....#.",
      ".#.....#.",
      "..#...#..",
      "..#...#..",
      "...#.#...",
      "...#.#...",
      "....#...."}},
    {34,
     {".........",
      "#########",
      ".#######.",
      ".#######.",
      "..#####..",
      "..#####..",
      "...###...",
      "...###...",
      "....#...."}},
    {35,
     {"....#....",
      "...#.#...",
      "...#.#...",
      "..#...#..",
      "..#...#..",
      ".#.....#.",
      ".#.....#.",
      "#########",
      "........."}},
    {36,
     {"....#....",
      "...###...",
      "...###...",
      "..#####..",
      "..#####..",
      ".#######.",
      ".#######.",
      "#########",
      "........."}},
    {37,
     {"....#....",
      "....#....",
      "....#....",
      "....#....",
      "....#....",
      "....#....",
      "....#....",
      ".#######.",
      ".........",
      ".........",
      ".........",
      "........."}},
    {38,
     {".........",
      ".........",
      ".#######.",
      "....#....",
      "....#....",
      "....#....",
      ".#######.",
      ".........",
      "........."}},
    {39,
     {".........",
      "...###...",
      "..#.#.#..",
      ".#..#..#.",
      ".#######.",
      ".#..#..#.",
      "..#.#.#..",
      "...###...",
      "........."}},
    {40,
     {".........",
      ".........",
      "......##.",
      "....##.#.",
      "..##...#.",
      "....##.#.",
      "......##.",
      ".........",
      "........."}},
    {41,
     {".........",
      ".........",
      "......##.",
      "....####.",
      "..######.",
      "....####.",
      "......##.",
      ".........",
      "........."}},
    {42,
     {".........",
      ".......##",
      ".....##.#",
      "...##...#",
      ".##.....#",
      "...##...#",
      ".....##.#",
      ".......##",
      "........."}},
    {43,
     {".........",
      ".......##",
      ".....####",
      "...######",
      ".########",
      "...######",
      ".....####",
      ".......##",
      "........."}},
    {44,
     {".........",
      ".........",
      ".##......",
      ".#.##....",
      ".#...##..",
      ".#.##....",
      ".##......",
      ".........",
      "........."}},
    {45,
     {".........",
      ".........",
      ".##......",
      ".####....",
      ".######..",
      ".####....",
      ".##......",
      ".........",
      "........."}},
    {46,
     {".........",
      "##.......",
      "#.##.....",
      "#...##...",
      "#.....##.",
      "#...##...",
      "#.##.....",
      "##.......",
      "........."}},
    {47,
     {".........",
      "##.......",
      "####.....",
      "######...",
      "########.",
      "######...",
      "####.....",
      "##.......",
      "........."}},
    {48,
     {".........",
      ".#######.",
      ".#..#..#.",
      ".#..#..#.",
      ".#######.",
      ".#..#..#.",
      ".#..#..#.",
      ".#######.",
      "........."}},
    {49,
     {"....#....",
      "....#....",
      "..#####..",
      "..#.#.#..",
      "#########",
      "..#.#.#..",
      "..#####..",
      "....#....",
      "....#...."}},
    {50,
     {"....#....",
      ".#..#..#.",
      "..#.#.#..",
      "...###...",
      "#########",
      "...###...",
      "..#.#.#..",
      ".#..#..#.",
      "....#...."}},
    {51,
     {"....#....",
      "...###...",
      "....#....",
      ".#..#..#.",
      "#########",
      ".#..#..#.",
      "....#....",
      "...###...",
      "....#...."}},};

// Where the printer differs: lines in the pen's width instead of pixel patterns, and shape 25 with
// strokes one pixel shorter.  (Shape 18 has its own test below.)
const MarkPicture PrinterPictures[] = {
    {1,
     {".........",
      ".........",
      "....#....",
      "....#....",
      "..####...",
      "....#....",
      ".........",
      ".........",
      "........."}},
    {2,
     {".........",
      "....#....",
      "....#....",
      "....#....",
      ".######..",
      "....#....",
      "....#....",
      ".........",
      "........."}},
    {3,
     {"....#....",
      "....#....",
      "....#....",
      "....#....",
      "########.",
      "....#....",
      "....#....",
      "....#....",
      "........."}},
    {4,
     {".........",
      ".........",
      "..#......",
      "...#.#...",
      "....#....",
      "...#.#...",
      "..#......",
      ".........",
      "........."}},
    {5,
     {".........",
      ".#.......",
      "..#...#..",
      "...#.#...",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#.......",
      "........."}},
    {6,
     {"#........",
      ".#.....#.",
      "..#...#..",
      "...#.#...",
      "....#....",
      "...#.#...",
      "..#...#..",
      ".#.....#.",
      "#........"}},
    {25,
     {".........",
      ".##......",
      ".###.##..",
      "..#####..",
      "...###...",
      "..#####..",
      ".###.##..",
      ".##......",
      "........."}},};

// screen is a fresh bitmap for each test; printer is the page behind Printer(), whose canvas the
// tests draw with through Printer().Canvas(), so the comparisons read the pixels those draws
// wrote.
class MarkShapeTest : public ::testing::Test {
 protected:
  TBitmap screen;
  TBitmap& printer = Printer().Page();
};

TEST_F(MarkShapeTest, EveryShapeOnTheScreen) {
  // 52 pictures for marks 0 to 51, in order, because later tests pick a picture by writing
  // ScreenPictures[mark].
  ASSERT_EQ(std::size(ScreenPictures), 52u);
  for (const MarkPicture& p : ScreenPictures) {
    SCOPED_TRACE(p.mark);
    Prepare(screen);
    DrawMarkShape(screen.Canvas(), static_cast<std::uint8_t>(p.mark), X, Y);
    EXPECT_EQ(Region(screen, RegionOf(p.mark)), Joined(p.rows));
    EXPECT_EQ(InkOutside(screen, RegionOf(p.mark)), 0);
  }
}

TEST_F(MarkShapeTest, PrinterVariantsOfThePatternsAndTheBoldCross) {
  for (const MarkPicture& p : PrinterPictures) {
    SCOPED_TRACE(p.mark);
    // Prepare also resizes the page to 15 x 17, so the page's size and contents from any earlier
    // test do not matter.
    Prepare(printer);
    DrawMarkShape(Printer().Canvas(), static_cast<std::uint8_t>(p.mark), X, Y);
    EXPECT_EQ(Region(printer, RegionOf(p.mark)), Joined(p.rows));
    EXPECT_EQ(InkOutside(printer, RegionOf(p.mark)), 0);
  }
}

TEST_F(MarkShapeTest, OtherShapesLookTheSameOnThePrinter) {
  // Marks with a printer picture of their own, plus 18, whose printer form has the separate
  // checkerboard test.
  const std::set<int> differing = {1, 2, 3, 4, 5, 6, 18, 25};
  for (int mark = 0; mark < 52; ++mark) {
    if (differing.count(mark) != 0) continue;
    SCOPED_TRACE(mark);
    Prepare(screen);
    Prepare(printer);
    DrawMarkShape(screen.Canvas(), static_cast<std::uint8_t>(mark), X, Y);
    DrawMarkShape(Printer().Canvas(), static_cast<std::uint8_t>(mark), X, Y);
    // Whole bitmaps are compared, not just the regions, so a stray pixel anywhere on either canvas
    // makes the drawings differ.
    EXPECT_EQ(testing::PixelArt(printer), testing::PixelArt(screen));
  }
}

TEST_F(MarkShapeTest, PrinterCheckerboardWithAThinPenStillShowsEveryDot) {
  Prepare(printer);
  DrawMarkShape(Printer().Canvas(), 18, X, Y);
  EXPECT_EQ(Region(printer, RegionOf(18)), Joined(ScreenPictures[18].rows));
  EXPECT_EQ(InkOutside(printer, RegionOf(18)), 0);
  // XOR twice restores: the dots are drawn with the pen, in its mode, not as plain pixels.
  Printer().Canvas().Pen().Mode = TPenMode::pmXor;
  Printer().Canvas().Pen().Color = clWhite;
  DrawMarkShape(Printer().Canvas(), 18, X, Y);
  // The second draw uses a white pen in XOR mode, which turns each black dot white again. Passing
  // an empty rectangle makes InkOutside count the whole page, which must be white throughout.
  EXPECT_EQ(InkOutside(printer, {0, 0, 0, 0}), 0);
}

TEST_F(MarkShapeTest, ScreenPatternsIgnoreThePenWidthWhileThePrinterUsesIt) {
  Prepare(screen);
  screen.Canvas().Pen().Width = 3;
  DrawMarkShape(screen.Canvas(), 18, X, Y);
  // On the screen the pattern matches the width-1 picture exactly, although the pen is three
  // pixels wide.
  EXPECT_EQ(Region(screen, RegionOf(18)), Joined(ScreenPictures[18].rows));
  // One dot of the pen's width per point of the checkerboard: three-pixel dots around the 25 points
  // cover the whole square from x-4 to x+4.
  Prepare(printer);
  Printer().Canvas().Pen().Width = 3;
  DrawMarkShape(Printer().Canvas(), 18, X, Y);
  EXPECT_EQ(Region(printer, RegionOf(18)), testing::Art({"#########", "#########", "#########", "#########",
                                                         "#########", "#########", "#########", "#########",
                                                         "#########"}));
  EXPECT_EQ(InkOutside(printer, RegionOf(18)), 0);
  // Printer lines take the width too: the small plus becomes two strokes three pixels thick.
  Prepare(printer);
  Printer().Canvas().Pen().Width = 3;
  DrawMarkShape(Printer().Canvas(), 1, X, Y);
  // (X + 1, Y + 1) lies off both strokes of a one-pixel plus, so black there shows each stroke
  // spreads a pixel to either side.
  EXPECT_EQ(Printer().Page().PixelColor(X + 1, Y + 1), clBlack);
}

TEST_F(MarkShapeTest, ShapesKeepThePenAndTheBrushColourAndSetTheBrushStyleAsDocumented) {
  // Marks that leave the brush solid whatever style they start with; every other mark must hand
  // back the caller's style, which is checked below for both a solid and a clear start.
  const std::set<int> leaveSolid = {16, 17, 27, 31, 32, 33, 35, 39, 40, 42, 44, 46, 48, 49, 50, 51};
  for (const TBrushStyle startStyle : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
    for (int mark = 0; mark < 52; ++mark) {
      SCOPED_TRACE(::testing::Message() << "mark " << mark << ", brush " << EnumToText(startStyle));
      Prepare(screen);
      TCanvas& c = screen.Canvas();
      c.Brush().Style = startStyle;
      c.Pen().Color = clMaroon;
      c.Pen().Style = TPenStyle::psSolid;
      DrawMarkShape(c, static_cast<std::uint8_t>(mark), X, Y);
      EXPECT_EQ(c.Brush().Color, clAqua);
      EXPECT_EQ(c.Brush().Style, leaveSolid.count(mark) != 0 ? TBrushStyle::bsSolid : startStyle);
      EXPECT_EQ(c.Pen().Color, clMaroon);
      // Width 1 and copy mode must come back as Prepare's default pen had them, so no mark leaves
      // a changed pen for the next draw.
      EXPECT_EQ(c.Pen().Width, 1);
      EXPECT_EQ(c.Pen().Style, TPenStyle::psSolid);
      EXPECT_EQ(c.Pen().Mode, TPenMode::pmCopy);
    }
  }
}

TEST_F(MarkShapeTest, FilledShapesAreFilledOnlyWhenTheCallersBrushIsSolid) {
  // With a clear brush the filled square, circle and diamond keep just their outline.
  struct Case {
    int filled, outlineLike;
  };
  // Each filled mark is paired with the outline mark whose screen picture it must equal under a
  // clear brush: 9 with 12, 24 with 17 and 26 with 16.
  for (const Case k : {Case{9, 12}, Case{24, 17}, Case{26, 16}}) {
    SCOPED_TRACE(k.filled);
    Prepare(screen);
    screen.Canvas().Brush().Style = TBrushStyle::bsClear;
    DrawMarkShape(screen.Canvas(), static_cast<std::uint8_t>(k.filled), X, Y);
    EXPECT_EQ(Region(screen, RegionOf(k.filled)), Joined(ScreenPictures[k.outlineLike].rows));
  }
}

TEST_F(MarkShapeTest, PenPositionIsWhereTheLastLineEnded) {
  struct Case {
    int mark;
    bool onPrinter;
    TPoint expected;
  };
  // Marks whose pen stays at (0, 0), where Prepare left it, draw without moving the pen: 0, 7 and
  // the screen form of 1. The printer draws 1 as lines ending at (X, Y + 2), and the end point of
  // 25 differs between the canvases because its printer strokes are a pixel shorter.
  const Case cases[] = {
      {20, false, {X + 3, Y + 3}}, {37, false, {X, Y - 8}},     {13, false, {X - 3, Y}},
      {51, false, {X + 3, Y + 2}}, {25, false, {X + 4, Y - 3}}, {25, true, {X + 3, Y - 2}},
      {1, true, {X, Y + 2}},       {1, false, {0, 0}},          {7, false, {0, 0}},
      {0, false, {0, 0}},          {18, true, {X + 3, Y + 3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.mark << (k.onPrinter ? " printer" : " screen"));
    TBitmap& target = k.onPrinter ? printer : screen;
    Prepare(target);
    DrawMarkShape(target.Canvas(), static_cast<std::uint8_t>(k.mark), X, Y);
    EXPECT_EQ(target.Canvas().PenPos(), k.expected);
  }
}

TEST_F(MarkShapeTest, ShapesAreClippedAtTheEdges) {
  Prepare(screen);
  // Every mark is drawn at each of these centres on one bitmap, including points partly off it and
  // far off it, and none of the calls may fail.
  for (const TPoint p : {TPoint{0, 0}, TPoint{14, 16}, TPoint{-3, 20}, TPoint{-30000, 30000}})
    for (int mark = 0; mark < 52; ++mark) DrawMarkShape(screen.Canvas(), static_cast<std::uint8_t>(mark), p.X, p.Y);
  EXPECT_EQ(screen.PixelColor(0, 0), clBlack);  // mark 0 at the corner
  // No picture reaches more than four columns sideways from its centre, and every centre tried is
  // at least seven columns from x = 7, so this pixel must stay white.
  EXPECT_EQ(screen.PixelColor(7, 9), clWhite);  // far from every centre
}

// Character marks: drawn as the text engine draws the character, centred by its measured size.
class CharacterMarkTest : public ::testing::Test {
 protected:
  // Two 40 x 30 bitmaps: one for DrawMarkShape and one for the reference drawing made directly
  // with TextOut.
  CharacterMarkTest() : bitmap(40, 30), reference(40, 30) {}
  // Whitens the bitmap and sets a 12-point font, so the mark and the reference are measured and
  // drawn at the same size.
  void Reset(TBitmap& b) {
    b.Canvas().Brush() = TBrush{};
    b.Canvas().FillRect({0, 0, 40, 30});
    b.Canvas().Font().SetSize(12);
  }
  TBitmap bitmap, reference;
};

TEST_F(CharacterMarkTest, DigitsLettersAndOtherCodes) {
  struct Case {
    int mark;
    std::string text;
    bool visible;  // a glyph every face has; the others depend on the font and code page
  };
  // Above 127 the marks are the Windows-1252 characters of their numbers, written here in UTF-8.
  const Case cases[] = {{200, "0", true},          {209, "9", true},          {205, "5", true},
                        {52, "4", true},           {65, "A", true},           {199, "\xC3\x87", false},
                        {210, "\xC3\x92", false}, {255, "\xC3\xBF", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mark);
    Reset(bitmap);
    TCanvas& c = bitmap.Canvas();
    c.Pen().Color = clRed;
    c.Brush().Color = clAqua;  // would show as a filled cell if the brush were not cleared
    c.Font().SetColor(clBlue);
    DrawMarkShape(c, static_cast<std::uint8_t>(k.mark), 20, 15);
    // The character takes the pen's colour: the font is left red rather than its earlier blue, and
    // the brush is left clear with its aqua colour kept.
    EXPECT_EQ(c.Font().Color(), clRed);
    EXPECT_EQ(c.Brush().Style, TBrushStyle::bsClear);
    EXPECT_EQ(c.Brush().Color, clAqua);

    Reset(reference);
    TCanvas& r = reference.Canvas();
    r.Font().SetColor(clRed);
    r.Brush().Style = TBrushStyle::bsClear;
    const int w = r.TextWidth(k.text), h = r.TextHeight(k.text);
    // Centres as the mark must: integer halves of the measured size are subtracted from (20, 15),
    // so an odd width of 7 starts the text at 17, not 16.5.
    r.TextOut(20 - w / 2, 15 - h / 2, k.text);
    const std::string drawn = testing::PixelArt(bitmap, {{clRed, 'r'}});
    EXPECT_EQ(drawn, testing::PixelArt(reference, {{clRed, 'r'}}));
    // Ink is demanded only of the glyphs every face has; for the accented ones, matching the
    // reference is the whole check.
    if (k.visible) {
      EXPECT_NE(drawn.find('r'), std::string::npos) << "no ink";
    }
  }
}

// Marks 128..255 draw the Windows-1252 character of their number, on the screen and on the printer:
// 210 is "Ò", not a replacement for the lone byte 210.
TEST_F(CharacterMarkTest, HighNumbersAreTheCodePageCharactersOnScreenAndPrinter) {
  struct Case {
    int mark;
    const char* utf8;
  };
  const Case cases[] = {{210, "\xC3\x92"}, {128, "\xE2\x82\xAC"}, {181, "\xC2\xB5"}, {176, "\xC2\xB0"},
                        {228, "\xC3\xA4"}, {159, "\xC5\xB8"}};
  TBitmap& page = Printer().Page();
  page.SetSize(40, 30);
  for (TBitmap* target : {&bitmap, &page}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message() << k.mark << (target == &page ? " printer" : " screen"));
      Reset(*target);
      target->Canvas().Pen().Color = clRed;
      DrawMarkShape(target->Canvas(), static_cast<std::uint8_t>(k.mark), 20, 15);
      // Full pixel arrays are kept and compared, so a difference anywhere on the page counts.
      const std::vector<std::uint32_t> drawn = target->Pixels();
      EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](std::uint32_t p) { return p != 0xFFFFFFFFu; }))
          << "no ink";

      Reset(reference);
      TCanvas& r = reference.Canvas();
      r.Font().SetColor(clRed);
      r.Brush().Style = TBrushStyle::bsClear;
      const int w = r.TextWidth(k.utf8), h = r.TextHeight(k.utf8);
      r.TextOut(20 - w / 2, 15 - h / 2, k.utf8);
      EXPECT_EQ(drawn, reference.Pixels());

      // Not what the lone code-page byte would draw.
      Reset(reference);
      // The raw mark number as a one-byte string, which is the text the mark would give if its
      // number were not converted to the code-page character.
      const std::string lone(1, static_cast<char>(k.mark));
      r.TextOut(20 - r.TextWidth(lone) / 2, 15 - r.TextHeight(lone) / 2, lone);
      EXPECT_NE(drawn, reference.Pixels());
    }
  }
  // Ò is an O with an accent above it.
  Reset(bitmap);
  bitmap.Canvas().Pen().Color = clRed;
  DrawMarkShape(bitmap.Canvas(), 'O', 20, 15);
  Reset(reference);
  reference.Canvas().Pen().Color = clRed;
  DrawMarkShape(reference.Canvas(), 210, 20, 15);
  // Index of the first row holding any non-white pixel, or the height when there is none.
  const auto topInk = [](const TBitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.PixelColor(x, y) != clWhite) return y;
    return b.Height();
  };
  // The accent above the O puts the first ink of mark 210 on an earlier row than the first ink of
  // the plain 'O'.
  EXPECT_LT(topInk(reference), topInk(bitmap));
}

TEST_F(CharacterMarkTest, AFilledShapeAfterACharacterIsUnfilledUntilTheBrushIsReset) {
  TBitmap shapes;
  Prepare(shapes);
  TCanvas& c = shapes.Canvas();
  DrawMarkShape(c, 65, 100, 100);  // off the bitmap: only its effect on the brush matters
  DrawMarkShape(c, 9, X, Y);
  // The character mark left the brush clear, so filled square 9 comes out as outline square 12;
  // once the style is set back to solid, it is filled again.
  EXPECT_EQ(Region(shapes, RegionOf(9)), Joined(ScreenPictures[12].rows));
  c.Brush().Style = TBrushStyle::bsSolid;
  DrawMarkShape(c, 9, X, Y);
  EXPECT_EQ(Region(shapes, RegionOf(9)), Joined(ScreenPictures[9].rows));
}

}  // namespace
}  // namespace zevo
