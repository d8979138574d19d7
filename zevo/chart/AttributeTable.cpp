/*
 * Interns attribute sets: each distinct set is appended once to FSets, and its number is its index
 * there. FSlots is an open-addressing hash table whose slots hold number + 1. Find grows the table
 * before probing. Rehash rebuilds the slots from FSets in number order. Clear frees both vectors.
 */
#include "zevo/chart/AttributeTable.h"

namespace zevo {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // Folds one 64-bit word into the running hash; HashOf calls it once per packed word.
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xBF58476D1CE4E5B9ull;
}

std::uint64_t HashOf(const TItemAttributes& a) {
  std::uint64_t h = 0;
  // Fields are packed two to a 64-bit word. Sets that differ only in fields not packed here share
  // a hash and are told apart by the equality test in Find.
  h = Mix(h, static_cast<std::uint32_t>(a.Color) | std::uint64_t{static_cast<std::uint32_t>(a.FillColor)} << 32);
  h = Mix(h, static_cast<std::uint32_t>(a.FrameColor1) | std::uint64_t{static_cast<std::uint32_t>(a.FrameColor2)} << 32);
  h = Mix(h, static_cast<std::uint32_t>(a.Reserved) | std::uint64_t{static_cast<std::uint32_t>(a.LineWidth)} << 32);
  h = Mix(h, static_cast<std::uint32_t>(a.Layer) | std::uint64_t{static_cast<std::uint32_t>(a.Param1)} << 32);
  h = Mix(h, static_cast<std::uint32_t>(a.Param2) | std::uint64_t{static_cast<std::uint32_t>(a.Param3)} << 32);
  const std::uint64_t small = static_cast<std::uint64_t>(a.PenStyle) | std::uint64_t{a.ItemClass} << 8 |
                              std::uint64_t{static_cast<std::uint8_t>(a.Kind)} << 16 |
                              std::uint64_t{a.Transparent} << 24 |
                              std::uint64_t{static_cast<std::uint8_t>(a.FrameStyle)} << 32 |
                              std::uint64_t{a.CoordMode} << 40;
  h = Mix(h, small);
  // Find keeps only the low bits (hash & mask), so the high bits are folded down to take part in
  // picking the slot.
  return h ^ (h >> 31);
}

}  // namespace

void TAttributeTable::Clear() {
  // Swapping with an empty temporary releases the capacity, which clear() would keep. FLast = 0 is
  // harmless on an empty table because Intern tests FLast < size first.
  std::vector<TItemAttributes>().swap(FSets);
  std::vector<std::uint32_t>().swap(FSlots);
  FLast = 0;
}

std::uint32_t TAttributeTable::Find(const TItemAttributes& attributes) {
  // Keeps at most half the slots in use after the add. For example, 16 slots hold up to 8 sets; at
  // the ninth, 2 * 9 > 16 and the table grows to 32. Slot counts stay powers of two, so `mask`
  // works, and a free slot always exists, so the probe loop ends.
  if (2 * (FSets.size() + 1) > FSlots.size()) Rehash(FSlots.empty() ? 16 : 2 * FSlots.size());
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = HashOf(attributes) & mask;; i = (i + 1) & mask) {
    const std::uint32_t slot = FSlots[i];
    if (slot == 0) {
      FSets.push_back(attributes);
      const auto number = static_cast<std::uint32_t>(FSets.size() - 1);
      // Number 0 is stored as 1, because 0 marks a free slot.
      FSlots[i] = number + 1;
      return number;
    }
    if (FSets[slot - 1] == attributes) return slot - 1;
  }
}

void TAttributeTable::Rehash(std::size_t slotCount) {
  // Room for the set that is about to be added, so that adding it cannot fail halfway.
  FSets.reserve(FSets.size() + 1);
  std::vector<std::uint32_t> slots(slotCount, 0);
  const std::size_t mask = slotCount - 1;
  for (std::size_t n = 0; n < FSets.size(); ++n) {
    std::size_t i = HashOf(FSets[n]) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    // Numbers are not changed by a rehash; only their slots move.
    slots[i] = static_cast<std::uint32_t>(n + 1);
  }
  FSlots.swap(slots);
}

}  // namespace zevo
