#pragma once
// The range of one axis: its two ends and whether it maps logarithmically.  The three belong
// together wherever a range is mapped, dragged or compared.
#include "zevo/Export.h"

namespace zevo {

struct ZEVO_EXPORT TAxisRange {
  double RangeLow = 0;
  double RangeHigh = 1;
  bool Logarithmic = false;
  friend bool operator==(const TAxisRange&, const TAxisRange&) = default;
};

}  // namespace zevo
