#pragma once
// The distinct attribute sets of one display list, each stored once and found again by value, so that
// a million items drawn with one pen refer to one set.  Numbers stay valid until Clear.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "zevo/Export.h"
#include "zevo/chart/ItemAttributes.h"

namespace zevo {

// Numbers the distinct attribute sets of one display list (TVxItemContainer): each set is stored once
// and found again by value.
class ZEVO_EXPORT TAttributeTable {
 public:
  // The number of `attributes`, adding them if they are new.
  std::uint32_t Intern(const TItemAttributes& attributes) {
    if (FLast < FSets.size() && FSets[FLast] == attributes) return FLast;
    FLast = Find(attributes);
    return FLast;
  }
  // The set Intern numbered `number`; callers check the number.
  const TItemAttributes& operator[](std::uint32_t number) const { return FSets[number]; }
  // Number of distinct sets held.
  std::size_t Size() const { return FSets.size(); }
  // Heap memory held by the table, in bytes.
  std::size_t AllocatedBytes() const {
    return FSets.capacity() * sizeof(TItemAttributes) + FSlots.capacity() * sizeof(std::uint32_t);
  }
  // Drops every set and frees the storage: numbers given out before mean nothing any more.
  void Clear();

 private:
  std::uint32_t Find(const TItemAttributes& attributes);
  void Rehash(std::size_t slotCount);

  std::vector<TItemAttributes> FSets;
  // Open addressing: each slot holds a set's number + 1, or 0 when free; at most half are used.
  std::vector<std::uint32_t> FSlots;
  std::uint32_t FLast = 0;  // the set found last: appends mostly repeat it
};

}  // namespace zevo
