/*
 * Tests the crosshair settings object on its own (defaults, change notifications, layer clamping,
 * text setting by property name, Assign and AssignTo) and then the four crosshairs a chart owns.
 * The painting tests use the OverlayChart fixture, whose chart, host, Screen, ScreenPixel and
 * FullPaints are shared by every TEST_F. Each check places a crosshair through Put and compares
 * pixels around world point (40, 10), which maps to control pixel (50, 20). Later tests check that
 * repaints follow the chart's auto-redraw rule and reach only the chart that owns the crosshair.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OverlayChart.h"
#include "PixelArt.h"
#include "zevo/interaction/CrossHair.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo {
namespace {

using testing::Art;

TEST(CrossHairSettings, StartEmptyOnTheirOwn) {
  const TCrossHair c;
  EXPECT_EQ(c.PosX(), 0);
  EXPECT_EQ(c.PosY(), 0);
  EXPECT_EQ(c.Color(), clBlack);
  EXPECT_EQ(c.Mode(), TCrossHMode::chOff);
  EXPECT_EQ(c.LineType(), TPenStyle::psSolid);
  EXPECT_EQ(c.LineWid(), 0);
  EXPECT_EQ(c.Layer(), 0);
  EXPECT_FALSE(c.OnChange());
}

// Nine notifications: the seven setters, then SetLayer(99) and SetLayer(16). Each reports the
// crosshair itself as sender. The layer is kept within 1..16, so 0 becomes 1 and 99 becomes 16,
// while a negative line width is kept as given.
TEST(CrossHairSettings, EverySetterNotifiesAndLayerIsClamped) {
  TCrossHair c;
  std::vector<TObject*> senders;
  c.SetOnChange([&](TObject* sender) { senders.push_back(sender); });
  c.SetPosX(1.5);
  c.SetPosY(-2);
  c.SetColor(clBlue);
  c.SetMode(TCrossHMode::chBox);
  c.SetLineType(TPenStyle::psDot);
  c.SetLineWid(-3);  // not clamped
  c.SetLayer(0);
  EXPECT_EQ(c.Layer(), 1);
  c.SetLayer(99);
  EXPECT_EQ(c.Layer(), 16);
  c.SetLayer(16);  // unchanged value: still a notification
  EXPECT_EQ(senders, std::vector<TObject*>(9, &c));
  EXPECT_EQ(c.LineWid(), -3);
}

// Text set through the published table goes through the same setters, so "40" for Layer ends as
// 16. An unknown enumeration name throws EConvertError.
TEST(CrossHairSettings, PublishedByName) {
  TCrossHair c;
  const auto set = [&](std::string_view name, std::string_view text) {
    const TPropertyInfo* p = FindProperty(c.PublishedProperties(), name);
    ASSERT_NE(p, nullptr) << name;
    p->Set(c, text);
  };
  set("Mode", "chCrossBox");
  set("LineType", "psDashDot");
  set("Color", "clLime");
  set("Layer", "40");
  set("PosX", "2.25");
  EXPECT_EQ(c.Mode(), TCrossHMode::chCrossBox);
  EXPECT_EQ(c.LineType(), TPenStyle::psDashDot);
  EXPECT_EQ(c.Color(), clLime);
  EXPECT_EQ(c.Layer(), 16);
  EXPECT_EQ(c.PosX(), 2.25);
  EXPECT_THROW(set("Mode", "chNothing"), EConvertError);
}

// Assign copies all seven values but not the OnChange handler, and it fires neither handler.
// AssignTo copies in the other direction.
TEST(CrossHairSettings, AssignCopiesFieldsWithoutNotifyingAndKeepsItsNotification) {
  TCrossHair source;
  int sourceChanges = 0;
  source.SetPosX(3);
  source.SetPosY(4);
  source.SetColor(clBlue);
  source.SetMode(TCrossHMode::chVert);
  source.SetLineType(TPenStyle::psDash);
  source.SetLineWid(2);
  source.SetLayer(5);
  source.SetOnChange([&](TObject*) { ++sourceChanges; });

  TCrossHair dest;
  int destChanges = 0;
  dest.SetOnChange([&](TObject*) { ++destChanges; });
  dest.Assign(source);
  EXPECT_EQ(destChanges, 0);
  EXPECT_EQ(sourceChanges, 0);
  EXPECT_EQ(dest.PosX(), 3);
  EXPECT_EQ(dest.PosY(), 4);
  EXPECT_EQ(dest.Color(), clBlue);
  EXPECT_EQ(dest.Mode(), TCrossHMode::chVert);
  EXPECT_EQ(dest.LineType(), TPenStyle::psDash);
  EXPECT_EQ(dest.LineWid(), 2);
  EXPECT_EQ(dest.Layer(), 5);
  dest.SetPosX(1);  // reports to its own owner, never to the source's
  EXPECT_EQ(sourceChanges, 0);
  EXPECT_EQ(destChanges, 1);

  TCrossHair target;
  source.AssignTo(target);
  EXPECT_EQ(target.Layer(), 5);
}

// Assigning from or to a text label throws, and the crosshair keeps its values (its layer stays
// 0).
TEST(CrossHairSettings, AssignBetweenOtherClassesFails) {
  TCrossHair c;
  TTextLabel label;
  EXPECT_THROW(c.Assign(label), EConvertError);
  EXPECT_THROW(c.AssignTo(label), EConvertError);
  EXPECT_EQ(c.Layer(), 0);
}

// A chart's crosshairs start differently from a bare one: red, dash-dot-dot, width 1, layer equal
// to their index, with a change handler installed. Indices outside 1..4 give null.
TEST(ChartCrossHairs, ResetGivesEachItsLayerAndHidesThem) {
  const TVexplot chart;
  for (int i = 1; i <= 4; ++i) {
    const TCrossHair* c = chart.CrossHair(i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Layer(), i);
    EXPECT_EQ(c->Color(), clRed);
    EXPECT_EQ(c->Mode(), TCrossHMode::chOff);
    EXPECT_EQ(c->LineType(), TPenStyle::psDashDotDot);
    EXPECT_EQ(c->LineWid(), 1);
    EXPECT_TRUE(c->OnChange());
  }
  EXPECT_EQ(chart.CrossHair(0), nullptr);
  EXPECT_EQ(chart.CrossHair(5), nullptr);
}

class CrossHairPaint : public OverlayChart {
 protected:
  // Crosshair 1 in a solid one-pixel red pen at world (x, y).
  TCrossHair& Put(TCrossHMode mode, double x, double y, int index = 1) {
    TCrossHair& c = *chart.CrossHair(index);
    // Auto redraw is off while the four values change, so they cause no paints; it is then
    // switched back on and the chart is painted once, with the crosshair as set.
    chart.SetAutoRedraw(false);
    c.SetLineType(TPenStyle::psSolid);
    c.SetPosX(x);
    c.SetPosY(y);
    c.SetMode(mode);
    chart.SetAutoRedraw(true);
    chart.Paint();
    return c;
  }
};

TEST_F(CrossHairPaint, HorizontalVerticalAndBothSpanTheDataAreaInside) {
  // Point (40, 10) is control pixel (50, 20); the data area's outline is at x 10 and 90, y 10 and 30.
  Put(TCrossHMode::chHoriz, 40, 10);
  // The line stops inside the outline: pixel 10 is the frame and the red starts at 11. At the
  // other end it stops at 89, beside the frame at 90.
  EXPECT_EQ(Screen({10, 20, 13, 21}), "#rr");
  EXPECT_EQ(Screen({87, 20, 91, 21}), "rrr#");
  EXPECT_EQ(Screen({50, 11, 51, 14}), Art({"y", "y", "y"}));

  Put(TCrossHMode::chVert, 40, 10);
  EXPECT_EQ(Screen({50, 10, 51, 13}), Art({"#", "r", "r"}));
  EXPECT_EQ(Screen({50, 28, 51, 31}), Art({"r", "r", "#"}));
  EXPECT_EQ(Screen({47, 20, 50, 21}), "yyy");

  Put(TCrossHMode::chBoth, 40, 10);
  EXPECT_EQ(Screen({48, 18, 53, 23}), Art({"yyryy", "yyryy", "rrrrr", "yyryy", "yyryy"}));
}

TEST_F(CrossHairPaint, CrossBoxAndBox) {
  Put(TCrossHMode::chCrossBox, 40, 10);
  EXPECT_EQ(Screen({46, 16, 55, 25}), Art({"yyyyryyyy",  //
                                          "y.......y",  //
                                          "y.#####.y",  //
                                          "y.#yry#.y",  //
                                          "r.#rrr#.r",  //
                                          "y.#yry#.y",  //
                                          "y.#####.y",  //
                                          "y.......y",  //
                                          "yyyyryyyy"}));
  // The small cross reaches 13 pixels to each side.
  EXPECT_EQ(Screen({36, 20, 38, 21}), "yr");
  // The small cross of chCrossBox runs from 50 - 13 = 37 to 50 + 13 = 63; pixels 36 and 64 are not
  // red.
  EXPECT_EQ(Screen({63, 20, 65, 21}), "ry");

  // chBox alone draws a square outline 4 pixels from the point on each side, (46, 16) to (54, 24),
  // with no lines through it.
  Put(TCrossHMode::chBox, 40, 10);
  EXPECT_EQ(Screen({45, 15, 56, 26}), Art({"yyyyyyyyyyy",  //
                                          "yrrrrrrrrry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yryyyyyyyry",  //
                                          "yrrrrrrrrry",  //
                                          "yyyyyyyyyyy"}));
}

TEST_F(CrossHairPaint, APointFarOutsideKeepsTheLineThatCrossesTheDataArea) {
  // Far outside, the point maps to the ends of the int range; ShowItems draws the crosshairs onto the
  // data area's bitmap, whose origin is the margins away from the control's.
  Put(TCrossHMode::chBoth, -1e300, 10);
  // Only the line that crosses the data area is checked: the horizontal one here, and the vertical
  // one after the second Put.
  chart.ShowItems();
  EXPECT_EQ(Screen({10, 20, 13, 21}), "#rr");
  Put(TCrossHMode::chBoth, 40, 1e300);
  chart.ShowItems();
  EXPECT_EQ(Screen({50, 10, 51, 13}), Art({"#", "r", "r"}));
}

struct TEdgeCase {
  std::string Name;
  TCrossHMode Mode;
  int LineWid;
  double X, Y;       // world point
  bool Horizontal;   // the horizontal line is drawn (checked at x = 30 on the point's row)
  bool Vertical;     // the vertical line is drawn (checked at y = 15 on the point's column)
};

// World y 20 maps to row 10 (the outline) and y 19 to row 11. With width 3, h is 1, so a line
// needs row 12 or more; y 19 is then skipped and y 18 is drawn. The same rule leaves out the
// vertical line at x 0 (column 10) and, with width 3, at x 79 (column 89).
TEST_F(CrossHairPaint, PartsNearAnEdgeAreLeftOut) {
  // Pixel rows 10 and 30 are the outline; h = LineWid div 2 keeps the lines h + 1 pixels inside.
  const std::vector<TEdgeCase> cases = {
      {"on the top edge", TCrossHMode::chBoth, 1, 40, 20, false, true},
      {"one row inside", TCrossHMode::chBoth, 1, 40, 19, true, true},
      {"wide pen one row inside", TCrossHMode::chBoth, 3, 40, 19, false, true},
      {"wide pen two rows inside", TCrossHMode::chBoth, 3, 40, 18, true, true},
      {"left edge", TCrossHMode::chBoth, 1, 0, 10, true, false},
      {"wide pen beside the right edge", TCrossHMode::chBoth, 3, 79, 10, true, false},
      {"box needs both", TCrossHMode::chBox, 1, 0, 10, false, false},
  };
  for (const TEdgeCase& c : cases) {
    TCrossHair& ch = Put(c.Mode, c.X, c.Y);
    // The width is set after Put, and its change notification repaints the chart with the wider
    // pen.
    ch.SetLineWid(c.LineWid);
    const TPoint p = chart.WorldToPixel(1, c.X, c.Y);
    EXPECT_EQ(ScreenPixel(30, p.Y) == clRed, c.Horizontal) << c.Name;
    EXPECT_EQ(ScreenPixel(p.X, 15) == clRed, c.Vertical) << c.Name;
    if (c.Mode == TCrossHMode::chBox) {
      EXPECT_NE(ScreenPixel(p.X + 4, p.Y), clRed) << c.Name;
    }
    // The width goes back to 1 so that the next case starts from the same pen.
    ch.SetLineWid(1);
  }
}

// Crosshair 1 is painted after crosshair 2, so on a shared pixel its colour is the one left on
// screen.
TEST_F(CrossHairPaint, CrossHairOneIsDrawnOverTwo) {
  // Crosshair 2 is on layer 2: give that layer the same ranges so both land on one pixel.
  chart.LayerXSettings(2).SetRangeLow(0);
  chart.LayerXSettings(2).SetRangeHigh(80);
  chart.LayerYSettings(2).SetRangeLow(0);
  chart.LayerYSettings(2).SetRangeHigh(20);
  ASSERT_EQ(chart.WorldToPixel(2, 40, 10).Y, 20);
  Put(TCrossHMode::chHoriz, 40, 10, 2).SetColor(clBlue);
  EXPECT_EQ(ScreenPixel(30, 20), clBlue);
  Put(TCrossHMode::chHoriz, 40, 10, 1);
  EXPECT_EQ(ScreenPixel(30, 20), clRed);
}

TEST_F(CrossHairPaint, FollowsItsLayerWhenRangesChange) {
  TCrossHair& c = Put(TCrossHMode::chVert, 40, 10);
  EXPECT_EQ(ScreenPixel(50, 15), clRed);
  // 40 - 20 = 20 units at 80 / 60 pixels per unit gives 26.67 pixels, so the line lands at 10 +
  // 26.67, which rounds to 37.
  chart.LayerXSettings(1).SetRangeLow(20);  // 20..80 over 80 pixels: 40 moves to x = 10 + 20 * 80 / 60
  const int moved = chart.WorldToPixel(1, 40, 10).X;
  EXPECT_EQ(moved, 37);
  EXPECT_EQ(ScreenPixel(moved, 15), clRed);
  EXPECT_NE(ScreenPixel(50, 15), clRed);
  // Only the pixel follows the new range; the stored world position stays 40.
  EXPECT_EQ(c.PosX(), 40);
}

TEST_F(CrossHairPaint, ChangesRepaintUnderTheChartsRule) {
  TCrossHair& c = *chart.CrossHair(3);
  c.SetPosX(5);
  // With auto redraw on, one setter call gives one full paint.
  EXPECT_EQ(FullPaints(), 1);
  chart.SetAutoRedraw(false);
  c.SetPosX(6);
  c.SetMode(TCrossHMode::chBoth);
  EXPECT_EQ(FullPaints(), 1);
  chart.SetAutoRedraw(true);
  TCrossHair given;
  given.SetMode(TCrossHMode::chHoriz);
  // SetCrossHair3 copies the values into the chart's own object (the address is unchanged) and
  // paints once.
  chart.SetCrossHair3(given);
  EXPECT_EQ(FullPaints(), 2);
  EXPECT_EQ(chart.CrossHair(3)->Mode(), TCrossHMode::chHoriz);
  EXPECT_EQ(&chart.CrossHair3(), chart.CrossHair(3));
}

TEST_F(CrossHairPaint, AssignedFromAnotherChartKeepsRepaintingItsOwnChart) {
  TRecordingHost otherHost;
  auto other = std::make_unique<TVexplot>();
  other->AttachHost(&otherHost);
  otherHost.ProcessPaints();
  otherHost.ClearRecords();
  // The copied crosshair keeps reporting to this chart, so only this chart repaints and the other
  // host presents nothing.
  chart.SetCrossHair1(other->CrossHair1());
  host.ClearRecords();
  chart.CrossHair1().SetPosX(7);
  EXPECT_EQ(FullPaints(), 1);
  EXPECT_TRUE(otherHost.Presented().empty());
}

TEST_F(CrossHairPaint, CopiedFromAChartThatIsGoneItRepaintsItsOwnChart) {
  {
    TVexplot other;
    // The source chart is destroyed before the copy is used, and later changes still repaint this
    // chart.
    chart.SetCrossHair2(other.CrossHair2());
  }
  host.ClearRecords();
  chart.CrossHair2().SetMode(TCrossHMode::chBoth);
  EXPECT_EQ(chart.CrossHair2().Mode(), TCrossHMode::chBoth);
  EXPECT_EQ(FullPaints(), 1);
}

TEST_F(CrossHairPaint, ChartAssignCopiesCrossHairsAndLabelsAndPaintsOnce) {
  Put(TCrossHMode::chCrossBox, 40, 10).SetColor(clBlue);
  chart.TextLabel(9)->SetCaption("nine");
  TRecordingHost otherHost;
  TVexplot copy;
  copy.AttachHost(&otherHost);
  otherHost.ProcessPaints();
  otherHost.ClearRecords();
  // Copying the whole chart, crosshairs and labels included, presents exactly one paint.
  copy.Assign(chart);
  EXPECT_EQ(otherHost.Presented().size(), 1u);
  EXPECT_EQ(copy.CrossHair1().Mode(), TCrossHMode::chCrossBox);
  EXPECT_EQ(copy.CrossHair1().Color(), clBlue);
  EXPECT_EQ(copy.TextLabel(9)->Caption(), "nine");
  // The one paint already shows the copied crosshair.
  const TPoint p = copy.WorldToPixel(1, 40, 10);
  EXPECT_EQ(otherHost.Screen(copy)->PixelColor(p.X - 5, p.Y), clBlue);
  TCrossHair foreign;
  // A lone crosshair is not a chart, so Assign throws, and painting is left unsuppressed after the
  // failure.
  EXPECT_THROW(copy.Assign(foreign), EConvertError);
  EXPECT_FALSE(copy.PaintSuppressed());
}

TEST_F(CrossHairPaint, ShowItemsDrawsThemOntoTheDataArea) {
  Put(TCrossHMode::chVert, 40, 10);
  chart.PlaceMark(10.0, 10.0, 0);
  host.ClearRecords();
  // ShowItems presents only the data area. Its bitmap origin is the 10-pixel margins away from the
  // control's, so screen pixel (50, 15) is bitmap pixel (40, 5).
  chart.ShowItems();
  // Only the data area reached the screen, with the crosshair on it.
  ASSERT_EQ(host.Presented().size(), 1u);
  EXPECT_EQ(ScreenPixel(50, 15), clRed);
  EXPECT_EQ(chart.DataBitmap().PixelColor(40, 5), clRed);
}

}  // namespace
}  // namespace zevo
