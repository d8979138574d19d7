// Closed shapes, frames, 3-D bars, arcs, crosses, arrows, error bars and marks.
#include <gtest/gtest.h>

#include "zevo/support/MarkShape.h"
#include "tests/chart/ItemRenderFixture.h"

namespace zevo::testing {
namespace {

using K = TvxItemKind;

// Adds nothing to the fixture; every test below renders into the 41 x 31 bitmap, where world (x,
// y) lands on pixel (x + 10, 30 - y) and mode 1 takes pixels as given.
class ItemRendererShapes : public ItemRenderFixture {};

// ---- rectangles and ellipses ----

// Each item describes the square with corners (10, 10) and (20, 20) in output pixels.
TEST_F(ItemRendererShapes, RectanglesCoverBothCorners) {
  // Four ways to name one square: pixel corners in either order, world corners (0, 20) and (10,
  // 10), which map to (10, 10) and (20, 20), and a centred rectangle at world (5, 15) = pixel (15,
  // 15) whose Param1 and Param2 of 5 reach five pixels each way.
  const TvxChartItem cases[] = {
      WithMode(MakeItem(K::ikRect, 10, 10, 20, 20), 1),
      WithMode(MakeItem(K::ikRect, 20, 20, 10, 10), 1),
      MakeItem(K::ikRect, 0, 20, 10, 10),
      WithParams(MakeItem(K::ikCenteredRect, 5, 15), 5, 5),
  };
  for (const TvxChartItem& item : cases) {
    SCOPED_TRACE(static_cast<int>(item.Kind));
    // A zero size makes Render blank a fresh bitmap, so nothing from the previous case survives.
    Out.SetSize(0, 0);
    Render({item});
    // Both corners are inclusive: the outline covers rows and columns 10 through 20, and the ones
    // just outside stay background.
    EXPECT_EQ(Row(9, 9, 21), ".............");
    EXPECT_EQ(Row(10, 9, 21), ".###########.");
    // The silver fill is neither background nor the black ink, so it reads as '?' between the two
    // edge pixels.
    EXPECT_EQ(Row(15, 9, 21), ".#?????????#.");
    EXPECT_EQ(At(15, 15), clSilver);
    EXPECT_EQ(Row(20, 9, 21), ".###########.");
    EXPECT_EQ(Row(21, 9, 21), ".............");
  }
}

TEST_F(ItemRendererShapes, TransparentRectanglesAndEllipsesAreNotFilled) {
  TvxChartItem rect = WithMode(MakeItem(K::ikRect, 10, 10, 20, 20), 1);
  rect.Transparent = true;
  // World centre (5, 15) is pixel (15, 15), the same probe as the rectangle's centre.
  TvxChartItem ellipse = MakeItem(K::ikEllipse, 5, 15, 5, 5);
  ellipse.Transparent = true;
  for (const TvxChartItem& item : {rect, ellipse}) {
    Out.SetSize(0, 0);
    Render({item});
    EXPECT_EQ(At(15, 15), Background);
    EXPECT_GT(CountPixels(clBlack), 0);
  }
}

TEST_F(ItemRendererShapes, AnEllipseFillsTheBoxOfItsRadii) {
  Render({WithColor(MakeItem(K::ikEllipse, 5, 15, 5, 5), clRed, clBlue)});
  TCanvas& ref = Reference();
  ref.Pen().Color = clRed;
  ref.Brush().Color = clBlue;
  // The reference box ends one past centre plus radius (15 + 5 + 1), matching the inclusive
  // corners the rectangles showed.
  ref.Ellipse(10, 10, 21, 21);
  ExpectSameAsReference();
}

TEST_F(ItemRendererShapes, ClosedShapesWithoutExtentSetOnePixel) {
  // Every item reduces to pixel (12, 12): world (2, 18) maps there, and the others name it
  // directly with both points equal or zero extents.
  for (const TvxChartItem& item : {WithMode(MakeItem(K::ikRect, 12, 12, 12, 12), 1), MakeItem(K::ikEllipse, 2, 18, 0, 0),
                                   MakeItem(K::ikCenteredRect, 2, 18), MakeItem(K::ikArc, 2, 18, 0, 0),
                                   WithMode(MakeItem(K::ikArrow, 12, 12, 12, 12), 1), MakeItem(K::ikCross, 2, 18, 0, 0)}) {
    SCOPED_TRACE(static_cast<int>(item.Kind));
    Out.SetSize(0, 0);
    Render({WithColor(item, clRed, clBlue)});
    EXPECT_EQ(At(12, 12), clRed);
    // Exactly one pixel changes, and it takes the red pen colour rather than the blue fill.
    EXPECT_EQ(CountPixels(Background), 41 * 31 - 1);
  }
}

// ---- framed rectangles ----

struct FrameCase {
  TFrameStyle Style;
  // Expected colours at the probe points, 'A' first frame colour, 'B' second, 'K' fill, '.' background.
  const char* Probes;
};

// Probes: (10, 15) outer left, (15, 10) outer top, (20, 15) outer right, (15, 20) outer bottom,
// (15, 15) centre, (11, 15) inner left, (15, 11) inner top, (19, 15) inner right.
TEST_F(ItemRendererShapes, FramedRectanglesDrawTheirFrameStyle) {
  // For fsNone and fsSimple the fill alone covers the left and top probes while the right and
  // bottom edges stay background; the bevelled styles put the first colour on two outer sides and
  // the second on the other two, and embossed and engraved add an inner ring in the opposite
  // order.
  const FrameCase cases[] = {
      {TFrameStyle::fsNone, "KK..KKKK"},     {TFrameStyle::fsSimple, "KK..KKKK"},
      {TFrameStyle::fsLowered, "AABBKKKK"},  {TFrameStyle::fsRaised, "BBAAKKKK"},
      {TFrameStyle::fsEmbossed, "BBAAKAAB"}, {TFrameStyle::fsEngraved, "AABBKBBA"},
  };
  // The probe order matches the characters of each Probes string.
  const TPoint probes[] = {{10, 15}, {15, 10}, {20, 15}, {15, 20}, {15, 15}, {11, 15}, {15, 11}, {19, 15}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    TvxChartItem item = WithColor(WithMode(MakeItem(K::ikFramedRect, 10, 10, 20, 20), 1), clBlack, clSilver);
    item.FrameColor1 = clRed;
    item.FrameColor2 = clBlue;
    item.FrameStyle = c.Style;
    Out.SetSize(0, 0);
    Render({item});
    std::string got;
    for (const TPoint& p : probes) {
      const TColor color = At(p.X, p.Y);
      // Any other colour, such as the black pen of the item, becomes '?' and fails the comparison.
      got += color == clRed ? 'A' : color == clBlue ? 'B' : color == clSilver ? 'K' : color == Background ? '.' : '?';
    }
    EXPECT_EQ(got, c.Probes);
  }
}

// An earlier transparent item leaves the brush clear; the framed rectangle is still filled.
TEST_F(ItemRendererShapes, FramedRectanglesAreFilledAfterATransparentItem) {
  TvxChartItem clear = WithMode(MakeItem(K::ikRect, 30, 2, 35, 6), 1);
  clear.Transparent = true;
  // The transparent rectangle sits at (30, 2)-(35, 6), well away from the probe at (15, 15).
  Render({clear, WithMode(MakeItem(K::ikFramedRect, 10, 10, 20, 20), 1)});
  EXPECT_EQ(At(15, 15), clSilver);
}

// ---- 3-D bars ----

TEST_F(ItemRendererShapes, BarsDrawTopSideAndFrontFacesAtTheirAngle) {
  // World (0, 5) and (10, 20) are output (10, 25) and (20, 10); depth 6.
  struct Case {
    int Angle;
    int Dx, Dy;
    bool Exchanged;
  } cases[] = {{45, 4, -4, false}, {90, 0, -6, false}, {135, -4, -4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle);
    Out.SetSize(0, 0);
    Render({WithColor(WithParams(MakeItem(K::ikBar3D, 0, 5, 10, 20), c.Angle, 6), clRed, clBlue)});
    TCanvas& ref = Reference();
    ref.Pen().Color = clRed;
    ref.Brush().Color = clBlue;
    // At 135 degrees the left and right edges swap roles, so the side face hangs on x = 10 instead
    // of x = 20.
    const int x1 = c.Exchanged ? 20 : 10, x2 = c.Exchanged ? 10 : 20, y1 = 10, y2 = 25;
    const std::array<TPoint, 4> top{TPoint{x1, y1}, {x1 + c.Dx, y1 + c.Dy}, {x2 + c.Dx, y1 + c.Dy}, {x2, y1}};
    const std::array<TPoint, 4> side{TPoint{x2 + c.Dx, y1 + c.Dy}, {x2, y1}, {x2, y2}, {x2 + c.Dx, y2 + c.Dy}};
    // Top, then side, then the front rectangle last, so the front covers wherever the faces
    // overlap.
    ref.Polygon(top);
    ref.Polygon(side);
    ref.Rectangle(10, 10, 21, 26);
    ExpectSameAsReference();
  }
}

TEST_F(ItemRendererShapes, BarsAreFilledAfterATransparentItem) {
  TvxChartItem clear = WithMode(MakeItem(K::ikRect, 30, 2, 35, 6), 1);
  clear.Transparent = true;
  Render({clear, WithColor(WithParams(MakeItem(K::ikBar3D, 0, 5, 10, 20), 45, 6), clRed, clBlue)});
  // Pixel (15, 18) lies inside the front face, clear of its outline.
  EXPECT_EQ(At(15, 18), clBlue);
}

// ---- arcs ----

TEST_F(ItemRendererShapes, ArcsRunCounterClockwiseBetweenTheirAngles) {
  // Centre world (10, 15) = output (20, 15), radii (10, 8): the box (10, 7)-(30, 23) inclusive.
  TvxChartItem arc = WithColor(MakeItem(K::ikArc, 10, 15, 10, 8), clRed);
  arc.Param1 = 0;
  arc.Param2 = 157079633;  // pi / 2 in hundred-millionths
  Render({arc});
  TCanvas& ref = Reference();
  ref.Pen().Color = clRed;
  // The radial points sit 100000000 pixels out from the centre, straight right for angle 0 and
  // straight up the screen for pi / 2, so the arc runs counter-clockwise from the right to the
  // top.
  ref.Arc(10, 7, 31, 24, 20 + 100000000, 15, 20, 15 - 100000000);
  ExpectSameAsReference();
  // Guards against renderer and reference agreeing only because neither drew anything.
  EXPECT_GT(CountPixels(clRed), 10);
}

// ---- crosses ----

TEST_F(ItemRendererShapes, CrossesDrawBothArmsAndLeaveTheStoredPenAtTheCentre) {
  struct Case {
    int Mode;
    double X, Y;
    int VTop, VBottom;  // the vertical arm runs from VTop towards VBottom
  } cases[] = {{0, 10, 15, 11, 20}, {1, 20, 15, 20, 11}, {2, 10, 15, 20, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Out.SetSize(0, 0);
    Render({WithColor(WithMode(MakeItem(K::ikCross, c.X, c.Y, 5, 4), c.Mode), clRed),
            WithMode(MakeItem(K::ikLineTo, 35, 25), 1)});
    TCanvas& ref = Reference();
    ref.Pen().Color = clRed;
    ref.MoveTo(20, c.VTop);
    ref.LineTo(20, c.VBottom);
    ref.MoveTo(15, 15);
    ref.LineTo(26, 15);
    ref.Pen().Color = clBlack;
    // The following line-to starts at the cross centre (20, 15), not at the end of the last arm
    // drawn.
    ref.MoveTo(20, 15);
    ref.LineTo(35, 25);
    ExpectSameAsReference();
  }
}

// ---- arrows ----

TvxChartItem Arrow(K kind, int x1, int y1, int x2, int y2, int head, bool open) {
  // Pixel coordinates throughout; Param1 is the head length, and Transparent selects an open head
  // of strokes instead of a filled triangle.
  TvxChartItem item = WithParams(WithMode(MakeItem(kind, x1, y1, x2, y2), 1), head);
  item.Transparent = open;
  return item;
}

TEST_F(ItemRendererShapes, OpenDoubleArrowsDrawTwoStrokesAtEachEnd) {
  Render({Arrow(K::ikDoubleArrow, 5, 15, 35, 15, 8, true)});
  TCanvas& ref = Reference();
  ref.MoveTo(5, 15);
  ref.LineTo(35, 15);
  // Each barb lies 8 pixels back along the shaft and 3 to either side of it.
  for (const auto& [tip, barb] : {std::pair<TPoint, TPoint>{{5, 15}, {13, 18}}, {{5, 15}, {13, 12}},
                                  {{35, 15}, {27, 12}}, {{35, 15}, {27, 18}}}) {
    ref.MoveTo(tip.X, tip.Y);
    ref.LineTo(barb.X, barb.Y);
  }
  ExpectSameAsReference();
  // Nothing joins the heads.
  EXPECT_EQ(Row(12, 14, 26), std::string(13, '.'));
  EXPECT_EQ(Row(18, 14, 26), std::string(13, '.'));
}

// The filled head is a triangle from the tip to two points 8 back along the shaft and 3 to each
// side, whatever the shaft's direction.
TEST_F(ItemRendererShapes, FilledArrowHeadsPointAlongTheShaft) {
  struct Case {
    TPoint From, To;
    std::array<TPoint, 3> Head;
  } cases[] = {
      {{5, 15}, {35, 15}, {TPoint{35, 15}, {27, 12}, {27, 18}}},  // to the right
      {{20, 5}, {20, 25}, {TPoint{20, 25}, {23, 17}, {17, 17}}},  // downwards
      {{20, 25}, {20, 5}, {TPoint{20, 5}, {17, 13}, {23, 13}}},   // upwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.To.X) + ", " + std::to_string(c.To.Y));
    Out.SetSize(0, 0);
    Render({WithColor(Arrow(K::ikArrow, c.From.X, c.From.Y, c.To.X, c.To.Y, 8, false), clRed, clBlue)});
    TCanvas& ref = Reference();
    ref.Pen().Color = clRed;
    ref.Brush().Color = clBlue;
    ref.MoveTo(c.From.X, c.From.Y);
    ref.LineTo(c.To.X, c.To.Y);
    ref.Polygon(c.Head);
    ExpectSameAsReference();
  }
}

TEST_F(ItemRendererShapes, AnArrowWithoutHeadLengthIsOnlyItsShaft) {
  // A head length of 0 leaves only the shaft, even for a double arrow.
  Render({Arrow(K::ikDoubleArrow, 5, 15, 35, 15, 0, false)});
  TCanvas& ref = Reference();
  ref.MoveTo(5, 15);
  ref.LineTo(35, 15);
  ExpectSameAsReference();
}

// Gaps of a styled shaft in its own colour would vanish; they take the contrast colour, and the brush
// returns to the fill colour afterwards, as the next dashed line's gaps show.
TEST_F(ItemRendererShapes, DashedArrowsInTheirFillColourShowTheirGaps) {
  Blank(Out, clLime);
  TvxChartItem arrow = WithColor(Arrow(K::ikArrow, 2, 10, 38, 10, 0, false), clNavy, clNavy);
  arrow.PenStyle = TPenStyle::psDash;
  TvxChartItem line = WithColor(WithMode(MakeItem(K::ikLine, 2, 20, 38, 20), 1), clRed, clNavy);
  line.PenStyle = TPenStyle::psDash;
  // The lime background is passed to Begin as well, so any lime pixel on either line would count
  // as other.
  Render({arrow, line}, clLime);
  int navy = 0, white = 0, red = 0, other = 0;
  for (int x = 2; x < 38; ++x) {
    const TColor shaft = At(x, 10), dashed = At(x, 20);
    navy += shaft == clNavy;
    white += shaft == clWhite;
    red += dashed == clRed;
    // The shaft may show only navy or the white contrast colour, and the following dashed line
    // only red or the navy fill, proving the brush was restored.
    other += (shaft != clNavy && shaft != clWhite) + (dashed != clRed && dashed != clNavy);
  }
  EXPECT_GT(navy, 0);
  EXPECT_GT(white, 0);
  EXPECT_GT(red, 0);
  EXPECT_EQ(other, 0);
}

// ---- error bars ----

TEST_F(ItemRendererShapes, ErrorBarsDrawBothExtentsWithCapsAndTheMark) {
  // Centre world (10, 15) = output (20, 15); lower extent 5, upper extent 8.
  struct Case {
    int Orientation;
    std::array<std::array<TPoint, 2>, 4> Lines;
  } cases[] = {
      {0, {{{TPoint{20, 15}, {20, 20}}, {TPoint{17, 20}, {24, 20}}, {TPoint{20, 15}, {20, 7}}, {TPoint{17, 7}, {24, 7}}}}},
      {1, {{{TPoint{20, 15}, {15, 15}}, {TPoint{15, 12}, {15, 19}}, {TPoint{20, 15}, {28, 15}}, {TPoint{28, 12}, {28, 19}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Orientation);
    Out.SetSize(0, 0);
    // Param1 picks the orientation and Param3 the mark shape drawn at the centre.
    Render({WithColor(WithParams(MakeItem(K::ikErrorBar, 10, 15, 5, 8), c.Orientation, 0, 9), clRed)});
    TCanvas& ref = Reference();
    ref.Pen().Color = clRed;
    for (const auto& line : c.Lines) {
      ref.MoveTo(line[0].X, line[0].Y);
      ref.LineTo(line[1].X, line[1].Y);
    }
    ref.Brush().Color = clRed;
    // The caps and the square both reach three pixels each side of the line, from 17 to 23
    // inclusive.
    ref.Rectangle(17, 12, 24, 19);  // shape 9: a filled 7 x 7 square
    ExpectSameAsReference();
  }
}

TEST_F(ItemRendererShapes, ErrorBarsAreSkippedOnlyWhenTheirExtentMissesARange) {
  struct Case {
    double X, Y, Below, Above;
    bool ReversedX;
    bool Drawn;
  } cases[] = {
      {40, 15, 5, 5, false, false},  // x extent 35..45 beyond 30
      {33, 15, 5, 5, false, true},   // 28..38 reaches into the range
      {10, -3, 2, 2, false, false},  // y extent -5..-1 below 0
      {10, -3, 2, 4, false, true},   // -5..1
      {10, 15, 1, 1, true, true},    // reversed x axis 30..-10
      {40, 15, 5, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
    // The mapping is rebuilt and the settings copied so renderer and range test see the same axis.
    XRanges[0] = c.ReversedX ? TAxisRange{30, -10, false} : TAxisRange{-10, 30, false};
    Mapping.Update(Geometry, XRanges, YRanges);
    Settings.XRanges = XRanges;
    Out.SetSize(0, 0);
    // An error bar is drawn when any part of its extent, centre minus Below to centre plus Above,
    // overlaps the range, whichever way round the range runs.
    Render({MakeItem(K::ikErrorBar, c.X, c.Y, c.Below, c.Above)});
    EXPECT_EQ(CountPixels(Background) < 41 * 31, c.Drawn);
  }
}

// ---- marks ----

TEST_F(ItemRendererShapes, MarksOutsideTheRangesOrTheDataAreaAreSkipped) {
  struct Case {
    int Mode;
    double X, Y;
    bool Drawn;
    TPoint At;
  } cases[] = {
      {0, 30, 10, true, {40, 20}},    {0, 30.001, 10, false, {}}, {0, -10, 0, true, {0, 30}},
      {0, -10.5, 0, false, {}},       {0, 10, 30.5, false, {}},   {1, 40, 30, true, {40, 30}},
      {1, 40.5, 30, false, {}},       {1, -0.1, 5, false, {}},    {1, 5, 30.5, false, {}},
      {2, 40, 30, true, {40, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Mode) + ": " + std::to_string(c.X) + ", " + std::to_string(c.Y));
    Out.SetSize(0, 0);
    Render({Mark(c.X, c.Y, 0, clRed, c.Mode)});
    EXPECT_EQ(CountPixels(clRed), c.Drawn ? 1 : 0);
    if (c.Drawn) {
      EXPECT_EQ(At(c.At.X, c.At.Y), clRed);
    }
  }
}

TEST_F(ItemRendererShapes, MarksOnAReversedAxisAreTestedAgainstEitherOrder) {
  // A reversed x axis puts world 30 at pixel 0; world 31 is outside in either order.
  XRanges[0] = {30, -10, false};
  Mapping.Update(Geometry, XRanges, YRanges);
  Settings.XRanges = XRanges;
  Render({Mark(30, 10, 0, clRed), Mark(31, 10, 0, clBlue)});
  EXPECT_EQ(At(0, 20), clRed);
  EXPECT_EQ(CountPixels(clBlue), 0);
}

TEST_F(ItemRendererShapes, MarksUseTheirShapeAndColour) {
  Render({Mark(10, 15, 9, clRed)});
  TCanvas& ref = Reference();
  ref.Pen().Color = clRed;
  // The reference draws the same shape at pixel (20, 15), where world (10, 15) lands.
  DrawMarkShape(ref, 9, 20, 15);
  ExpectSameAsReference();
}

// The second mark is compared with the first, a red dot of shape 0 at pixel (10, 10).
TEST_F(ItemRendererShapes, DuplicateMarksNearbyAreSkipped) {
  struct Case {
    bool Avoid;
    int Distance;
    int Shape;
    int X;
    bool SecondIsAnnotation;
    bool Drawn;
  } cases[] = {
      {true, 1, 0, 11, false, false}, {true, 1, 0, 12, false, true}, {true, 2, 0, 12, false, false},
      {true, 3, 0, 13, true, false},  {true, 1, 7, 10, false, true}, {false, 1, 0, 10, false, true},
      {true, 0, 0, 11, false, false},  // a distance below 1 counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Distance) + " shape " + std::to_string(c.Shape) + " at " + std::to_string(c.X));
    Settings.AvoidDuplicateMarks = c.Avoid;
    Settings.MinDupMarkDist = c.Distance;
    Blank(Out);
    TCanvas& canvas = Out.Canvas();
    // Begin runs again for each case, so the duplicate grid holds only the red dot.
    Renderer.Begin(canvas, Mapping, Settings, Background, 1);
    Renderer.RenderItem(canvas, Mark(10, 10, 0, clRed, 1), 0, false, Texts);
    Renderer.RenderItem(canvas, Mark(c.X, 10, c.Shape, clBlue, 1), 0, c.SecondIsAnnotation, Texts);
    EXPECT_EQ(At(c.X, 10) == clBlue, c.Drawn);
    if (c.Shape == 0) {
      // When the blue dot lands on (10, 10) it covers the red one, leaving no red pixel.
      EXPECT_EQ(CountPixels(clRed), c.X == 10 && c.Drawn ? 0 : 1);
    }
  }
}

// The grid reaches MinDupMarkDist beyond the data area, so marks on its edges are tested too.
TEST_F(ItemRendererShapes, DuplicatesOnTheEdgesOfTheDataAreaAreSkipped) {
  Settings.AvoidDuplicateMarks = true;
  // (39, 30) is within the default distance of (40, 30), and (0, 0) repeats exactly.
  Render({Mark(0, 0, 0, clRed, 1), Mark(0, 0, 0, clBlue, 1), Mark(40, 30, 0, clRed, 1), Mark(39, 30, 0, clBlue, 1)});
  EXPECT_EQ(At(0, 0), clRed);
  EXPECT_EQ(At(40, 30), clRed);
  EXPECT_EQ(CountPixels(clBlue), 0);
}

TEST_F(ItemRendererShapes, EachRunStartsWithAnEmptyDuplicateGrid) {
  Settings.AvoidDuplicateMarks = true;
  Render({Mark(10, 10, 0, clRed, 1)});
  Out.SetSize(0, 0);
  // The bitmap was cleared in between, so red here proves the second run drew the mark again.
  Render({Mark(10, 10, 0, clRed, 1)});
  EXPECT_EQ(At(10, 10), clRed);
}

// Negative margins make the data area wider than the control, and so than the grid: marks beyond the
// grid are drawn without the test instead of reaching outside it.
TEST_F(ItemRendererShapes, MarksOutsideTheGridAreNeverDuplicates) {
  Settings.AvoidDuplicateMarks = true;
  Settings.Geometry.MarginLeft = -30;
  // The 100-pixel bitmap holds pixel 70, which lies past the grid sized from the control.
  Blank(Out, Background, 100, 31);
  Render({Mark(70, 10, 0, clRed, 1), Mark(70, 10, 0, clBlue, 1)});
  EXPECT_EQ(At(70, 10), clBlue);
}

}  // namespace
}  // namespace zevo::testing
