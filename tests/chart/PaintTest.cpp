#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "PixelArt.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// A 100 x 40 chart whose data area runs from (10, 10) to (90, 30), with one world unit per pixel:
// world (x, y) is control pixel (10 + x, 30 - y).
class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Show(chart, host);
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
    chart.SetWindColor(clSilver);
    // The axes have pictures of their own (AxesTest); these show the frame and the data area alone.
    chart.Scale1X().SetVisible(false);
    chart.Scale1Y().SetVisible(false);
    chart.SetAutoRedraw(true);
    host.ClearRecords();
  }
  // The chart as the screen shows it.
  // The chart as the screen shows it: 's' silver, 'r' red, 'b' blue, 'g' lime, 'y' yellow.
  std::string Screen(const TRect& region) const {
    const TBitmap* screen = host.Screen(chart);
    if (screen == nullptr) return "(nothing presented)";
    return testing::PixelArt(*screen, region,
                             {{clSilver, 's'}, {clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}, {clYellow, 'y'}});
  }

  TRecordingHost host;
  TShownChart chart;
};

TEST_F(PaintTest, PaintsTheFrameTheDataAreaAndItsItems) {
  chart.Line(5, 5, 10, 5);
  chart.SetDataColor(clRed);
  chart.Line(5, 3, 10, 3);
  chart.ShowItems();
  chart.Paint();
  EXPECT_EQ(Screen({7, 22, 23, 33}),
            "sss#............\n"
            "sss#............\n"
            "sss#............\n"
            "sss#....#####...\n"  // y = 25: world y 5, x 15..19 (the end is not covered)
            "sss#............\n"
            "sss#....rrrrr...\n"  // y = 27: the red line
            "sss#............\n"
            "sss#............\n"
            "sss#############\n"  // y = 30: the outline of the data area
            "ssssssssssssssss\n"
            "ssssssssssssssss");
}

TEST_F(PaintTest, TheOutlineRunsAroundTheDataAreaInTheFrameColour) {
  chart.SetChartFrameColor(clBlue);
  EXPECT_EQ(Screen({8, 8, 13, 13}),
            "sssss\n"
            "sssss\n"
            "ssbbb\n"
            "ssb..\n"
            "ssb..");
  EXPECT_EQ(Screen({88, 28, 93, 33}),
            "..bss\n"
            "..bss\n"
            "bbbss\n"
            "sssss\n"
            "sssss");
}

TEST_F(PaintTest, IntegerMarksMeanWorldOnDataAndPixelsOnAnnotations) {
  chart.LayerYSettings(1).SetRangeLow(10);
  chart.LayerYSettings(1).SetRangeHigh(600);
  chart.SetDataColor(clRed);
  chart.PlaceMark(2, 2, 0);  // world (2, 2): below the y range, not drawn
  chart.SetAnnotationMode(true);
  chart.SetDataColor(clBlue);
  chart.PlaceMark(2, 2, 0);  // data-area pixel (2, 2), just inside the outline
  chart.ShowItems();
  const TBitmap& data = chart.DataBitmap();
  EXPECT_EQ(testing::PixelArt(data, {0, 0, 5, 5}, {{clBlue, 'b'}, {clRed, 'r'}}),
            "#####\n"
            "#....\n"
            "#.b..\n"
            "#....\n"
            "#....");
  for (int y = 0; y < data.Height(); ++y)
    for (int x = 0; x < data.Width(); ++x) ASSERT_NE(data.PixelColor(x, y), clRed) << x << "," << y;
}

TEST_F(PaintTest, PixelModeLinesUseDataAreaPixels) {
  chart.SetDataColor(clRed);
  chart.Line(2, 3, 6, 3, 1);  // both points pixels
  chart.SetDataColor(clBlue);
  chart.Line(2, 5, 6, 5, 2);  // first point world (2, 5), second pixel (6, 5)
  chart.ShowItems();
  const TBitmap& data = chart.DataBitmap();
  EXPECT_EQ(data.PixelColor(2, 3), clRed);
  EXPECT_EQ(data.PixelColor(5, 3), clRed);
  EXPECT_EQ(data.PixelColor(6, 3), clWhite);
  // World (2, 5) is data pixel (2, 15): the line climbs from there towards pixel (6, 5).
  EXPECT_EQ(data.PixelColor(2, 15), clBlue);
  EXPECT_EQ(data.PixelColor(6, 5), clWhite);
}

