// Charts and stand-alone scales in form descriptions: many settings round trip byte for byte, charts
// sharing data refer to each other by name, loading paints once, and refused descriptions leave the
// charts as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PropertyDump.h"
#include "RecordingHost.h"
#include "chart/ChartProbe.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/scales/Scale.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;

// A form without a toolkit: two charts, one of which may use the other's data.
class TChartPanel : public TComponent {
 public:
  TChartPanel() {
    SetName("Panel1");
    InsertComponent(Chart1, "Chart1");
    InsertComponent(Chart2, "Chart2");
    FHandlers.Add<TZoomPanEvent>("Chart1ZoomPan", [this](TObject*) { ++ZoomPans; });
  }
  std::string_view ClassName() const override { return "TChartPanel"; }
  const TEventHandlers* EventHandlers() const override { return &FHandlers; }

  TVexplot Chart1;
  TVexplot Chart2;
  int ZoomPans = 0;

 private:
  TEventHandlers FHandlers;
};

struct TSetting {
  const char* Path;
  const char* Text;
};

// Settings of every kind, none of them a new chart's.  Ranges come before Logarithmic so that the
// axis accepts it outside loading.
const TSetting ManySettings[] = {
    {"Left", "12"},
    {"Top", "7"},
    {"Width", "400"},
    {"Height", "300"},
    {"AllocSize", "250"},
    {"AvoidDuplicateMarks", "True"},
    {"BackGroundImg.Name", "stripes.bmp"},
    {"BackGroundImg.FillMode", "bfTile"},
    {"BackGroundImg.AreaMode", "bamRect"},
    {"BackGroundImg.AreaColor", "$00123456"},
    {"BackGroundImg.AreaLeft", "-2.5"},
    {"Caption", "A chart with 'quotes', \xC3\xA4 and a caption long enough to be split over lines"},
    {"CaptionAlignment", "taCenter"},
    {"CaptionAnchorHoriz", "cahChartCenter"},
    {"CaptionPosY", "-30"},
    {"CaptionTrim", "50"},
    {"ChartColor", "clCream"},
    {"ChartFrameColor", "clNavy"},
    {"ClassDefault", "7"},
    {"DataColor", "clRed"},
    {"FillColor", "clYellow"},
    {"Font.Name", "DejaVu Sans"},
    {"Font.Height", "-14"},
    {"Font.Style", "[fsItalic]"},
    {"GridColor", "clGray"},
    {"GridDx", "0.5"},
    {"GridDy", "25"},
    {"GridStyle", "gsDotLines"},
    {"JointLayers.L03xControlledBy", "1"},
    {"JointLayers.L04yControlledBy", "2"},
    {"LineWidth", "3"},
    {"MarginLeft", "60"},
    {"MarginRight", "10"},  // the declared default, but not what construction leaves
    {"MarginBottom", "44"},
    {"MinDupMarkDist", "2"},
    {"PenStyle", "psDash"},
    {"Scale1X.Caption", "time [s]"},
    {"Scale1X.LabelType", "ftTime"},
    {"Scale1X.RangeLow", "-5"},
    {"Scale1X.RangeHigh", "86400.25"},
    {"Scale1X.DateFormat.DateSeparator", "/"},
    {"Scale1X.Font.Height", "-16"},
    {"Scale2Y.Visible", "True"},
    {"Scale2Y.RangeLow", "1"},
    {"Scale2Y.RangeHigh", "1000"},
    {"Scale2Y.Logarithmic", "True"},
    {"Scale2Y.ScaleLocation", "slRight"},
    {"Scale2Y.MinRange", "0.001"},
    {"Scale2Y.UserTickText", "a|b|c"},
    {"Scale2Y.ScaleInscript", "log"},
    {"Scale2Y.ScalePos", "4"},
    {"Scale2Y.MouseAction", "maZoom"},
    {"Scale2Y.CaptionRotated", "True"},
    {"Scale3X.Visible", "True"},
    {"Scale3X.ColorScale", "clTeal"},
    {"Scale3X.CaptionAnchor", "uaSclBotRgt"},
    {"Scale3X.DecPlaces", "5"},
    {"Scale3X.MinTicks", "6"},
    {"Scale3X.ShortTicks", "False"},
    {"Scale3X.TrimZeros", "True"},
    {"Scale4Y.DateFormat.TimeFormat", "tfAMPM"},
    {"Scale4Y.DateFormat.MonthName", "False"},
    {"ShadowBakColor", "clSilver"},
    {"ShadowColor", "clGray"},
    {"ShadowStyle", "ssBox"},
    {"ShadowWidth", "6"},
    {"TextAlignment", "taLeftJustify"},
    {"TextBkStyle", "tbSolid"},
    {"TextFont.Name", "DejaVu Serif"},
    {"TextFontStyle", "[fsBold,fsUnderline]"},
    {"WindColor", "clMoneyGreen"},
    {"Hint", "a hint"},
    {"ShowHint", "True"},
    {"CrossHair2.Mode", "chBoth"},
    {"CrossHair2.PosX", "12.5"},
    {"CrossHair2.Color", "clBlue"},
    {"CrossHair3.LineType", "psDot"},
    {"MouseAction", "maZoomWind"},
    {"MouseCursorFixed", "False"},
    {"MouseTraceColor", "clLime"},
    {"PanGridDx", "0.25"},
    {"PanGridOffsY", "-1"},
    {"Isometric", "True"},
};

