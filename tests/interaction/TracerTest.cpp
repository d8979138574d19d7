// The tracer: a cross at the point under the mouse, drawn over the picture and following the mouse.
#include <gtest/gtest.h>

#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

// World (x, y) of layer 1 is control pixel (50 + x, 116 - y).
class TracerTest : public MouseChartFixture {
 protected:
  void SetUp() override {
    MouseChartFixture::SetUp();
    TSeriesStyle style;
    style.Kind = TSeriesKind::skScatter;
    style.Color = clBlue;
    chart.AddSeries(std::vector<double>{100, 197}, std::vector<double>{50, 50}, style);  // (150, 66), (247, 66)
    chart.Paint();
  }
  // Every pixel of the surface that differs from `before` must be in `cross` and red; every pixel of
  // `cross` must be red.
  void ExpectCrossOver(const std::vector<std::uint32_t>& before, const std::vector<TPoint>& cross) {
    const TBitmap& surface = chart.Surface();
    std::vector<bool> inCross(before.size(), false);
    for (const TPoint& p : cross) {
      inCross[static_cast<std::size_t>(p.Y * Width + p.X)] = true;
      EXPECT_EQ(surface.PixelColor(p.X, p.Y), clRed) << p.X << "," << p.Y;
    }
    const std::vector<std::uint32_t> after = SurfacePixels();
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (!inCross[i]) {
        EXPECT_EQ(after[i], before[i]) << "pixel " << i % Width << "," << i / Width;
      }
    }
  }
  static std::vector<TPoint> Cross(TPoint c, int left, int right, int top, int bottom) {
    std::vector<TPoint> points;
    for (int x = left; x <= right; ++x) points.push_back({x, c.Y});
    for (int y = top; y <= bottom; ++y) points.push_back({c.X, y});
    return points;
  }
};

TEST_F(TracerTest, ACrossSnapsToThePointAndFollowsTheMouse) {
  const std::vector<std::uint32_t> plain = SurfacePixels();
  chart.SetTracer(true);
  EXPECT_EQ(SurfacePixels(), plain);  // nothing hovered yet
  chart.WMMouseMove(0, 152, 68);
  ExpectCrossOver(plain, Cross({150, 66}, 145, 155, 61, 71));
  chart.WMMouseMove(0, 246, 64);  // the second point: its cross is cut at the data area's right edge (250)
  ExpectCrossOver(plain, Cross({247, 66}, 242, 250, 61, 71));
  chart.WMMouseMove(0, 200, 30);  // nothing near: the picture as it was
  EXPECT_EQ(SurfacePixels(), plain);
  chart.WMMouseMove(0, 150, 66);
  chart.SetTracer(false);
  EXPECT_EQ(SurfacePixels(), plain);
}

TEST_F(TracerTest, ColourAndSizeAreSettings) {
  const std::vector<std::uint32_t> plain = SurfacePixels();
  chart.SetTracer(true);
  chart.SetTracerSize(2);
  chart.WMMouseMove(0, 150, 66);
  ExpectCrossOver(plain, Cross({150, 66}, 148, 152, 64, 68));
  chart.SetTracerColor(clGreen);
  EXPECT_EQ(chart.Surface().PixelColor(148, 66), clGreen);
}

}  // namespace
}  // namespace zevo::testing
