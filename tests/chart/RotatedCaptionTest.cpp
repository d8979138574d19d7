#include <gtest/gtest.h>

#include "zevo/interaction/Vexplot.h"

namespace zevo {
namespace {

// A chart with room left of its y axis: the caption sits 100 pixels left of the axis line, centred on
// the data area's height, far from the tick labels.
void Prepare(TVexplot& chart, bool rotated, TAlignment alignment) {
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 400, 200);
  chart.SetMarginLeft(200);
  TScalePropsVert& y = chart.Scale1Y();
  y.SetVisible(true);
  y.SetCaption("Volts (V)");
  y.SetCaptionPosX(-100);
  y.SetCaptionPosY(0);
  y.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
  y.SetCaptionAlignment(alignment);
  y.SetCaptionRotated(rotated);
  chart.SavePngFile("/dev/null");
}

TEST(RotatedCaption, IsTheUprightCaptionTurnedAQuarterCounterClockwise) {
  for (const TAlignment alignment : {TAlignment::taCenter, TAlignment::taLeftJustify, TAlignment::taRightJustify}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    TVexplot upright, turned;
    Prepare(upright, false, alignment);
    Prepare(turned, true, alignment);
    TBitmap probe(1, 1);
    probe.Canvas().Font() = upright.Scale1Y().Font();
    const int length = probe.Canvas().TextWidth("Volts (V)");
    const int thickness = probe.Canvas().TextHeight("Volts (V)");
    ASSERT_GT(length, 20);
    // Where each picture puts the caption: the axis line is at the data area's left edge.
    const int x = 200 - 100;
    const int anchorY = turned.DataArea().Top + turned.DataArea().Height() / 2;
    const int shift = alignment == TAlignment::taCenter ? length / 2 : alignment == TAlignment::taRightJustify ? length : 0;
    const int uprightLeft = x - shift;
    const int turnedBottom = anchorY + shift;
    int textPixels = 0;
    for (int v = 0; v < thickness; ++v)
      for (int u = 0; u < length; ++u) {
        const TColor expected = upright.ChartBitmap().PixelColor(uprightLeft + u, anchorY + v);
        ASSERT_EQ(turned.ChartBitmap().PixelColor(x + v, turnedBottom - 1 - u), expected) << u << ", " << v;
        textPixels += expected != upright.ChartBitmap().PixelColor(0, 0);
      }
    EXPECT_GT(textPixels, 20);  // the compared block holds the text, not just the background
  }
}

TEST(RotatedCaption, IsOffByDefaultAndLeavesXAxesAlone) {
  TVexplot plain, asked;
  EXPECT_FALSE(plain.Scale1Y().CaptionRotated());
  for (TVexplot* chart : {&plain, &asked}) {
    chart->SetAutoRedraw(false);
    chart->Scale1X().SetCaption("Time");
  }
  asked.Scale1X().SetCaptionRotated(true);
  plain.SavePngFile("/dev/null");
  asked.SavePngFile("/dev/null");
  EXPECT_EQ(plain.ChartBitmap().Pixels(), asked.ChartBitmap().Pixels());
  EXPECT_TRUE(asked.XScale(1).CaptionRotated());
}

}  // namespace
}  // namespace zevo
