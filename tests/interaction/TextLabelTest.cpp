/*
 * Tests for the text labels of a chart. The tests cover a label's default settings, caption
 * filtering, change notification, setting properties by name and copying between label classes.
 * They also check where a label places and draws its box through a layer mapping, and how a chart
 * holds, paints and repaints its numbered labels. The settings tests use a bare label. The drawing
 * tests share a fixture with a 100 x 80 white bitmap. The chart tests read screen pixels and the
 * full-paint count after each change.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "OverlayChart.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/interaction/CrossHair.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/interaction/Vexplot.h"

namespace zevo {
namespace {

// A bare label has these values and no OnChange handler until one is set.
TEST(TextLabelSettings, StartVisibleAndSimpleOnTheirOwn) {
  const TTextLabel l;
  EXPECT_EQ(l.PosX(), 100);
  EXPECT_EQ(l.PosY(), 10);
  EXPECT_EQ(l.Layer(), 1);
  EXPECT_EQ(l.ShadowDx(), 0);
  EXPECT_EQ(l.ColorShadow(), 0x808080);
  EXPECT_EQ(l.Alignment(), TAlignment::taCenter);
  EXPECT_EQ(l.VerticalAlignment(), TVerticalAlignment::vaBottom);
  EXPECT_EQ(l.AttachToData(), TTxtLblAttachMode::tlamNone);
  EXPECT_EQ(l.ColorBkg(), 0xC0C0C0);
  EXPECT_EQ(l.Mode(), TTxtLblMode::tlsimple);
  EXPECT_TRUE(l.Visible());
  EXPECT_TRUE(l.Caption().empty());
  EXPECT_FALSE(l.OnChange());
}

// Carriage return, tab, 0x1f and NUL each become a space, while line feeds and bytes above 127 are
// kept. The explicit length 3 keeps the NUL inside "x\0y", which would otherwise end the literal
// after "x".
TEST(TextLabelSettings, CaptionKeepsLineFeedsAndBlanksOtherControlCharacters) {
  TTextLabel l;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("A\rB"), "A B"},
      {std::string("A\nB"), "A\nB"},
      {std::string("A\tB\x1f", 4), "A B "},
      {std::string("x\0y", 3), "x y"},
      {"\xe9t\xe9", "\xe9t\xe9"},  // bytes above 127 are text of the code page
  };
  // One label is reused, so each SetCaption replaces the previous caption rather than appending to
  // it.
  for (const auto& [given, stored] : cases) {
    l.SetCaption(given);
    EXPECT_EQ(l.Caption(), stored);
  }
}

// Layer 5 is accepted, but 17, 0, -1 and 1000 leave the layer unchanged and fire no event.
TEST(TextLabelSettings, LayerOutsideTheRangeIsIgnoredWithoutNotification) {
  TTextLabel l;
  int changes = 0;
  // The handler receives the label itself as sender.
  l.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, &l);
    ++changes;
  });
  l.SetLayer(5);
  EXPECT_EQ(changes, 1);
  for (int bad : {17, 0, -1, 1000}) l.SetLayer(bad);
  EXPECT_EQ(l.Layer(), 5);
  EXPECT_EQ(changes, 1);
  l.SetLayer(5);  // the same value still notifies
  l.SetCaption("x");
  l.SetVisible(true);
  TFont f;
  f.SetColor(clRed);
  l.SetFont(f);
  EXPECT_EQ(l.Font().Color(), clRed);
  // The count reaches 5 because setters notify even when the value does not change: layer 5 twice,
  // the caption, Visible (already true), and the font.
  EXPECT_EQ(changes, 5);
}

// Properties are looked up in the label's published list and set from text. Enum names, colour
// names and integers each go through the same setters as code does.
TEST(TextLabelSettings, PublishedByName) {
  TTextLabel l;
  const auto set = [&](std::string_view name, std::string_view text) {
    const TPropertyInfo* p = FindProperty(l.PublishedProperties(), name);
    ASSERT_NE(p, nullptr) << name;
    p->Set(l, text);
  };
  set("Mode", "tlShadow");
  set("AttachToData", "tlamYOnly");
  set("VerticalAlignment", "vaTop");
  set("Layer", "17");
  set("ColorBkg", "clAqua");
  EXPECT_EQ(l.Mode(), TTxtLblMode::tlShadow);
  EXPECT_EQ(l.AttachToData(), TTxtLblAttachMode::tlamYOnly);
  EXPECT_EQ(l.VerticalAlignment(), TVerticalAlignment::vaTop);
  // The text "17" is rejected like SetLayer(17), so the default layer 1 stays.
  EXPECT_EQ(l.Layer(), 1);
  EXPECT_EQ(l.ColorBkg(), clAqua);
  // A name that is not an alignment value throws EConvertError instead of being ignored.
  EXPECT_THROW(set("Alignment", "taMiddle"), EConvertError);
  int changes = 0;
  l.SetOnChange([&](TObject*) { ++changes; });
  WritePropertyText(l, "Font.Style", "[fsUnderline]");  // the font tells no one; the label does
  EXPECT_EQ(l.Font().Style(), fsUnderline);
  EXPECT_EQ(changes, 1);
}

// Assign copies every setting into a plain TCustomTextLabel. It does not fire the destination's
// OnChange, and it keeps the destination's own handler.
TEST(TextLabelSettings, AssignCopiesEverythingButTheNotificationWithoutNotifying) {
  TTextLabel source;
  int sourceChanges = 0;
  source.SetPosX(1);
  source.SetPosY(2);
  source.SetLayer(3);
  source.SetShadowDx(4);
  source.SetShadowDy(5);
  source.SetColorShadow(clBlue);
  source.SetAlignment(TAlignment::taRightJustify);
  source.SetVerticalAlignment(TVerticalAlignment::vaTop);
  source.SetAttachToData(TTxtLblAttachMode::tlamXOnly);
  source.SetColorBkg(clLime);
  source.SetColorBorder(clRed);
  source.SetTransparent(true);
  source.Font().SetName("Other");
  source.SetCaption("two\nlines");
  source.SetMode(TTxtLblMode::tlUnderline);
  source.SetVisible(false);
  source.SetOnChange([&](TObject*) { ++sourceChanges; });

  TCustomTextLabel dest;
  int destChanges = 0;
  dest.SetOnChange([&](TObject*) { ++destChanges; });
  dest.Assign(source);
  EXPECT_EQ(destChanges, 0);
  EXPECT_EQ(dest.PosX(), 1);
  EXPECT_EQ(dest.PosY(), 2);
  EXPECT_EQ(dest.Layer(), 3);
  EXPECT_EQ(dest.ShadowDx(), 4);
  EXPECT_EQ(dest.ShadowDy(), 5);
  EXPECT_EQ(dest.ColorShadow(), clBlue);
  EXPECT_EQ(dest.Alignment(), TAlignment::taRightJustify);
  EXPECT_EQ(dest.VerticalAlignment(), TVerticalAlignment::vaTop);
  EXPECT_EQ(dest.AttachToData(), TTxtLblAttachMode::tlamXOnly);
  EXPECT_EQ(dest.ColorBkg(), clLime);
  EXPECT_EQ(dest.ColorBorder(), clRed);
  EXPECT_TRUE(dest.Transparent());
  EXPECT_EQ(dest.Font().Name(), "Other");
  EXPECT_EQ(dest.Caption(), "two\nlines");
  EXPECT_EQ(dest.Mode(), TTxtLblMode::tlUnderline);
  EXPECT_FALSE(dest.Visible());
  dest.SetPosX(9);  // reports to its own owner, never to the source's
  EXPECT_EQ(sourceChanges, 0);
  // The change reaches only the handler that dest set itself.
  EXPECT_EQ(destChanges, 1);
  // The font is a copy, not shared.
  dest.Font().SetName("Third");
  EXPECT_EQ(source.Font().Name(), "Other");
}

// AssignTo succeeds from a published label into a plain one or into another published one. It
// throws from a plain label into a published one, and in either direction between a label and a
// crosshair.
TEST(TextLabelSettings, AssignToNeedsTheDestinationsClass) {
  TTextLabel published;
  published.SetCaption("p");
  TCustomTextLabel plain;
  published.AssignTo(plain);  // a published label is a plain one
  EXPECT_EQ(plain.Caption(), "p");
  TTextLabel other;
  published.AssignTo(other);
  EXPECT_EQ(other.Caption(), "p");
  EXPECT_THROW(plain.AssignTo(other), EConvertError);
  TCrossHair crossHair;
  EXPECT_THROW(published.AssignTo(crossHair), EConvertError);
  EXPECT_THROW(published.Assign(crossHair), EConvertError);
}

// A 100 x 80 canvas on which layer 1 maps world (x, y) to pixel (x, 80 - y) and layer 2 doubles both.
class LabelDrawTest : public ::testing::Test {
 protected:
  // Every layer maps 0..100 by 0..80 onto the canvas. Index 1, which is layer 2, gets the halved
  // ranges 0..50 and 0..40, so its world units become two pixels.
  void SetUp() override {
    std::array<TAxisRange, LayerCount> x{};
    std::array<TAxisRange, LayerCount> y{};
    x.fill({0, 100, false});
    y.fill({0, 80, false});
    x[1] = {0, 50, false};
    y[1] = {0, 40, false};
    Mapping.Update({100, 80, 0, 0, 0, 0, 0}, x, y);
    Out.SetSize(100, 80);
    // A white start lets Bounds find only the pixels the label draws.
    Clear();
    // Text, border and background get distinct colours so Bounds can isolate each part.
    Label.Font().SetColor(clRed);
    Label.SetColorBorder(clBlack);
    Label.SetColorBkg(clYellow);
  }
  void Clear() {
    Out.Canvas().Brush().Color = clWhite;
    Out.Canvas().Brush().Style = TBrushStyle::bsSolid;
    Out.Canvas().FillRect({0, 0, 100, 80});
  }
  // The label's font is copied onto the canvas first, so widths match what Draw uses.
  int Width(std::string_view text) {
    Out.Canvas().Font() = Label.Font();
    return Out.Canvas().TextWidth(text);
  }
  int Height(std::string_view text) {
    Out.Canvas().Font() = Label.Font();
    return Out.Canvas().TextHeight(text);
  }
  // The smallest rectangle holding every pixel of the colour (empty when there is none).
  TRect Bounds(TColor color) const {
    // The rectangle starts inverted, so the first match sets all four edges. When nothing matches,
    // the inverted rectangle is returned and serves as the "empty" value in later comparisons. For
    // example, a single pixel at (3, 4) gives {3, 4, 4, 5}.
    TRect r{100, 80, 0, 0};
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x)
        if (Out.PixelColor(x, y) == color) r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
    return r;
  }

  TLayerMapping Mapping;
  TBitmap Out;
  TTextLabel Label;
};

// The position is read in pixels or in world units per axis, depending on the attach mode. Y in
// world units is flipped: 20.5 becomes 41 on layer 2, then 80 - 41 = 39.
TEST_F(LabelDrawTest, AnchorFollowsTheAttachMode) {
  Label.SetPosX(12.5);
  Label.SetPosY(20.5);
  Label.SetLayer(2);
  struct TCase {
    TTxtLblAttachMode Mode;
    TPoint Expected;
  };
  // Pixel coordinates round halves to even; world ones go through layer 2 (25, 80 - 41).
  const std::array<TCase, 4> cases = {{{TTxtLblAttachMode::tlamNone, {12, 20}},
                                       {TTxtLblAttachMode::tlamXOnly, {25, 20}},
                                       {TTxtLblAttachMode::tlamYOnly, {12, 39}},
                                       {TTxtLblAttachMode::tlamBoth, {25, 39}}}};
  for (const TCase& c : cases) {
    Label.SetAttachToData(c.Mode);
    EXPECT_EQ(Label.AnchorPixel(Mapping), c.Expected) << EnumToText(c.Mode);
  }
  Label.SetPosX(1e300);  // far-off pixel values are held, never overflow
  Label.SetAttachToData(TTxtLblAttachMode::tlamNone);
  // The check only needs a large positive value, not an exact one.
  EXPECT_GT(Label.AnchorPixel(Mapping).X, 1000000);
}

// The block is as wide as its widest line and two lines tall. The anchor is its bottom-left,
// bottom-right or bottom-centre for the bottom alignment. vaTop puts the block's top at the
// anchor, so the text's bottom lies blockHeight lower on screen. vaCenter puts the anchor at half
// that height.
TEST_F(LabelDrawTest, BoxPlacementForEveryAlignment) {
  Label.SetCaption("ab\nabcd");
  Label.SetMode(TTxtLblMode::tlBox);
  Label.SetTransparent(true);
  Label.SetPosX(40);
  Label.SetPosY(30);
  const int w = std::max(Width("ab"), Width("abcd"));
  const int blockHeight = 2 * Height(Label.Caption());
  // A zero width would make every alignment case identical.
  ASSERT_GT(w, 0);
  struct TCase {
    TAlignment Horizontal;
    TVerticalAlignment Vertical;
    int TextLeft;
    int TextBottom;
  };
  const std::vector<TCase> cases = {
      {TAlignment::taLeftJustify, TVerticalAlignment::vaBottom, 40, 30},
      {TAlignment::taRightJustify, TVerticalAlignment::vaBottom, 40 - w, 30},
      {TAlignment::taCenter, TVerticalAlignment::vaBottom, 40 - w / 2, 30},
      {TAlignment::taLeftJustify, TVerticalAlignment::vaTop, 40, 30 + blockHeight},
      {TAlignment::taCenter, TVerticalAlignment::vaCenter, 40 - w / 2, 30 + blockHeight / 2},
      {TAlignment::taRightJustify, TVerticalAlignment::vaTop, 40 - w, 30 + blockHeight},
  };
  for (const TCase& c : cases) {
    Clear();
    Label.SetAlignment(c.Horizontal);
    Label.SetVerticalAlignment(c.Vertical);
    Label.Draw(Out.Canvas(), Mapping, {0, 0});
    // Four pixels beside the text, two above and below; the outline only, as the label is transparent.
    const TRect expected{c.TextLeft - 4, c.TextBottom - blockHeight - 2, c.TextLeft + w + 4, c.TextBottom + 2};
    EXPECT_EQ(Bounds(clBlack), expected) << EnumToText(c.Horizontal) << " " << EnumToText(c.Vertical);
    // The pixel just inside the outline stays white, because a transparent box is not filled.
    EXPECT_EQ(Out.PixelColor(expected.Left + 1, expected.Top + 1), clWhite);
  }
}

// Each line of a right-justified label ends at the anchor's x.
TEST_F(LabelDrawTest, RightJustifiedLinesEndUnderEachOther) {
  Label.SetCaption("ab\nabcd");
  Label.SetMode(TTxtLblMode::tlsimple);
  Label.SetAlignment(TAlignment::taRightJustify);
  Label.SetPosX(60);
  Label.SetPosY(40);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});

  // The same picture from the rule: a background box 8 pixels wider than "abcd", "ab" moved right by
  // the difference of the widths.
  TBitmap expected(100, 80);
  TCanvas& c = expected.Canvas();
  c.Brush().Color = clWhite;
  c.FillRect({0, 0, 100, 80});
  const int w = Width("abcd");
  const int h = Height(Label.Caption());
  // The pen matches the brush because a simple label's rectangle has no visible border.
  c.Pen().Color = clYellow;
  c.Brush().Color = clYellow;
  c.Rectangle(60 - w - 4, 40 - 2 * h - 2, 60 + 4, 40 + 2);
  c.Font() = Label.Font();
  c.TextOut(60 - Width("ab"), 40 - 2 * h, "ab");
  c.TextOut(60 - w, 40 - h, "abcd");
  // Both pictures are reduced to red text and yellow background before comparing.
  EXPECT_EQ(testing::PixelArt(Out, {{clRed, 'r'}, {clYellow, 'y'}}),
            testing::PixelArt(expected, {{clRed, 'r'}, {clYellow, 'y'}}));
}

// For "x" at (30, 40) left-justified, the box is 4 pixels wider on each side and 2 pixels taller
// at top and bottom: left 26, bottom 42.
TEST_F(LabelDrawTest, FramesOfEachMode) {
  Label.SetCaption("x");
  Label.SetAlignment(TAlignment::taLeftJustify);
  Label.SetPosX(30);
  Label.SetPosY(40);
  Label.SetShadowDx(3);
  Label.SetShadowDy(3);
  Label.SetColorShadow(clGray);
  const int w = Width("x");
  const int h = Height("x");
  const TRect box{26, 40 - h - 2, 30 + w + 4, 42};

  Label.SetMode(TTxtLblMode::tlsimple);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});
  // Simple mode fills the background and draws no border.
  EXPECT_EQ(Bounds(clYellow), box) << "background without a border";
  EXPECT_EQ(Bounds(clBlack), (TRect{100, 80, 0, 0}));

  Clear();
  Label.SetMode(TTxtLblMode::tlUnderline);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});
  // Underline mode draws a one-pixel line in row 40, spanning only the text's width.
  EXPECT_EQ(Bounds(clBlack), (TRect{30, 40, 30 + w, 41})) << "underline along the text's bottom";
  EXPECT_EQ(Out.PixelColor(box.Left, box.Top), clYellow);

  Clear();
  Label.SetMode(TTxtLblMode::tlShadow);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});
  EXPECT_EQ(Bounds(clBlack), box);
  // The shadow is the same box moved by (3, 3) and drawn before the label, so the label covers the
  // overlap.
  EXPECT_EQ(Bounds(clGray), (TRect{box.Left + 3, box.Top + 3, box.Right + 3, box.Bottom + 3}));
  EXPECT_EQ(Out.PixelColor(box.Right + 1, box.Top + 1), clWhite);
  EXPECT_EQ(Out.PixelColor(box.Right - 2, box.Bottom - 2), clYellow) << "the label covers its shadow";

  Clear();
  Label.SetTransparent(true);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});
  // Two outlines and nothing filled.
  EXPECT_EQ(Out.PixelColor(box.Right + 2, box.Bottom + 1), clGray);
  EXPECT_EQ(Out.PixelColor(box.Right + 1, box.Bottom + 1), clWhite);
  EXPECT_EQ(Out.PixelColor(box.Right - 2, box.Bottom - 2), clWhite);
  // The label's own outline is drawn over the shadow where they cross.
  EXPECT_EQ(Out.PixelColor(box.Right - 1, box.Bottom - 1), clBlack);
  EXPECT_EQ(Bounds(clYellow), (TRect{100, 80, 0, 0}));

  Clear();
  Label.SetMode(TTxtLblMode::tlsimple);
  Label.Draw(Out.Canvas(), Mapping, {0, 0});
  EXPECT_EQ(Out.PixelColor(box.Left, box.Top), clWhite) << "transparent simple label: text only";
  int ink = 0;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x) ink += Out.PixelColor(x, y) != clWhite ? 1 : 0;
  EXPECT_GT(ink, 0) << "the text is drawn";
}

// Chart labels are numbered 1 to 50, and 0 and 51 return null. Unlike a bare label, each starts
// hidden, off, attached on both axes and white, and has a handler that links it to the chart.
TEST(ChartTextLabels, ResetHidesAllFiftyWithTheChartsFont) {
  TVexplot chart;
  EXPECT_EQ(chart.TextLabel(0), nullptr);
  EXPECT_EQ(chart.TextLabel(51), nullptr);
  for (int i = 1; i <= 50; ++i) {
    const TTextLabel* l = chart.TextLabel(i);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->Visible());
    EXPECT_EQ(l->Mode(), TTxtLblMode::tlOff);
    EXPECT_EQ(l->AttachToData(), TTxtLblAttachMode::tlamBoth);
    EXPECT_EQ(l->ShadowDx(), 3);
    EXPECT_EQ(l->ShadowDy(), 3);
    EXPECT_EQ(l->ColorBkg(), clWhite);
    EXPECT_EQ(l->PosX(), 0);
    EXPECT_TRUE(l->Font() == chart.Font());
    EXPECT_TRUE(l->OnChange());
  }
  // Each number gives its own label object.
  EXPECT_NE(chart.TextLabel(1), chart.TextLabel(2));
}

class ChartLabelPaint : public OverlayChart {
 protected:
  // Label `index` showing a one-character background box at world (x, y) of layer 1.
  TTextLabel& Show(int index, double x, double y, TColor background) {
    // With auto redraw off, the six setters below do not each repaint. It is restored before the
    // single explicit Paint.
    chart.SetAutoRedraw(false);
    TTextLabel& l = *chart.TextLabel(index);
    l.SetCaption("x");
    l.SetPosX(x);
    l.SetPosY(y);
    l.SetColorBkg(background);
    l.SetMode(TTxtLblMode::tlsimple);
    l.SetVisible(true);
    chart.SetAutoRedraw(true);
    chart.Paint();
    return l;
  }
};

TEST_F(ChartLabelPaint, DrawnInDataAreaCoordinates) {
  Show(1, 40, 10, clLime);
  // World (40, 10) is control pixel (50, 20), the bottom-centre anchor: the box reaches two rows below.
  EXPECT_EQ(ScreenPixel(50, 21), clLime);
  // Row 22 lies just past the box's bottom edge, where the screen shows yellow as it would with no
  // label.
  EXPECT_EQ(ScreenPixel(50, 22), clYellow);
}

// Labels are painted so that label 1 ends up over label 2 at the same spot.
TEST_F(ChartLabelPaint, LabelOneIsDrawnOverLabelTwo) {
  Show(2, 40, 10, clBlue);
  EXPECT_EQ(ScreenPixel(50, 21), clBlue);
  Show(1, 40, 10, clLime);
  EXPECT_EQ(ScreenPixel(50, 21), clLime);
}

// Turning a label off or hiding it repaints by itself, but hiding its layer needs an explicit
// Paint here.
TEST_F(ChartLabelPaint, HiddenOffOrOnAHiddenLayerIsNotDrawn) {
  TTextLabel& l = Show(7, 40, 10, clLime);
  ASSERT_EQ(ScreenPixel(50, 21), clLime);
  l.SetMode(TTxtLblMode::tlOff);
  EXPECT_EQ(ScreenPixel(50, 21), clYellow);
  l.SetMode(TTxtLblMode::tlsimple);
  l.SetVisible(false);
  EXPECT_EQ(ScreenPixel(50, 21), clYellow);
  l.SetVisible(true);
  chart.SetLayerVisible(1, false);
  chart.Paint();
  EXPECT_EQ(ScreenPixel(50, 21), clYellow);
}

TEST_F(ChartLabelPaint, AttachedLabelsStayOnTheirDataPoint) {
  TTextLabel& l = Show(1, 40, 10, clLime);
  // Raising layer 1's low x limit to 20 moves world x 40 to pixel 37, and the attached label moves
  // with it.
  chart.LayerXSettings(1).SetRangeLow(20);
  const TPoint p = chart.WorldToPixel(1, 40, 10);
  EXPECT_EQ(p.X, 37);
  EXPECT_EQ(ScreenPixel(37, 21), clLime);
  // A label in pixels stays where it is.
  l.SetAttachToData(TTxtLblAttachMode::tlamNone);
  l.SetPosX(70);
  l.SetPosY(20);
  EXPECT_EQ(ScreenPixel(70, 21), clLime);
  chart.LayerXSettings(1).SetRangeLow(0);
  EXPECT_EQ(ScreenPixel(70, 21), clLime);
}

// A change repaints the whole chart once while auto redraw is on. A rejected layer fires no event,
// so it causes no repaint. With auto redraw off, changes do not repaint at all.
TEST_F(ChartLabelPaint, ChangesRepaintUnderTheChartsRule) {
  TTextLabel& l = *chart.TextLabel(50);
  l.SetCaption("a");
  EXPECT_EQ(FullPaints(), 1);
  l.SetLayer(17);  // ignored: no repaint
  EXPECT_EQ(FullPaints(), 1);
  chart.SetAutoRedraw(false);
  l.SetVisible(true);
  l.SetMode(TTxtLblMode::tlBox);
  EXPECT_EQ(FullPaints(), 1);
}

}  // namespace
}  // namespace zevo
