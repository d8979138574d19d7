#pragma once
// A display list.  Its capacity grows in steps of AllocSize slots, and it keeps a count of its items
// per kind.  Appending and removing at the end cost no allocation while the list is inside its
// capacity, which is what the remove-then-append cycle of an animation relies on.
//
// Storage: each item is a 24-byte entry (first point, number of its attribute set, number of its extra
// record) in chunks that are never moved; attribute sets (colours, pen, layer, kind, parameters) are
// stored once per distinct set; second points and inline texts live in extra records that only the
// kinds using them have.  A record read back is the record that was appended, field for field.
#include <array>
#include <cstddef>
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/chart/AttributeTable.h"
#include "zevo/chart/ChartItem.h"
#include "zevo/chart/detail/ChunkedArray.h"
#include "zevo/chart/ItemAttributes.h"

namespace zevo {

// A display list of chart items: the chart's data list (TCustomVexplot::DataItems) or annotation list
// (AnnotItems).  Programs read it; the chart's appends fill it.
class ZEVO_EXPORT TVxItemContainer {
 public:
  // How the list stores one item: its first point and the numbers of its attribute set and extra
  // record (Record gives the item back).
  struct TEntry {
    double X;                  // the first point (TvxChartItem::X)
    double Y;                  // the first point (TvxChartItem::Y)
    std::uint32_t Attributes;  // number of the item's attribute set in this list (AttributesOf)
    std::uint32_t Extra;       // NoExtra when X2, Y2 and the inline text are all empty
  };
  // The second point and inline text of an item that has any.
  struct TExtra {
    double X2;             // the second point (TvxChartItem::X2)
    double Y2;             // the second point (TvxChartItem::Y2)
    TShortText ShortText;  // the inline text (TvxChartItem::ShortText)
  };
  static constexpr std::uint32_t NoExtra = 0xFFFFFFFFu;  // TEntry::Extra of an item without an extra record

  // Number of items.
  int Count() const { return FEntries.Size(); }
  // Allocated slots as the list reports them: grows by whole steps and returns to 0 only when the list
  // is emptied.
  int Capacity() const { return FCapacity; }
  // Items of `kind` in the list; `kind` must be below ItemKindCount.
  int KindCount(TvxItemKind kind) const { return FKindCount[static_cast<std::size_t>(kind)]; }
  // The items of every kind, indexed by kind code.
  const std::array<int, ItemKindCount>& KindCounts() const { return FKindCount; }
  // Index of the last item when the list was last shown.
  int ShownPosition() const { return FShownPosition; }
  void SetShownPosition(int position) { FShownPosition = position; }
  // Items 0..UnchangedCount-1 are still the items the list held when MarkUnchanged was last called:
  // appends leave earlier items alone, removals and copies lower the count.
  int UnchangedCount() const { return FUnchangedCount; }
  // Takes the items held now as unchanged: UnchangedCount becomes Count.
  void MarkUnchanged() { FUnchangedCount = Count(); }
  // Heap memory held by the list.
  std::size_t AllocatedBytes() const {
    return FEntries.AllocatedBytes() + FExtras.AllocatedBytes() + FAttributes.AllocatedBytes();
  }

  // Item 0..Count-1 as it was appended; callers check the index.
  TvxChartItem operator[](int index) const { return Record(FEntries[index]); }
  // The item an entry of this list stands for, as it was appended.
  TvxChartItem Record(const TEntry& entry) const {
    TvxChartItem item = FAttributes[entry.Attributes].Record();
    item.X = entry.X;
    item.Y = entry.Y;
    if (entry.Extra != NoExtra) {
      const TExtra& extra = FExtras[static_cast<int>(entry.Extra)];
      item.X2 = extra.X2;
      item.Y2 = extra.Y2;
      item.ShortText = extra.ShortText;
    }
    return item;
  }
  // The attribute set of an entry of this list.
  const TItemAttributes& AttributesOf(const TEntry& entry) const { return FAttributes[entry.Attributes]; }
  // The entries in order, chunk by chunk, for walks over the whole list.
  const TChunkedArray<TEntry>& Entries() const { return FEntries; }

  // Appends a copy of `item` and counts its kind.  A full list first grows by `allocSize` slots (at
  // least one).
  void Append(const TvxChartItem& item, int allocSize);
  // The same for an item with no second point and no text, given as its point and attribute set.
  void AppendPoint(double x, double y, const TItemAttributes& attributes, int allocSize) {
    AppendPoint(x, y, Intern(attributes), allocSize);
  }
  // The number of an attribute set in this list, for appends that give the number instead of the set.
  // Numbers stay valid while Epoch() stays the same.
  std::uint32_t Intern(const TItemAttributes& attributes) { return FAttributes.Intern(attributes); }
  // Counts the times the attribute sets were dropped: the list emptied, or copied into by CopyFrom.
  std::uint32_t Epoch() const { return FEpoch; }
  // Raised by every append, removal and copy: what was computed from this list's items (the chart's
  // hit index) is current while it is unchanged.
  std::uint64_t Generation() const { return FGeneration; }
  // AppendPoint with the number Intern gave for the attribute set.
  void AppendPoint(double x, double y, std::uint32_t attributes, int allocSize) {
    FEntries.Push({x, y, attributes, NoExtra}, allocSize);
    Appended(FAttributes[attributes].Kind, allocSize);
  }

  // Drops the last item; removing the only item frees the storage and zeroes the kind counters.
  void RemoveLast();
  // Empties the list and frees its storage.
  void Clear();
  // Becomes a copy of `source` with room for allocSize x (count div allocSize + 1) items, whatever
  // the source's capacity.
  void CopyFrom(const TVxItemContainer& source, int allocSize);

 private:
  static_assert(sizeof(TEntry) == 24);
  // Counts an item just stored and grows the reported capacity by a step when it ran out.
  void Appended(TvxItemKind kind, int allocSize) {
    Changed();
    if (FEntries.Size() > FCapacity) FCapacity += allocSize < 1 ? 1 : allocSize;
    // A kind outside the table (a record made by hand) is counted nowhere.
    if (const auto k = static_cast<std::size_t>(kind); k < FKindCount.size()) ++FKindCount[k];
  }
  void FreeStorage();
  void Changed() { ++FGeneration; }

  TChunkedArray<TEntry> FEntries;
  TChunkedArray<TExtra> FExtras;
  TAttributeTable FAttributes;
  int FCapacity = 0;
  std::uint32_t FEpoch = 0;  // counts the times the attribute sets were dropped
  std::uint64_t FGeneration = 0;
  int FShownPosition = 0;
  int FUnchangedCount = 0;
  std::array<int, ItemKindCount> FKindCount{};
};

}  // namespace zevo