TEST(ChartDescription, ANewChartWritesNothingButItsName) {
  TVexplot chart;
  chart.SetName("Chart1");
  EXPECT_EQ(WriteFormDescription(chart), "object Chart1: TVexplot\nend\n");
}

TEST(ChartDescription, ManySettingsRoundTripByteForByte) {
  TVexplot chart;
  chart.SetName("Chart1");
  for (const TSetting& s : ManySettings) WritePropertyText(chart, s.Path, s.Text);
  const std::string text = WriteFormDescription(chart);
  for (const TSetting& s : ManySettings) EXPECT_NE(text.find(std::string("  ") + s.Path + " ="), std::string::npos) << s.Path;
  EXPECT_NE(text.find("  MarginRight = 10\n"), std::string::npos) << text;

  TVexplot read;
  ReadFormDescription(read, text);
  EXPECT_EQ(WriteFormDescription(read), text);
  EXPECT_EQ(AllPropertyTexts(read), AllPropertyTexts(chart));
  EXPECT_EQ(read.MarginRight(), 10);
  EXPECT_TRUE(read.Scale2Y().Logarithmic());
  EXPECT_TRUE(read.Scale2Y().CaptionRotated());
  EXPECT_EQ(read.JointLayers().XControlledBy(3), 1);
}

TEST(ChartDescription, ChartsOnOneFormShareDataByName) {
  TChartPanel panel;
  panel.Chart2.SetUseDataOf(&panel.Chart1);
  panel.Chart1.SetCaption("owner");
  const std::string text = WriteFormDescription(panel);
  EXPECT_NE(text.find("  object Chart2: TVexplot\n    UseDataOf = Chart1\n  end\n"), std::string::npos) << text;

  TChartPanel read;
  ReadFormDescription(read, text);
  EXPECT_EQ(read.Chart2.UseDataOf(), &read.Chart1);
  EXPECT_EQ(read.Chart1.Sharer(0), &read.Chart2);
  read.Chart1.PlaceMark(1.0, 2.0, 0);
  EXPECT_EQ(read.Chart2.DataCount(), 1);
  EXPECT_EQ(WriteFormDescription(read), text);

  // A chart may name one described after it: references are resolved once every object is read.
  TChartPanel backwards;
  ReadFormDescription(backwards, "object Panel1: TChartPanel\n  object Chart1: TVexplot\n    UseDataOf = Chart2\n  end\nend\n");
  EXPECT_EQ(backwards.Chart1.UseDataOf(), &backwards.Chart2);
}

TEST(ChartDescription, EventsBindToTheFormsHandlers) {
  TChartPanel panel;
  ReadFormDescription(panel, "object Panel1: TChartPanel\n  object Chart1: TVexplot\n    OnZoomPan = Chart1ZoomPan\n  end\nend\n");
  ASSERT_TRUE(panel.Chart1.OnZoomPan);
  panel.Chart1.OnZoomPan(&panel.Chart1);
  EXPECT_EQ(panel.ZoomPans, 1);
  EXPECT_NE(WriteFormDescription(panel).find("    OnZoomPan = Chart1ZoomPan\n"), std::string::npos);
}