// The red pixels of a bitmap as a rectangle (inclusive corners); empty when there are none.
TRect RedPixels(const TBitmap& bitmap) {
  TRect box{bitmap.Width(), bitmap.Height(), -1, -1};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.PixelColor(x, y) == clRed)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
  return box;
}

TEST_F(PaintTest, EveryCoordModeOfLineToPlacesTheRunWhereItSays) {
  // With x 0..40 on 80 pixels a world x is twice its pixel value; world y 5 is data row 15.
  chart.LayerXSettings(1).SetRangeHigh(40);
  struct TCase {
    std::uint8_t Mode;
    TRect Expected;  // first and last pixel of the run from (10, 5) towards (30, 5)
  };
  const TCase cases[] = {{0, {20, 15, 59, 15}}, {1, {10, 5, 29, 5}},  {2, {20, 15, 59, 15}},
                         {3, {10, 5, 29, 5}},   {4, {10, 15, 29, 15}}, {5, {20, 5, 59, 5}}};
  chart.SetDataColor(clRed);
  for (const TCase& c : cases) {
    chart.ClearItems();
    chart.MoveTo(10, 5, c.Mode);
    chart.LineTo(30, 5, c.Mode);
    chart.ShowItems();
    EXPECT_EQ(RedPixels(chart.DataBitmap()), c.Expected) << "CoordMode " << int{c.Mode};
  }
}

TEST_F(PaintTest, DataItemsCoverAnnotationsOnlyWhenAskedTo) {
  chart.SetDataColor(clRed);
  chart.SetFillColor(clRed);
  chart.Rectangle(2, 2, 6, 6);
  chart.SetAnnotationMode(true);
  chart.SetDataColor(clBlue);
  chart.SetFillColor(clBlue);
  chart.Rectangle(4, 4, 8, 8, false, 0);
  chart.ShowItems();
  const TPoint overlap{10 + 5, 30 - 5};
  EXPECT_EQ(host.Screen(chart)->PixelColor(overlap.X, overlap.Y), clBlue);
  chart.SetDataAboveAnnotations(true);
  EXPECT_EQ(host.Screen(chart)->PixelColor(overlap.X, overlap.Y), clRed);
  chart.SetShowAnnotations(false);
  EXPECT_EQ(host.Screen(chart)->PixelColor(10 + 7, 30 - 7), clWhite);
}

TEST_F(PaintTest, AnnotationTextsComeLastUnlessToldOtherwise) {
  chart.SetAnnotationMode(true);
  chart.SetTextBkStyle(TTextBkg::tbSolid);
  chart.SetTextAlignment(TAlignment::taLeftJustify);
  chart.SetFillColor(clYellow);
  chart.Text(5, 10, "  ", 8, 1);  // blank text: its cell is all background, anchored at data pixel (5, 10)
  chart.SetFillColor(clBlue);
  chart.Rectangle(0, 0, 40, 20, false, 1);
  chart.ShowItems();
  const TBitmap& data = chart.DataBitmap();
  // Just right of the anchor lies the text cell: yellow with the text on top, blue below it.
  EXPECT_EQ(data.PixelColor(6, 10), clYellow);
  chart.SetAnnotationTextLast(false);
  chart.ShowItems();
  EXPECT_EQ(data.PixelColor(6, 10), clBlue);
}

