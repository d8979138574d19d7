#pragma once
// The seven standard layouts of the chart: margins, the chart caption's placement and the placement
// and visibility of the axes of layers 1..4.  Pure data; the chart applies it through its setters.
#include <array>

#include "zevo/Export.h"
#include "zevo/graphics/Pen.h"
#include "zevo/support/Enums.h"

namespace zevo {

// One axis of a layout.  `Far` puts an x axis above (a y axis right of) the data area.
// The fields are the axis settings of the same names (TScaleProps).
struct ZEVO_EXPORT TLayoutAxis {
  bool Visible = false;   // whether the layout shows the axis
  bool Far = false;       // ScaleLocation slTop (x) or slRight (y) instead of slBottom or slLeft
  int ScalePos = 0;       // pixels the axis lies outwards of the data area's edge
  int CaptionPosX = 10;   // the axis caption's x offset in pixels from its anchor
  int CaptionPosY = 100;  // the axis caption's y offset in pixels from its anchor
  TAlignment CaptionAlignment = TAlignment::taCenter;              // which part of the caption lies at the anchor
  TScaleUnitAnchor CaptionAnchor = TScaleUnitAnchor::uaSclCenter;  // the point of the axis the caption is placed from
};

// One standard layout (StandardLayoutOf); the fields are the chart properties of the same names.
struct ZEVO_EXPORT TStandardLayout {
  int MarginLeft = 0;    // pixels left of the data area
  int MarginRight = 0;   // pixels right of the data area and its shadow
  int MarginTop = 0;     // pixels above the data area
  int MarginBottom = 0;  // pixels below the data area and its shadow
  int CaptionPosX = 0;   // the chart caption's x offset in pixels from its anchor point
  int CaptionPosY = 0;   // the chart caption's y offset in pixels from its anchor point
  TAlignment CaptionAlignment = TAlignment::taRightJustify;  // which part of the caption lies at the anchor
  TCaptionAnchorHoriz CaptionAnchorHoriz = TCaptionAnchorHoriz::cahChartRight;  // x of the anchor point
  TCaptionAnchorVert CaptionAnchorVert = TCaptionAnchorVert::cavChartTop;       // y of the anchor point
  // Axes of layers 1..4 (index 0 is layer 1).
  std::array<TLayoutAxis, 4> X{};
  std::array<TLayoutAxis, 4> Y{};  // the y axes, indexed as X
};

// The layout of a TvxLayout value; values outside the enumeration give the first layout.
ZEVO_EXPORT const TStandardLayout& StandardLayoutOf(TvxLayout layout);

}  // namespace zevo
