// Form descriptions store the properties of each class in a fixed order; the published tables list
// them in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "zevo/chart/BakGndImg.h"
#include "zevo/graphics/Font.h"
#include "zevo/interaction/CrossHair.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/Scale.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo {
namespace {

std::vector<std::string_view> Names(const TPersistent& object) {
  std::vector<std::string_view> names;
  for (const TPropertyInfo& info : object.PublishedProperties()) names.push_back(info.Name);
  return names;
}

using TNames = std::vector<std::string_view>;

const TNames AxisSettings = {"Caption",      "CaptionPosX", "CaptionPosY",   "CaptionAlignment", "CaptionAnchor",
                             "ColorScale",   "DateFormat",  "DecPlaces",     "Font",             "Logarithmic",
                             "LabelType",    "MinTicks",    "MinRange",      "MouseAction",      "RangeLow",
                             "RangeHigh",    "ShortTicks",  "ScaleInscript", "ScalePos",         "UserTickText",
                             "Visible"};

// Turning the caption and trimming the labels' zeros are ours and are stored after the classic
// properties.
TNames WithTail(TNames names, bool location) {
  if (location) names.push_back("ScaleLocation");
  names.push_back("CaptionRotated");
  names.push_back("TrimZeros");
  return names;
}

TEST(PublishedOrder, SettingsClassesListTheirPropertiesInStorageOrder) {
  struct TCase {
    const char* Name;
    std::unique_ptr<TPersistent> Object;
    TNames Expected;
  };
  TCase cases[] = {
      {"TTextLabel", std::make_unique<TTextLabel>(),
       {"PosX", "PosY", "Layer", "AttachToData", "ColorBkg", "ColorBorder", "ColorShadow", "ShadowDx", "ShadowDy",
        "Transparent", "Alignment", "VerticalAlignment", "Font", "Mode", "Caption", "Visible"}},
      {"TCrossHair", std::make_unique<TCrossHair>(), {"PosX", "PosY", "Color", "Layer", "Mode", "LineType", "LineWid"}},
      {"TBakGndImg", std::make_unique<TBakGndImg>(),
       {"Name", "IncludePath", "FillMode", "AreaMode", "AreaColor", "AreaLeft", "AreaRight", "AreaTop", "AreaBottom"}},
      {"TDTLabel", std::make_unique<TDTLabel>(),
       {"TimeFormat", "DateSeparator", "TimeSeparator", "YearLength", "MonthName", "DateOrder", "DateForTime"}},
      {"TScaleProps", std::make_unique<TScaleProps>(), WithTail(AxisSettings, false)},
      {"TScalePropsHoriz", std::make_unique<TScalePropsHoriz>(), WithTail(AxisSettings, true)},
      {"TScalePropsVert", std::make_unique<TScalePropsVert>(), WithTail(AxisSettings, true)},
  };
  for (const TCase& c : cases) EXPECT_EQ(Names(*c.Object), c.Expected) << c.Name;
}

// The scale control also has the framework's properties: its bounds come first, as descriptions write
// them, and the others it publishes keep their places among the stored ones.
TEST(PublishedOrder, TheScaleListsItsPropertiesInStorageOrder) {
  const TNames stored = {"Align",        "Anchors",       "Caption",    "CaptionPosX",  "CaptionPosY",
                         "CaptionAlignment", "CaptionAnchor", "ColorBackGnd", "ColorScale", "ColorScheme",
                         "DateFormat",   "DecPlaces",     "Font",       "FrameStyle",   "LabelType",
                         "Logarithmic",  "MarginTop",     "MarginBottom", "MarginLeft", "MarginRight",
                         "MinTicks",     "MouseAction",   "NumTicks",   "ParentFont",   "ParentShowHint",
                         "PopupMenu",    "RangeLow",      "RangeHigh",  "ShortTicks",   "ShowBaseLine",
                         "ShowHint",     "ScaleInscript", "ScaleType",  "Transparent",  "UserTickText",
                         "Visible",
                         // ours come after the classic properties
                         "RenderQuality", "CaptionRotated", "TrimZeros"};
  const TScale scale;
  // Events follow the properties; their order is not stored.
  TNames published;
  for (const TPropertyInfo& info : scale.PublishedProperties())
    if (info.Syntax != TValueSyntax::vsEvent) published.push_back(info.Name);
  TNames expected = {"Left", "Top", "Width", "Height"};
  std::copy_if(stored.begin(), stored.end(), std::back_inserter(expected), [&](std::string_view name) {
    return std::find(published.begin(), published.end(), name) != published.end();
  });
  // Equal also means that the scale publishes nothing that is not stored.
  EXPECT_EQ(published, expected);
}

}  // namespace
}  // namespace zevo