TEST_F(PaintTest, HiddenClassesAndLayersAreNeitherDrawnNorReported) {
  std::vector<int> reported;
  chart.OnBeforeRenderChartItem = [&](TObject*, TvxChartItem&, int index, bool) { reported.push_back(index); };
  chart.SetDataColor(clRed);
  chart.SetClassDefault(3);
  chart.PlaceMark(5.0, 5.0, 1);  // index 0, class 3
  chart.SetClassDefault(0);
  chart.SetCurrentLayer(2);
  chart.LayerXSettings(2).SetRangeHigh(80);
  chart.LayerYSettings(2).SetRangeHigh(20);
  chart.PlaceMark(10.0, 5.0, 1);  // index 1, layer 2
  chart.SetCurrentLayer(1);
  chart.PlaceMark(15.0, 5.0, 1);  // index 2
  chart.SetDataClassVisible(3, false);
  chart.SetLayerVisible(2, false);
  reported.clear();
  chart.ShowItems();
  EXPECT_EQ(reported, (std::vector<int>{2}));
  const TBitmap& data = chart.DataBitmap();
  EXPECT_EQ(data.PixelColor(5, 15), clWhite);
  EXPECT_EQ(data.PixelColor(10, 15), clWhite);
  EXPECT_EQ(data.PixelColor(15, 15), clRed);

  // The annotation table is separate from the data table.
  chart.SetAnnotationMode(true);
  chart.SetClassDefault(3);
  chart.PlaceMark(20, 5, 1);
  chart.ShowItems();
  EXPECT_EQ(data.PixelColor(20, 5), clRed);
  chart.SetAnnotClassVisible(3, false);
  EXPECT_EQ(data.PixelColor(20, 5), clWhite);
  // Out-of-range table entries read as hidden and are never stored.
  chart.SetLayerVisible(17, true);
  EXPECT_FALSE(chart.LayerVisible(17));
  EXPECT_FALSE(chart.DataClassVisible(256));
}

TEST_F(PaintTest, EventsFireInOrderWithTheirArguments) {
  std::vector<std::string> log;
  const TCanvas* dataCanvas = &const_cast<TBitmap&>(chart.DataBitmap()).Canvas();
  const TCanvas* chartCanvas = &const_cast<TBitmap&>(chart.ChartBitmap()).Canvas();
  const auto where = [&](const TCanvas& c) {
    return &c == dataCanvas ? std::string("data") : &c == chartCanvas ? std::string("chart") : std::string("?");
  };
  chart.OnScalesRendered = [&](TObject* s, TCanvas& c, int top, int left) {
    log.push_back("scales " + where(c) + " " + std::to_string(top) + " " + std::to_string(left) +
                  (s == &chart ? "" : " wrong sender"));
  };
  chart.OnBeforeRenderData = [&](TObject*, TCanvas& c, int top, int left) {
    log.push_back("before " + where(c) + " " + std::to_string(top) + " " + std::to_string(left));
  };
  chart.OnBeforeRenderChartItem = [&](TObject*, TvxChartItem& item, int index, bool annotation) {
    log.push_back("item " + std::to_string(static_cast<int>(item.Kind)) + " " + std::to_string(index) +
                  (annotation ? " annot" : " data"));
  };
  chart.OnBeforeRenderText = [&](TObject*, std::string& text, int index, bool annotation) {
    log.push_back("text " + text + " " + std::to_string(index) + (annotation ? " annot" : " data"));
  };
  chart.OnDataRendered = [&](TObject*, TCanvas& c, int top, int left) {
    log.push_back("rendered " + where(c) + " " + std::to_string(top) + " " + std::to_string(left));
  };
  chart.PlaceMark(1.0, 1.0, 1);
  chart.Text(2, 2, "T", 8);
  chart.SetAnnotationMode(true);
  chart.Text(3, 3, "A", 8, 1);
  chart.PlaceMark(3, 3, 1);
  chart.Paint();
  EXPECT_EQ(log, (std::vector<std::string>{"scales chart 0 0", "before data 10 10", "item 1 0 data", "item 7 1 data",
                                           "text T 1 data", "item 1 1 annot", "item 7 0 annot", "text A 0 annot",
                                           "rendered data 10 10"}));
}

TEST_F(PaintTest, AHandlerChangesWhatIsDrawnButNotTheList) {
  chart.OnBeforeRenderChartItem = [](TObject*, TvxChartItem& item, int, bool) { item.Color = clBlue; };
  chart.SetDataColor(clRed);
  chart.Line(5, 5, 10, 5);
  chart.ShowItems();
  EXPECT_EQ(chart.DataBitmap().PixelColor(5, 15), clBlue);
  EXPECT_EQ(chart.DataItems()[0].Color, clRed);
}

