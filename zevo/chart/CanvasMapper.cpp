#include "zevo/chart/CanvasMapper.h"

namespace zevo {

TCanvasMapper::TCanvasMapper(const TLayerMapping& mapping, int layer)
    : FMapping(mapping),
      FLayerIndex((layer < 1 ? 1 : layer > LayerCount ? LayerCount : layer) - 1),
      FX(QuickAxis(mapping.XRange(layer), mapping.Factors(layer).FactorX, mapping.Factors(layer).OffsetX)),
      FY(QuickAxis(mapping.YRange(layer), mapping.Factors(layer).FactorY, mapping.Factors(layer).OffsetY)),
      FFactors{FX.Factor, FY.Factor},
      FOffsets{FX.Offset, FY.Offset},
      FSlacks{FX.Slack, FY.Slack} {}

TCanvasMapper::TQuickAxis TCanvasMapper::QuickAxis(const TAxisRange& range, long double factor, long double offset) {
  // 2^-44 rather than the 2^-49 the roundings need: a wide margin costs only a few more exact
  // computations.
  constexpr double RelativeError = 0x1p-44;
  const auto o = static_cast<double>(offset);
  return {static_cast<double>(factor), o, (Limit + 2 * std::fabs(o)) * RelativeError, range.Logarithmic};
}

}  // namespace zevo
