// Tick labels at an angle: the setting's range and description, and where a turned label goes on
// each side of the axis.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "InkCompare.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/TextTurn.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/persistence/Published.h"
#include "zevo/scales/Scale.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo {
namespace {

TEST(LabelAngle, IsHeldWithinAQuarterTurnEachWay) {
  const struct {
    int Input, Stored;
  } cases[] = {{0, 0}, {45, 45}, {-30, -30}, {90, 90}, {-90, -90}, {91, 90}, {-91, -90}, {720, 90}, {INT_MIN, -90}, {INT_MAX, 90}};
  for (const auto& c : cases) {
    TScale scale;
    scale.SetLabelAngle(c.Input);
    EXPECT_EQ(scale.LabelAngle(), c.Stored) << c.Input;
    TScalePropsHoriz axis;
    axis.SetLabelAngle(c.Input);
    EXPECT_EQ(axis.LabelAngle(), c.Stored) << c.Input;
  }
}

TEST(LabelAngle, RoundTripsThroughDescriptionsAndCopies) {
  TScale scale;
  scale.SetName("Scale1");
  scale.SetLabelAngle(-45);
  const std::string text = WriteFormDescription(scale);
  EXPECT_NE(text.find("  LabelAngle = -45\n"), std::string::npos) << text;
  TScale read;
  ReadFormDescription(read, text);
  EXPECT_EQ(read.LabelAngle(), -45);
  EXPECT_EQ(WriteFormDescription(read), text);
  // Upright is the default and is not written.
  TScale plain;
  plain.SetName("Scale1");
  EXPECT_EQ(WriteFormDescription(plain).find("LabelAngle"), std::string::npos);
  TScale copy;
  copy.Assign(scale);
  EXPECT_EQ(copy.LabelAngle(), -45);
  copy.ResetDefaults();
  EXPECT_EQ(copy.LabelAngle(), 0);

  TScalePropsVert axis;
  WritePropertyText(axis, "LabelAngle", "60");
  EXPECT_EQ(ReadPropertyText(axis, "LabelAngle"), "60");
  TScalePropsHoriz other;
  other.Assign(axis);
  EXPECT_EQ(other.LabelAngle(), 60);
  const TPropertyInfo* info = FindProperty(axis.PublishedProperties(), "LabelAngle");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Default, "0");
}

constexpr const char* LabelText = "Jan 2024";

// A scale of 240 x 160 drawn transparent onto a white bitmap, labelling only its first tick beyond a
// third of the range, with LabelText.
struct TLabelledScale {
  TScale Scale;
  TBitmap Bitmap;
  std::optional<double> Labelled;

  TLabelledScale(TScaleType type, int angle, TRenderQuality quality = TRenderQuality::rqExact, double scale = 1) {
    Scale.SetScaleType(type);
    Scale.SetBounds(0, 0, 240, 160);
    Scale.SetMarginLeft(40);
    Scale.SetMarginRight(40);
    Scale.SetMarginTop(40);
    Scale.SetMarginBottom(40);
    Scale.SetTransparent(true);
    Scale.SetFrameStyle(TFrameStyle::fsNone);
    Scale.SetPaintSuppressed(true);
    Scale.SetEmbedded(true);
    Scale.SetLabelAngle(angle);
    Scale.OnBeforeTickLabel = [this](TObject*, TScaleType, double value, std::string& text) {
      if (!Labelled && value > 100.0 / 3) {
        Labelled = value;
        text = LabelText;
      } else {
        text.clear();
      }
    };
    Bitmap.SetQuality(quality, scale);
    Bitmap.SetSize(240, 160);
    Bitmap.Canvas().Brush().Color = clWhite;
    Bitmap.Canvas().FillRect({0, 0, 240, 160});
    Scale.SetDrawTarget(&Bitmap.Canvas(), 0, 0);
    Scale.DrawNow();
  }
  int TickPixel() const { return Scale.ValueToPixel(*Labelled); }
  TTextExtent Extent() {
    Bitmap.Canvas().Font().Assign(Scale.Font());
    return Bitmap.Canvas().TextExtent(LabelText);
  }
};

