// Automatic margins: each margin takes the room the axes' labels and captions and the chart's caption
// need, the pictures keep all of their text inside the control, and the margins settle at once.
#include <gtest/gtest.h>

#include <string>

#include "ChartProbe.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/persistence/FormDescription.h"

namespace zevo {
namespace {

// A white chart of 300 x 200 with its first x and y axes shown, y from 0 to `yHigh`, margins of 20.
void Prepare(TCustomVexplot& chart, double yHigh, bool autoMargins) {
  chart.SetAutoRedraw(false);
  chart.SetWindColor(clWhite);
  chart.SetBounds(0, 0, 300, 200);
  for (TScaleProps* axis : {static_cast<TScaleProps*>(&chart.Scale1X()), static_cast<TScaleProps*>(&chart.Scale1Y())})
    axis->SetVisible(true);
  chart.Scale1X().SetRangeLow(0);
  chart.Scale1X().SetRangeHigh(10);
  chart.Scale1Y().SetRangeLow(0);
  chart.Scale1Y().SetRangeHigh(yHigh);
  chart.SetMarginLeft(20);
  chart.SetMarginRight(20);
  chart.SetMarginTop(20);
  chart.SetMarginBottom(20);
  chart.SetAutoMargins(autoMargins);
}

void Render(TCustomVexplot& chart) { chart.SavePngFile("/dev/null"); }

// Pixels on the control's outermost rows and columns that are not the white background: text cut off
// by the edge.
int InkOnTheEdge(const TBitmap& b) {
  int n = 0;
  for (int x = 0; x < b.Width(); ++x) n += (b.PixelColor(x, 0) != clWhite) + (b.PixelColor(x, b.Height() - 1) != clWhite);
  for (int y = 1; y + 1 < b.Height(); ++y) n += (b.PixelColor(0, y) != clWhite) + (b.PixelColor(b.Width() - 1, y) != clWhite);
  return n;
}

TEST(AutoMargins, LongLabelsGetAWiderMarginThanShortOnes) {
  TShownChart shortLabels, longLabels;
  Prepare(shortLabels, 1, true);  // "0.00" .. "1.00"
  Prepare(longLabels, 100000, true);  // up to "100000"
  Render(shortLabels);
  Render(longLabels);
  EXPECT_GT(longLabels.MarginLeft(), shortLabels.MarginLeft() + 10);  // "100000" against "0.00"
  // The same labels below on both: the bottom margins agree.
  EXPECT_EQ(longLabels.MarginBottom(), shortLabels.MarginBottom());
  // The y labels' room: the widest label, 8 pixels from the line, and the gap.
  TBitmap probe;
  probe.Canvas().Font().Assign(longLabels.Scale1Y().Font());
  EXPECT_GE(longLabels.MarginLeft(), probe.Canvas().TextWidth("100000") + 8 + TCustomVexplot::AutoMarginGap);
  // The range changes, the margin follows at the next drawing.
  shortLabels.Scale1Y().SetRangeHigh(100000);
  Render(shortLabels);
  EXPECT_EQ(shortLabels.MarginLeft(), longLabels.MarginLeft());
}

TEST(AutoMargins, NoTextIsCutOffByTheControlsEdge) {
  const struct {
    const char* Name;
    int XAngle, YAngle;
    bool RightAxis, Caption, TopCaptionFromControl;
  } cases[] = {
      {"upright labels", 0, 0, false, false, false},
      {"x labels at 45 degrees", 45, 0, false, false, false},
      {"x labels at -45 degrees, y labels at 30", -45, 30, false, false, false},
      {"a right y axis and x labels turned a quarter", 90, 0, true, false, false},
      {"the chart's caption above the data area", 45, 0, false, true, false},
      {"the chart's caption at the control's top", 0, 0, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const bool autoMargins : {false, true}) {
      TShownChart chart;
      Prepare(chart, 100000, autoMargins);
      chart.SetMarginLeft(2);
      chart.SetMarginBottom(2);
      chart.SetMarginTop(2);
      chart.Scale1X().SetLabelAngle(c.XAngle);
      chart.Scale1Y().SetLabelAngle(c.YAngle);
      chart.OnBeforeTickLabel = [](TObject*, TScaleType type, double, std::string& text) {
        if (type == TScaleType::sctXT) text = "Label " + text;
      };
      if (c.RightAxis) chart.Scale1Y().SetScaleLocation(TScaleLocationVert::slRight);
      if (c.Caption) {
        chart.SetCaption("Weekly totals");
        if (c.TopCaptionFromControl) {
          chart.SetCaptionAnchorVert(TCaptionAnchorVert::cavControlTop);
          chart.SetCaptionPosY(3);
        }
      }
      Render(chart);
      if (autoMargins) {
        EXPECT_EQ(InkOnTheEdge(chart.ChartBitmap()), 0);
        EXPECT_LT(chart.MarginLeft() + chart.MarginRight(), 300 - 80);
      } else {
        // The same picture with the tiny margins cuts text: the check above can see it.
        EXPECT_GT(InkOnTheEdge(chart.ChartBitmap()), 0);
      }
    }
  }
}

TEST(AutoMargins, TheCaptionAtTheControlsTopKeepsAboveTheDataArea) {
  TShownChart chart;
  Prepare(chart, 10, true);
  chart.SetCaption("Weekly totals");
  chart.SetCaptionAnchorVert(TCaptionAnchorVert::cavControlTop);
  chart.SetCaptionPosY(30);
  Render(chart);
  TBitmap probe;
  probe.Canvas().Font().Assign(chart.Font());
  EXPECT_EQ(chart.MarginTop(), 30 + probe.Canvas().TextHeight("Weekly totals") + TCustomVexplot::AutoMarginGap);
}

TEST(AutoMargins, SettleAtOnceAndStayWhenSwitchedOff) {
  TShownChart chart;
  Prepare(chart, 100000, true);
  chart.Scale1X().SetLabelAngle(45);
  chart.SetIsometric(true);  // the new margins change the y range, and with it the labels
  Render(chart);
  const int left = chart.MarginLeft(), top = chart.MarginTop(), right = chart.MarginRight(), bottom = chart.MarginBottom();
  Render(chart);
  EXPECT_EQ(chart.MarginLeft(), left);
  EXPECT_EQ(chart.MarginTop(), top);
  EXPECT_EQ(chart.MarginRight(), right);
  EXPECT_EQ(chart.MarginBottom(), bottom);
  // Off: the margins it last set stay, whatever the labels become.
  chart.SetIsometric(false);
  chart.SetAutoMargins(false);
  chart.Scale1Y().SetRangeHigh(1);
  Render(chart);
  EXPECT_EQ(chart.MarginLeft(), left);
  EXPECT_EQ(chart.MarginBottom(), bottom);
}

TEST(AutoMargins, IsPublishedAndCopied) {
  TShownChart chart;
  chart.SetName("Chart1");
  EXPECT_FALSE(chart.AutoMargins());
  EXPECT_EQ(WriteFormDescription(chart).find("AutoMargins"), std::string::npos);
  chart.SetAutoMargins(true);
  const std::string text = WriteFormDescription(chart);
  EXPECT_NE(text.find("  AutoMargins = True\n"), std::string::npos) << text;
  TShownChart read;
  ReadFormDescription(read, text);
  EXPECT_TRUE(read.AutoMargins());
  TShownChart copy;
  copy.Assign(chart);
  EXPECT_TRUE(copy.AutoMargins());
}

}  // namespace
}  // namespace zevo
