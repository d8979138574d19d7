#pragma once
// Two doubles side by side, for loops over many points that treat an x and a y value, or the values
// of two points, with one instruction each; and what comparing two pairs gives: all bits set where
// the comparison holds.
namespace zevo {

using TDoublePair = double __attribute__((vector_size(16)));
using TPairMask = long long __attribute__((vector_size(16)));

inline TDoublePair PairAbs(TDoublePair v) {
  return reinterpret_cast<TDoublePair>(reinterpret_cast<TPairMask>(v) & 0x7FFFFFFFFFFFFFFFLL);
}

inline bool BothHold(TPairMask m) { return (m[0] & m[1]) == -1; }

}  // namespace zevo