// Settings that only the chart itself can refuse are refused before anything is applied.
TEST(ChartDescription, RefusedSettingsLeaveBothChartsAsTheyWere) {
  struct TCase {
    const char* Chart2Body;
    TTextPosition At;
    const char* Says;
  };
  const TCase cases[] = {
      {"    JointLayers.L01xControlledBy = 2\n    JointLayers.L02xControlledBy = 3\n", {8, 36},
       "Layer 2 is joined by other layers (1)"},
      {"    JointLayers.L05yControlledBy = 17\n", {7, 36}, "out of range"},
      {"    Scale1X.Logarithmic = True\n", {5, 3}, "Logarithmic axis must not be negative"},
      {"    Scale1X.RangeHigh = 1e999\n", {7, 25}, "not a number a float can hold"},
      {"    UseDataOf = Panel1\n", {7, 17}, "refers to a TCustomVexplot"},
      {"    OnZoomPan = Chart2ZoomPan\n", {7, 17}, "no event handler named 'Chart2ZoomPan'"},
      {"    MarginLeft = 1.5\n", {7, 18}, "expected an integer"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Chart2Body);
    TRecordingHost host;
    TChartPanel panel;
    panel.Chart2.AttachHost(&host);
    panel.Chart2.JointLayers().SetXControlledBy(4, 1);
    const std::string before = AllPropertyTexts(panel);
    host.ClearRecords();
    const std::string text = "object Panel1: TChartPanel\n  object Chart1: TVexplot\n    Caption = 'changed'\n  end\n" +
                             std::string("  object Chart2: TVexplot\n    MarginTop = 33\n") + c.Chart2Body + "  end\nend\n";
    try {
      ReadFormDescription(panel, text);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Position(), c.At) << e.what();
      EXPECT_NE(e.Message().find(c.Says), std::string::npos) << e.what();
    }
    EXPECT_EQ(AllPropertyTexts(panel), before);
    EXPECT_TRUE(host.Presented().empty());
    EXPECT_TRUE(host.Messages().empty());
  }
}

// Joins the description does not list are released before the listed ones are made.
TEST(ChartDescription, AJoinedChartTakesTheDescribedJoins) {
  TVexplot chart;
  chart.JointLayers().SetXControlledBy(4, 1);
  ReadFormDescription(chart, "object Chart1: TVexplot\n  JointLayers.L01xControlledBy = 2\nend\n");
  EXPECT_EQ(chart.JointLayers().XControlledBy(1), 2);
  EXPECT_EQ(chart.JointLayers().XControlledBy(4), 4);
}

TEST(ChartDescription, LoadingPaintsOnceAtTheEnd) {
  TRecordingHost host;
  TVexplot chart;
  chart.AttachHost(&host);
  host.ProcessPaints();
  host.ClearRecords();
  ReadFormDescription(chart, "object Chart1: TVexplot\n  Caption = 'one'\n  MarginLeft = 70\n  ChartColor = clAqua\n"
                             "  Scale1X.RangeHigh = 50\n  Scale1Y.Font.Height = -20\n  BackGroundImg.AreaMode = bamLeft\nend\n");
  EXPECT_EQ(FullPaints(host, chart), 1);
  EXPECT_EQ(chart.Caption(), "one");
}

// A chart that has finished loading takes a logarithmic axis from a description as a new one does:
// while loading, the axis does not yet look at its old range.
TEST(ChartDescription, ALoadedChartTakesALogarithmicAxisWithItsRange) {
  TVexplot chart;
  chart.BeginLoading();
  chart.EndLoading();
  ASSERT_EQ(chart.Scale1X().RangeLow(), 0.0);
  ReadFormDescription(chart, "object Chart1: TVexplot\n  Scale1X.Logarithmic = True\n  Scale1X.RangeLow = 1\n"
                             "  Scale1X.RangeHigh = 100\nend\n");
  EXPECT_TRUE(chart.Scale1X().Logarithmic());
  chart.Scale1X().SetLogarithmic(false);
  chart.Scale1X().SetRangeLow(0);
  chart.Scale1X().SetLogarithmic(true);  // outside loading the rule holds again
  EXPECT_FALSE(chart.Scale1X().Logarithmic());
}

// A minimum range wider than the default range, stored before the ends, must not move the end the
// description leaves at its default while the other arrives; a description whose range is clearly
// narrower than its minimum is widened once all is read.
TEST(ChartDescription, TheMinimumRangeKeepsTheDescribedEnds) {
  TVexplot chart;
  chart.SetName("Chart1");
  WritePropertyText(chart, "Scale2X.MinRange", "1.0000000001");
  WritePropertyText(chart, "Scale2X.RangeLow", "-1.000000082740371E-10");
  const std::string text = WriteFormDescription(chart);
  TVexplot read;
  ReadFormDescription(read, text);
  EXPECT_EQ(WriteFormDescription(read), text);
  EXPECT_EQ(read.Scale2X().RangeHigh(), chart.Scale2X().RangeHigh());

  TVexplot narrow;
  ReadFormDescription(narrow, "object Chart1: TVexplot\n  Scale1Y.MinRange = 2\n  Scale1Y.RangeLow = 5\n"
                              "  Scale1Y.RangeHigh = 5\nend\n");
  EXPECT_DOUBLE_EQ(narrow.Scale1Y().RangeLow(), 4);
  EXPECT_DOUBLE_EQ(narrow.Scale1Y().RangeHigh(), 6);
}

