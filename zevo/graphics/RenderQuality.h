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

// How a bitmap, a control's surface or an exported picture is drawn.
enum class TRenderQuality : std::uint8_t {
  rqExact,   // the raster device: the pixel rules of Canvas.h, one pixel per canvas unit
  rqSmooth,  // the Cairo device: antialiased, at the target's device pixels per canvas unit
};
// Names of TRenderQuality in form descriptions.
template <>
struct TEnumInfo<TRenderQuality> {
  static constexpr std::string_view TypeName = "TRenderQuality";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"rqExact", "rqSmooth"};
};

}  // namespace zevo
