// Positions by coordinate mode, the polyline buffer, the two pen positions and the pen cache.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/chart/ItemRenderFixture.h"

namespace zevo::testing {
namespace {

using K = TvxItemKind;

class ItemRendererLines : public ItemRenderFixture {};

// ---- positions by CoordMode ----

struct TwoPointCase {
  K Kind;
  int Mode;
  TPoint P1, P2;  // expected output pixels of (5, 10) and (30, 4)
};

// World (5, 10) is output (15, 20), pixel (5, 10) is output (5, 10); likewise (30, 4) is (40, 26) or
// (30, 4).  Modes 4 and 5 (arrows only) take x from pixels and y from the world, or the other way round.
TEST_F(ItemRendererLines, TwoPointKindsTakeEachPointByCoordMode) {
  const TwoPointCase cases[] = {
      {K::ikLine, 0, {15, 20}, {40, 26}}, {K::ikLine, 1, {5, 10}, {30, 4}},   {K::ikLine, 2, {15, 20}, {30, 4}},
      {K::ikLine, 3, {5, 10}, {40, 26}},  {K::ikArrow, 0, {15, 20}, {40, 26}}, {K::ikArrow, 1, {5, 10}, {30, 4}},
      {K::ikArrow, 4, {5, 20}, {30, 26}}, {K::ikArrow, 5, {15, 10}, {40, 4}},
  };
  for (const TwoPointCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.Kind)) + " mode " + std::to_string(c.Mode));
    Out.SetSize(0, 0);
    Render({WithMode(MakeItem(c.Kind, 5, 10, 30, 4), c.Mode)});
    TCanvas& ref = Reference();
    ref.MoveTo(c.P1.X, c.P1.Y);
    ref.LineTo(c.P2.X, c.P2.Y);
    ExpectSameAsReference();
  }
}

