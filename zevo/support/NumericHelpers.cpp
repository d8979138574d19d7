#include "zevo/support/NumericHelpers.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace zevo {

void ExchangeInt(int& a, int& b) {
  const int aside = a;
  a = b;
  b = aside;
}

void ExchangeDouble(double& a, double& b) {
  const double aside = a;
  a = b;
  b = aside;
}

void ExchangeExtended(long double& a, long double& b) {
  // Byte copies: going through the floating-point unit could normalise unusual encodings.
  unsigned char aside[sizeof(long double)];
  std::memcpy(aside, &a, sizeof aside);
  std::memcpy(&a, &b, sizeof aside);
  std::memcpy(&b, aside, sizeof aside);
}

namespace {

// Clamped into the int range first; independent of the floating-point rounding mode.
template <class Real>
int RoundHalfEven(Real v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<Real>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<Real>(INT_MIN)) return INT_MIN;
  return RoundHalfEvenInRange(v);
}

}  // namespace

int RoundToInt(double v) { return RoundHalfEven(v); }
int RoundToInt(long double v) { return RoundHalfEven(v); }

int FloorToInt(double v) {
  const int r = RoundToInt(v);
  return static_cast<double>(r) > v && r > INT_MIN ? r - 1 : r;
}

int CeilToInt(double v) {
  const int r = RoundToInt(v);
  return v > static_cast<double>(r) && r < INT_MAX ? r + 1 : r;
}

double MaxOf(double a, double b) { return b > a ? b : a; }

double MinOf(double a, double b) { return b >= a ? a : b; }

}  // namespace zevo
