#pragma once
// Everything of a display-list record except its coordinates and its inline text: the part that long
// runs of items share (colour, pen, layer, class, kind, parameters).  The item store keeps one copy of
// each distinct set and lets its items refer to it by number.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zevo/Export.h"
#include "zevo/chart/ChartItem.h"

namespace zevo {

// The shared part of a display-list item: every field of TvxChartItem but the points and the inline
// text, with the same meaning.  The store keeps each distinct set once (TAttributeTable).
struct ZEVO_EXPORT TItemAttributes {
  TColor Color = clBlack;                        // pen and text colour (TvxChartItem::Color)
  TColor FillColor = clBlack;                    // fill colour (TvxChartItem::FillColor)
  TColor FrameColor1 = clBlack;                  // frame colour (TvxChartItem::FrameColor1)
  TColor FrameColor2 = clBlack;                  // frame colour (TvxChartItem::FrameColor2)
  std::int32_t Reserved = 0;                     // not used (TvxChartItem::Reserved)
  std::int32_t LineWidth = 0;                    // pen width or long text (TvxChartItem::LineWidth)
  std::int32_t Layer = 1;                        // layer 1..16 (TvxChartItem::Layer)
  std::int32_t Param1 = 0;                       // kind-specific (TvxChartItem::Param1)
  std::int32_t Param2 = 0;                       // kind-specific (TvxChartItem::Param2)
  std::int32_t Param3 = 0;                       // mark shape or alignment (TvxChartItem::Param3)
  TPenStyle PenStyle = TPenStyle::psSolid;       // pen style (TvxChartItem::PenStyle)
  std::uint8_t ItemClass = 0;                    // class 0..255 (TvxChartItem::ItemClass)
  TvxItemKind Kind = TvxItemKind::ikNone;        // item kind (TvxChartItem::Kind)
  bool Transparent = false;                      // no fill, open heads (TvxChartItem::Transparent)
  TFrameStyle FrameStyle = TFrameStyle::fsNone;  // framed rectangles' frame (TvxChartItem::FrameStyle)
  std::uint8_t CoordMode = 0;                    // pixel or world values (TvxChartItem::CoordMode)

  // Appends compare the new item's set with the last one: the ten 32-bit fields in one block, the six
  // bytes in another.
  friend bool operator==(const TItemAttributes& a, const TItemAttributes& b) {
    return std::memcmp(&a, &b, WideBytes) == 0 && std::memcmp(&a.PenStyle, &b.PenStyle, ByteFields) == 0;
  }

  static constexpr std::size_t WideBytes = 10 * sizeof(std::int32_t);  // bytes of the 32-bit fields, which lie first
  static constexpr std::size_t ByteFields = 6;  // number of the one-byte fields, which follow them

  // The shared part of a record, and a record made of a shared part (coordinates 0, no text).
  static TItemAttributes Of(const TvxChartItem& item) {
    return {item.Color,  item.FillColor, item.FrameColor1, item.FrameColor2, item.Reserved,    item.LineWidth,
            item.Layer,  item.Param1,    item.Param2,      item.Param3,      item.PenStyle,    item.ItemClass,
            item.Kind,   item.Transparent, item.FrameStyle, item.CoordMode};
  }
  // The record of this shared part: coordinates 0, no text.
  TvxChartItem Record() const {
    TvxChartItem item;
    item.Color = Color;
    item.FillColor = FillColor;
    item.FrameColor1 = FrameColor1;
    item.FrameColor2 = FrameColor2;
    item.PenStyle = PenStyle;
    item.Reserved = Reserved;
    item.LineWidth = LineWidth;
    item.ItemClass = ItemClass;
    item.Kind = Kind;
    item.Layer = Layer;
    item.Transparent = Transparent;
    item.FrameStyle = FrameStyle;
    item.Param1 = Param1;
    item.Param2 = Param2;
    item.Param3 = Param3;
    item.CoordMode = CoordMode;
    return item;
  }
};
static_assert(sizeof(TColor) == sizeof(std::int32_t) && offsetof(TItemAttributes, PenStyle) == TItemAttributes::WideBytes &&
                  offsetof(TItemAttributes, CoordMode) == TItemAttributes::WideBytes + TItemAttributes::ByteFields - 1,
              "the fields lie in the two blocks that operator== compares");

}  // namespace zevo
