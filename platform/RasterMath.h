#pragma once
// Exact integer helpers for the rasterisers: coordinates may be anywhere in the 32-bit range, so
// products of differences need more than 64 bits.
#include <cstdint>

namespace zevo {

using TWideInt = __int128;

// Ceiling of num / den for den > 0.
inline std::int64_t CeilDiv(TWideInt num, TWideInt den) {
  TWideInt q = num / den;
  if (num % den != 0 && num > 0) ++q;
  return static_cast<std::int64_t>(q);
}

}  // namespace zevo
