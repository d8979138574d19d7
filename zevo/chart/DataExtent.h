#pragma once
// The world values a set of items covers, gathered value by value for fitting axes to data.  x and y
// are gathered apart: some items have a value on one axis only (vertical and horizontal lines).
#include <algorithm>

namespace zevo {

struct TValueSpan {
  bool Empty = true;
  double Low = 0;
  double High = 0;

  void Include(double v) {
    if (Empty) {
      Low = High = v;
      Empty = false;
    } else {
      Low = std::min(Low, v);
      High = std::max(High, v);
    }
  }
  void Include(const TValueSpan& other) {
    if (other.Empty) return;
    Include(other.Low);
    Include(other.High);
  }
};

struct TDataExtent {
  TValueSpan X;
  TValueSpan Y;
  void Include(const TDataExtent& other) {
    X.Include(other.X);
    Y.Include(other.Y);
  }
};

}  // namespace zevo
