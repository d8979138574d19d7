// Text items: alignment, several lines, backgrounds, long texts, the text event, and the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "zevo/host/Printer.h"
#include "tests/chart/ItemRenderFixture.h"

namespace zevo::testing {
namespace {

using K = TvxItemKind;

class ItemRendererText : public ItemRenderFixture {
 protected:
  ItemRendererText() { Settings.TextFont.SetStyle(fsBold); }

  // A text item at pixel (x, y): size 8, red on yellow when `solid`.
  static TvxChartItem Text(double x, double y, const std::string& text, int alignment, bool solid = false) {
    TvxChartItem item = WithColor(WithMode(MakeItem(K::ikText, x, y), 1), clRed, clYellow);
    item.ShortText.Assign(text);
    item.LineWidth = 0;
    item.Param1 = 8;
    item.Param2 = solid ? 1 : 0;
    item.Param3 = alignment;
    return item;
  }

  // The reference canvas with the font and colours a text item of Text() uses.
  TCanvas& TextReference(bool solid) {
    TCanvas& ref = Reference();
    ref.Font().SetName(Settings.TextFont.Name());
    ref.Font().SetStyle(fsBold);
    ref.Font().SetSize(8);
    ref.Font().SetColor(clRed);
    ref.Brush().Color = clYellow;
    ref.Brush().Style = solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
    return ref;
  }
};

TEST_F(ItemRendererText, OneLineIsCentredVerticallyAndAlignedOnTheAnchor) {
  for (const int alignment : {0, 1, 2, 7}) {
    SCOPED_TRACE(alignment);
    Out.SetSize(0, 0);
    Render({Text(20, 15, "Ab", alignment)});
    TCanvas& ref = TextReference(false);
    const int width = ref.TextWidth("Ab");
    const int lineHeight = ref.TextHeight("Ab") + 1;
    const int x = alignment == 1 ? 20 - width : alignment == 2 ? 20 - width / 2 : 20;
    ref.TextOut(x, 15 - lineHeight / 2, "Ab");
    ExpectSameAsReference();
    EXPECT_GT(CountPixels(clRed), 0);
  }
}

// One letter, a line feed and two letters, centred: both lines centred on the widest one, the first
// centred vertically on the anchor.
TEST_F(ItemRendererText, SeveralLinesAreAlignedOnTheWidestLine) {
  for (const int alignment : {0, 1, 2}) {
    for (const bool solid : {false, true}) {
      SCOPED_TRACE(std::to_string(alignment) + (solid ? " solid" : " clear"));
      Out.SetSize(0, 0);
      Render({Text(20, 12, "i\nWW", alignment, solid)});
      TCanvas& ref = TextReference(solid);
      const int w1 = ref.TextWidth("i"), w2 = ref.TextWidth("WW");
      const int widest = std::max(w1, w2);
      const int lineHeight = ref.TextHeight("i\nWW") + 1;
      const int x = alignment == 1 ? 20 - widest : alignment == 2 ? 20 - widest / 2 : 20;
      const int y = 12 - lineHeight / 2;
      if (solid) {
        ref.Pen().Color = clYellow;
        ref.Rectangle(x - 4, y - 2, x + widest + 4, y + 2 * lineHeight + 2);
      }
      const auto shift = [&](int w) { return alignment == 1 ? widest - w : alignment == 2 ? (widest - w) / 2 : 0; };
      ref.TextOut(x + shift(w1), y, "i");
      ref.TextOut(x + shift(w2), y + lineHeight, "WW");
      ExpectSameAsReference();
    }
  }
}

TEST_F(ItemRendererText, MeasureTextCountsLinesAndFindsTheWidestLine) {
  Blank(Out);
  TCanvas& canvas = Out.Canvas();
  canvas.Font().SetSize(8);
  const TTextMeasure one = TItemRenderer::MeasureText("WW", canvas);
  const TTextMeasure three = TItemRenderer::MeasureText("i\nWW\n", canvas);
  EXPECT_EQ(one.LineCount, 1);
  EXPECT_EQ(one.LineHeight, canvas.TextHeight("WW") + 1);
  EXPECT_EQ(one.MaxWidth, canvas.TextWidth("WW"));
  EXPECT_EQ(three.LineCount, 3);
  EXPECT_EQ(three.TotalHeight, 3 * three.LineHeight);
  EXPECT_EQ(three.MaxWidth, canvas.TextWidth("WW"));
}

TEST_F(ItemRendererText, ASolidBackgroundFillsTheTextCell) {
  Render({Text(5, 15, "Ab", 0, true)});
  EXPECT_GT(CountPixels(clYellow), 0);
  Out.SetSize(0, 0);
  Render({Text(5, 15, "Ab", 0, false)});
  EXPECT_EQ(CountPixels(clYellow), 0);
}

// LineWidth 1..50 picks a long text; the event may replace the text that is drawn and learns which
// item it is.
TEST_F(ItemRendererText, LongTextsAndTheTextEventDecideWhatIsDrawn) {
  Texts[3] = "Long";
  TvxChartItem item = Text(5, 15, "Sh", 0);
  item.LineWidth = 3;
  std::string seen;
  int seenIndex = -1;
  bool seenAnnotation = false;
  Settings.OnBeforeRenderText = [&](TObject*, std::string& text, int index, bool isAnnotation) {
    seen = text;
    seenIndex = index;
    seenAnnotation = isAnnotation;
    text = "Mi";
  };
  Blank(Out);
  TCanvas& canvas = Out.Canvas();
  Renderer.Begin(canvas, Mapping, Settings, Background, 1);
  Renderer.RenderItem(canvas, item, 7, true, Texts);
  EXPECT_EQ(seen, "Long");
  EXPECT_EQ(seenIndex, 7);
  EXPECT_TRUE(seenAnnotation);
  EXPECT_EQ(Texts[3], "Long");
  TCanvas& ref = TextReference(false);
  ref.TextOut(5, 15 - (ref.TextHeight("Mi") + 1) / 2, "Mi");
  ExpectSameAsReference();
}

TEST_F(ItemRendererText, TextNumbersOutsideTheTableFallBackToTheShortText) {
  for (const int number : {0, -4, 51}) {
    SCOPED_TRACE(number);
    TvxChartItem item = Text(5, 15, "Sh", 0);
    item.LineWidth = number;
    Out.SetSize(0, 0);
    Render({item});
    TCanvas& ref = TextReference(false);
    ref.TextOut(5, 15 - (ref.TextHeight("Sh") + 1) / 2, "Sh");
    ExpectSameAsReference();
  }
}

// The offset is added to the control pixel in floating point and rounded halves to even: world
// (10, 15) is control pixel (30, 20); + (2.5, -3.5) gives (32.5, 16.5), rounded (32, 16), output (22, 11).
TEST_F(ItemRendererText, OffsetTextsAddTheirPixelOffsetToTheMappedAnchor) {
  TvxChartItem offset = Text(10, 15, "Ab", 0);
  offset.Kind = K::ikTextOffset;
  offset.CoordMode = 0;
  offset.X2 = 2.5;
  offset.Y2 = -3.5;
  Render({offset});
  TBitmap viaOffset;
  viaOffset.Assign(Out);
  Out.SetSize(0, 0);
  Render({Text(22, 11, "Ab", 0)});
  ExpectSameImage(viaOffset, Out);
}

TEST_F(ItemRendererText, MonoTextIsBlackOnWhite) {
  Settings.Mono = true;
  Blank(Out, clLime);
  Render({Text(5, 15, "Ab", 0, true)}, clLime);
  EXPECT_GT(CountPixels(clWhite), 0);
  EXPECT_GT(CountPixels(clBlack), 0);
  EXPECT_EQ(CountPixels(clRed) + CountPixels(clYellow), 0);
}

// A character mark leaves the font in the mark's colour; a following text of the earlier text colour
// must still come out in its own colour.
TEST_F(ItemRendererText, TextAfterACharacterMarkKeepsItsColour) {
  TvxChartItem first = Text(2, 5, "Ab", 0);
  TvxChartItem second = Text(2, 25, "Ab", 0);
  Render({first, Mark(30, 15, 65, clBlue, 1), second});
  int red = 0, blue = 0;
  for (int y = 18; y < 31; ++y)
    for (int x = 0; x < 20; ++x) {
      red += At(x, y) == clRed;
      blue += At(x, y) == clBlue;
    }
  EXPECT_GT(red, 0);
  EXPECT_EQ(blue, 0);
}

// On the printer a size in points keeps its physical size: at twice the screen resolution a text of
// 8 points covers the pixels of a 16-point text on the screen.
class ItemRendererPrinter : public ItemRendererText {
 protected:
  ItemRendererPrinter() {
    Printer().SetPixelsPerInch(2 * ScreenPixelsPerInch());
    Blank(Printer().Page());
    Printer().Canvas().Font() = TFont{};
  }
  ~ItemRendererPrinter() override {
    Printer().SetPixelsPerInch(600);
    Printer().Page().SetSize(0, 0);
  }
};

TEST_F(ItemRendererPrinter, TextSizesAreScaledToThePrinterResolution) {
  RenderOn(Printer().Canvas(), {Text(20, 15, "Ab", 2)});
  TvxChartItem screen = Text(20, 15, "Ab", 2);
  screen.Param1 = 16;
  Render({screen});
  ExpectSameImage(Printer().Page(), Out);
  EXPECT_GT(CountPixels(clRed), 0);
}

TEST_F(ItemRendererPrinter, CharacterMarksTakeTheirFontSizeOnThePrinter) {
  TvxChartItem mark = Mark(20, 15, 200, clRed, 1);
  mark.Param1 = 8;
  RenderOn(Printer().Canvas(), {mark});
  // On the screen the mark uses the canvas's font as it is.
  Blank(Out);
  Out.Canvas().Font() = TFont{};
  Out.Canvas().Font().SetSize(16);
  Render({mark});
  ExpectSameImage(Printer().Page(), Out);
  EXPECT_GT(CountPixels(clRed), 0);
  // The digit zero, not the character with code 200.
  TBitmap zero;
  Blank(zero);
  zero.Canvas().Font().SetSize(16);
  zero.Canvas().Font().SetColor(clRed);
  zero.Canvas().Brush().Style = TBrushStyle::bsClear;
  const int w = zero.Canvas().TextWidth("0"), h = zero.Canvas().TextHeight("0");
  zero.Canvas().TextOut(20 - w / 2, 15 - h / 2, "0");
  ExpectSameImage(Out, zero);
}

TEST_F(ItemRendererPrinter, ErrorBarCharacterMarksTakeTheirFontSizeOnThePrinter) {
  TvxChartItem bar = WithColor(WithParams(MakeItem(K::ikErrorBar, 10, 15, 3, 3), 8, 0, 201), clRed);
  bar.Param1 = 8;  // horizontal bars
  RenderOn(Printer().Canvas(), {bar});
  Blank(Out);
  Out.Canvas().Font() = TFont{};
  Out.Canvas().Font().SetSize(16);
  bar.Param1 = 16;
  Render({bar});
  ExpectSameImage(Printer().Page(), Out);
}

}  // namespace
}  // namespace zevo::testing
