#pragma once
// Pen and brush: plain values that the canvas reads at every drawing call.
#include <cstdint>

#include "zevo/Export.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/Published.h"

namespace zevo {

// How a pen draws its lines; the patterns apply to one-pixel pens only (wider pens draw solid).
enum class TPenStyle : std::uint8_t {
  psSolid,        // an unbroken line
  psDash,         // 18 pixels drawn, 6 left as gap
  psDot,          // 3 drawn, 3 gap
  psDashDot,      // 9 drawn, 6 gap, 3 drawn, 6 gap
  psDashDotDot,   // 9 drawn, then two dots of 3, each gap 3
  psClear,        // no line at all; shapes are only filled
  psInsideFrame,  // solid, and a wide frame of Rectangle or Ellipse stays inside its box
};
// Names of TPenStyle in form descriptions.
template <>
struct TEnumInfo<TPenStyle> {
  static constexpr std::string_view TypeName = "TPenStyle";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 7> Names = {"psSolid", "psDash",  "psDot",        "psDashDot",
                                                            "psDashDotDot", "psClear", "psInsideFrame"};
};

// How the pen and the brush filling of Rectangle, Ellipse and Polygon combine with the pixels already
// there (the rules of Canvas.h).  XOR and NOT are drawn exactly also on a smooth canvas.
enum class TPenMode : std::uint8_t {
  pmCopy,  // paint over the pixels
  pmXor,   // exclusive or of the colour with the pixel: drawing the same twice restores the picture
  pmNot,   // invert the pixel, whatever the colour
};

// What lines, outlines, arcs and polyline segments are drawn with.  Read at each drawing call.
struct ZEVO_EXPORT TPen {
  TColor Color = clBlack;                // colour of the line; with pmXor the bits combined with the pixel
  TPenStyle Style = TPenStyle::psSolid;  // pattern of one-pixel lines, or no line (psClear)
  int Width = 1;                         // in pixels of the canvas; 1 or less draws one pixel wide
  TPenMode Mode = TPenMode::pmCopy;      // how the pen's pixels combine with those underneath
};

// Whether the brush fills.
enum class TBrushStyle : std::uint8_t {
  bsSolid,  // fills shapes and text cells and paints the gaps of styled pens
  bsClear,  // fills no shape or text cell and leaves the gaps of styled pens untouched
};
// Names of TBrushStyle in form descriptions.
template <>
struct TEnumInfo<TBrushStyle> {
  static constexpr std::string_view TypeName = "TBrushStyle";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 2> Names = {"bsSolid", "bsClear"};
};

// Horizontal text alignment.
enum class TAlignment : std::uint8_t {
  taLeftJustify,   // along the left edge
  taRightJustify,  // along the right edge
  taCenter,        // centred between the edges
};
// Names of TAlignment in form descriptions.
template <>
struct TEnumInfo<TAlignment> {
  static constexpr std::string_view TypeName = "TAlignment";  // the type as descriptions name it
  // The members' names in enumeration order.
  static constexpr std::array<std::string_view, 3> Names = {"taLeftJustify", "taRightJustify", "taCenter"};
};

// What shapes, text cells and the gaps of styled pens are filled with.  Read at each drawing call.
struct ZEVO_EXPORT TBrush {
  TColor Color = clWhite;                    // the fill colour; FillRect uses it also while the brush is clear
  TBrushStyle Style = TBrushStyle::bsSolid;  // bsClear: shapes and text cells are not filled
};

}  // namespace zevo