// A cross's middle is where the next line starts.  Halving rounds toward zero, so the middle must be
// taken in the data area's own coordinates: a cross cut by the left or top edge (negative there) then
// lies on the same pixel when the data area is drawn elsewhere on a canvas, as PaintTo draws it.
TEST_F(PaintTest, PaintToContinuesFromACrossCutByTheEdgeWhereAPaintDoes) {
  struct Case {
    double x, y, halfWidth, halfHeight;
  };
  const Case cases[] = {{-3, 10, 2, 2}, {-2, 10, 2, 3}, {40, 23, 3, 2}, {40, 22, 2, 2}, {-4, 24, 3, 3}, {5, 10, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cross at " << c.x << ", " << c.y);
    chart.ClearItems();
    chart.Cross(c.x, c.y, c.halfWidth, c.halfHeight);
    chart.LineTo(70, 3);
    chart.ShowItems();
    chart.Paint();
    TBitmap printed(chart.Width(), chart.Height());
    chart.PaintTo(printed.Canvas());
    EXPECT_EQ(printed.Pixels(), chart.Surface().Pixels());
  }
}

// PaintTo clips to the data area while it draws it, then gives the canvas back its clip as it was set:
// an unclipped canvas stays unclipped when its bitmap grows, and a clip stays that clip.
TEST_F(PaintTest, PaintToLeavesTheCanvasClipAsItWasSet) {
  const TRect clips[] = {{}, {2, 3, 60, 30}, {-10, -10, 500, 500}};
  for (const TRect& clip : clips) {
    TBitmap printed(chart.Width(), chart.Height());
    printed.Canvas().SetClipRect(clip);
    chart.PaintTo(printed.Canvas());
    EXPECT_EQ(printed.Canvas().ClipSetting(), clip);
  }
  TBitmap printed(chart.Width(), chart.Height());
  chart.PaintTo(printed.Canvas());
  printed.SetSize(chart.Width() + 20, chart.Height() + 10);
  printed.Canvas().Brush().Color = clRed;
  printed.Canvas().FillRect({0, 0, printed.Width(), printed.Height()});
  EXPECT_EQ(printed.PixelColor(printed.Width() - 1, printed.Height() - 1), clRed);
}

TEST_F(PaintTest, ShowItemsCopiesOnlyTheDataAreaWhenAutomatic) {
  chart.PlaceMark(1.0, 1.0, 1);
  chart.ShowItems();
  ASSERT_EQ(host.Presented().size(), 1u);
  EXPECT_EQ(host.Presented()[0].Rect, (TRect{10, 10, 91, 31}));
  EXPECT_EQ(chart.ShownPosition(), 0);

  chart.SetAutoRedraw(false);
  host.ClearRecords();
  chart.ShowItems();
  EXPECT_EQ(FullPaints(host, chart), 1);
  EXPECT_EQ(PartialPresents(host, chart), 0);
}

TEST_F(PaintTest, ClearItemsBlanksTheDataBitmapWithoutPresenting) {
  chart.SetDataColor(clRed);
  chart.Line(5, 5, 10, 5);
  chart.ShowItems();
  host.ClearRecords();
  chart.ClearItems();
  EXPECT_TRUE(host.Presented().empty());
  EXPECT_EQ(chart.DataBitmap().PixelColor(5, 15), clWhite);
  EXPECT_EQ(host.Screen(chart)->PixelColor(15, 25), clRed);
}

TEST_F(PaintTest, NothingIsPaintedWhileHiddenLoadingOrSuppressed) {
  chart.SetVisible(false);
  chart.SetWindColor(clYellow);
  EXPECT_EQ(chart.ChartBitmap().PixelColor(0, 0), clSilver);
  chart.SetDesigning(true);  // a hidden chart still paints in the designer (the host shows nothing)
  chart.SetWindColor(clRed);
  EXPECT_EQ(chart.ChartBitmap().PixelColor(0, 0), clRed);
  chart.SetDesigning(false);
  chart.SetVisible(true);

  host.ClearRecords();
  chart.BeginLoading();
  chart.Paint();
  EXPECT_EQ(FullPaints(host, chart), 0);
  chart.EndLoading();  // Loaded paints once
  EXPECT_EQ(FullPaints(host, chart), 1);

  host.ClearRecords();
  chart.SetPaintSuppressed(true);
  chart.Paint();
  chart.SetPaintSuppressed(true);
  EXPECT_EQ(FullPaints(host, chart), 0);
  chart.SetPaintSuppressed(false);
  EXPECT_EQ(FullPaints(host, chart), 1);
  chart.SetPaintSuppressed(false);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// ---- The repaint rule of the settings ----------------------------------------------------------------

struct TSetterCase {
  const char* Name;
  std::function<void(TCustomVexplot&)> Set;
  bool Repaints;  // under the rule: with AutoRedraw or while designing
};

TEST_F(PaintTest, SettersRepaintByTheRule) {
  const std::vector<TSetterCase> cases = {
      {"ChartColor", [](auto& c) { c.SetChartColor(clYellow); }, true},
      {"WindColor", [](auto& c) { c.SetWindColor(clYellow); }, true},
      {"ChartFrameColor", [](auto& c) { c.SetChartFrameColor(clYellow); }, true},
      {"GridColor", [](auto& c) { c.SetGridColor(clYellow); }, true},
      {"GridStyle", [](auto& c) { c.SetGridStyle(GridStyleType::gsLines); }, true},
      {"GridDx -3", [](auto& c) { c.SetGridDx(-3); }, true},
      {"GridDy 5", [](auto& c) { c.SetGridDy(5); }, true},
      {"ShadowStyle", [](auto& c) { c.SetShadowStyle(TShadowStyle::ssBox); }, true},
      {"ShadowColor", [](auto& c) { c.SetShadowColor(clYellow); }, true},
      {"ShadowBakColor", [](auto& c) { c.SetShadowBakColor(clYellow); }, true},
      {"Caption", [](auto& c) { c.SetCaption("x"); }, true},
      {"CaptionTrim", [](auto& c) { c.SetCaptionTrim(50); }, true},
      {"CaptionPosX", [](auto& c) { c.SetCaptionPosX(3); }, true},
      {"CaptionPosY", [](auto& c) { c.SetCaptionPosY(3); }, true},
      {"CaptionAlignment", [](auto& c) { c.SetCaptionAlignment(TAlignment::taCenter); }, true},
      {"CaptionAnchorHoriz", [](auto& c) { c.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartLeft); }, true},
      {"CaptionAnchorVert", [](auto& c) { c.SetCaptionAnchorVert(TCaptionAnchorVert::cavControlTop); }, true},
      {"TextAlignment", [](auto& c) { c.SetTextAlignment(TAlignment::taLeftJustify); }, true},
      {"ShowAnnotations", [](auto& c) { c.SetShowAnnotations(false); }, true},
      {"LayerVisible", [](auto& c) { c.SetLayerVisible(3, false); }, true},
      {"BackGroundImg", [](auto& c) { c.SetBackGroundImg(TBakGndImg{}); }, true},
      {"GridDx -5 is ignored", [](auto& c) { c.SetGridDx(-5); }, false},
      {"DataColor", [](auto& c) { c.SetDataColor(clRed); }, false},
      {"FillColor", [](auto& c) { c.SetFillColor(clRed); }, false},
      {"PenStyle", [](auto& c) { c.SetPenStyle(TPenStyle::psDash); }, false},
      {"LineWidth", [](auto& c) { c.SetLineWidth(2); }, false},
      {"ClassDefault", [](auto& c) { c.SetClassDefault(4); }, false},
      {"AllocSize", [](auto& c) { c.SetAllocSize(10); }, false},
      {"TextFontStyle", [](auto& c) { c.SetTextFontStyle(fsBold); }, false},
      {"PlaceMark", [](auto& c) { c.PlaceMark(1.0, 1.0, 1); }, false},
  };
  struct TMode {
    const char* Name;
    bool AutoRedraw;
    bool Designing;
    bool RuleApplies;
  };
  const TMode modes[] = {{"automatic", true, false, true}, {"manual", false, false, false},
                         {"designing", false, true, true}};
  for (const TMode& mode : modes) {
    for (const TSetterCase& c : cases) {
      TRecordingHost localHost;
      TShownChart fresh;
      Show(fresh, localHost);
      fresh.SetAutoRedraw(mode.AutoRedraw);
      fresh.SetDesigning(mode.Designing);
      c.Set(fresh);
      EXPECT_EQ(FullPaints(localHost, fresh), c.Repaints && mode.RuleApplies ? 1 : 0) << c.Name << ", " << mode.Name;
    }
  }
}

TEST_F(PaintTest, DuplicateMarkSettingsRepaintOnChangeOnly) {
  chart.SetAutoRedraw(false);
  chart.SetAvoidDuplicateMarks(true);  // repaints whatever AutoRedraw says
  EXPECT_EQ(FullPaints(host, chart), 1);
  chart.SetAvoidDuplicateMarks(true);
  EXPECT_EQ(FullPaints(host, chart), 1);
  chart.SetMinDupMarkDist(2);
  EXPECT_EQ(FullPaints(host, chart), 2);
  chart.SetMinDupMarkDist(2);
  EXPECT_EQ(FullPaints(host, chart), 2);
  chart.SetMinDupMarkDist(0);
  EXPECT_EQ(chart.MinDupMarkDist(), 1);
  EXPECT_EQ(FullPaints(host, chart), 3);
}

TEST(CaptionTrim, ClampsToFiveToHundredOrZero) {
  const std::pair<int, int> cases[] = {{3, 5}, {0, 0}, {120, 100}, {-4, 5}, {5, 5}, {77, 77}};
  for (const auto& [value, stored] : cases) {
    TShownChart chart;
    chart.SetCaptionTrim(value);
    EXPECT_EQ(chart.CaptionTrim(), stored) << value;
  }
}

// ---- Shadow --------------------------------------------------------------------------------------------

TEST_F(PaintTest, ShadowStylesDifferInStartAndOutline) {
  chart.SetAutoRedraw(false);
  chart.SetShadowWidth(4);
  chart.SetShadowColor(clRed);
  chart.SetShadowBakColor(clYellow);
  chart.SetShadowStyle(TShadowStyle::ssFlying);
  chart.SetAutoRedraw(true);
  chart.Paint();
  // Bottom-left corner of the 100 x 40 control: the flying band starts at x = 3 and has no black outline.
  EXPECT_EQ(Screen({0, 36, 6, 40}),
            "######\n"
            "yyyrrr\n"
            "yyyrrr\n"
            "yyyrrr");
  // The black frame line at x = 96 runs over the band's first column.
  EXPECT_EQ(Screen({94, 0, 100, 5}),
            "###yyy\n"
            "ss#yyy\n"
            "ss#yyy\n"
            "ss#rrr\n"
            "ss#rrr");
  chart.SetShadowStyle(TShadowStyle::ssBox);
  // The box band starts at the control's edge and is outlined in black.
  EXPECT_EQ(Screen({0, 36, 6, 40}),
            "######\n"
            "y#rrrr\n"
            "yy#rrr\n"
            "yyy###");
  EXPECT_EQ(Screen({94, 0, 100, 5}),
            "###yyy\n"
            "ss##yy\n"
            "ss#r#y\n"
            "ss#rr#\n"
            "ss#rr#");
}

// ---- Caption -------------------------------------------------------------------------------------------

// The chart's caption compared with the same text drawn by hand at the expected place.
class CaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Show(chart, host);
    chart.SetAutoRedraw(false);
    chart.SetBounds(0, 0, 200, 100);  // margins 50, 20, 20, 40
    chart.SetShadowWidth(4);
    chart.Font().SetColor(clRed);
    // Axis labels near the caption would hide parts of it; the axes are tested on their own.
    chart.Scale1X().SetVisible(false);
    chart.Scale1Y().SetVisible(false);
    chart.SetAutoRedraw(true);
  }
  // The chart with `caption`, against the chart without it plus `expected` drawn at (x, y).
  void ExpectCaptionAt(const std::string& caption, const std::string& expected, int x, int y) {
    chart.SetCaption("");
    TBitmap reference;
    reference.Assign(chart.ChartBitmap());
    reference.Canvas().Font() = chart.Font();
    reference.Canvas().Brush().Style = TBrushStyle::bsClear;
    reference.Canvas().TextOut(x, y, expected);
    chart.SetCaption(caption);
    const TBitmap& drawn = chart.ChartBitmap();
    TRect diff{drawn.Width(), drawn.Height(), -1, -1};
    for (int py = 0; py < drawn.Height(); ++py)
      for (int px = 0; px < drawn.Width(); ++px)
        if (drawn.PixelColor(px, py) != reference.PixelColor(px, py)) {
          diff = {std::min(diff.Left, px), std::min(diff.Top, py), std::max(diff.Right, px + 1), std::max(diff.Bottom, py + 1)};
        }
    EXPECT_TRUE(diff.IsEmpty()) << caption << " at " << x << "," << y << ": pixels differ in " << diff.Left << ","
                                << diff.Top << " - " << diff.Right << "," << diff.Bottom;
  }
  int Width(const std::string& text) {
    TBitmap probe(1, 1);
    probe.Canvas().Font() = chart.Font();
    return probe.Canvas().TextWidth(text);
  }

  TRecordingHost host;
  TShownChart chart;
};

