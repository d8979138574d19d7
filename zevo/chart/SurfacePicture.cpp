/*
 * Holds a repaint left on the control's surface until the bitmaps need it: Defer watches all three
 * canvases, so the first change to any of them runs Take through BeforeChange and the pictures are
 * copied then. Drop forgets them uncopied.
 */
#include "zevo/chart/SurfacePicture.h"

namespace zevo {

void TSurfacePicture::Defer(const TBitmap& surface, TCanvas& surfaceCanvas, bool withData, TPoint dataAt) {
  FSurface = &surface;
  FSurfaceCanvas = &surfaceCanvas;
  FDataOwed = withData;
  FDataAt = dataAt;
  surfaceCanvas.WatchNextChange(this);
  FChart.Canvas().WatchNextChange(this);
  if (withData) FData.Canvas().WatchNextChange(this);
}

void TSurfacePicture::Take() {
  if (FSurface == nullptr) return;
  const TBitmap& surface = *FSurface;
  const bool dataOwed = FDataOwed;
  // Unwatch clears FSurface and FDataOwed, so both are read first; it also drops the watches, so
  // the draws below do not call Take again.
  Unwatch();
  FChart.Canvas().Draw(0, 0, surface);
  // The data bitmap's top-left pixel lies at FDataAt on the surface, so the surface is drawn
  // shifted back by it; with FDataAt (40, 20) it lands at (-40, -20).
  if (dataOwed) FData.Canvas().Draw(-FDataAt.X, -FDataAt.Y, surface);
}

void TSurfacePicture::Drop() {
  if (FSurface != nullptr) Unwatch();
}

void TSurfacePicture::Unwatch() {
  for (TCanvas* canvas : {FSurfaceCanvas, &FChart.Canvas(), &FData.Canvas()})
    if (canvas->Watcher() == this) canvas->WatchNextChange(nullptr);
  FSurface = nullptr;
  FSurfaceCanvas = nullptr;
  FDataOwed = false;
}

}  // namespace zevo
