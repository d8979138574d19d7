#pragma once
// The range of one axis: its two ends and whether it maps logarithmically.  The three belong
// together wherever a range is mapped, dragged or compared.
#include "zevo/Export.h"

namespace zevo {

// One axis' range as a value, for mapping, dragging and comparing ranges.
struct ZEVO_EXPORT TAxisRange {
  double RangeLow = 0;       // world units; may exceed RangeHigh (the axis then runs backwards)
  double RangeHigh = 1;      // world units
  bool Logarithmic = false;  // values map by their logarithm
  // Same ends and the same mapping.
  friend bool operator==(const TAxisRange&, const TAxisRange&) = default;
};

}  // namespace zevo