TEST_F(CaptionTest, AnchorsAndAlignmentsPlaceTheText) {
  const std::string text = "Caption";
  const int w = Width(text);
  struct TCase {
    TCaptionAnchorHoriz H;
    TCaptionAnchorVert V;
    TAlignment Align;
    int PosX, PosY;
    int X, Y;
  };
  // Control 200 x 100, margins 50, 20, 20, 40, shadow 4: the data area covers x 50..176, y 20..56,
  // and is drawn after the caption, so every case keeps the caption outside it.
  const TCase cases[] = {
      {TCaptionAnchorHoriz::cahControlLeft, TCaptionAnchorVert::cavControlTop, TAlignment::taLeftJustify, 3, 2, 3, 2},
      {TCaptionAnchorHoriz::cahChartLeft, TCaptionAnchorVert::cavChartTop, TAlignment::taLeftJustify, 3, -15, 53, 5},
      {TCaptionAnchorHoriz::cahChartCenter, TCaptionAnchorVert::cavChartCenter, TAlignment::taCenter, 0, 25,
       50 + 63 - w / 2, 20 + 18 + 25},
      // The bottom anchor leaves the shadow out, the right one takes it in.
      {TCaptionAnchorHoriz::cahChartRight, TCaptionAnchorVert::cavChartBottom, TAlignment::taRightJustify, 0, 3,
       176 - w, 63},
      {TCaptionAnchorHoriz::cahControlRight, TCaptionAnchorVert::cavControlBottom, TAlignment::taRightJustify, -2,
       -14, 198 - w, 86},
  };
  for (const TCase& c : cases) {
    chart.SetCaptionPosX(c.PosX);
    chart.SetCaptionPosY(c.PosY);
    chart.SetCaptionAnchorHoriz(c.H);
    chart.SetCaptionAnchorVert(c.V);
    chart.SetCaptionAlignment(c.Align);
    ExpectCaptionAt(text, text, c.X, c.Y);
  }
}

