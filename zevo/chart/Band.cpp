/*
 * Renders a band by joining the upper series' outline forward and the lower series' outline
 * backward into one polygon.
 */
#include "zevo/chart/Band.h"

#include "zevo/chart/ItemRenderer.h"

namespace zevo {

void TBand::Render(TCanvas& canvas, TItemRenderer& renderer) const {
  // Locking keeps both series alive while their outlines are read.
  const std::shared_ptr<const TSeries> upper = FUpper.lock();
  const std::shared_ptr<const TSeries> lower = FLower.lock();
  if (!upper || !lower || FOpacity == 0) return;
  std::vector<TPoint> outline;
  const int upperLayer = upper->Style().Layer;
  for (const TSeriesVertex& v : upper->Outline()) outline.push_back(renderer.WorldToOutput(upperLayer, v.X, v.Y));
  const std::vector<TSeriesVertex> back = lower->Outline();
  const int lowerLayer = lower->Style().Layer;
  // Walking backwards closes the loop. For example, upper (0,2),(1,3) and lower (0,0),(1,1) give
  // (0,2),(1,3),(1,1),(0,0).
  for (auto v = back.rbegin(); v != back.rend(); ++v) outline.push_back(renderer.WorldToOutput(lowerLayer, v->X, v->Y));
  renderer.FillArea(canvas, outline, FColor, FOpacity);
}

}  // namespace zevo
