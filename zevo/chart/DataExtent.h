#pragma once
// The world values a set of items covers, gathered value by value for fitting axes to data.  x and y
// are gathered apart: some items have a value on one axis only (vertical and horizontal lines).
#include <algorithm>

namespace zevo {

// The lowest and the highest of the values included so far.
struct TValueSpan {
  bool Empty = true;  // true until a value is included; Low and High mean nothing while it is
  double Low = 0;     // the lowest value included
  double High = 0;    // the highest value included

  // Widens the span to hold `v`; callers include finite values only.
  void Include(double v) {
    if (Empty) {
      Low = High = v;
      Empty = false;
    } else {
      Low = std::min(Low, v);
      High = std::max(High, v);
    }
  }
  // Widens the span to hold `other`; an empty one changes nothing.
  void Include(const TValueSpan& other) {
    if (other.Empty) return;
    Include(other.Low);
    Include(other.High);
  }
};

// The x and the y values that items or series points of one layer cover (TCustomVexplot::RescaleAxes).
struct TDataExtent {
  TValueSpan X;  // world x values
  TValueSpan Y;  // world y values
  // Widens both spans to hold `other`'s.
  void Include(const TDataExtent& other) {
    X.Include(other.X);
    Y.Include(other.Y);
  }
};

}  // namespace zevo
