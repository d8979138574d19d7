// The interactive chart paints only once its window exists.
#include <gtest/gtest.h>

#include "chart/ChartProbe.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo {
namespace {

TEST(VexplotWindow, PaintingStartsWhenTheWindowIsCreated) {
  TRecordingHost host;
  TVexplot chart;
  EXPECT_TRUE(chart.PaintSuppressed());
  chart.SetCaption("no window yet");
  EXPECT_TRUE(host.Presented().empty());
  chart.AttachHost(&host);
  EXPECT_FALSE(chart.PaintSuppressed());
  chart.SetCaption("shown");
  EXPECT_EQ(FullPaints(host, chart), 1);
}

}  // namespace
}  // namespace zevo
