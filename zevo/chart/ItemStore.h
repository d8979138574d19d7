#pragma once
// A display list: a growable array of chart items that grows in steps of AllocSize slots and keeps a
// count of its items per kind.  Appending and removing at the end cost no allocation while the list
// is inside its capacity, which is what the remove-then-append cycle of an animation relies on.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/ChartItem.h"

namespace zevo {

class ZEVO_EXPORT TVxItemContainer {
 public:
  int Count() const { return FCount; }
  // Allocated slots; grows by whole steps and returns to 0 only when the list is emptied.
  int Capacity() const { return static_cast<int>(FItems.size()); }
  int KindCount(TvxItemKind kind) const { return FKindCount[static_cast<std::size_t>(kind)]; }
  const std::array<int, ItemKindCount>& KindCounts() const { return FKindCount; }
  // Index of the last item when the list was last shown.
  int ShownPosition() const { return FShownPosition; }
  void SetShownPosition(int position) { FShownPosition = position; }

  // Items 0..Count-1; callers check the index.
  const TvxChartItem& operator[](int index) const { return FItems[static_cast<std::size_t>(index)]; }
  TvxChartItem& operator[](int index) { return FItems[static_cast<std::size_t>(index)]; }

  // The slot of a new item of `kind`, its Kind already set and counted; the other fields keep what
  // the slot held before.  A full list first grows by `allocSize` zero-filled slots.
  TvxChartItem& Append(TvxItemKind kind, int allocSize) {
    if (FCount >= Capacity()) Grow(allocSize);
    TvxChartItem& slot = FItems[static_cast<std::size_t>(FCount++)];
    slot.Kind = kind;
    if (const auto k = static_cast<std::size_t>(kind); k < FKindCount.size()) ++FKindCount[k];
    return slot;
  }

  // Drops the last item (its slot is kept); removing the only item frees the storage and zeroes the
  // kind counters.
  void RemoveLast();
  // Empties the list and frees its storage.
  void Clear();
  // Becomes a copy of `source` with room for allocSize x (count div allocSize + 1) items, whatever
  // the source's capacity.
  void CopyFrom(const TVxItemContainer& source, int allocSize) {
    const std::size_t step = static_cast<std::size_t>(allocSize > 0 ? allocSize : 1);
    FItems.assign(step * (static_cast<std::size_t>(source.FCount) / step + 1), TvxChartItem{});
    std::copy_n(source.FItems.begin(), source.FCount, FItems.begin());
    FCount = source.FCount;
    FShownPosition = source.FShownPosition;
    FKindCount = source.FKindCount;
  }

 private:
  void Grow(int allocSize);

  std::vector<TvxChartItem> FItems;
  int FCount = 0;
  int FShownPosition = 0;
  std::array<int, ItemKindCount> FKindCount{};
};

}  // namespace zevo
