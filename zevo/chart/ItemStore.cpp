/*
 * Implements the display list's append, removal, emptying and copying on three stores: chunked
 * 24-byte entries, chunked extra records, and the table that interns attribute sets. Append
 * interns the item's attribute set, writes an extra record only when the item has a second point
 * or inline text, then pushes the entry that points at both. Each append, removal, clear and copy
 * raises the generation. Emptying or copying also raises the epoch, because the attribute table is
 * dropped or replaced and numbers given out before no longer hold.
 */
#include "zevo/chart/ItemStore.h"

#include <algorithm>
#include <bit>

namespace zevo {

namespace {

// Extra records grow 256 at a time, whatever allocSize the caller gives for entries.
constexpr int ExtraChunk = 256;

bool HasExtra(const TvxChartItem& item) {
  // Bit patterns, so that a negative zero comes back as it went in.
  return std::bit_cast<std::uint64_t>(item.X2) != 0 || std::bit_cast<std::uint64_t>(item.Y2) != 0 ||
         !item.ShortText.View().empty();
}

}  // namespace

void TVxItemContainer::Append(const TvxChartItem& item, int allocSize) {
  const std::uint32_t attributes = FAttributes.Intern(TItemAttributes::Of(item));
  std::uint32_t extra = NoExtra;
  if (HasExtra(item)) {
    FExtras.Push({item.X2, item.Y2, item.ShortText}, ExtraChunk);
    extra = static_cast<std::uint32_t>(FExtras.Size() - 1);
  }
  // If the entry push throws, the extra record just pushed is popped again, so extras stay one per
  // stored item in item order, which RemoveLast relies on.
  try {
    FEntries.Push({item.X, item.Y, attributes, extra}, allocSize);
  } catch (...) {
    if (extra != NoExtra) FExtras.Pop();
    throw;
  }
  // Runs after the push, so the capacity check sees the new size.
  Appended(item.Kind, allocSize);
}

void TVxItemContainer::RemoveLast() {
  if (FEntries.Empty()) return;
  Changed();
  const TEntry& last = FEntries.Back();
  const auto kind = static_cast<std::size_t>(FAttributes[last.Attributes].Kind);
  // A kind outside the counter table, or a counter already at zero, is left alone.
  if (kind < FKindCount.size() && FKindCount[kind] > 0) --FKindCount[kind];
  // Extra records are made in item order, so the last item's is the last one.
  if (last.Extra != NoExtra) FExtras.Pop();
  FEntries.Pop();
  FUnchangedCount = std::min(FUnchangedCount, Count());
  // Removing the last item frees storage through FreeStorage, which also drops the attribute sets
  // and raises the epoch; the shown position is kept, unlike in Clear.
  if (FEntries.Empty()) FreeStorage();
}

void TVxItemContainer::Clear() {
  FreeStorage();
  FShownPosition = 0;
}

void TVxItemContainer::FreeStorage() {
  Changed();
  FEntries.Clear();
  FExtras.Clear();
  FAttributes.Clear();
  ++FEpoch;
  FUnchangedCount = 0;
  FCapacity = 0;
  FKindCount.fill(0);
}

void TVxItemContainer::CopyFrom(const TVxItemContainer& source, int allocSize) {
  if (&source == this) return;
  Changed();
  const int step = allocSize > 0 ? allocSize : 1;
  FEntries = source.FEntries;
  FExtras = source.FExtras;
  FAttributes = source.FAttributes;
  ++FEpoch;
  // For example allocSize 100 and a 250-item source give 100 x (2 + 1) = 300; allocSize 0 acts as
  // 1 and gives count + 1.
  FCapacity = step * (source.Count() / step + 1);
  FShownPosition = source.FShownPosition;
  FKindCount = source.FKindCount;
  // Every item was replaced, so none counts as unchanged.
  FUnchangedCount = 0;
}

}  // namespace zevo