TEST_F(CaptionTest, ALongCaptionIsCutWithAnEllipsis) {
  chart.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartLeft);
  chart.SetCaptionAlignment(TAlignment::taLeftJustify);
  chart.SetCaptionPosX(0);
  chart.SetCaptionPosY(-16);
  const std::string text(40, 'W');
  const int w = Width(text);
  ASSERT_GT(w, 126) << "the test needs a caption wider than the room";
  // Room between the margins: 200 - 4 - 50 - 20 = 126; at 50 % the limit is 63 pixels.
  chart.SetCaptionTrim(50);
  const int keep = static_cast<int>(std::nearbyint(40.0 * 63 / w)) - 2;
  ExpectCaptionAt(text, keep > 0 ? std::string(static_cast<std::size_t>(keep), 'W') + "..." : "...", 50, 4);
  // Without trimming it is never cut.
  chart.SetCaptionTrim(0);
  ExpectCaptionAt(text, text, 50, 4);
}

// The cut counts characters, not bytes, so it never splits one; a malformed byte counts as the one
// replacement character it draws.
TEST_F(CaptionTest, ALongCaptionIsCutBetweenCharacters) {
  chart.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartLeft);
  chart.SetCaptionAlignment(TAlignment::taLeftJustify);
  chart.SetCaptionPosX(0);
  chart.SetCaptionPosY(-16);
  chart.SetCaptionTrim(50);
  for (const std::string character : {"\xCE\xA9", "\xE2\x82\xAC", "\xFF"}) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += character;
    const int w = Width(text);
    ASSERT_GT(w, 126) << "the test needs a caption wider than the room";
    const int keep = static_cast<int>(std::nearbyint(40.0 * 63 / w)) - 2;
    ASSERT_GT(keep, 0);
    std::string expected;
    for (int i = 0; i < keep; ++i) expected += character;
    ExpectCaptionAt(text, expected + "...", 50, 4);
  }
}