// The ink inside `area`.
TRect InkIn(const TBitmap& b, const TRect& area) {
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (testing::InkAt(b, x, y) > 0)
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

bool Empty(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

TEST(LabelAngle, TurnedLabelsKeepTheirEndNearestTheAxisAtTheTick) {
  // Axis lines with the margins of 40: x axes at y 40 (labels below) and 119 (labels above), y axes
  // at x 199 (labels left) and 40 (labels right).  Past the long ticks (7 and 6 pixels) only labels
  // lie; the label's end next to the axis sits there, centred on the tick.
  const struct {
    TScaleType Type;
    int Angle;
    TRect LabelSide;   // beyond the ticks, away from the data
    bool AnchorRight;  // the label's right end is its end nearest the axis
  } cases[] = {
      {TScaleType::sctXT, 45, {0, 47, 240, 160}, true},   {TScaleType::sctXT, -45, {0, 47, 240, 160}, false},
      {TScaleType::sctXT, 90, {0, 47, 240, 160}, true},   {TScaleType::sctXB, 45, {0, 0, 240, 113}, false},
      {TScaleType::sctXB, -30, {0, 0, 240, 113}, true},   {TScaleType::sctYR, 45, {0, 0, 193, 160}, true},
      {TScaleType::sctYR, -60, {0, 0, 193, 160}, true},   {TScaleType::sctYL, 45, {47, 0, 240, 160}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Type)) + " at " + std::to_string(c.Angle));
    TLabelledScale drawn(c.Type, c.Angle);
    ASSERT_TRUE(drawn.Labelled.has_value());
    const TTextExtent extent = drawn.Extent();
    const TTextTurn turn = TurnText(extent.Width, extent.Height, c.Angle);
    const TRect all = InkIn(drawn.Bitmap, {0, 0, 240, 160});
    const TRect label = InkIn(drawn.Bitmap, c.LabelSide);
    ASSERT_FALSE(Empty(label));
    // Nothing of the label reaches the ticks or the axis line: all ink on the label side is the label's,
    // and its box is the turned text's.
    EXPECT_LE(label.Width(), turn.BoxWidth);
    EXPECT_LE(label.Height(), turn.BoxHeight);
    EXPECT_GT(std::max(label.Width(), label.Height()), std::max(turn.BoxWidth, turn.BoxHeight) / 2);
    // Inside the control (the whole picture is the control).
    EXPECT_GE(all.Left, 0);
    EXPECT_LE(all.Right, 240);
    const int p = drawn.TickPixel();
    const int h = extent.Height;
    const bool horizontal = c.Type == TScaleType::sctXT || c.Type == TScaleType::sctXB;
    if (horizontal) {
      // The end at the tick: within half a cell of it across the label, the rest of the label away.
      const int edge = c.AnchorRight ? label.Right : label.Left;
      EXPECT_LE(std::abs(edge - p), h) << "edge " << edge << " tick " << p;
      if (std::abs(c.Angle) == 90)
        EXPECT_LE(std::abs((label.Left + label.Right) / 2 - p), 1);  // upright along the tick
      else if (c.AnchorRight)
        EXPECT_LT(label.Left, p - h);
      else
        EXPECT_GT(label.Right, p + h);
      // As near the axis as upright labels start: 7 pixels off the line, give or take the glyphs' rise.
      const int gap = c.Type == TScaleType::sctXT ? label.Top - 40 : 119 - label.Bottom;
      EXPECT_GE(gap, 7);
      EXPECT_LE(gap, 7 + h / 2 + 2);
    } else {
      // The ink next to the axis lies about the tick.
      const int near = c.AnchorRight ? label.Right - 1 : label.Left;
      const TRect column = InkIn(drawn.Bitmap, {near, 0, near + 1, 160});
      EXPECT_LE(std::abs((column.Top + column.Bottom) / 2 - p), h) << "tick " << p;
      const int gap = c.Type == TScaleType::sctYR ? 199 - label.Right : label.Left - 40;
      EXPECT_GE(gap, 8);
      EXPECT_LE(gap, 8 + h / 2 + 2);
    }
  }
}

TEST(LabelAngle, AQuarterTurnedLabelIsTheTurnedText) {
  TLabelledScale drawn(TScaleType::sctXT, 90);
  const TTextExtent extent = drawn.Extent();
  // Centred on the tick across, starting 7 pixels below the line; drawn alone on the same canvas.
  TBitmap alone;
  alone.SetSize(240, 160);
  alone.Canvas().Brush().Color = clWhite;
  alone.Canvas().FillRect({0, 0, 240, 160});
  alone.Canvas().Brush().Style = TBrushStyle::bsClear;
  alone.Canvas().Font().Assign(drawn.Scale.Font());
  const int left = static_cast<int>(std::llround(drawn.TickPixel() + 0.5 - extent.Height / 2.0));
  alone.Canvas().TextOutTurned(left, 47, LabelText);
  for (int y = 47; y < 160; ++y)
    for (int x = 0; x < 240; ++x)
      ASSERT_EQ(drawn.Bitmap.PixelColor(x, y), alone.PixelColor(x, y)) << x << ", " << y;
}

