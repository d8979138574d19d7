#include "zevo/chart/CanvasMapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace zevo {
namespace {

using TRanges = std::array<TAxisRange, LayerCount>;

// The quick canvas mapping against its reference, the exact mapping clamped to the canvas: random
// ranges (linear and logarithmic, normal and reversed, narrow and far off), values on and next to
// rounding ties, at the clamp limit, outside every range, and not finite.
TEST(CanvasMapper, GivesThePixelsOfTheExactMappingClampedToTheCanvas) {
  std::mt19937 random(5);
  const auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto range = [&]() -> TAxisRange {
    switch (pick(5)) {
      case 0: {
        const double lo = uniform(-1e6, 1e6);
        return {lo, lo + uniform(1e-9, 1e-3)};
      }
      case 1: {
        const double lo = std::exp(uniform(-30, 30));
        return {lo, lo * std::exp(uniform(0.01, 40)), true};
      }
      case 2: {
        const double hi = std::exp(uniform(-30, 30));
        return {hi * std::exp(uniform(0.01, 40)), hi, true};
      }
      case 3:
        return {uniform(1e11, 1e12), uniform(1e11, 1e12)};
      default:
        return {uniform(-1000, 1000), uniform(-1000, 1000)};
    }
  };
  long ties = 0;
  for (int scene = 0; scene < 400; ++scene) {
    const TChartGeometry geometry{100 + pick(900), 60 + pick(700), pick(80), pick(80), pick(80), pick(80), pick(5)};
    TRanges x, y;
    for (std::size_t i = 0; i < LayerCount; ++i) {
      x[i] = range();
      y[i] = range();
    }
    TLayerMapping mapping;
    mapping.Update(geometry, x, y);
    for (const int layer : {0, 1, 2, 17}) {  // numbers outside 1..16 are clamped
      const TLayerMapping::TLayerFactors& f = mapping.Factors(layer);
      const TCanvasMapper map(mapping, layer);
      // A world value whose exact pixel is `pixel`, as near as doubles get.
      const auto worldOf = [](const TAxisRange& r, long double factor, long double offset, long double pixel) {
        const long double t = (pixel - offset) / factor;
        return static_cast<double>(r.Logarithmic ? std::exp(t) : t);
      };
      const TAxisRange& xr = mapping.XRange(layer);
      const TAxisRange& yr = mapping.YRange(layer);
      for (int n = 0; n < 500; ++n) {
        double wx = worldOf(xr, f.FactorX, f.OffsetX, uniform(-100, 1100));
        double wy = worldOf(yr, f.FactorY, f.OffsetY, uniform(-100, 900));
        switch (pick(8)) {
          case 0:  // a rounding tie and its neighbours
            wx = worldOf(xr, f.FactorX, f.OffsetX, pick(1000) + 0.5L);
            wy = worldOf(yr, f.FactorY, f.OffsetY, pick(800) - 0.5L);
            if (pick(2) == 0) wx = std::nextafter(wx, pick(2) == 0 ? 1e308 : -1e308);
            if (pick(2) == 0) wy = std::nextafter(wy, pick(2) == 0 ? 1e308 : -1e308);
            break;
          case 1:  // the clamp limit
            wx = worldOf(xr, f.FactorX, f.OffsetX, (pick(2) == 0 ? 1 : -1) * (30000 + pick(7) / 2.0L - 1.5L));
            wy = worldOf(yr, f.FactorY, f.OffsetY, (pick(2) == 0 ? 1 : -1) * (30000 + pick(7) / 2.0L - 1.5L));
            break;
          case 2:
            wx = pick(2) == 0 ? std::numeric_limits<double>::quiet_NaN() : -std::numeric_limits<double>::infinity();
            wy = pick(2) == 0 ? 0.0 : uniform(-1e300, 1e300);
            break;
          default:
            break;
        }
        TPoint expected = mapping.WorldToPixel(layer, wx, wy);
        ClampToCanvas(expected.X, expected.Y);
        ASSERT_EQ(map(wx, wy), expected) << "scene " << scene << " layer " << layer << " x " << wx << " y " << wy;
        const long double px = f.FactorX * static_cast<long double>(xr.Logarithmic ? std::log(wx) : wx) + f.OffsetX;
        ties += std::fabs(std::fabs(px - std::floor(px)) - 0.5L) < 1e-9L;
      }
    }
  }
  EXPECT_GT(ties, 10000);  // the ties really were exercised
}

}  // namespace
}  // namespace zevo