TEST_F(CaptionTest, NoRoomLeavesOnlyTheEllipsis) {
  chart.SetCaptionAnchorHoriz(TCaptionAnchorHoriz::cahChartLeft);
  chart.SetCaptionAlignment(TAlignment::taLeftJustify);
  chart.SetCaptionPosY(-16);
  chart.SetCaptionTrim(5);  // 5 % of 126 is 6 pixels: no letter fits
  ExpectCaptionAt("Wide caption", "...", 50, 4);
}

TEST_F(CaptionTest, AnEmptyCaptionDrawsNothingEvenWithoutRoom) {
  chart.SetAutoRedraw(false);
  chart.SetMarginLeft(150);
  chart.SetMarginRight(100);  // negative room between the margins
  chart.SetAutoRedraw(true);
  chart.SetCaptionTrim(50);
  ExpectCaptionAt("", "", 0, 0);
}

// ---- Logarithmic axes and export -----------------------------------------------------------------------

TEST_F(PaintTest, ALogarithmicAxisOverZeroRaisesWhenMapped) {
  // A chart made in code accepts the switch (it is never loaded) and fails at the mapping.
  try {
    chart.LayerXSettings(1).SetLogarithmic(true);
    FAIL() << "no exception";
  } catch (const EZevoVexplotError& e) {
    EXPECT_STREQ(e.what(), "layer 1 x axis: Logarithmic axis must not be negative.");
  }
  EXPECT_THROW(chart.Paint(), EZevoVexplotError);
  chart.LayerXSettings(1).SetRangeLow(1);
  EXPECT_NO_THROW(chart.Paint());
}

