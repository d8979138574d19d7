/*
 * Tests the chart's published properties as named text values. Get and Set look a name up in
 * PublishedProperties and read or write through its TPropertyInfo. The tests check a new chart's
 * default text, that writes go through setters that can clamp or reject, and that unparsable text
 * raises EConvertError and leaves the value unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "interaction/Vexplot.h"

namespace zevo {
namespace {

std::string Get(const TVexplot& chart, std::string_view name) {
  const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), name);
  // An unknown name yields readable text instead of dereferencing null, so EXPECT_EQ reports it as
  // a mismatch.
  return info == nullptr ? "(no such property)" : info->Get(chart);
}

void Set(TVexplot& chart, std::string_view name, std::string_view text) {
  const TPropertyInfo* info = FindProperty(chart.PublishedProperties(), name);
  // A failing ASSERT in a void helper returns only from the helper, so an unknown name skips the
  // write while the calling test goes on.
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
  // Where ReadBack differs from Written, the setter changed the value, for example CaptionTrim
  // written as 3 reads back 5.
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
  // FillColor reads back the aqua written to TextBkColor, and MarginLeft the 60 written to LRim.
  EXPECT_EQ(Get(chart, "FillColor"), "clAqua");
}

TEST(VexplotProperties, BadTextRaisesAndChangesNothing) {
  TVexplot chart;
  EXPECT_THROW(Set(chart, "GridStyle", "gsSomething"), EConvertError);
  EXPECT_THROW(Set(chart, "MarginTop", "twelve"), EConvertError);
  // Both values must be unchanged after the failed writes.
  EXPECT_EQ(Get(chart, "GridStyle"), "gsNone");
  EXPECT_EQ(Get(chart, "MarginTop"), "20");
}

}  // namespace
}  // namespace zevo
