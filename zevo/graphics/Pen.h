#pragma once
// Pen and brush: plain values that the canvas reads at every drawing call.
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/Published.h"

namespace zevo {

enum class TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
template <>
struct TEnumInfo<TPenStyle> {
  static constexpr std::string_view TypeName = "TPenStyle";
  static constexpr std::array<std::string_view, 7> Names = {"psSolid", "psDash",  "psDot",        "psDashDot",
                                                            "psDashDotDot", "psClear", "psInsideFrame"};
};

enum class TPenMode : std::uint8_t { pmCopy, pmXor, pmNot };

struct ZEVO_EXPORT TPen {
  TColor Color = clBlack;
  TPenStyle Style = TPenStyle::psSolid;
  int Width = 1;
  TPenMode Mode = TPenMode::pmCopy;
};

enum class TBrushStyle : std::uint8_t { bsSolid, bsClear };
template <>
struct TEnumInfo<TBrushStyle> {
  static constexpr std::string_view TypeName = "TBrushStyle";
  static constexpr std::array<std::string_view, 2> Names = {"bsSolid", "bsClear"};
};

// Horizontal text alignment.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
template <>
struct TEnumInfo<TAlignment> {
  static constexpr std::string_view TypeName = "TAlignment";
  static constexpr std::array<std::string_view, 3> Names = {"taLeftJustify", "taRightJustify", "taCenter"};
};

struct ZEVO_EXPORT TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

}  // namespace zevo
