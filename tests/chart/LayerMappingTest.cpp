/*
 * Checks TLayerMapping, which Update fills from a chart geometry and from one x range and one y
 * range per layer. The mapping then turns a layer's world coordinates into control pixels and
 * back. The cases cover linear, reversed and logarithmic axes, rounding of halves to even,
 * clamping of huge or undefined results, layer numbers out of range, a control too narrow for a
 * data area, the shadow, and the exception Update raises for a non-positive logarithmic range.
 * ClampToCanvas limits a pixel pair to plus or minus 30000.
 */
#include "zevo/chart/LayerMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "ParamNames.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

using TRanges = std::array<TAxisRange, LayerCount>;

// Gives every layer the same range, so a case only has to name one pair of ranges.
TRanges AllLayers(TAxisRange range) {
  TRanges r;
  r.fill(range);
  return r;
}

// The control of the demo: 495 x 335 with margins 50, 20, 20, 25.
constexpr TChartGeometry DemoGeometry{495, 335, 50, 20, 20, 25, 0};

// One parameterized case: the axis ranges for all layers, a world point on layer 1 and the control
// pixel it must map to.
struct TMapCase {
  const char* Name;
  TAxisRange X;
  TAxisRange Y;
  double WorldX;
  double WorldY;
  TPoint Expected;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const TMapCase& c, std::ostream* os) { *os << c.Name; }

class WorldToPixelCases : public ::testing::TestWithParam<TMapCase> {};

TEST_P(WorldToPixelCases, MapsToTheExpectedControlPixel) {
  const TMapCase& c = GetParam();
  TLayerMapping mapping;
  mapping.Update(DemoGeometry, AllLayers(c.X), AllLayers(c.Y));
  EXPECT_EQ(mapping.WorldToPixel(1, c.WorldX, c.WorldY), c.Expected) << c.Name;
}

constexpr TAxisRange Lin0To250{0, 250, false};
constexpr TAxisRange Lin10To600{10, 600, false};
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// With the demo geometry the data area spans x 50 to 475 and y 20 to 310. On a log x axis from 1
// to 1000, the value 10 is one decade of three: 50 + 425 / 3 = 191.67, rounded to 192.
// Non-positive values on a log axis go to the control's edge, not the data area's. Huge results
// are clamped to the int limits, and because y grows downward, world y -1e300 gives +2147483647.
INSTANTIATE_TEST_SUITE_P(
    Mapping, WorldToPixelCases,
    ::testing::Values(
        TMapCase{"low ends at the left and bottom edges", Lin0To250, Lin10To600, 0, 10, {50, 310}},
        TMapCase{"high ends at the right and top edges", Lin0To250, Lin10To600, 250, 600, {475, 20}},
        TMapCase{"reversed x: low end right", {10, 0, false}, Lin10To600, 10, 10, {50, 310}},
        TMapCase{"reversed x: high end left", {10, 0, false}, Lin10To600, 0, 10, {475, 310}},
        TMapCase{"log x 1..1000: 10 a third across", {1, 1000, true}, Lin10To600, 10, 10, {192, 310}},
        TMapCase{"log x: zero goes to the control's left edge", {1, 1000, true}, Lin10To600, 0, 10, {0, 310}},
        TMapCase{"log x: negative goes to the left edge", {1, 1000, true}, Lin10To600, -5, 10, {0, 310}},
        TMapCase{"reversed log x: zero goes to the right edge", {1000, 1, true}, Lin10To600, 0, 10, {495, 310}},
        TMapCase{"log y: zero goes to the control's bottom", Lin0To250, {1, 1000, true}, 0, 0, {50, 335}},
        TMapCase{"reversed log y: zero goes to the top", Lin0To250, {1000, 1, true}, 0, -1, {50, 0}},
        TMapCase{"huge values are clamped", Lin0To250, Lin10To600, 1e300, -1e300, {2147483647, 2147483647}},
        TMapCase{"huge negative values are clamped", Lin0To250, Lin10To600, -1e300, 1e300, {-2147483647, -2147483647}},
        TMapCase{"not a number becomes the upper limit", Lin0To250, Lin10To600, Nan, Nan, {2147483647, 2147483647}}),
    testing::PrintedName());

TEST(LayerMapping, RoundsHalvesToTheEvenNeighbour) {
  // Factor 1 and offset 0 on both axes: the pixel is the world value.
  TLayerMapping mapping;
  mapping.Update({10, 10, 0, 0, 0, 0, 0}, AllLayers({0, 10, false}), AllLayers({10, 0, false}));
  // 2.5 and -2.5 round to 2 and -2 while 3.5 rounds to 4; neither truncation nor rounding away
  // from zero gives all three.
  EXPECT_EQ(mapping.WorldToPixel(1, 2.5, 2.5), (TPoint{2, 2}));
  EXPECT_EQ(mapping.WorldToPixel(1, 3.5, 3.5), (TPoint{4, 4}));
  EXPECT_EQ(mapping.WorldToPixel(1, -2.5, 0.5), (TPoint{-2, 0}));
}

// Layers 0 and -7 use layer 1, whose range 0 to 250 puts world 100 at 50 + 100 * 425 / 250 = 220.
// Layers 17 and 16 use the last entry, 0 to 425, where 100 lands at 150.
TEST(LayerMapping, LayerNumbersOutsideTheRangeUseTheNearestLayer) {
  TRanges x = AllLayers({0, 1, false});
  x[0] = {0, 250, false};
  x[15] = {0, 425, false};
  TLayerMapping mapping;
  mapping.Update(DemoGeometry, x, AllLayers(Lin10To600));
  EXPECT_EQ(mapping.WorldToPixel(0, 125, 10).X, mapping.WorldToPixel(1, 125, 10).X);
  EXPECT_EQ(mapping.WorldToPixel(-7, 100, 10).X, 220);
  EXPECT_EQ(mapping.WorldToPixel(17, 100, 10).X, mapping.WorldToPixel(16, 100, 10).X);
  EXPECT_EQ(mapping.WorldToPixel(17, 100, 10).X, 150);
}

