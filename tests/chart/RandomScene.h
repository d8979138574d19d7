#pragma once
// Randomness for the twin-chart tests, which drive a chart with shortcuts and its reference alike.
#include <cmath>
#include <random>

#include "zevo/persistence/Color.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo::testing {

class TRandom {
 public:
  explicit TRandom(unsigned seed) : FEngine(seed) {}
  int Pick(int n) { return static_cast<int>(FEngine() % static_cast<unsigned>(n)); }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(FEngine); }
  TColor Color() { return static_cast<TColor>(FEngine() & 0xFFFFFF); }

 private:
  std::mt19937 FEngine;
};

// The world value at `fraction` of an axis's range (of its logarithm on a logarithmic axis).
inline double OnAxis(const TScaleProps& axis, double fraction) {
  const double lo = axis.RangeLow(), hi = axis.RangeHigh();
  if (axis.Logarithmic()) return std::exp(std::log(lo) + fraction * (std::log(hi) - std::log(lo)));
  return lo + fraction * (hi - lo);
}

}  // namespace zevo::testing
