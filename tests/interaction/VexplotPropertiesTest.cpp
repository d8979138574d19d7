/*
 * Tests the chart's published property table: each property is found by name, read and written as
 * text, and the writes pass through the chart's setters. The Get and Set helpers look a flat name
 * up with FindProperty. The later tests use WritePropertyText and ReadPropertyText to walk dotted
 * paths into the settings objects. They check the results on the chart's own accessors and on the
 * paints recorded by a host.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/ChartProbe.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo {
namespace {

std::string Get(const TVexplot& chart, std::string_view name) {
  const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), name);
  // An unknown name gives a marker text instead of a crash, so the failure shows as a value
  // mismatch tagged with the property name.
  return info == nullptr ? "(no such property)" : info->Get(chart);
}

void Set(TVexplot& chart, std::string_view name, std::string_view text) {
  const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), name);
  // A fatal assertion inside a helper returns only from the helper. The calling test goes on, and
  // the missing name shows in the failure output.
  ASSERT_NE(info, nullptr) << name;
  info->Set(chart, text);
}

TEST(VexplotProperties, ReadTheDefaultsOfANewChart) {
  const TVexplot chart;
  const std::pair<const char*, const char*> defaults[] = {
      {"AllocSize", "1000"},        {"AutoRedraw", "True"},          {"CaptionTrim", "100"},
      {"CaptionAlignment", "taRightJustify"}, {"CaptionAnchorHoriz", "cahChartRight"},
      {"CaptionAnchorVert", "cavChartTop"},   {"CaptionPosY", "-16"},  {"ChartColor", "clWhite"},
      {"DataColor", "clBlack"},     {"FillColor", "clSilver"},       {"TextBkColor", "clSilver"},
      {"GridStyle", "gsNone"},      {"LineWidth", "1"},              {"MarginLeft", "50"},
      {"MarginRight", "20"},        {"MarginTop", "20"},             {"MarginBottom", "40"},
      {"PenStyle", "psSolid"},      {"ShadowStyle", "ssFlying"},     {"TextAlignment", "taCenter"},
      {"TextBkStyle", "tbClear"},   {"WindColor", "clBtnFace"},      {"MinDupMarkDist", "1"},
  };
  for (const auto& [name, text] : defaults) EXPECT_EQ(Get(chart, name), text) << name;
}

TEST(VexplotProperties, WritesGoThroughTheSettersWithTheirRules) {
  TVexplot chart;
  struct TCase {
    const char* Name;
    const char* Written;
    const char* ReadBack;
  };
  // The cases run in order on one chart. A read-back that differs from the written text shows the
  // setter changed or refused the value: CaptionTrim 3 reads back 5, and AllocSize 0 leaves 1000.
  const TCase cases[] = {
      {"CaptionTrim", "3", "5"},          {"AllocSize", "0", "1000"},       {"ClassDefault", "255", "0"},
      {"MinDupMarkDist", "9", "3"},       {"ShadowWidth", "40", "32"},      {"GridDx", "-5", "0"},
      {"GridStyle", "gsDotLines", "gsDotLines"}, {"Caption", "Moving", "Moving"},
      {"DataColor", "clRed", "clRed"},    {"LRim", "60", "60"},             {"TextBkColor", "clAqua", "clAqua"},
  };
  for (const TCase& c : cases) {
    Set(chart, c.Name, c.Written);
    EXPECT_EQ(Get(chart, c.Name), c.ReadBack) << c.Name;
  }
  // The aliases share their fields.
  EXPECT_EQ(Get(chart, "MarginLeft"), "60");
  // FillColor reads the clAqua written through TextBkColor, just as MarginLeft reads the 60
  // written through LRim.
  EXPECT_EQ(Get(chart, "FillColor"), "clAqua");
}

TEST(VexplotProperties, BadTextRaisesAndChangesNothing) {
  TVexplot chart;
  EXPECT_THROW(Set(chart, "GridStyle", "gsSomething"), EConvertError);
  EXPECT_THROW(Set(chart, "MarginTop", "twelve"), EConvertError);
  // The defaults gsNone and 20 still read back after each throw, so a failed conversion leaves the
  // field untouched.
  EXPECT_EQ(Get(chart, "GridStyle"), "gsNone");
  EXPECT_EQ(Get(chart, "MarginTop"), "20");
}

// Settings objects (axes, cross-hairs, fonts, the background image, joint layers) are reached by dotted
// names, and writing through them goes through their setters to the chart.
TEST(VexplotProperties, DottedNamesReachTheSettingsObjects) {
  TVexplot chart;
  WritePropertyText(chart, "Scale2X.RangeHigh", "500");
  EXPECT_THROW(WritePropertyText(chart, "Scale3Y.Logarithmic", "True"), Exception);  // its range reaches 0
  // Raising the low end to 1 first is what lets the next write make the axis logarithmic, so the
  // order of these two writes matters.
  WritePropertyText(chart, "Scale3Y.RangeLow", "1");
  WritePropertyText(chart, "Scale3Y.Logarithmic", "True");
  WritePropertyText(chart, "CrossHair2.Color", "clLime");
  WritePropertyText(chart, "TextFont.Style", "[fsBold,fsItalic]");
  WritePropertyText(chart, "Font.Name", "DejaVu Serif");
  WritePropertyText(chart, "BackGroundImg.FillMode", "bfStretch");
  EXPECT_EQ(chart.Scale2X().RangeHigh(), 500);
  EXPECT_EQ(chart.XScale(2).RangeHigh(), 500);  // the internal scale follows its settings
  // The value is compared with a fresh chart's, so the check holds whatever the default is and
  // shows only layer 2's axis changed.
  EXPECT_EQ(chart.Scale1X().RangeHigh(), TVexplot().Scale1X().RangeHigh());
  EXPECT_TRUE(chart.Scale3Y().Logarithmic());
  EXPECT_EQ(chart.CrossHair2().Color(), clLime);
  EXPECT_NE(chart.CrossHair1().Color(), clLime);
  EXPECT_EQ(chart.TextFont().Style(), fsBold | fsItalic);
  EXPECT_EQ(Get(chart, "TextFontStyle"), "[fsBold,fsItalic]");
  EXPECT_EQ(chart.Font().Name(), "DejaVu Serif");
  EXPECT_EQ(ReadPropertyText(chart, "BackGroundImg.FillMode"), "bfStretch");
  // A settings object itself takes no text, and a layer above 4 names no property. Both fail with
  // a conversion error.
  EXPECT_THROW(WritePropertyText(chart, "Scale1X", "0"), EConvertError);
  EXPECT_THROW(WritePropertyText(chart, "Scale5X.RangeHigh", "1"), EConvertError);  // layers 1..4 only
}

// Fonts report no changes of their own: a write through a dotted name tells the axis settings (which
// pass it on to the internal scale) or repaints the chart.
TEST(VexplotProperties, FontWritesByNameReachTheAxesAndRepaint) {
  TRecordingHost host;
  TVexplot chart;
  Show(chart, host);
  WritePropertyText(chart, "Scale1X.Font.Style", "[fsBold]");
  EXPECT_EQ(chart.XScale(1).Font().Style(), fsBold);
  WritePropertyText(chart, "Scale2Y.DateFormat.DateSeparator", "/");
  EXPECT_EQ(chart.YScale(2).DateFormat().DateSeparator(), '/');
  host.ClearRecords();
  WritePropertyText(chart, "Font.Name", "DejaVu Serif");
  EXPECT_EQ(FullPaints(host, chart), 1);
  chart.SetAutoRedraw(false);
  WritePropertyText(chart, "Font.Height", "-20");
  // There is no ClearRecords since the last check, so a count still at 1 means the height write
  // with AutoRedraw off caused no further full paint.
  EXPECT_EQ(FullPaints(host, chart), 1);
}

// Each settings property leads to its own object, of the class its table entry names.
TEST(VexplotProperties, EverySettingsObjectIsItsOwnAndOfItsDeclaredClass) {
  TVexplot chart;
  const std::pair<const char*, TPersistent*> objects[] = {
      {"Scale1X", &chart.Scale1X()},       {"Scale2X", &chart.Scale2X()},       {"Scale3X", &chart.Scale3X()},
      {"Scale4X", &chart.Scale4X()},       {"Scale1Y", &chart.Scale1Y()},       {"Scale2Y", &chart.Scale2Y()},
      {"Scale3Y", &chart.Scale3Y()},       {"Scale4Y", &chart.Scale4Y()},       {"CrossHair1", &chart.CrossHair1()},
      {"CrossHair2", &chart.CrossHair2()}, {"CrossHair3", &chart.CrossHair3()}, {"CrossHair4", &chart.CrossHair4()},
      {"BackGroundImg", &chart.BackGroundImg()}, {"JointLayers", &chart.JointLayers()},
      {"TextFont", &chart.TextFont()},     {"Font", &chart.Font()},
  };
  for (const auto& [name, object] : objects) {
    const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), name);
    ASSERT_NE(info, nullptr) << name;
    ASSERT_NE(info->Object, nullptr) << name;
    // The table entry's accessor must return the very object the chart's getter returns, and
    // TypeName must match that object's ClassName.
    EXPECT_EQ(info->Object(chart), object) << name;
    EXPECT_EQ(info->TypeName, object->ClassName()) << name;
    EXPECT_FALSE(object->PublishedProperties().empty()) << name;
  }
}

}  // namespace
}  // namespace zevo
