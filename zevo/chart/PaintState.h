#pragma once
// What the chart keeps for drawing itself and nobody else reads: the item renderer with its settings,
// the picture the surface owes the bitmaps, and the animation step's cache with the split of the walk
// that fills it.  Held behind a pointer so that none of it is part of the chart's public header.
#include "zevo/chart/ItemRenderer.h"
#include "zevo/chart/StepCache.h"
#include "zevo/chart/SurfacePicture.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {

struct TPaintState {
  TPaintState(TBitmap& chart, TBitmap& data) : PictureOnSurface(chart, data) {}

  TSurfacePicture PictureOnSurface;
  TItemRenderer Renderer;
  TItemRenderSettings RenderSettings;
  TStepCache Step;
  // The data-list index where the walk of a full redraw keeps the data area, or -1.
  int StepSplit = -1;
};

}  // namespace zevo