TEST(LabelAngle, ATurnedCaptionKeepsBeyondTheTurnedLabels) {
  for (const int angle : {0, 60, -75}) {
    SCOPED_TRACE(angle);
    TLabelledScale drawn(TScaleType::sctYR, angle);
    drawn.Scale.SetCaption("Volts");
    drawn.Scale.SetCaptionRotated(true);
    drawn.Scale.SetCaptionAnchor(TScaleUnitAnchor::uaSclCenter);
    drawn.Scale.SetCaptionPosX(0);  // at the line: pushed out beyond the labels
    drawn.Labelled.reset();
    drawn.Bitmap.Canvas().Brush().Color = clWhite;
    drawn.Bitmap.Canvas().FillRect({0, 0, 240, 160});
    drawn.Scale.DrawNow();
    const TTextExtent extent = drawn.Extent();
    const int boxWidth = TurnText(extent.Width, extent.Height, angle).BoxWidth;
    // The labels end 8 pixels left of the line (199); the caption keeps 4 pixels beyond them.
    const int labelsLeft = 199 - 8 - boxWidth;
    const TRect caption = InkIn(drawn.Bitmap, {0, 0, labelsLeft, 160});
    ASSERT_FALSE(Empty(caption));
    EXPECT_LE(caption.Right, labelsLeft - 4);
    EXPECT_GE(caption.Right, labelsLeft - 4 - 4);  // and not much further
  }
}

TEST(LabelAngle, AnXCaptionAcrossTurnedLabelsMovesBeyondThem) {
  for (const int angle : {0, 45}) {
    SCOPED_TRACE(angle);
    TLabelledScale drawn(TScaleType::sctXT, angle);
    drawn.Scale.SetCaption("Time");
    drawn.Scale.SetCaptionPosX(150);  // right of the labelled tick
    drawn.Scale.SetCaptionPosY(10);   // across the labels' band below the line (40)
    drawn.Labelled.reset();
    drawn.Bitmap.Canvas().Brush().Color = clWhite;
    drawn.Bitmap.Canvas().FillRect({0, 0, 240, 160});
    drawn.Scale.DrawNow();
    const TTextExtent extent = drawn.Extent();
    const TRect caption = InkIn(drawn.Bitmap, {150, 47, 240, 160});  // below the ticks, right of the label
    ASSERT_FALSE(Empty(caption));
    if (angle == 0) {
      // Upright labels: the caption stays where it was put.
      EXPECT_GE(caption.Top, 50);
      EXPECT_LT(caption.Top, 50 + extent.Height / 2);
    } else {
      // 4 pixels beyond the turned labels' reach (7 + their box's height).
      const int beyond = 40 + 7 + TurnText(extent.Width, extent.Height, angle).BoxHeight + 4;
      EXPECT_GE(caption.Top, beyond);
      EXPECT_LT(caption.Top, beyond + extent.Height / 2);
    }
  }
}

TEST(LabelAngle, SmoothLabelsLieWhereTheExactOnesLie) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    TLabelledScale exact(TScaleType::sctXT, 45);
    TLabelledScale smooth(TScaleType::sctXT, 45, TRenderQuality::rqSmooth, scale);
    const TRect exactLabel = InkIn(exact.Bitmap, {0, 47, 240, 160});
    const TRect smoothLabel = InkIn(smooth.Bitmap, {0, 47, 240, 160});
    ASSERT_FALSE(Empty(smoothLabel));
    EXPECT_GE(smoothLabel.Left, exactLabel.Left - 1);
    EXPECT_LE(smoothLabel.Right, exactLabel.Right + 1);
    EXPECT_GE(smoothLabel.Top, exactLabel.Top - 1);
    EXPECT_LE(smoothLabel.Bottom, exactLabel.Bottom + 1);
    const testing::TInkComparison ink = testing::CompareInk(exact.Bitmap, smooth.Bitmap);
    EXPECT_EQ(ink.Unmatched, 0) << ink.First;
    EXPECT_EQ(ink.Stray, 0) << ink.First;
  }
}

}  // namespace
}  // namespace zevo