TEST_F(ItemRendererLines, OnePointKindsTakeTheirPointByCoordMode) {
  struct Case {
    int Mode;
    TPoint P;
  } cases[] = {{0, {22, 22}}, {1, {12, 8}}, {2, {22, 22}}, {3, {12, 8}}, {4, {12, 22}}, {5, {22, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Out.SetSize(0, 0);
    Render({WithMode(MakeItem(K::ikMoveTo, 2, 2), 1), WithMode(MakeItem(K::ikLineTo, 12, 8), c.Mode)});
    TCanvas& ref = Reference();
    ref.MoveTo(2, 2);
    ref.LineTo(c.P.X, c.P.Y);
    ExpectSameAsReference();
  }
}

TEST_F(ItemRendererLines, ModesAKindDoesNotUseDrawNothing) {
  for (const TvxChartItem& item : {WithMode(MakeItem(K::ikLine, 5, 10, 30, 4), 4),
                                   WithMode(MakeItem(K::ikRect, 5, 10, 30, 4), 5),
                                   WithMode(MakeItem(K::ikLineTo, 5, 10), 6), WithMode(MakeItem(K::ikCross, 5, 10, 2, 2), 3)}) {
    Out.SetSize(0, 0);
    Render({item});
    EXPECT_EQ(CountPixels(Background), 41 * 31) << "kind " << static_cast<int>(item.Kind);
  }
}

TEST_F(ItemRendererLines, AnOriginShiftsWorldAndPixelPositionsAlike) {
  Settings.X0 = 4;
  Settings.Y0 = 3;
  Blank(Out, Background, 50, 40);
  Render({MakeItem(K::ikLine, 5, 10, 30, 4), WithMode(MakeItem(K::ikLine, 1, 1, 20, 1), 1)});
  TCanvas& ref = Reference();
  Blank(Expected, Background, 50, 40);
  ref.MoveTo(19, 23);
  ref.LineTo(44, 29);
  ref.MoveTo(5, 4);
  ref.LineTo(24, 4);
  ExpectSameAsReference();
}

TEST_F(ItemRendererLines, ALineWhosePointsCoincideSetsOnePixel) {
  Render({WithColor(MakeItem(K::ikLine, 8, 8, 8, 8), clRed)});
  EXPECT_EQ(At(18, 22), clRed);
  EXPECT_EQ(CountPixels(clRed), 1);
}

TEST_F(ItemRendererLines, FarAwayPointsAreClampedAndStillDrawTowardsThem) {
  Render({MakeItem(K::ikLine, 20, 15, 1e300, 15), MakeItem(K::ikLine, 20, 15, 20, -1e300)});
  EXPECT_EQ(Row(15, 29, 40), "." + std::string(11, '#'));
  EXPECT_EQ(Column(30, 14, 30), "." + std::string(16, '#'));
}

// Bad values of every kind draw nothing unsafe, and the renderer keeps working afterwards.
TEST_F(ItemRendererLines, ExtremeValuesInEveryKindLeaveTheRendererUsable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<TvxChartItem> items;
  for (int kind = 0; kind < 30; ++kind)
    for (const double v : {nan, inf, -inf, 1e300, -1e300})
      for (const int param : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        for (const int mode : {0, 1, 2, 9}) {
          TvxChartItem item = MakeItem(static_cast<K>(kind), v, -v, v, v);
          item.Param1 = param;
          item.Param2 = param;
          item.Param3 = param;
          item.CoordMode = static_cast<std::uint8_t>(mode);
          item.Layer = param;
          items.push_back(item);
        }
  // Pen widths far beyond any screen, and none at all.
  for (const int width : {std::numeric_limits<int>::min(), -3, 0, 100000, std::numeric_limits<int>::max()})
    for (const K kind : {K::ikLine, K::ikLineTo, K::ikRect, K::ikEllipse, K::ikArc, K::ikArrow, K::ikMark}) {
      TvxChartItem item = WithParams(MakeItem(kind, 0, 0, 20, 20), 10, 10, 3);
      item.LineWidth = width;
      items.push_back(item);
    }
  Render(items);
  Out.SetSize(0, 0);
  Render({MakeItem(K::ikMoveTo, 0, 0), MakeItem(K::ikLine, 2, 2, 12, 2)});
  EXPECT_EQ(Row(28, 11, 23), ".##########..");
}

// ---- polyline buffer ----

// Line-to items run along rows 1..27 of the bitmap; the buffer must not lose or add a segment when it
// fills up at 200 points.
TEST_F(ItemRendererLines, LongRunsOfLineToItemsDrawTheSamePathAsOnePolyline) {
  for (const int count : {1, 198, 199, 200, 250, 601}) {
    SCOPED_TRACE(count);
    std::vector<TvxChartItem> items{WithMode(MakeItem(K::ikMoveTo, 0, 0), 1)};
    std::vector<TPoint> path{{0, 0}};
    for (int i = 1; i <= count; ++i) {
      const TPoint p{(i * 7) % 41, (i / 9) % 28 + 1};
      items.push_back(WithMode(MakeItem(K::ikLineTo, p.X, p.Y), 1));
      path.push_back(p);
    }
    Out.SetSize(0, 0);
    Render(items);
    TCanvas& ref = Reference();
    ref.Polyline(path);
    ExpectSameAsReference();
  }
}

// The canvas pen moves only when the buffer is flushed.  A relative move after the line-to items shows
// where it was: still at the start while the buffer holds fewer than 200 points, at the 199th item once
// the buffer filled up, and not yet at the 250th item, because the relative move reads the canvas pen
// before it flushes.
TEST_F(ItemRendererLines, TheBufferFlushesAtTwoHundredPoints) {
  struct Case {
    int Count;
    TPoint Start;
  } cases[] = {{198, {10, 10}}, {199, {11, 12}}, {250, {11, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Count);
    std::vector<TvxChartItem> items{WithMode(MakeItem(K::ikMoveTo, 0, 0), 1)};
    for (int i = 1; i <= c.Count; ++i) items.push_back(WithMode(MakeItem(K::ikLineTo, 1, 1 + i % 2), 1));
    items.push_back(MakeItem(K::ikMoveRel, 10, 10));
    items.push_back(WithColor(WithMode(MakeItem(K::ikLineTo, 30, 25), 1), clRed, clRed));
    Out.SetSize(0, 0);
    Render(items);
    TCanvas& ref = Reference();
    ref.Pen().Color = clRed;
    ref.MoveTo(c.Start.X, c.Start.Y);
    ref.LineTo(30, 25);
    for (int y = 0; y < 31; ++y)
      for (int x = 0; x < 41; ++x) {
        if (Expected.PixelColor(x, y) == clRed) {
          EXPECT_EQ(At(x, y), clRed) << x << ", " << y;
        }
      }
    EXPECT_EQ(CountPixels(clRed), CountColor(Expected, clRed));
  }
}

TEST_F(ItemRendererLines, AColourChangeEndsThePolylineAtThePreviousPoint) {
  Render({WithMode(MakeItem(K::ikMoveTo, 0, 10), 1), WithColor(WithMode(MakeItem(K::ikLineTo, 10, 10), 1), clRed),
          WithColor(WithMode(MakeItem(K::ikLineTo, 20, 10), 1), clBlue)});
  EXPECT_EQ(Row(10, 0, 21, clRed), "##########??????????..");
  EXPECT_EQ(At(10, 10), clBlue);
  EXPECT_EQ(At(19, 10), clBlue);
}

TEST_F(ItemRendererLines, APenWidthChangeFlushesAndWidensOnlyTheLaterSegments) {
  TvxChartItem wide = WithMode(MakeItem(K::ikLineTo, 30, 10), 1);
  wide.LineWidth = 3;
  Render({WithMode(MakeItem(K::ikMoveTo, 0, 10), 1), WithMode(MakeItem(K::ikLineTo, 15, 10), 1), wide});
  EXPECT_EQ(Column(7, 8, 12), "..#..");
  EXPECT_EQ(Column(22, 8, 12), ".###.");
}

// Text items use LineWidth as a text number: it must not become the pen width.
TEST_F(ItemRendererLines, TextItemsLeaveThePenWidthAlone) {
  TvxChartItem text = WithParams(MakeItem(K::ikText, 30, 25), 8);
  text.LineWidth = 3;
  Texts[3] = "x";
  Render({text, WithMode(MakeItem(K::ikLine, 0, 20, 20, 20), 1)});
  EXPECT_EQ(Column(10, 18, 22), "..#..");
}

TEST_F(ItemRendererLines, ALineOffsetLeavesThePolylineOpenForFollowingLineToItems) {
  TvxChartItem offset = MakeItem(K::ikLineOffset, 5, 20, 10, 0);  // world (5, 20) = output (15, 10), then 10 right
  Render({offset, WithMode(MakeItem(K::ikLineTo, 15, 20), 1)});
  TCanvas& ref = Reference();
  const std::array<TPoint, 3> path{TPoint{15, 10}, {25, 10}, {15, 20}};
  ref.Polyline(path);
  ExpectSameAsReference();
}

// Relative items are relative to the canvas pen, which line-to items do not move until a flush: two
// relative lines in a row both start from the same canvas pen position.
TEST_F(ItemRendererLines, RelativeItemsFollowTheCanvasPenNotTheStoredPen) {
  Render({WithMode(MakeItem(K::ikMoveTo, 5, 5), 1), MakeItem(K::ikLineRel, 10, 0), MakeItem(K::ikLineRel, 0, 10)});
  TCanvas& ref = Reference();
  const std::array<TPoint, 3> path{TPoint{5, 5}, {15, 5}, {5, 15}};
  ref.Polyline(path);
  ExpectSameAsReference();
}

TEST_F(ItemRendererLines, AMoveRelStartsTheNextRunFromTheCanvasPenPlusItsOffset) {
  Render({WithMode(MakeItem(K::ikLine, 2, 2, 8, 2), 1), MakeItem(K::ikMoveRel, 2, 6),
          WithMode(MakeItem(K::ikLineTo, 20, 8), 1)});
  TCanvas& ref = Reference();
  ref.MoveTo(2, 2);
  ref.LineTo(8, 2);
  ref.MoveTo(10, 8);
  ref.LineTo(20, 8);
  ExpectSameAsReference();
}

// ---- pen cache ----

// Attributes are sent only when they change: a colour set behind the renderer's back stays in effect
// for items of the cached colour, and an item of another colour replaces it.
TEST_F(ItemRendererLines, UnchangedAttributesAreNotSentAgain) {
  Blank(Out);
  TCanvas& canvas = Out.Canvas();
  Renderer.Begin(canvas, Mapping, Settings, Background, 1);
  Renderer.RenderItem(canvas, WithColor(WithMode(MakeItem(K::ikLine, 0, 2, 10, 2), 1), clRed), 0, false, Texts);
  canvas.Pen().Color = clBlue;
  Renderer.RenderItem(canvas, WithColor(WithMode(MakeItem(K::ikLine, 0, 4, 10, 4), 1), clRed), 1, false, Texts);
  Renderer.RenderItem(canvas, WithColor(WithMode(MakeItem(K::ikLine, 0, 6, 10, 6), 1), clLime), 2, false, Texts);
  canvas.Pen().Color = clBlue;
  // Vertical lines set their pen unconditionally.
  Renderer.RenderItem(canvas, WithColor(WithMode(MakeItem(K::ikVertLine, 20, 0), 1), clLime), 3, false, Texts);
  Renderer.FlushPolyline(canvas);
  EXPECT_EQ(At(5, 2), clRed);
  EXPECT_EQ(At(5, 4), clBlue);
  EXPECT_EQ(At(5, 6), clLime);
  EXPECT_EQ(At(20, 10), clLime);
}

TEST_F(ItemRendererLines, BeginResetsTheCacheToTheChartColour) {
  Blank(Out);
  TCanvas& canvas = Out.Canvas();
  Renderer.Begin(canvas, Mapping, Settings, clYellow, 1);
  EXPECT_EQ(canvas.Pen().Color, clYellow);
  EXPECT_EQ(canvas.Brush().Color, clYellow);
  EXPECT_EQ(canvas.Font().Color(), clYellow);
  EXPECT_EQ(canvas.Pen().Style, TPenStyle::psSolid);
  canvas.Pen().Color = clBlue;
  // A yellow item needs no pen change after Begin, so the canvas's blue stays.
  Renderer.RenderItem(canvas, WithColor(WithMode(MakeItem(K::ikLine, 0, 2, 10, 2), 1), clYellow), 0, false, Texts);
  EXPECT_EQ(At(5, 2), clBlue);
}

TEST_F(ItemRendererLines, MonoDrawsBlackPensAndSilverFills) {
  Settings.Mono = true;
  TvxChartItem rect = WithColor(WithMode(MakeItem(K::ikRect, 5, 5, 15, 15), 1), clRed, clBlue);
  Render({rect});
  EXPECT_EQ(At(5, 5), clBlack);
  EXPECT_EQ(At(10, 10), clSilver);
}

TEST_F(ItemRendererLines, VerticalAndHorizontalLinesSpanTheDataArea) {
  Render({WithColor(MakeItem(K::ikVertLine, 20, 0), clRed), WithColor(WithMode(MakeItem(K::ikVertLine, 7, 0), 1), clRed),
          WithColor(MakeItem(K::ikHorizLine, 0, 25), clBlue), WithColor(WithMode(MakeItem(K::ikHorizLine, 0, 28), 3), clBlue)});
  // The blue horizontal lines cross the red vertical ones in rows 5 and 28.
  const std::string column = std::string(5, '#') + "?" + std::string(22, '#') + "?#.";
  EXPECT_EQ(Column(30, 0, 30, clRed), column);
  EXPECT_EQ(Column(7, 0, 30, clRed), column);
  EXPECT_EQ(Row(5, 0, 40, clBlue), std::string(40, '#') + ".");
  EXPECT_EQ(Row(28, 0, 40, clBlue), std::string(40, '#') + ".");
}

TEST_F(ItemRendererLines, AShiftedLineMovesBothEndsByItsPixelShift) {
  Render({WithParams(MakeItem(K::ikShiftedLine, 5, 20, 25, 20), 3, -4)});
  TCanvas& ref = Reference();
  ref.MoveTo(18, 6);
  ref.LineTo(38, 6);
  ExpectSameAsReference();
}

}  // namespace
}  // namespace zevo::testing
