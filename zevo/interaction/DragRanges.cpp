/*
 * Per-axis range arithmetic for the mouse drags, with no state and no calls into the chart.
 */
#include "zevo/interaction/DragRanges.h"

#include <cmath>

namespace zevo {

TRangeEnds PanAxis(double savedLow, double savedHigh, const TAxisRange& current, double steps) {
  if (current.Logarithmic) {
    // Example: range 10..1000 with steps 0.5 gives factor exp(ln 100 x 0.5) = 10, so saved ends
    // 10..1000 become 100..10000.
    const double factor = std::exp(std::log(current.RangeHigh / current.RangeLow) * steps);
    return {savedLow * factor, savedHigh * factor};
  }
  const double shift = (current.RangeHigh - current.RangeLow) * steps;
  return {savedLow + shift, savedHigh + shift};
}

double DragFraction(int from, int to, int extent) {
  if (extent <= 0) return 0;
  return (static_cast<double>(to) - from) / extent;
}

double SnapToPanGrid(double value, double step, double offset) {
  if (!(step > 0)) return value;
  // trunc snaps towards zero: value -7, step 5, offset 1 gives -5 + 1 = -4.
  return std::trunc(value / step) * step + offset;
}

TRangeEnds ZoomAboutCentre(double savedLow, double savedHigh, double factor) {
  const double centre = (savedHigh + savedLow) / 2;
  // Factor 2 on 10..20: centre 15, half 10, giving 5..25.
  const double half = (savedHigh - savedLow) * factor / 2;
  return {centre - half, centre + half};
}

}  // namespace zevo