TEST_F(PaintTest, AfterLoadingTheSwitchIsRefusedAndTheChartStillRepaints) {
  chart.BeginLoading();
  chart.EndLoading();
  host.ClearRecords();
  chart.LayerYSettings(1).SetLogarithmic(true);
  EXPECT_FALSE(chart.LayerYSettings(1).Logarithmic());
  EXPECT_EQ(FullPaints(host, chart), 1);
}

TEST_F(PaintTest, SavesTheWholeChartAsPng) {
  const std::string name = ::testing::TempDir() + "vexplot_paint_test.png";
  std::remove(name.c_str());
  chart.PlaceMark(5.0, 5.0, 12);
  const TImageResult ok = chart.SavePngFile(name);
  EXPECT_TRUE(ok.Ok) << ok.Error;
  EXPECT_GT(std::filesystem::file_size(name), 0u);
  std::remove(name.c_str());
  const TImageResult bad = chart.SavePngFile(::testing::TempDir() + "no/such/dir/x.png");
  EXPECT_FALSE(bad.Ok);
  EXPECT_FALSE(bad.Error.empty());
}

TEST_F(PaintTest, ExportReportsALogarithmicAxisOverZero) {
  chart.LayerYSettings(1).StoreRange(0, 10);
  chart.LayerYSettings(1).SetLoading(true);
  EXPECT_THROW(chart.LayerYSettings(1).SetLogarithmic(true), EZevoVexplotError);
  const std::string file = ::testing::TempDir() + "never_written.png";
  const TImageResult result = chart.SavePngFile(file);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error,
            "Cannot write '" + file + "': layer 1 y axis: Logarithmic axis must not be negative.");
}

}  // namespace
}  // namespace zevo
