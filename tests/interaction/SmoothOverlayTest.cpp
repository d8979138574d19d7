// XOR bands and the mouse trace on a smooth chart: drawn exactly on the device pixels of the surface,
// so a band erases itself and a live trace segment is what a repaint draws.
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

class SmoothOverlay : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    chart.SetDevicePixelRatio(2);
    chart.SetRenderQuality(TRenderQuality::rqSmooth);
    host.ClearRecords();
  }
};

TEST_F(SmoothOverlay, BandsAreErasedExactlyAtTheScreensRatio) {
  for (const TMouseActMode mode : {TMouseActMode::maSelectRect, TMouseActMode::maRubberBand}) {
    chart.SetMouseAction(mode);
    const std::vector<std::uint32_t> before = SurfacePixels();
    Press(60, 30);
    MoveHeld(90, 70);
    const std::vector<std::uint32_t> drawn = SurfacePixels();
    EXPECT_NE(drawn, before);
    // Only white XOR: every changed device pixel is its old value inverted.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (drawn[i] == before[i]) continue;
      ASSERT_EQ((drawn[i] ^ before[i]) & 0xFFFFFFu, 0xFFFFFFu) << i;
    }
    MoveHeld(120, 50);
    Release(120, 50, TMouseButton::mbRight);
    EXPECT_EQ(SurfacePixels(), before);
    ASSERT_NE(host.Screen(chart), nullptr);
    EXPECT_EQ(host.Screen(chart)->Pixels(), before);
  }
}

TEST_F(SmoothOverlay, LiveTraceSegmentsAreWhatARepaintDraws) {
  for (const bool invert : {false, true}) {
    SCOPED_TRACE(invert ? "XOR pen" : "copy pen");
    chart.ClearItems();
    chart.Paint();
    chart.SetMouseAction(TMouseActMode::maDrawMTrace);
    chart.SetMouseTraceColor(clRed);
    chart.SetMouseTraceInvert(invert);
    const std::vector<std::uint32_t> blank = SurfacePixels();
    DragThrough({{100, 60}, {120, 60}, {140, 90}});
    const std::vector<std::uint32_t> live = SurfacePixels();
    EXPECT_NE(live, blank);
    chart.Paint();
    EXPECT_EQ(SurfacePixels(), live);
    const TColor expected = invert ? (chart.ChartColor() ^ clRed) : clRed;
    EXPECT_EQ(chart.Surface().PixelColor(110, 60), expected);
  }
}

}  // namespace
}  // namespace zevo::testing
