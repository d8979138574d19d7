#pragma once
// A 40 x 30 data area whose world x runs from -10 to 30 and world y from 0 to 30 (upwards) on every
// layer: world (x, y) lands on output pixel (x + 10, 30 - y), pixel (x, y) on (x, y).  Items are rendered into a 41 x 31 bitmap (the data
// area plus one row and column, as the chart sizes it) and compared pixel by pixel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zevo/chart/ItemRenderer.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo::testing {

inline constexpr TColor Background = clWhite;

class ItemRenderFixture : public ::testing::Test {
 protected:
  ItemRenderFixture() {
    Geometry = {60, 50, 10, 10, 5, 15, 0};
    for (int i = 0; i < LayerCount; ++i) {
      XRanges[static_cast<std::size_t>(i)] = {-10, 30, false};
      YRanges[static_cast<std::size_t>(i)] = {0, 30, false};
    }
    Mapping.Update(Geometry, XRanges, YRanges);
    Settings.Geometry = Geometry;
    Settings.XRanges = XRanges;
    Settings.YRanges = YRanges;
  }

  // A fresh bitmap of the data area (plus one) in the background colour.
  static void Blank(TBitmap& bitmap, TColor color = Background, int width = 41, int height = 31) {
    bitmap.SetSize(width, height);
    TCanvas& c = bitmap.Canvas();
    c.Brush().Color = color;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, width, height});
  }

  // Renders the items as one run of the data-area renderer, annotations after data.
  void Render(const std::vector<TvxChartItem>& items, TColor background = Background) {
    if (Out.Width() == 0) Blank(Out, background);
    RenderOn(Out.Canvas(), items, background);
  }
  void RenderOn(TCanvas& canvas, const std::vector<TvxChartItem>& items, TColor background = Background) {
    Renderer.Begin(canvas, Mapping, Settings, background, 1);
    for (std::size_t i = 0; i < items.size(); ++i)
      Renderer.RenderItem(canvas, items[i], static_cast<int>(i), false, Texts);
    Renderer.FlushPolyline(canvas);
  }

  // A blank reference bitmap with a canvas prepared like the renderer's start state.
  TCanvas& Reference(TColor background = Background) {
    Blank(Expected, background);
    TCanvas& c = Expected.Canvas();
    c.Pen().Width = 1;
    c.Pen().Style = TPenStyle::psSolid;
    return c;
  }

  // Every pixel of Out equals the one of Expected.
  void ExpectSameAsReference() const { ExpectSameImage(Out, Expected); }

  static void ExpectSameImage(const TBitmap& actual, const TBitmap& expected) {
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int differences = 0;
    std::string first;
    for (int y = 0; y < actual.Height(); ++y)
      for (int x = 0; x < actual.Width(); ++x)
        if (actual.PixelColor(x, y) != expected.PixelColor(x, y)) {
          if (differences++ == 0) {
            std::ostringstream where;
            where << "(" << x << ", " << y << "): got " << actual.PixelColor(x, y) << ", expected "
                  << expected.PixelColor(x, y);
            first = where.str();
          }
        }
    EXPECT_EQ(differences, 0) << "first difference at " << first;
  }

  // Pixels of a row or column as characters: '.' for the background, '#' for `ink`, '?' otherwise.
  std::string Row(int y, int x1, int x2, TColor ink = clBlack) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += Code(Out.PixelColor(x, y), ink);
    return s;
  }
  std::string Column(int x, int y1, int y2, TColor ink = clBlack) const {
    std::string s;
    for (int y = y1; y <= y2; ++y) s += Code(Out.PixelColor(x, y), ink);
    return s;
  }
  int CountPixels(TColor color) const { return CountColor(Out, color); }
  static int CountColor(const TBitmap& bitmap, TColor color) {
    int n = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.PixelColor(x, y) == color ? 1 : 0;
    return n;
  }
  TColor At(int x, int y) const { return Out.PixelColor(x, y); }

  static char Code(TColor c, TColor ink) { return c == Background ? '.' : c == ink ? '#' : '?'; }

  TChartGeometry Geometry;
  std::array<TAxisRange, LayerCount> XRanges{};
  std::array<TAxisRange, LayerCount> YRanges{};
  TLayerMapping Mapping;
  TItemRenderSettings Settings;
  TLongTextArray Texts{};
  TItemRenderer Renderer;
  TBitmap Out;
  TBitmap Expected;
};

// Item builders: black pen, silver fill, pen width 1, layer 1, world coordinates.
inline TvxChartItem MakeItem(TvxItemKind kind, double x = 0, double y = 0, double x2 = 0, double y2 = 0) {
  TvxChartItem item;
  item.Kind = kind;
  item.X = x;
  item.Y = y;
  item.X2 = x2;
  item.Y2 = y2;
  item.Color = clBlack;
  item.FillColor = clSilver;
  item.LineWidth = 1;
  item.Layer = 1;
  return item;
}

inline TvxChartItem WithMode(TvxChartItem item, int mode) {
  item.CoordMode = static_cast<std::uint8_t>(mode);
  return item;
}

inline TvxChartItem WithColor(TvxChartItem item, TColor pen, TColor fill = clSilver) {
  item.Color = pen;
  item.FillColor = fill;
  return item;
}

inline TvxChartItem WithParams(TvxChartItem item, int p1, int p2 = 0, int p3 = 0) {
  item.Param1 = p1;
  item.Param2 = p2;
  item.Param3 = p3;
  return item;
}

inline TvxChartItem Mark(double x, double y, int shape, TColor color = clBlack, int mode = 0) {
  TvxChartItem item = MakeItem(TvxItemKind::ikMark, x, y);
  item.Param3 = shape;
  item.Color = color;
  item.CoordMode = static_cast<std::uint8_t>(mode);
  return item;
}

}  // namespace zevo::testing
