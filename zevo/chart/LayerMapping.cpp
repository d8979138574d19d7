/*
 * Maps world values of each layer to control pixels and back through a factor and an offset per
 * axis, applied to the value or, on a logarithmic axis, to its natural logarithm. Update derives
 * and stores these factors together with the ranges they came from, and every other method only
 * reads them. The factors are long double; forward mapping clamps to the int range, sends NaN to
 * the top of that range, and sends non-positive logarithmic values to an axis edge.
 */
#include "zevo/chart/LayerMapping.h"

#include <algorithm>
#include <cmath>

#include "zevo/scales/AxisName.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// Largest int, so a clamped pixel always converts to int without overflow.
constexpr double PixelLimit = 2147483647.0;
constexpr double LogLimit = TLayerMapping::LogLimit;
constexpr int CanvasLimit = TLayerMapping::CanvasLimit;

// For example 0 becomes 1 and 20 becomes 16.
int ClampLayer(int layer) { return layer < 1 ? 1 : (layer > LayerCount ? LayerCount : layer); }

// Factor and offset of one axis: `lowEdge` is the pixel of the low range end, `highEdge` that of the
// high end, `span` the signed pixel distance from the first to the second.  `layer` and `direction`
// name the axis in the error.
struct TAxisFactors {
  long double Factor = 0;
  long double Offset = 0;
};

TAxisFactors AxisFactors(const TAxisRange& range, long double span, long double lowEdge, long double highEdge, int layer,
                         TAxisDirection direction) {
  long double lo = range.RangeLow;
  long double hi = range.RangeHigh;
  if (range.Logarithmic) {
    // The negated tests also reject NaN and zero.
    if (!(hi > 0) || !(lo > 0))
      throw EZevoVexplotError(AxisMessage(ChartAxisName(layer, direction), "Logarithmic axis must not be negative."));
    lo = std::log(lo);
    hi = std::log(hi);
  }
  // Solves Factor x lo + Offset = lowEdge and Factor x hi + Offset = highEdge; for x in 0..10 with
  // lowEdge 50 and highEdge 450 (span 400), Factor is 40 and Offset 50, so 0 maps to 50 and 10 to
  // 450.
  return {span / (hi - lo), (highEdge * lo - lowEdge * hi) / (lo - hi)};
}

// Maps one value; non-positive values on a logarithmic axis go to `edgeNormal` (or `edgeReversed`).
double MapValue(const TAxisRange& range, long double factor, long double offset, double value, double edgeNormal,
                double edgeReversed) {
  double p;
  if (range.Logarithmic) {
    // NaN fails this test as well; the edge is chosen by whether the range runs forwards or
    // reversed.
    if (!(value > LogLimit)) return range.RangeHigh >= range.RangeLow ? edgeNormal : edgeReversed;
    p = static_cast<double>(factor * std::log(static_cast<long double>(value)) + offset);
  } else {
    p = static_cast<double>(factor * value + offset);
  }
  if (std::isnan(p) || p > PixelLimit) return PixelLimit;
  if (p < -PixelLimit) return -PixelLimit;
  return p;
}

}  // namespace

void TLayerMapping::Update(const TChartGeometry& geometry, const std::array<TAxisRange, LayerCount>& x,
                           const std::array<TAxisRange, LayerCount>& y) {
  FGeometry = geometry;
  // Width and height of the data area; right and bottom are its far pixel edges.
  const int w = geometry.Width - geometry.MarginLeft - geometry.MarginRight - geometry.ShadowWidth;
  const int h = geometry.Height - geometry.MarginTop - geometry.MarginBottom - geometry.ShadowWidth;
  const int right = geometry.Width - geometry.MarginRight - geometry.ShadowWidth;
  const int bottom = geometry.Height - geometry.MarginBottom - geometry.ShadowWidth;
  for (int i = 0; i < LayerCount; ++i) {
    // Both axes of a layer are computed before either is stored, so a failing layer stays as it was.
    TLayerFactors f;
    if (w > 0) {
      const TAxisFactors a = AxisFactors(x[i], w, geometry.MarginLeft, right, i + 1, TAxisDirection::adX);
      f.FactorX = a.Factor;
      f.OffsetX = a.Offset;
    } else {
      f.FactorX = 0;
      // With no room across, every value maps to the control's middle.
      f.OffsetX = geometry.Width / 2.0L;
    }
    if (h > 0) {
      // A negative span with the bottom as low edge makes y grow upward: 0..10 with top 20 and
      // bottom 320 gives Factor -30 and Offset 320, so 10 maps to 20.
      const TAxisFactors a = AxisFactors(y[i], -h, bottom, geometry.MarginTop, i + 1, TAxisDirection::adY);
      f.FactorY = a.Factor;
      f.OffsetY = a.Offset;
    } else {
      f.FactorY = 0;
      f.OffsetY = geometry.Height / 2.0L;
    }
    // Reached only when neither axis threw, so an exception leaves this layer and all later ones
    // with their earlier factors.
    FFactors[i] = f;
    FX[i] = x[i];
    FY[i] = y[i];
  }
}

