#pragma once
// The demo's curve: point i (1..250) lies at x = i, y = sin(0.1 i) i + 250, computed in extended
// precision and stored as a double.
#include <cmath>

namespace zevo::demo {

inline constexpr int CurvePointCount = 250;

inline double CurveX(int i) { return static_cast<double>(i); }

inline double CurveY(int i) {
  const long double x = static_cast<long double>(i);
  return static_cast<double>(std::sin(0.1L * x) * x + 250.0L);
}

}  // namespace zevo::demo
