/*
 * Tests how a chart appends drawing items. Each append stamps the current colour, fill, pen,
 * width, layer and class onto a new item, which goes on the data list or, in annotation mode, on
 * the annotation list, and counts it per kind. The fixture sets distinctive attributes first;
 * cases then call an append and read the last item back. Other tests cover list growth and
 * freeing, setter clamping and refused coordinate modes. They also cover how texts over the
 * 17-byte inline limit go to a 50-entry long-text table, which is shared, reclaimed, and raises
 * when it is full.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// A chart with distinctive drawing attributes, so that stamping is visible in every field.
class AppendTest : public ::testing::Test {
 protected:
  // Every attribute differs from its default, so a field that an append forgot to stamp fails the
  // comparisons; the class default 42 is what every item's ItemClass must show.
  void SetUp() override {
    chart.SetDataColor(clRed);
    chart.SetFillColor(clLime);
    chart.SetPenStyle(TPenStyle::psDot);
    chart.SetLineWidth(3);
    chart.SetCurrentLayer(7);
    chart.SetClassDefault(42);
  }
  // Copies of the last item, valid only after something was appended to that list.
  TvxChartItem LastData() const { return chart.DataItems()[chart.DataCount() - 1]; }
  TvxChartItem LastAnnot() const { return chart.AnnotItems()[chart.AnnotCount() - 1]; }

  TShownChart chart;
};

TEST_F(AppendTest, PlaceMarkStampsTheCurrentAttributes) {
  // The third argument is the mark shape, and it lands in Param3.
  chart.PlaceMark(1.5, -2.25, 12);
  const TvxChartItem& item = LastData();
  EXPECT_EQ(item.Kind, TvxItemKind::ikMark);
  EXPECT_EQ(item.X, 1.5);
  EXPECT_EQ(item.Y, -2.25);
  EXPECT_EQ(item.Color, clRed);
  EXPECT_EQ(item.PenStyle, TPenStyle::psDot);
  EXPECT_EQ(item.LineWidth, 3);
  EXPECT_EQ(item.Layer, 7);
  EXPECT_EQ(item.ItemClass, 42);
  EXPECT_EQ(item.Param3, 12);
  EXPECT_EQ(item.Reserved, 0);
  EXPECT_EQ(item.CoordMode, 0);
  EXPECT_EQ(chart.KindCount(static_cast<int>(TvxItemKind::ikMark)), 1);
}

TEST_F(AppendTest, IntegerMarksAreWorldOnTheDataListAndPixelsOnTheAnnotationList) {
  // The integer and floating-point overloads differ only in annotation mode: there, integers mean
  // pixels (mode 1) and doubles mean world units (mode 0). On the data list, integers stay world
  // units.
  chart.PlaceMark(0, 0, 12);
  EXPECT_EQ(LastData().CoordMode, 0);
  chart.SetAnnotationMode(true);
  chart.PlaceMark(0, 0, 12);
  EXPECT_EQ(LastAnnot().CoordMode, 1);
  chart.PlaceMark(0.0, 0.0, 12);
  EXPECT_EQ(LastAnnot().CoordMode, 0);
}

TEST_F(AppendTest, AnnotationModeLeavesTheDataListAndItsCountersAlone) {
  chart.PlaceMark(1.0, 1.0, 3);
  chart.SetAnnotationMode(true);
  // Annotation appends never touch the data list or the per-kind counters, which count data items
  // only.
  chart.PlaceMark(2.0, 2.0, 3);
  chart.Line(0, 0, 1, 1);
  EXPECT_EQ(chart.DataCount(), 1);
  EXPECT_EQ(chart.AnnotCount(), 2);
  EXPECT_EQ(chart.KindCount(static_cast<int>(TvxItemKind::ikMark)), 1);
  EXPECT_EQ(chart.KindCount(static_cast<int>(TvxItemKind::ikLine)), 0);
}

TEST_F(AppendTest, ListsGrowByAllocSize) {
  // With a block size of 3, the fourth mark needs a second block, so the capacity is 6; the
  // annotation list allocates its own first block of 3.
  chart.SetAllocSize(3);
  for (int i = 0; i < 4; ++i) chart.PlaceMark(i, i, 1);
  EXPECT_EQ(chart.DataCapacity(), 6);
  chart.SetAnnotationMode(true);
  chart.PlaceMark(0, 0, 1);
  EXPECT_EQ(chart.AnnotCapacity(), 3);
}

TEST_F(AppendTest, RemovingTheOnlyItemFreesTheStorage) {
  chart.PlaceMark(1.0, 1.0, 1);
  // The default block size is 1000.
  EXPECT_EQ(chart.DataCapacity(), 1000);
  // Removing the only item releases the whole block, not just the slot.
  chart.RemoveLastToken();
  EXPECT_EQ(chart.DataCount(), 0);
  EXPECT_EQ(chart.DataCapacity(), 0);
  EXPECT_EQ(chart.KindCount(static_cast<int>(TvxItemKind::ikMark)), 0);
  chart.RemoveLastToken();  // on an empty list: nothing
  EXPECT_EQ(chart.DataCount(), 0);
  // The next append allocates a fresh block.
  chart.PlaceMark(1.0, 1.0, 1);
  EXPECT_EQ(chart.DataCapacity(), 1000);
}

TEST_F(AppendTest, ClearItemsKeepsAnnotationsAndLongTexts) {
  chart.SetLongText(3, "kept");
  chart.PlaceMark(1.0, 1.0, 1);
  chart.Line(0, 0, 1, 1);
  chart.SetAnnotationMode(true);
  chart.PlaceMark(1, 1, 1);
  chart.SetLongText(4, "annot");
  chart.SetAnnotationMode(false);
  // Items are shown before the clear, and the shown position must still be back at 0 afterwards.
  chart.ShowItems();
  // Clears the data items, their storage, the shown position and the counters, but not the
  // annotation list or either long-text table.
  chart.ClearItems();
  EXPECT_EQ(chart.DataCount(), 0);
  EXPECT_EQ(chart.DataCapacity(), 0);
  EXPECT_EQ(chart.ShownPosition(), 0);
  for (int k = 0; k < ItemKindCount; ++k) EXPECT_EQ(chart.KindCount(k), 0);
  EXPECT_EQ(chart.AnnotCount(), 1);
  EXPECT_EQ(chart.DataTexts()[3], "kept");
  EXPECT_EQ(chart.AnnotTexts()[4], "annot");
}

TEST_F(AppendTest, ClearAnnotationsEmptiesOnlyTheAnnotationList) {
  chart.PlaceMark(1.0, 1.0, 1);
  chart.SetAnnotationMode(true);
  chart.PlaceMark(1, 1, 1);
  // The mirror of ClearItems: the data item survives.
  chart.ClearAnnotations();
  EXPECT_EQ(chart.AnnotCount(), 0);
  EXPECT_EQ(chart.AnnotCapacity(), 0);
  EXPECT_EQ(chart.DataCount(), 1);
}

TEST_F(AppendTest, SettersKeepTheirValuesInRange) {
  // Each case sets one value and reads it back; an out-of-range value is either ignored, keeping
  // the prior value, or clamped to the nearest end.
  struct TCase {
    const char* Name;
    std::function<void(TCustomVexplot&)> Set;
    std::function<int(const TCustomVexplot&)> Get;
    int Expected;
  };
  const std::vector<TCase> cases = {
      {"AllocSize 0 ignored", [](auto& c) { c.SetAllocSize(0); }, [](auto& c) { return c.AllocSize(); }, 1000},
      {"AllocSize above 1000000 ignored", [](auto& c) { c.SetAllocSize(1000001); },
       [](auto& c) { return c.AllocSize(); }, 1000},
      {"AllocSize 1000000 kept", [](auto& c) { c.SetAllocSize(1000000); }, [](auto& c) { return c.AllocSize(); },
       1000000},
      {"AllocSize 1 kept", [](auto& c) { c.SetAllocSize(1); }, [](auto& c) { return c.AllocSize(); }, 1},
      {"ClassDefault 255 ignored", [](auto& c) { c.SetClassDefault(255); },
       [](auto& c) { return c.ClassDefault(); }, 42},
      {"ClassDefault 254 kept", [](auto& c) { c.SetClassDefault(254); }, [](auto& c) { return c.ClassDefault(); },
       254},
      {"ClassDefault 300 ignored", [](auto& c) { c.SetClassDefault(300); },
       [](auto& c) { return c.ClassDefault(); }, 42},
      {"CurrentLayer 0 becomes 1", [](auto& c) { c.SetCurrentLayer(0); }, [](auto& c) { return c.CurrentLayer(); },
       1},
      {"CurrentLayer 17 becomes 16", [](auto& c) { c.SetCurrentLayer(17); },
       [](auto& c) { return c.CurrentLayer(); }, 16},
      {"LineWidth 300 becomes 255", [](auto& c) { c.SetLineWidth(300); }, [](auto& c) { return c.LineWidth(); },
       255},
      {"LineWidth -1 becomes 0", [](auto& c) { c.SetLineWidth(-1); }, [](auto& c) { return c.LineWidth(); }, 0},
      {"MinDupMarkDist 0 becomes 1", [](auto& c) { c.SetMinDupMarkDist(0); },
       [](auto& c) { return c.MinDupMarkDist(); }, 1},
      {"MinDupMarkDist 7 becomes 3", [](auto& c) { c.SetMinDupMarkDist(7); },
       [](auto& c) { return c.MinDupMarkDist(); }, 3},
  };
  // A fresh chart per case keeps an earlier set from showing as the prior value. ClassDefault 42
  // gives the ignored cases a non-default value to keep, while AllocSize falls back to its default
  // of 1000.
  for (const TCase& c : cases) {
    TShownChart fresh;
    fresh.SetClassDefault(42);
    c.Set(fresh);
    EXPECT_EQ(c.Get(fresh), c.Expected) << c.Name;
  }
}

// One row per append operation: what it must store besides the stamped attributes.
struct TAppendCase {
  // Shown by SCOPED_TRACE when a check fails.
  const char* Name;
  std::function<void(TCustomVexplot&)> Append;
  // The kind the last item must have, and whose counter must rise by one.
  TvxItemKind Kind;
  // Checks the fields that only this kind stores.
  std::function<void(const TvxChartItem&)> Check;
};

// Runs all cases on one chart, so every append adds to the same list; the shared attribute checks
// run for each case, then the kind's own.
TEST_F(AppendTest, EveryKindIsAppendedStampedAndCounted) {
  // In the Arc case, angles are stored as radians times 1e8, and an angle past a full turn is
  // reduced by one turn: 1.0 gives 100000000 and 2π + 0.5 gives 50000000. In the Text case, the
  // 28-byte text keeps its first 17 bytes inline and points to long text 1 through LineWidth.
  const std::vector<TAppendCase> cases = {
      {"MoveTo", [](auto& c) { c.MoveTo(1, 2, 4); }, TvxItemKind::ikMoveTo,
       [](const auto& i) { EXPECT_EQ(i.CoordMode, 4); EXPECT_EQ(i.X, 1); EXPECT_EQ(i.Y, 2); }},
      {"LineTo", [](auto& c) { c.LineTo(3, 4, 5); }, TvxItemKind::ikLineTo,
       [](const auto& i) { EXPECT_EQ(i.CoordMode, 5); EXPECT_EQ(i.X, 3); }},
      {"MoveRel", [](auto& c) { c.MoveRel(-3, 7); }, TvxItemKind::ikMoveRel,
       [](const auto& i) { EXPECT_EQ(i.X, -3); EXPECT_EQ(i.Y, 7); }},
      {"LineRel", [](auto& c) { c.LineRel(5, -6); }, TvxItemKind::ikLineRel,
       [](const auto& i) { EXPECT_EQ(i.X, 5); EXPECT_EQ(i.Y, -6); }},
      {"Line", [](auto& c) { c.Line(1, 2, 3, 4, 3); }, TvxItemKind::ikLine,
       [](const auto& i) { EXPECT_EQ(i.X2, 3); EXPECT_EQ(i.Y2, 4); EXPECT_EQ(i.CoordMode, 3); }},
      {"Rectangle", [](auto& c) { c.Rectangle(1, 2, 3, 4, true, 1); }, TvxItemKind::ikRect,
       [](const auto& i) { EXPECT_TRUE(i.Transparent); EXPECT_EQ(i.CoordMode, 1); }},
      {"FramedRect", [](auto& c) { c.FramedRect(1, 2, 3, 4, clBlue, clYellow, TFrameStyle::fsRaised, 2); },
       TvxItemKind::ikFramedRect,
       [](const auto& i) {
         EXPECT_EQ(i.FrameColor1, clBlue);
         EXPECT_EQ(i.FrameColor2, clYellow);
         EXPECT_EQ(i.FrameStyle, TFrameStyle::fsRaised);
         EXPECT_EQ(i.CoordMode, 2);
       }},
      {"CenteredRect", [](auto& c) { c.CenteredRect(1, 2, 5, 6, true); }, TvxItemKind::ikCenteredRect,
       [](const auto& i) { EXPECT_EQ(i.Param1, 5); EXPECT_EQ(i.Param2, 6); EXPECT_TRUE(i.Transparent); }},
      {"Bar3D", [](auto& c) { c.Bar3D(1, 2, 3, 4, 30, 8); }, TvxItemKind::ikBar3D,
       [](const auto& i) { EXPECT_EQ(i.Param1, 30); EXPECT_EQ(i.Param2, 8); EXPECT_EQ(i.Y2, 4); }},
      {"Text", [](auto& c) { c.Text(1, 2, "a text longer than seventeen", 9, 1); }, TvxItemKind::ikText,
       [](const auto& i) {
         EXPECT_EQ(i.ShortText.View(), "a text longer tha");
         EXPECT_EQ(i.LineWidth, 1);  // the whole text went to the first free long text
         EXPECT_EQ(i.Param1, 9);
         EXPECT_EQ(i.Param2, 1);  // the fixture's text background is solid
         EXPECT_EQ(i.Param3, 1);  // right aligned
         EXPECT_EQ(i.CoordMode, 1);
       }},
      {"TextLong", [](auto& c) { c.TextLong(1, 2, 50, 9); }, TvxItemKind::ikText,
       [](const auto& i) { EXPECT_EQ(i.LineWidth, 50); }},
      {"TextOffset", [](auto& c) { c.TextOffset(1, 2, 2.5, -3.5, "off", 7); }, TvxItemKind::ikTextOffset,
       [](const auto& i) { EXPECT_EQ(i.X2, 2.5); EXPECT_EQ(i.Y2, -3.5); EXPECT_EQ(i.ShortText.View(), "off"); }},
      {"TextOffsetLong", [](auto& c) { c.TextOffsetLong(1, 2, 0, 0, 1, 7); }, TvxItemKind::ikTextOffset,
       [](const auto& i) { EXPECT_EQ(i.LineWidth, 1); }},
      {"Ellipse", [](auto& c) { c.Ellipse(1, 2, 3, 4, true); }, TvxItemKind::ikEllipse,
       [](const auto& i) { EXPECT_EQ(i.X2, 3); EXPECT_TRUE(i.Transparent); }},
      {"Arc", [](auto& c) { c.Arc(1, 2, 3, 4, 1.0, 2 * std::numbers::pi + 0.5); }, TvxItemKind::ikArc,
       [](const auto& i) { EXPECT_EQ(i.Param1, 100000000); EXPECT_EQ(i.Param2, 50000000); }},
      {"Arrow", [](auto& c) { c.Arrow(1, 2, 3, 4, 9, true, 4); }, TvxItemKind::ikArrow,
       [](const auto& i) { EXPECT_EQ(i.Param1, 9); EXPECT_TRUE(i.Transparent); EXPECT_EQ(i.CoordMode, 4); }},
      {"DoubleArrow", [](auto& c) { c.DoubleArrow(1, 2, 3, 4, 6); }, TvxItemKind::ikDoubleArrow,
       [](const auto& i) { EXPECT_EQ(i.Param1, 6); EXPECT_FALSE(i.Transparent); }},
      {"ErrorBar", [](auto& c) { c.ErrorBar(1, 2, 0.5, 0.75, true, 14); }, TvxItemKind::ikErrorBar,
       [](const auto& i) {
         EXPECT_EQ(i.X2, 0.5);
         EXPECT_EQ(i.Y2, 0.75);
         EXPECT_EQ(i.Param1, 1);
         EXPECT_EQ(i.Param3, 14);
       }},
      {"ShiftedLine", [](auto& c) { c.ShiftedLine(1, 2, 3, 4, -2, 5); }, TvxItemKind::ikShiftedLine,
       [](const auto& i) { EXPECT_EQ(i.Param1, -2); EXPECT_EQ(i.Param2, 5); }},
      {"LineOffset", [](auto& c) { c.LineOffset(1, 2, 10, -10); }, TvxItemKind::ikLineOffset,
       [](const auto& i) { EXPECT_EQ(i.X2, 10); EXPECT_EQ(i.Y2, -10); }},
      {"VertLine", [](auto& c) { c.VertLine(5, 3); }, TvxItemKind::ikVertLine,
       [](const auto& i) { EXPECT_EQ(i.X, 5); EXPECT_EQ(i.CoordMode, 3); }},
      {"HorizLine", [](auto& c) { c.HorizLine(6, 2); }, TvxItemKind::ikHorizLine,
       [](const auto& i) { EXPECT_EQ(i.Y, 6); EXPECT_EQ(i.CoordMode, 2); }},
      {"Cross", [](auto& c) { c.Cross(1, 2, 3, 4, 2); }, TvxItemKind::ikCross,
       [](const auto& i) { EXPECT_EQ(i.X2, 3); EXPECT_EQ(i.Y2, 4); EXPECT_EQ(i.CoordMode, 2); }},
  };
  // Text items carry the background style in Param2 and the alignment in Param3, so both are set
  // to known values first.
  chart.SetTextBkStyle(TTextBkg::tbSolid);
  chart.SetTextAlignment(TAlignment::taRightJustify);
  int appended = 0;
  for (const TAppendCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Read before the append, because ikText and ikTextOffset each occur in two cases.
    const int before = chart.KindCount(static_cast<int>(c.Kind));
    c.Append(chart);
    ++appended;
    // ASSERT stops the case if the list did not grow, so LastData never reads an older item as
    // this one.
    ASSERT_EQ(chart.DataCount(), appended);
    const TvxChartItem& item = LastData();
    EXPECT_EQ(item.Kind, c.Kind);
    EXPECT_EQ(item.Layer, 7);
    EXPECT_EQ(item.ItemClass, 42);
    EXPECT_EQ(item.Color, clRed);
    EXPECT_EQ(item.FillColor, clLime);
    EXPECT_EQ(item.PenStyle, TPenStyle::psDot);
    // Text items reuse LineWidth for the long-text index, so the stamped width is checked only for
    // other kinds.
    if (c.Kind != TvxItemKind::ikText && c.Kind != TvxItemKind::ikTextOffset) {
      EXPECT_EQ(item.LineWidth, 3);
    }
    EXPECT_EQ(chart.KindCount(static_cast<int>(c.Kind)), before + 1);
    c.Check(item);
  }
}

TEST_F(AppendTest, AReusedSlotCarriesNothingOfTheItemBefore) {
  // The arrow sets a transparent flag, Param1 9 and mode 5; none of these may show in the
  // rectangle appended after the later removals.
  chart.Arrow(1, 2, 3, 4, 9, true, 5);
  chart.RemoveLastToken();
  chart.PlaceMark(0.0, 0.0, 1);  // keeps the slot alive with the list non-empty
  chart.Line(1, 1, 2, 2);
  chart.RemoveLastToken();
  // Takes the slot the line just left.
  chart.Rectangle(1, 1, 2, 2);
  EXPECT_FALSE(LastData().Transparent);
  EXPECT_EQ(LastData().Param1, 0);
  EXPECT_EQ(LastData().CoordMode, 0);
}

// Point items appended one after another reuse the attribute set of the one before while nothing
// changed; every change in between must show in the next item, also when another chart of the group
// appends or empties the list.
TEST_F(AppendTest, EachPointItemCarriesTheAttributesOfItsAppend) {
  // Shares the chart's data through SetUseDataOf, so the user's appends and clears act on the list
  // that the checks read.
  TShownChart user;
  user.SetUseDataOf(&chart);
  struct TStep {
    const char* Name;
    std::function<void()> Change;
    TColor Color;
    int Layer;
  };
  // Each step's colour and layer are the chart's own at its second append; the user's clLime data
  // colour must never reach the chart's items.
  const std::vector<TStep> steps = {
      {"unchanged", [] {}, clRed, 7},
      {"colour", [&] { chart.SetDataColor(clBlue); }, clBlue, 7},
      {"layer", [&] { chart.SetCurrentLayer(3); }, clBlue, 3},
      {"the user appends its own", [&] { user.PlaceMark(0.0, 0.0, 1); }, clBlue, 3},
      {"emptied by the user, who appends anew",
       [&] {
         user.ClearItems();
         user.SetDataColor(clLime);
         // Six marks of differing shapes refill the list with items stamped by the user.
         for (int shape = 0; shape < 6; ++shape) user.PlaceMark(0.0, 0.0, static_cast<std::uint8_t>(shape));
       },
       clBlue, 3},
      {"pen", [&] { chart.SetPenStyle(TPenStyle::psDash); }, clBlue, 3},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    // One mark goes before the change and one after it, followed by a LineTo, so both a repeated
    // point item and a different kind are checked after each change.
    chart.PlaceMark(1.0, 2.0, 5);
    step.Change();
    chart.PlaceMark(3.0, 4.0, 5);
    chart.LineTo(5.0, 6.0);
    // Reads the two items just appended at the end of the shared list.
    const int n = chart.DataCount();
    const TvxChartItem mark = chart.DataItems()[n - 2];
    const TvxChartItem line = chart.DataItems()[n - 1];
    EXPECT_EQ(mark.Color, step.Color);
    EXPECT_EQ(mark.Layer, step.Layer);
    EXPECT_EQ(mark.Param3, 5);
    EXPECT_EQ(mark.Kind, TvxItemKind::ikMark);
    EXPECT_EQ(line.Kind, TvxItemKind::ikLineTo);
    EXPECT_EQ(line.Color, step.Color);
    // The fill colour stays the fixture's, since no step changes it on the chart.
    EXPECT_EQ(line.FillColor, clLime);
  }
  // The last step's pen change appears in its items.
  EXPECT_EQ(chart.DataItems()[chart.DataCount() - 1].PenStyle, TPenStyle::psDash);
  // The integer-mark rule of the earlier test still holds after this run of reused attribute sets.
  chart.SetAnnotationMode(true);
  chart.PlaceMark(1, 1, 5);
  EXPECT_EQ(LastAnnot().CoordMode, 1);
  chart.SetAnnotationMode(false);
  chart.PlaceMark(1, 1, 5);
  EXPECT_EQ(LastData().CoordMode, 0);
}

TEST_F(AppendTest, AnUnknownCoordModeIsRefusedAndAppendsNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TCustomVexplot&)> Append;
  };
  const std::vector<TCase> cases = {
      {"Line 4", [](auto& c) { c.Line(0, 0, 1, 1, 4); }},
      {"Rectangle 5", [](auto& c) { c.Rectangle(0, 0, 1, 1, false, 5); }},
      {"LineTo 6", [](auto& c) { c.LineTo(0, 0, 6); }},
      {"Arrow 6", [](auto& c) { c.Arrow(0, 0, 1, 1, 3, false, 6); }},
      {"VertLine 4", [](auto& c) { c.VertLine(0, 4); }},
      {"Cross 3", [](auto& c) { c.Cross(0, 0, 1, 1, 3); }},
      {"Long text 0", [](auto& c) { c.TextLong(0, 0, 0, 8); }},
      {"Long text 51", [](auto& c) { c.TextOffsetLong(0, 0, 0, 0, 51, 8); }},
  };
  for (const TCase& c : cases) {
    EXPECT_THROW(c.Append(chart), EZevoVexplotError) << c.Name;
    // A refused append leaves nothing behind on the list.
    EXPECT_EQ(chart.DataCount(), 0) << c.Name;
  }
}

TEST_F(AppendTest, LongTextsGoToTheListOfTheCurrentMode) {
  EXPECT_TRUE(chart.SetLongText(1, "first"));
  EXPECT_TRUE(chart.SetLongText(50, "last"));
  // Indexes outside 1..50 return false.
  EXPECT_FALSE(chart.SetLongText(0, "none"));
  EXPECT_FALSE(chart.SetLongText(51, "none"));
  chart.SetAnnotationMode(true);
  EXPECT_TRUE(chart.SetLongText(1, "annotation"));
  EXPECT_EQ(chart.DataTexts()[1], "first");
  EXPECT_EQ(chart.DataTexts()[50], "last");
  EXPECT_EQ(chart.AnnotTexts()[1], "annotation");
  // Clears only the table of the current mode, here the annotations.
  chart.ClearLongTexts();
  EXPECT_EQ(chart.AnnotTexts()[1], "");
  EXPECT_EQ(chart.DataTexts()[1], "first");
}

// ---- Texts longer than the inline limit ---------------------------------------------------------------

// The inline text holds up to 17 bytes of UTF-8 and is never cut inside a character.
TEST(ShortText, IsCutAtACharacterBoundary) {
  struct TCase {
    std::string Text;
    std::string Kept;
  };
  const std::string sixteen(16, 'x');
  // A cut drops any whole character that would cross byte 17: the four-byte character after 15
  // bytes would end at byte 19.
  const TCase cases[] = {
      {"", ""},
      {std::string(17, 'x'), std::string(17, 'x')},
      {std::string(18, 'x'), std::string(17, 'x')},
      {sixteen + "\xC3\xA4", sixteen},                      // ä would end at byte 18
      {"x" + sixteen + "\xC3\xA4", "x" + sixteen},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",  // six €, 18 bytes
       "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
      {"\xC2\xB5s \xC2\xB0" "C \xCE\xA9 \xC3\xA4\xC3\xB6\xC3\xBC",  // 17 bytes: whole
       "\xC2\xB5s \xC2\xB0" "C \xCE\xA9 \xC3\xA4\xC3\xB6\xC3\xBC"},
      {std::string(15, 'x') + "\xF0\x9F\x98\x80", std::string(15, 'x')},
      {std::string(16, 'x') + "\xFF\xFF", std::string(16, 'x') + "\xFF"},  // a malformed byte is a character
  };
  for (const TCase& c : cases) {
    const TShortText text(c.Text);
    EXPECT_EQ(text.View(), c.Kept) << c.Text;
    EXPECT_LE(text.View().size(), TShortText::MaxLength);
  }
}

TEST_F(AppendTest, TextsThatFitStayInlineAndLeaveTheLongTextsAlone) {
  const std::string seventeen = "\xC3\xA4\xC3\xB6\xC3\xBC \xC2\xB5s \xC2\xB0" "C \xCE\xA9";  // 17 bytes
  ASSERT_EQ(seventeen.size(), 17u);
  chart.Text(1, 2, seventeen, 8);
  chart.TextOffset(1, 2, 3, 4, "short", 8);
  // LineWidth 0 means that neither item refers to a long text.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(chart.DataItems()[i].LineWidth, 0);
  }
  EXPECT_EQ(chart.DataItems()[0].ShortText.View(), seventeen);
  // The long-text table stays all empty.
  EXPECT_EQ(chart.DataTexts(), TLongTextArray{});
}

// A text over 17 bytes goes whole to a free long text; the item refers to it and keeps the text's
// beginning inline.
TEST_F(AppendTest, ALongerTextGoesWholeToAFreeLongText) {
  const std::string caption = "Temperatures in \xC2\xB0" "C over time";
  chart.Text(1, 2, caption, 8);
  EXPECT_EQ(LastData().Kind, TvxItemKind::ikText);
  EXPECT_EQ(LastData().LineWidth, 1);
  EXPECT_EQ(chart.DataTexts()[1], caption);
  EXPECT_EQ(LastData().ShortText.View(), "Temperatures in ");  // ° would end at byte 18

  // The same text again shares its entry; another one takes the next.
  chart.TextOffset(1, 2, 0, 0, caption, 8);
  EXPECT_EQ(LastData().LineWidth, 1);
  chart.Text(1, 2, caption + "!", 8);
  EXPECT_EQ(LastData().LineWidth, 2);

  // Entries the caller set, and empty ones that items already refer to, are not taken.
  chart.SetLongText(3, "the caller's");
  chart.TextLong(0, 0, 4, 8);
  chart.Text(1, 2, "yet another long text", 8);
  // Entry 3 was set by the caller and entry 4 is referred to by the TextLong item, so the next
  // free entry is 5.
  EXPECT_EQ(LastData().LineWidth, 5);
  EXPECT_EQ(chart.DataTexts()[3], "the caller's");
  EXPECT_EQ(chart.DataTexts()[4], "");

  // Annotations have a table of their own.
  chart.SetAnnotationMode(true);
  chart.Text(1, 2, caption, 8);
  // The annotation table starts empty, so the caption takes entry 1 there as well.
  EXPECT_EQ(LastAnnot().LineWidth, 1);
  EXPECT_EQ(chart.AnnotTexts()[1], caption);
}

// With all 50 entries taken the append raises and changes nothing; entries that only appends filled
// become free again once no item refers to them.
TEST_F(AppendTest, WithoutAFreeLongTextTheAppendRaises) {
  // Fifty distinct long texts fill entries 1 to 50 in order.
  for (int i = 1; i <= 50; ++i) chart.Text(0, 0, "long text number " + std::to_string(i), 8);
  EXPECT_EQ(LastData().LineWidth, 50);
  const TLongTextArray before = chart.DataTexts();
  const int count = chart.DataCount();
  for (const auto& append : std::vector<std::function<void()>>{
           [&] { chart.Text(0, 0, "one long text too many", 8); },
           [&] { chart.TextOffset(0, 0, 1, 1, "one long text too many", 8); }}) {
    try {
      append();
      ADD_FAILURE() << "no error";
    } catch (const EZevoVexplotError& error) {
      // The message must mention the long text.
      EXPECT_NE(std::string(error.what()).find("long text"), std::string::npos) << error.what();
    }
    EXPECT_EQ(chart.DataCount(), count);
    EXPECT_EQ(chart.DataTexts(), before);
  }
  // A text already in the table still fits, and short texts are never refused.
  chart.Text(0, 0, "long text number 7", 8);
  // Found by its text in entry 7, so no free entry is needed.
  EXPECT_EQ(LastData().LineWidth, 7);
  chart.Text(0, 0, "short", 8);

  // With no items left, the entries that only appends filled are free again, and the first of them
  // is taken.
  chart.ClearItems();
  chart.Text(0, 0, "one long text too many", 8);
  EXPECT_EQ(LastData().LineWidth, 1);

  // Entries the caller set are never reclaimed.
  chart.ClearItems();
  chart.ClearLongTexts();
  for (int i = 1; i <= 50; ++i) chart.SetLongText(i, "set by the caller");
  // All 50 entries are set by the caller and none can be reclaimed, so even an empty list cannot
  // take the text.
  EXPECT_THROW(chart.Text(0, 0, "one long text too many", 8), EZevoVexplotError);
  EXPECT_EQ(chart.DataCount(), 0);
}

// A text appended through Text draws as the same text placed by hand in a long text.
TEST(LongTextAppend, DrawsAsTheWholeText) {
  const std::string text = "Application of Method \xC3\x84nderung";
  // One bitmap gets the text through Text, the other through a long text set by hand at entry 9;
  // the two charts are otherwise identical.
  TBitmap byAppend(200, 60), byHand(200, 60);
  for (TBitmap* bitmap : {&byAppend, &byHand}) {
    TShownChart chart;
    chart.SetBounds(0, 0, 200, 60);
    chart.SetTextAlignment(TAlignment::taLeftJustify);
    if (bitmap == &byAppend) {
      chart.Text(5, 30, text, 10, 1);
    } else {
      chart.SetLongText(9, text);
      chart.TextLong(5, 30, 9, 10, 1);
    }
    bitmap->Canvas().Brush().Color = clWhite;
    bitmap->Canvas().FillRect({0, 0, 200, 60});
    chart.RenderToBitmap(*bitmap, 0, 0, false, 0);
  }
  EXPECT_EQ(byAppend.Pixels(), byHand.Pixels());
  // Counting pixels other than 0xFFFFFFFF makes sure the two images are not equal merely because
  // both are blank.
  int ink = 0;
  for (const std::uint32_t p : byAppend.Pixels()) ink += p != 0xFFFFFFFFu;
  EXPECT_GT(ink, 100);
}

}  // namespace
}  // namespace zevo
