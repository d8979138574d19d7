#pragma once
// Small numeric routines shared by the renderer, the mouse code, the grid and the tick labels.
// Rounding is to the nearest integer with halves to the even neighbour, as everywhere in the chart.
#include "zevo/Export.h"

namespace zevo {

// Swaps the two values.
ZEVO_EXPORT void ExchangeInt(int& a, int& b);
ZEVO_EXPORT void ExchangeDouble(double& a, double& b);  // Swaps the two values.
// Moves every byte of the extended values, whatever bit patterns they hold.
ZEVO_EXPORT void ExchangeExtended(long double& a, long double& b);

// Nearest integer, halves to even, for |value| <= 2^31 - 1 (callers clamp): truncation and a
// comparison, because the library's rounding of extended reals switches the rounding mode on every
// call, and no branch on the fraction, which is as good as random in pixel mapping.
template <class Real>
int RoundHalfEvenInRange(Real value) {
  const long long whole = static_cast<long long>(value);
  const Real fraction = value - static_cast<Real>(whole);
  const bool odd = (whole & 1) != 0;
  const int up = (fraction > Real{0.5}) | ((fraction == Real{0.5}) & odd);
  const int down = (fraction < Real{-0.5}) | ((fraction == Real{-0.5}) & odd);
  return static_cast<int>(whole + up - down);
}

// Nearest integer, halves to even.  Values beyond the 32-bit range give its nearest end, not a number
// gives 0, so bad input never reaches an undefined conversion.
ZEVO_EXPORT int RoundToInt(double v);
ZEVO_EXPORT int RoundToInt(long double v);  // The same for extended reals.
// Largest integer not above v; out-of-range input is clamped as RoundToInt clamps it.
ZEVO_EXPORT int FloorToInt(double v);
ZEVO_EXPORT int CeilToInt(double v);  // Smallest integer not below v, clamped as above.

// B if B > A, else A (so A wins ties and a B that is not a number).
ZEVO_EXPORT double MaxOf(double a, double b);
// A if B >= A, else B (so B wins when A is not a number).
ZEVO_EXPORT double MinOf(double a, double b);

}  // namespace zevo
