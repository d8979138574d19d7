// The stand-alone scale in both render qualities: the smooth scale draws its ticks, labels, caption
// and frame where the exact one does, at the screen's pixel ratio, and repaints when the quality or
// the ratio changes.
#include <gtest/gtest.h>

#include <vector>

#include "InkCompare.h"
#include "RecordingHost.h"
#include "zevo/persistence/Published.h"
#include "zevo/scales/Scale.h"

namespace zevo {
namespace {

// An opaque scale on a white background, so that every tick, label and frame line is ink.
void Configure(TScale& scale, TScaleType type) {
  scale.SetScaleType(type);
  if (type == TScaleType::sctXB)
    scale.SetBounds(0, 0, 300, 60);
  else
    scale.SetBounds(0, 0, 70, 220);
  scale.SetColorBackGnd(clWhite);
  scale.SetCaption("mm/s");
  scale.SetRange(-5, 120);
}

TEST(SmoothScale, TicksLabelsAndFrameLieWhereTheExactOnesLie) {
  for (const TScaleType type : {TScaleType::sctXB, TScaleType::sctYL}) {
    for (const double ratio : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(ratio);
      TRecordingHost host;
      TScale exact;
      TScale smooth;
      Configure(exact, type);
      Configure(smooth, type);
      smooth.SetRenderQuality(TRenderQuality::rqSmooth);
      smooth.SetDevicePixelRatio(ratio);
      exact.AttachHost(&host);
      smooth.AttachHost(&host);
      host.ProcessPaints();
      EXPECT_EQ(smooth.Surface().Scale(), ratio);
      ASSERT_NE(host.Screen(smooth), nullptr);
      const testing::TInkComparison ink = testing::CompareInk(*host.Screen(exact), *host.Screen(smooth));
      EXPECT_GT(ink.ExactInk, 200);
      EXPECT_EQ(ink.Unmatched, 0) << ink.First;
      EXPECT_EQ(ink.Stray, 0) << ink.First;
    }
  }
}

TEST(SmoothScale, RenderQualityIsPublishedAndRepaints) {
  TRecordingHost host;
  TScale scale;
  Configure(scale, TScaleType::sctXB);
  scale.AttachHost(&host);
  host.ProcessPaints();
  host.ClearRecords();
  EXPECT_EQ(ReadPropertyText(scale, "RenderQuality"), "rqExact");
  WritePropertyText(scale, "RenderQuality", "rqSmooth");
  EXPECT_EQ(scale.RenderQuality(), TRenderQuality::rqSmooth);
  EXPECT_EQ(host.Presented().size(), 1u);  // an opaque scale paints at once
  host.ClearRecords();
  scale.SetDevicePixelRatio(2);
  EXPECT_EQ(host.Presented().size(), 1u);
  EXPECT_EQ(host.Screen(scale)->PixelWidth(), 600);
  EXPECT_THROW(WritePropertyText(scale, "RenderQuality", "rqFuzzy"), EConvertError);
  EXPECT_EQ(scale.RenderQuality(), TRenderQuality::rqSmooth);
}

}  // namespace
}  // namespace zevo
