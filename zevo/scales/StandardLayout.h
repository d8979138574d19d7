#pragma once
// The seven standard layouts of the chart: margins, the chart caption's placement and the placement
// and visibility of the axes of layers 1..4.  Pure data; the chart applies it through its setters.
#include <array>

#include "zevo/Export.h"
#include "zevo/graphics/Pen.h"
#include "zevo/support/Enums.h"

namespace zevo {

// One axis of a layout.  `Far` puts an x axis above (a y axis right of) the data area.
struct ZEVO_EXPORT TLayoutAxis {
  bool Visible = false;
  bool Far = false;
  int ScalePos = 0;
  int CaptionPosX = 10;
  int CaptionPosY = 100;
  TAlignment CaptionAlignment = TAlignment::taCenter;
  TScaleUnitAnchor CaptionAnchor = TScaleUnitAnchor::uaSclCenter;
};

struct ZEVO_EXPORT TStandardLayout {
  int MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  int CaptionPosX = 0, CaptionPosY = 0;
  TAlignment CaptionAlignment = TAlignment::taRightJustify;
  TCaptionAnchorHoriz CaptionAnchorHoriz = TCaptionAnchorHoriz::cahChartRight;
  TCaptionAnchorVert CaptionAnchorVert = TCaptionAnchorVert::cavChartTop;
  // Axes of layers 1..4 (index 0 is layer 1).
  std::array<TLayoutAxis, 4> X{};
  std::array<TLayoutAxis, 4> Y{};
};

// The layout of a TvxLayout value; values outside the enumeration give the first layout.
ZEVO_EXPORT const TStandardLayout& StandardLayoutOf(TvxLayout layout);

}  // namespace zevo
