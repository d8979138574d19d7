#pragma once
// What a chart keeps from one show of its lists to the next so that an animation step (a few items
// taken from the end of the data list, a few appended) redraws only the places that changed: the data
// area as it stood once the items before the split were drawn, the boxes of the items after it, the
// canvas and renderer state at the split, and the generation of everything else the picture depended on.
#include <array>
#include <cstdint>
#include <string>

#include "zevo/Export.h"
#include "zevo/chart/ItemRenderer.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/Pen.h"

namespace zevo {

// The canvas and the renderer between two items, after the polyline was flushed.
struct ZEVO_EXPORT TDrawingPoint {
  TPen Pen;
  TBrush Brush;
  TColor FontColor = clBlack;
  TPoint PenPos;
  TItemRenderer::TResumePoint Renderer;
};

struct ZEVO_EXPORT TStepCache {
  // Items after the split a step may redraw; more, and the whole data area is drawn again.
  static constexpr int MaxTail = 32;

  bool Valid = false;
  // Set while the full redraw that makes the cache passes the split.
  bool PrefixTaken = false;
  // Items 0..Split-1 of the data list are drawn in Prefix.
  int Split = 0;
  TBitmap Prefix;
  TDrawingPoint AtSplit;
  std::uint64_t Generation = 0;
  // The background image by name and by the reads of its file.
  std::string BackgroundName;
  std::uint64_t BackgroundReads = 0;
  // Drawing calls on the data bitmap and on the control's surface when the cache was brought up to
  // date: another count means something else drew there.
  std::uint64_t DataDraws = 0;
  std::uint64_t SurfaceDraws = 0;
  // Boxes (data-area pixels) of items Split.. as last drawn.
  std::array<TRect, MaxTail> Boxes{};
  int BoxCount = 0;
  // The places one step redraws: boxes of the items that went and of those that came.
  std::array<TRect, 2 * MaxTail> Dirty{};
};

}  // namespace zevo