TEST(LayerMapping, ANarrowControlMapsEveryValueToItsMiddle) {
  TLayerMapping mapping;
  // 45 pixels wide with 50 pixels of margins: no data width; Width / 2 = 22.5 rounds to 22.
  mapping.Update({45, 335, 30, 20, 20, 25, 0}, AllLayers(Lin0To250), AllLayers(Lin10To600));
  // The result depends neither on the value nor on the layer.
  for (int layer = 1; layer <= LayerCount; ++layer) {
    EXPECT_EQ(mapping.WorldToPixel(layer, -1e9, 10).X, 22);
    EXPECT_EQ(mapping.WorldToPixel(layer, 0, 10).X, 22);
    EXPECT_EQ(mapping.WorldToPixel(layer, 1e9, 10).X, 22);
  }
  // The y axis still has room and keeps mapping.
  EXPECT_EQ(mapping.WorldToPixel(1, 0, 600).Y, 20);
}

// A shadow of 5 takes 5 pixels off the right and bottom of the data area: the high x end moves
// from 475 to 470 and the low y end from 310 to 305.
TEST(LayerMapping, TheShadowNarrowsTheDataArea) {
  TLayerMapping mapping;
  mapping.Update({495, 335, 50, 20, 20, 25, 5}, AllLayers(Lin0To250), AllLayers(Lin10To600));
  EXPECT_EQ(mapping.WorldToPixel(1, 250, 10), (TPoint{470, 305}));
}

// Update works through the layers in order and stops at the first bad one, leaving the mapping
// partly updated. The message names the layer and the axis. Layer 4, with the new range 0 to 500,
// maps 500 to 475; layer 16 still has 0 to 250, so 250 maps to 475 there.
TEST(LayerMapping, ANonPositiveLogarithmicRangeRaisesAndKeepsTheFailingLayer) {
  TLayerMapping mapping;
  mapping.Update(DemoGeometry, AllLayers(Lin0To250), AllLayers(Lin10To600));
  const TPoint before = mapping.WorldToPixel(5, 125, 10);

  TRanges x = AllLayers({0, 500, false});
  x[4] = {0, 100, true};  // layer 5: logarithmic with RangeLow 0
  try {
    mapping.Update(DemoGeometry, x, AllLayers(Lin10To600));
    FAIL() << "no exception";
  } catch (const EZevoVexplotError& e) {
    EXPECT_STREQ(e.what(), "layer 5 x axis: Logarithmic axis must not be negative.");
  }
  // Layers 1..4 took the new range, layer 5 and the ones after it kept the old one.
  EXPECT_EQ(mapping.WorldToPixel(4, 500, 10).X, 475);
  EXPECT_EQ(mapping.WorldToPixel(5, 125, 10), before);
  EXPECT_EQ(mapping.WorldToPixel(16, 250, 10).X, 475);
}

TEST(LayerMapping, ANegativeLogarithmicYRangeRaisesAsWell) {
  TLayerMapping mapping;
  // A negative low end on a log y axis throws the same exception type.
  EXPECT_THROW(mapping.Update(DemoGeometry, AllLayers(Lin0To250), AllLayers({-1, 10, true})), EZevoVexplotError);
}

TEST(LayerMapping, PixelToWorldInvertsTheMapping) {
  TLayerMapping mapping;
  mapping.Update(DemoGeometry, AllLayers({1, 1000, true}), AllLayers(Lin10To600));
  double x = 0;
  double y = 0;
  // Mapping the corners of the data area back gives the ends of the ranges, also through the
  // logarithm on x.
  mapping.PixelToWorld(1, 475, 20, x, y);
  EXPECT_NEAR(x, 1000, 1e-9);
  EXPECT_NEAR(y, 600, 1e-9);
  mapping.PixelToWorld(1, 50, 310, x, y);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 10, 1e-9);
}

// With no data width the x factor is zero, and any pixel maps back to RangeLow, here 3.
TEST(LayerMapping, PixelToWorldOnAZeroFactorGivesTheLowRangeEnd) {
  TLayerMapping mapping;
  mapping.Update({45, 335, 30, 20, 20, 25, 0}, AllLayers({3, 7, false}), AllLayers(Lin10To600));
  double x = 0;
  double y = 0;
  mapping.PixelToWorld(1, 10, 310, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_NEAR(y, 10, 1e-9);
}

// Values within plus or minus 30000 pass through and the call returns false. Outside that range
// each coordinate is limited on its own and the call returns true.
TEST(ClampToCanvas, LimitsBothCoordinatesAndReportsAChange) {
  struct TCase {
    int X, Y;
    int ExpectedX, ExpectedY;
    bool Changed;
  };
  const TCase cases[] = {{0, 0, 0, 0, false},           {30000, -30000, 30000, -30000, false},
                         {30001, 5, 30000, 5, true},     {5, -30001, 5, -30000, true},
                         {-2147483647, 2147483647, -30000, 30000, true}};
  for (const TCase& c : cases) {
    int x = c.X;
    int y = c.Y;
    EXPECT_EQ(ClampToCanvas(x, y), c.Changed) << c.X << "," << c.Y;
    EXPECT_EQ(x, c.ExpectedX);
    EXPECT_EQ(y, c.ExpectedY);
  }
}

}  // namespace
}  // namespace zevo
