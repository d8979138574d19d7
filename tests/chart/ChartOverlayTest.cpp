#include "zevo/chart/ChartOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "ChartProbe.h"
#include "zevo/graphics/Bitmap.h"

namespace zevo {
namespace {

// A program's own overlay: a 2 x 2 square at a fixed control pixel, whatever canvas it is drawn on.
class TSquare : public TChartOverlay {
 public:
  TSquare(TPoint at, TColor color) : At(at), Color(color) {}
  void Draw(TCanvas& canvas, TPoint origin) override {
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.Brush().Color = Color;
    canvas.FillRect({At.X - origin.X, At.Y - origin.Y, At.X - origin.X + 2, At.Y - origin.Y + 2});
  }
  bool DrawsNow() const override { return Shown; }

  TPoint At;
  TColor Color;
  bool Shown = true;
};

class ChartOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetAutoRedraw(false);
    SetSmallChartGeometry(chart);
    chart.SetAutoRedraw(true);
    Show(chart, host);
  }
  TRecordingHost host;
  TShownChart chart;
};

// Every picture of the chart shows an overlay at its place: the screen, the chart's bitmap, PaintTo's
// canvas at another origin, and an overlay over the items the data bitmap too.  One on the screen is
// in none of the pictures, only on the screen.
TEST_F(ChartOverlayTest, IsInEveryPictureAtItsPlace) {
  struct TCase {
    TOverlayPlace Place;
    TPoint At;
    bool InDataBitmap;
    bool InPictures;
  };
  const TCase cases[] = {
      {TOverlayPlace::opOverItems, {40, 20}, true, true},
      {TOverlayPlace::opTrace, {41, 21}, true, true},
      {TOverlayPlace::opOverChart, {3, 3}, false, true},  // in the margin, outside the data area
      {TOverlayPlace::opOnScreen, {42, 22}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Place));
    TSquare square(c.At, clRed);
    chart.AddOverlay(c.Place, square);
    chart.Paint();
    host.ProcessPaints();
    ASSERT_NE(host.Screen(chart), nullptr);
    EXPECT_EQ(host.Screen(chart)->PixelColor(c.At.X + 1, c.At.Y + 1), clRed);
    EXPECT_EQ(chart.ChartBitmap().PixelColor(c.At.X + 1, c.At.Y + 1) == clRed, c.InPictures);
    if (c.InDataBitmap)
      EXPECT_EQ(chart.DataBitmap().PixelColor(c.At.X - 10, c.At.Y - 10), clRed);
    else
      EXPECT_NE(chart.DataBitmap().PixelColor(c.At.X - 10, c.At.Y - 10), clRed);

    TBitmap printed(140, 80);
    chart.PaintTo(printed.Canvas());
    EXPECT_EQ(printed.PixelColor(c.At.X + 1, c.At.Y + 1) == clRed, c.InPictures);

    chart.RemoveOverlay(square);
    chart.Paint();
    EXPECT_NE(chart.ChartBitmap().PixelColor(c.At.X + 1, c.At.Y + 1), clRed);
  }
}

// Later overlays of a place lie over earlier ones.
TEST_F(ChartOverlayTest, TheLastAddedIsOnTop) {
  TSquare first({50, 15}, clRed);
  TSquare second({50, 15}, clBlue);
  chart.AddOverlay(TOverlayPlace::opOverItems, first);
  chart.AddOverlay(TOverlayPlace::opOverItems, second);
  chart.Paint();
  EXPECT_EQ(chart.ChartBitmap().PixelColor(51, 16), clBlue);
  chart.RemoveOverlay(second);
  chart.RemoveOverlay(first);
}

// ShowItems after a step redraws only what changed unless an overlay over the items, the chart or on
// the screen would draw: then the overlay must be drawn again over the whole data area.  The trace is
// not part of it.
TEST_F(ChartOverlayTest, AShownOverlayOverTheDataMakesShowItemsRedrawTheWholeArea) {
  for (const TOverlayPlace place :
       {TOverlayPlace::opOverItems, TOverlayPlace::opOverChart, TOverlayPlace::opOnScreen}) {
    SCOPED_TRACE(static_cast<int>(place));
    TSquare square({60, 20}, clRed);
    square.Shown = false;
    chart.AddOverlay(place, square);
    chart.PlaceMark(5.0, 5.0, 1);
    chart.ShowItems();
    host.ProcessPaints();
    host.ClearRecords();
    chart.RemoveLastToken();
    chart.PlaceMark(6.0, 5.0, 1);
    chart.ShowItems();  // a step: only the marks' boxes
    ASSERT_FALSE(host.Presented().empty());
    EXPECT_LT(host.Presented().back().Rect.Width(), chart.DataBitmap().Width());

    square.Shown = true;
    host.ClearRecords();
    chart.RemoveLastToken();
    chart.PlaceMark(7.0, 5.0, 1);
    chart.ShowItems();
    ASSERT_FALSE(host.Presented().empty());
    EXPECT_EQ(host.Presented().back().Rect.Width(), chart.DataBitmap().Width());
    EXPECT_EQ(host.Screen(chart)->PixelColor(61, 21), clRed);
    chart.RemoveOverlay(square);
    chart.ClearItems();
  }
}

}  // namespace
}  // namespace zevo
