// Fonts report their changes to whatever owns them: a font changed in place takes effect at once, with
// exactly one repaint, for every owner of a font.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordingHost.h"
#include "chart/ChartProbe.h"
#include "zevo/graphics/Font.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Published.h"
#include "zevo/scales/Scale.h"

namespace zevo {
namespace {

// Lists ways to reach a font that a chart owns, each paired with the published name of its size
// when it has one. The first test runs every entry through an in-place change and, where a name
// exists, a property write. Each iteration builds its own host and chart, so paint counts never
// carry over between cases.
struct TChartFontCase {
  const char* Name;
  std::function<TFont&(TVexplot&)> Font;
  const char* DottedName;  // the same font by name, or nullptr when it is not published
};

// The function-local static builds the table once and returns the same vector after that; each
// lambda takes the chart, so one case serves every fresh chart.
const std::vector<TChartFontCase>& ChartFonts() {
  static const std::vector<TChartFontCase> cases = {
      {"Scale1X", [](TVexplot& c) -> TFont& { return c.Scale1X().Font(); }, "Scale1X.Font.Size"},
      {"Scale3Y", [](TVexplot& c) -> TFont& { return c.Scale3Y().Font(); }, "Scale3Y.Font.Size"},
      {"layer 9 x axis", [](TVexplot& c) -> TFont& { return c.LayerXSettings(9).Font(); }, nullptr},
      {"Font", [](TVexplot& c) -> TFont& { return c.Font(); }, "Font.Size"},
      {"TextFont", [](TVexplot& c) -> TFont& { return c.TextFont(); }, "TextFont.Size"},
      {"text label 7", [](TVexplot& c) -> TFont& { return c.TextLabel(7)->Font(); }, nullptr},
  };
  return cases;
}

TEST(ChartFonts, AFontChangedInPlaceRepaintsOnce) {
  for (const TChartFontCase& c : ChartFonts()) {
    TRecordingHost host;
    TVexplot chart;
    Show(chart, host);
    c.Font(chart).SetSize(14);
    EXPECT_EQ(FullPaints(host, chart), 1) << c.Name;
    EXPECT_EQ(c.Font(chart).Size(), 14) << c.Name;
    // Cases with a null name have no published size, so only the in-place change is checked for
    // them.
    if (c.DottedName == nullptr) continue;
    // Clearing the records drops the first paint, so the expected count of 1 belongs to the
    // property write alone.
    host.ClearRecords();
    WritePropertyText(chart, c.DottedName, "20");
    EXPECT_EQ(FullPaints(host, chart), 1) << c.DottedName;
    EXPECT_EQ(c.Font(chart).Size(), 20) << c.DottedName;
  }
}

// Each setter gets the value it already holds, so a count of zero shows that unchanged values
// cause no repaint.
TEST(ChartFonts, AFontSetToItsOwnValueDoesNotRepaint) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  TFont& font = chart.Scale1X().Font();
  font.SetName(font.Name());
  font.SetStyle(font.Style());
  font.SetHeight(font.Height());
  EXPECT_EQ(FullPaints(host, chart), 0);
}

// Both checks read the axis scales without painting first, so any delay in passing the font on
// would fail them.
TEST(ChartFonts, AnAxisFontReachesTheAxisScaleAtOnce) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  chart.Scale1X().Font().SetSize(14);
  chart.LayerYSettings(5).Font().SetStyle(fsBold);
  EXPECT_EQ(chart.XScale(1).Font().Size(), 14);
  EXPECT_EQ(chart.YScale(5).Font().Style(), fsBold);
}

TEST(ChartFonts, SettingAWholeFontRepaintsOnce) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  TFont big;
  big.SetSize(24);
  chart.Scale1X().SetFont(big);
  EXPECT_EQ(FullPaints(host, chart), 1);
  host.ClearRecords();
  chart.TextLabel(1)->SetFont(big);
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// A stand-alone opaque scale paints at once on a change of its own font.
TEST(ScaleFont, AFontChangedInPlaceRepaintsTheScaleOnce) {
  // ProcessPaints and ClearRecords flush whatever attaching left pending, so the counts cover only
  // the font changes.
  TRecordingHost host;
  TScale scale;
  scale.AttachHost(&host);
  host.ProcessPaints();
  host.ClearRecords();
  scale.Font().SetSize(16);
  EXPECT_EQ(FullPaints(host, scale), 1);
  host.ClearRecords();
  WritePropertyText(scale, "Font.Style", "[fsBold]");
  EXPECT_EQ(FullPaints(host, scale), 1);
  scale.AttachHost(nullptr);
}

}  // namespace
}  // namespace zevo
