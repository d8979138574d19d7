#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"

namespace zevo {
namespace {

// A chart with room left of its y axis: the caption sits 100 pixels left of the axis line, centred on
// the data area's height, far from the tick labels.
void Prepare(TCustomVexplot& chart, bool rotated, TAlignment alignment) {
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
    TShownChart upright, turned;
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

// A turned caption left where a standard layout puts the upright one.  The side's axis alone is shown,
// its font at `size` points; with `caption` false the caption is left empty, with `labels` false the
// ticks are not labelled.
struct TTurnedCase {
  TvxLayout Layout;
  bool Right;  // the layout's right y axis (Scale2Y), else its left one (Scale1Y)
  int Size;
};

void PrepareTurned(TCustomVexplot& chart, const TTurnedCase& c, bool caption, bool labels) {
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 300, 200);
  chart.SetStandardLayout(c.Layout);
  chart.Scale1X().SetVisible(false);
  TScalePropsVert& shown = c.Right ? chart.Scale2Y() : chart.Scale1Y();
  (c.Right ? chart.Scale1Y() : chart.Scale2Y()).SetVisible(false);
  shown.Font().SetSize(c.Size);
  shown.SetLabelType(labels ? TFigType::ftNum : TFigType::ftNoFigs);
  shown.SetCaption(caption ? "Volts (V)" : "");
  shown.SetCaptionRotated(true);
  chart.SavePngFile("/dev/null");
}

// The pixels where two pictures differ: how many, and the columns they span (Right exclusive).
struct TInk {
  int Pixels = 0;
  int Left = 1 << 30;
  int Right = -(1 << 30);
};

TInk InkBetween(const TBitmap& a, const TBitmap& b) {
  TInk ink;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.PixelColor(x, y) != b.PixelColor(x, y)) {
        ++ink.Pixels;
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x + 1);
      }
  return ink;
}

TEST(RotatedCaption, TheDefaultPlacementPutsItWhollyInTheMarginBesideTheLabels) {
  std::vector<TTurnedCase> cases;
  for (const int size : {6, 8, 9, 10}) {
    cases.push_back({TvxLayout::vxl_X1Bottom_Y1Left, false, size});  // the chart's own default
    cases.push_back({TvxLayout::vxl_X1Bottom_Y2Both, false, size});
    cases.push_back({TvxLayout::vxl_X1Bottom_Y2Both, true, size});
  }
  for (const TTurnedCase& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(static_cast<int>(c.Layout)) + (c.Right ? " right" : " left") + ", " +
                 std::to_string(c.Size) + " pt");
    TShownChart withCaption, plain, bare;
    PrepareTurned(withCaption, c, true, true);
    PrepareTurned(plain, c, false, true);
    PrepareTurned(bare, c, false, false);
    const TInk caption = InkBetween(withCaption.ChartBitmap(), plain.ChartBitmap());
    const TInk labels = InkBetween(plain.ChartBitmap(), bare.ChartBitmap());
    ASSERT_GT(labels.Pixels, 20);

    // All of the caption's ink is in the picture: as much as the turned text has on a roomy bitmap.
    TBitmap alone(100, 200);
    TCanvas& canvas = alone.Canvas();
    canvas.Brush().Color = plain.ChartBitmap().PixelColor(0, 0);
    canvas.FillRect({0, 0, 100, 200});
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font() = (c.Right ? withCaption.Scale2Y() : withCaption.Scale1Y()).Font();
    canvas.TextOutTurned(40, 40, "Volts (V)");
    TBitmap background(100, 200);
    background.Canvas().Brush().Color = plain.ChartBitmap().PixelColor(0, 0);
    background.Canvas().FillRect({0, 0, 100, 200});
    const int expectedInk = InkBetween(alone, background).Pixels;
    ASSERT_GT(expectedInk, 20);
    EXPECT_EQ(caption.Pixels, expectedInk);

    // In the margin on the outer side of the labels, clear of them.
    const TRect data = withCaption.DataArea();
    if (c.Right) {
      EXPECT_GT(caption.Left, labels.Right);
      EXPECT_GT(caption.Left, data.Right);  // the right axis line is the data area's last column
    } else {
      EXPECT_LT(caption.Right, labels.Left);
      EXPECT_LE(caption.Right, data.Left);
    }
  }
}

// Where the margin cannot hold labels and caption side by side, the caption keeps inside the control
// at its edge (over the labels); a caption longer than the control is high keeps its beginning.
TEST(RotatedCaption, InsideTheControlWinsOverClearOfTheLabels) {
  struct TCase {
    TvxLayout Layout;
    bool Right;
    int Height;
    const char* Caption;
  };
  const TCase cases[] = {
      {TvxLayout::vxl_X1Bottom_Y1Left, false, 200, "Volts (V)"},
      {TvxLayout::vxl_X1Bottom_Y2Both, true, 200, "Volts (V)"},
      {TvxLayout::vxl_X1Bottom_Y1Left, false, 90, "A caption far longer than the chart is high"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption + std::string(c.Right ? " right" : " left"));
    TShownChart chart, plain;
    for (TCustomVexplot* each : {&chart, &plain}) {
      each->SetAutoRedraw(false);
      each->SetBounds(0, 0, 300, c.Height);
      each->SetStandardLayout(c.Layout);
      if (c.Right)
        each->SetMarginRight(10);
      else
        each->SetMarginLeft(10);
      TScalePropsVert& shown = c.Right ? each->Scale2Y() : each->Scale1Y();
      shown.Font().SetSize(10);
      shown.SetCaptionRotated(true);
      if (each == &chart) shown.SetCaption(c.Caption);
      each->SavePngFile("/dev/null");
    }
    // The plain chart with the turned caption written at the control's edge, foot at the bottom when
    // it is too long and head at the top otherwise (where the layout's placement puts it above).
    TBitmap expected(300, c.Height);
    TCanvas& canvas = expected.Canvas();
    canvas.Draw(0, 0, plain.ChartBitmap());
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font() = (c.Right ? chart.Scale2Y() : chart.Scale1Y()).Font();
    const int thickness = canvas.TextHeight(c.Caption);
    const int length = canvas.TextWidth(c.Caption);
    canvas.TextOutTurned(c.Right ? 300 - thickness : 0, std::min(0, c.Height - length), c.Caption);
    // The data area is drawn after the axes, over whatever of the caption reaches into it.
    const TRect data = plain.DataArea();
    canvas.Draw(data.Left, data.Top, plain.DataBitmap());
    int differing = 0;
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < 300; ++x) differing += chart.ChartBitmap().PixelColor(x, y) != expected.PixelColor(x, y);
    EXPECT_EQ(differing, 0);
  }
}

TEST(RotatedCaption, IsOffByDefaultAndLeavesXAxesAlone) {
  TShownChart plain, asked;
  EXPECT_FALSE(plain.Scale1Y().CaptionRotated());
  for (TCustomVexplot* chart : {&plain, &asked}) {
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
