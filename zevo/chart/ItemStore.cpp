#include "zevo/chart/ItemStore.h"

namespace zevo {

void TVxItemContainer::Grow(int allocSize) {
  // A step below 1 would never make room; the chart's setter keeps AllocSize in 1..1000000.
  const std::size_t step = allocSize < 1 ? 1 : static_cast<std::size_t>(allocSize);
  // resize() default-fills the new slots and keeps the old ones; on failure the list stays as it was.
  // The vector's own spare room makes repeated steps cheap on long lists.
  FItems.resize(FItems.size() + step);
}

void TVxItemContainer::RemoveLast() {
  if (FCount <= 0) return;
  const auto kind = static_cast<std::size_t>(FItems[static_cast<std::size_t>(FCount - 1)].Kind);
  // A handler may have written any byte into Kind; such an item was counted nowhere.
  if (kind < FKindCount.size() && FKindCount[kind] > 0) --FKindCount[kind];
  --FCount;
  if (FCount == 0) {
    FItems = {};
    FKindCount.fill(0);
  }
}

void TVxItemContainer::Clear() {
  FItems = {};
  FCount = 0;
  FShownPosition = 0;
  FKindCount.fill(0);
}

}  // namespace zevo