TPoint TLayerMapping::WorldToPixel(int layer, double x, double y) const {
  const int i = ClampLayer(layer) - 1;
  const TLayerFactors& f = FFactors[i];
  // Too-small logarithmic values go to x 0 or y Height (the left or bottom edge) on a forward
  // axis.
  const double px = MapValue(FX[i], f.FactorX, f.OffsetX, x, 0, FGeometry.Width);
  const double py = MapValue(FY[i], f.FactorY, f.OffsetY, y, FGeometry.Height, 0);
  // The default rounding mode rounds halves to the even neighbour.
  return {static_cast<int>(std::nearbyint(px)), static_cast<int>(std::nearbyint(py))};
}

// The index is not clamped here; callers pass 0..15.
int TLayerMapping::ExactCanvasX(int i, double x) const {
  const TLayerFactors& f = FFactors[static_cast<std::size_t>(i)];
  const double p = MapValue(FX[static_cast<std::size_t>(i)], f.FactorX, f.OffsetX, x, 0, FGeometry.Width);
  return std::clamp(static_cast<int>(std::nearbyint(p)), -CanvasLimit, CanvasLimit);
}

int TLayerMapping::ExactCanvasY(int i, double y) const {
  const TLayerFactors& f = FFactors[static_cast<std::size_t>(i)];
  const double p = MapValue(FY[static_cast<std::size_t>(i)], f.FactorY, f.OffsetY, y, FGeometry.Height, 0);
  return std::clamp(static_cast<int>(std::nearbyint(p)), -CanvasLimit, CanvasLimit);
}

const TAxisRange& TLayerMapping::XRange(int layer) const { return FX[static_cast<std::size_t>(ClampLayer(layer) - 1)]; }
const TAxisRange& TLayerMapping::YRange(int layer) const { return FY[static_cast<std::size_t>(ClampLayer(layer) - 1)]; }


void TLayerMapping::PixelToWorld(int layer, int px, int py, double& x, double& y) const {
  const int i = ClampLayer(layer) - 1;
  const TLayerFactors& f = FFactors[i];
  const auto inverse = [](const TAxisRange& range, long double factor, long double offset, int p) {
    if (factor == 0) return range.RangeLow;
    // Inverts pixel = Factor x value + Offset, taking exp on a logarithmic axis.
    const long double t = (p - offset) / factor;
    return static_cast<double>(range.Logarithmic ? std::exp(t) : t);
  };
  x = inverse(FX[i], f.FactorX, f.OffsetX, px);
  y = inverse(FY[i], f.FactorY, f.OffsetY, py);
}

const TLayerMapping::TLayerFactors& TLayerMapping::Factors(int layer) const { return FFactors[ClampLayer(layer) - 1]; }

// For example (40000, -5) becomes (30000, -5) and returns true.
bool ClampToCanvas(int& px, int& py) {
  bool changed = false;
  const auto clamp = [&changed](int& v) {
    if (v < -CanvasLimit) {
      v = -CanvasLimit;
      changed = true;
    } else if (v > CanvasLimit) {
      v = CanvasLimit;
      changed = true;
    }
  };
  clamp(px);
  clamp(py);
  return changed;
}

}  // namespace zevo
