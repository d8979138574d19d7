#pragma once
// A repaint drawn straight onto the control's surface leaves there the picture the chart bitmap should
// hold, and within it the data area the data bitmap should hold.  Both bitmaps are copied from the
// surface only when one of the three is about to change or somebody reads them, so a repaint that
// nobody looks behind costs no copies.
#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/Geometry.h"

namespace zevo {

class ZEVO_EXPORT TSurfacePicture final : public TCanvas::IChangeWatcher {
 public:
  TSurfacePicture(TBitmap& chart, TBitmap& data) : FChart(chart), FData(data) {}
  ~TSurfacePicture() { Drop(); }
  TSurfacePicture(const TSurfacePicture&) = delete;
  TSurfacePicture& operator=(const TSurfacePicture&) = delete;

  // `surface` (drawn by `surfaceCanvas`) holds the chart bitmap's picture, of the same size, and, when
  // `withData`, the data bitmap's with its top-left pixel at `dataAt`.  Follows a Drop or a Take.
  void Defer(const TBitmap& surface, TCanvas& surfaceCanvas, bool withData, TPoint dataAt);
  // Copies what the bitmaps are still owed.
  void Take();
  // Forgets it, for a repaint that draws all three afresh.
  void Drop();

 private:
  void BeforeChange() override { Take(); }
  void Unwatch();

  TBitmap& FChart;
  TBitmap& FData;
  const TBitmap* FSurface = nullptr;  // set while the bitmaps are owed their pictures
  TCanvas* FSurfaceCanvas = nullptr;
  bool FDataOwed = false;
  TPoint FDataAt;
};

}  // namespace zevo
