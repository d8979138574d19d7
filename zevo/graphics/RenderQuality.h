#pragma once
// The two ways a picture is drawn.  rqExact is the raster device with the pixel rules of Canvas.h, one
// device pixel per canvas unit; rqSmooth is the Cairo device: antialiased, text at fractional
// positions, at any number of device pixels per canvas unit.  Both give the same geometry in canvas
// units.
#include <array>
#include <cstdint>
#include <string_view>

#include "zevo/persistence/Published.h"

namespace zevo {

enum class TRenderQuality : std::uint8_t { rqExact, rqSmooth };
template <>
struct TEnumInfo<TRenderQuality> {
  static constexpr std::string_view TypeName = "TRenderQuality";
  static constexpr std::array<std::string_view, 2> Names = {"rqExact", "rqSmooth"};
};

}  // namespace zevo
