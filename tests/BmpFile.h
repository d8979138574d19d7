#pragma once
// Writes small 24-bit Windows bitmap files for tests that load images.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "zevo/persistence/Color.h"

namespace zevo::testing {

// A 24-bit Windows bitmap file, stored bottom-up; pixel(x, y) gives the colour of each pixel.
inline void WriteBmp(const std::filesystem::path& path, int width, int height,
                     const std::function<TColor(int, int)>& pixel) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * height);
  std::vector<std::uint8_t> bytes(54 + dataSize, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TColor c = pixel(x, y);
      const std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * rowBytes + x * 3);
      bytes[at] = static_cast<std::uint8_t>(c >> 16);     // blue
      bytes[at + 1] = static_cast<std::uint8_t>(c >> 8);  // green
      bytes[at + 2] = static_cast<std::uint8_t>(c);       // red
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zevo::testing