// An isometric chart's description restores the ranges it stored.  Nothing is fitted while it is
// read: a fit when Isometric arrives would fit the ranges still at their defaults (here layer 2's upper
// end, described after it), which a description leaves out, so the chart would not read back as it
// was written.  The next change of the data area fits them.
TEST(ChartDescription, AnIsometricChartReadsBackTheRangesItStored) {
  TVexplot chart;
  ReadFormDescription(chart, "object Chart1: TVexplot\n  Width = 495\n  Height = 335\n  Isometric = True\n"
                             "  Scale2Y.RangeLow = 0.25\n  Scale2Y.RangeHigh = 1.0\nend\n");
  EXPECT_TRUE(chart.Isometric());
  EXPECT_EQ(chart.Scale2Y().RangeLow(), 0.25);
  EXPECT_EQ(chart.Scale2Y().RangeHigh(), 1.0);
  const std::string text = WriteFormDescription(chart);
  TVexplot read;
  ReadFormDescription(read, text);
  EXPECT_EQ(WriteFormDescription(read), text);

  // The y range's height per x unit once fitted: the data area's pixels down over its pixels across.
  const auto fitted = [](const TVexplot& c) {
    return static_cast<double>(c.Height() - c.MarginTop() - c.MarginBottom() - c.ShadowWidth() + 1) /
           (c.Width() - c.MarginLeft() - c.MarginRight() - c.ShadowWidth() + 1);
  };
  const auto height = [](TVexplot& c, int layer) {
    return (c.LayerYSettings(layer).RangeHigh() - c.LayerYSettings(layer).RangeLow()) /
           (c.LayerXSettings(layer).RangeHigh() - c.LayerXSettings(layer).RangeLow());
  };
  read.SetBounds(0, 0, 495, 235);
  for (int layer = 1; layer <= LayerCount; ++layer) EXPECT_NEAR(height(read, layer), fitted(read), 1e-12) << layer;
  EXPECT_DOUBLE_EQ(read.Scale2Y().RangeHigh() + read.Scale2Y().RangeLow(), 1.25) << "around the described centre";

  // Fitted ranges of any size and place read back as written, also where the range rules changed the
  // fit: a logarithmic axis refusing a lower end at or below zero, a minimum range wider than the fit.
  std::mt19937 random(31);
  std::uniform_real_distribution<double> place(-1e6, 1e6), span(1e-3, 1e4);
  for (int round = 0; round < 300; ++round) {
    TVexplot drawn;
    drawn.SetName("Chart1");
    drawn.SetBounds(0, 0, 200 + static_cast<int>(random() % 600), 150 + static_cast<int>(random() % 400));
    for (int layer = 1; layer <= 4; ++layer) {
      const double low = place(random);
      drawn.LayerXSettings(layer).SetRangeLow(low);
      drawn.LayerXSettings(layer).SetRangeHigh(low + span(random));
      TScalePropsVert& y = drawn.LayerYSettings(layer);
      const bool logarithmic = random() % 3 == 0;
      const double bottom = logarithmic ? std::fabs(place(random)) + 1 : place(random);
      y.SetRangeLow(bottom);
      y.SetRangeHigh(bottom + span(random));
      y.SetLogarithmic(logarithmic);
      if (!logarithmic && random() % 3 == 0) y.SetMinRange(span(random) * 10);
    }
    drawn.SetIsometric(true);
    const std::string stored = WriteFormDescription(drawn);
    TVexplot again;
    ReadFormDescription(again, stored);
    ASSERT_EQ(WriteFormDescription(again), stored) << round;
  }
}

TEST(ChartDescription, AStandAloneScaleRoundTrips) {
  TScale scale;
  scale.SetName("Scale1");
  const TSetting settings[] = {{"Left", "5"},           {"Width", "300"},        {"Height", "40"},
                               {"Caption", "mV"},       {"ColorScheme", "csSystem"}, {"RangeLow", "0.5"},
                               {"RangeHigh", "5000"},   {"Logarithmic", "True"}, {"ScaleType", "sctXT"},
                               {"DateFormat.YearLength", "ylYY"}, {"Font.Height", "-9"}, {"FrameStyle", "fsRaised"},
                               {"CaptionRotated", "True"}};
  for (const TSetting& s : settings) WritePropertyText(scale, s.Path, s.Text);
  const std::string text = WriteFormDescription(scale);
  EXPECT_EQ(text.find("NumTicks"), std::string::npos);  // computed, never written
  TScale read;
  ReadFormDescription(read, text);
  EXPECT_EQ(WriteFormDescription(read), text);
  EXPECT_TRUE(read.Logarithmic());
  EXPECT_EQ(read.Caption(), "mV");
  EXPECT_TRUE(read.CaptionRotated());
}

}  // namespace
}  // namespace zevo
