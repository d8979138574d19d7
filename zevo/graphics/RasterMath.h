#pragma once
// Exact integer helpers for the rasterisers: coordinates may be anywhere in the 32-bit range, so
// products of differences need more than 64 bits.
#include <cstdint>

namespace zevo {

using TWideInt = __int128;

// Whether a wide value fits 64 bits, where division is many times cheaper.
inline bool FitsInt64(TWideInt v) { return v >= INT64_MIN && v <= INT64_MAX; }

// Floor of num / den for den > 0.
inline std::int64_t FloorDiv(TWideInt num, TWideInt den) {
  if (FitsInt64(num) && FitsInt64(den)) {
    const auto n = static_cast<std::int64_t>(num);
    const auto d = static_cast<std::int64_t>(den);
    return n / d - (n % d != 0 && n < 0 ? 1 : 0);
  }
  TWideInt q = num / den;
  if (num % den != 0 && num < 0) --q;
  return static_cast<std::int64_t>(q);
}

// Ceiling of num / den for den > 0.
inline std::int64_t CeilDiv(TWideInt num, TWideInt den) { return -FloorDiv(-num, den); }

}  // namespace zevo
