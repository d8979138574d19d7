/*
 * Tests text measurement and drawing. MeasureText gives the width and cell height of a string in a
 * TFont, RenderText blends glyph coverage in a colour into a bitmap inside a clip, and
 * TCanvas::TextOut combines drawing with the brush. TTextPicture draws onto white and reduces the
 * result to Ink, Darkness and InkBounds, so most tests compare two drawings instead of exact glyph
 * shapes. One test rebuilds every pixel from the glyph cache's coverage and BlendCoveragePlain.
 * The box-model test shows the height convention: a negative height gives the character size, and
 * a positive one gives the cell.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/CoverageBlend.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/graphics/GlyphCache.h"
#include "zevo/graphics/SizedFace.h"

namespace zevo {
namespace {

// Opaque white in the 0xAARRGGBB layout that ScanLine pixels use.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Height -14 is the default size these tests measure against; style 0 means no styles.
TFont FontNamed(const std::string& name, int height = -14, TFontStyles style = 0) {
  TFont font;
  font.SetName(name);
  font.SetHeight(height);
  font.SetStyle(style);
  return font;
}

// A white bitmap with `text` rendered at (x, y) in `rgb`, clipped to `clip` (the whole bitmap when empty).
struct TTextPicture {
  TBitmap Bitmap;
  TTextPicture(int width, int height, const TFont& font, std::string_view text, int x = 2, int y = 2,
               unsigned rgb = 0x000000, TRect clip = {})
      : Bitmap(width, height) {
    Bitmap.Canvas().Brush().Color = clWhite;
    Bitmap.Canvas().FillRect({0, 0, width, height});
    // An empty clip means the whole bitmap; for example, 80 x 40 gives {0, 0, 80, 40}.
    if (clip.IsEmpty()) clip = {0, 0, width, height};
    RenderText(Bitmap, clip, x, y, font, rgb, text);
  }
  // Any pixel that is not exactly opaque white counts, faint antialiased edges included.
  bool Ink(int x, int y) const { return Bitmap.ScanLine(y)[x] != kWhite; }
  // Sum of darkness over all pixels (0 for a white picture).
  long Darkness() const {
    long sum = 0;
    // Each channel's distance below 255 is added, so a black pixel adds 765 and a white one adds
    // 0.
    for (const std::uint32_t p : Bitmap.Pixels()) sum += 3 * 255 - ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
    return sum;
  }
  TRect InkBounds() const {
    // The box starts inverted, so a picture without ink keeps Left > Right, which tests treat as
    // nothing drawn. Each inked pixel widens it to half-open bounds ending at x + 1 and y + 1.
    TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < Bitmap.Height(); ++y)
      for (int x = 0; x < Bitmap.Width(); ++x)
        if (Ink(x, y)) r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
    return r;
  }
};

// The default font with no text still has a cell height made of ascent plus descent.
TEST(MeasureText, EmptyTextHasNoWidthButACell) {
  const TTextExtent extent = MeasureText(TFont(), "");
  EXPECT_EQ(extent.Width, 0);
  EXPECT_GT(extent.Height, 11);  // ascent + descent exceed the character height
}

// Appending any character, period and space included, must strictly widen the text.
TEST(MeasureText, WidthGrowsWithEveryCharacter) {
  const TFont font = FontNamed("DejaVu Sans");
  int previous = 0;
  for (const std::string text : {"1", "12", "12.", "12.5", "12.5 ", "12.5 W"}) {
    const int width = MeasureText(font, text).Width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
}

// Kerning is off: a pair measures as the sum of its characters, so labels line up predictably.
TEST(MeasureText, PairsMeasureAsTheSumOfTheirCharacters) {
  const TFont font = FontNamed("DejaVu Sans", -20);
  for (const std::string pair : {"AV", "To", "Wa", "LT"}) {
    EXPECT_EQ(MeasureText(font, pair).Width,
              MeasureText(font, pair.substr(0, 1)).Width + MeasureText(font, pair.substr(1)).Width)
        << pair;
  }
}

// The cell must be at least the requested character height and must grow strictly as the height
// grows.
TEST(MeasureText, CellGrowsWithTheCharacterHeight) {
  int previous = 0;
  for (const int height : {-6, -11, -14, -20, -40}) {
    const TTextExtent extent = MeasureText(FontNamed("DejaVu Sans", height), "Hg");
    EXPECT_GE(extent.Height, -height) << height;
    EXPECT_GT(extent.Height, previous) << height;
    previous = extent.Height;
  }
}

// Height 0 must measure exactly like the default TFont's height.
TEST(MeasureText, ZeroHeightMeansTheDefaultFont) {
  TFont zero = FontNamed("DejaVu Sans", 0);
  TFont standard = FontNamed("DejaVu Sans", TFont().Height());
  EXPECT_EQ(MeasureText(zero, "Label").Width, MeasureText(standard, "Label").Width);
  EXPECT_EQ(MeasureText(zero, "Label").Height, MeasureText(standard, "Label").Height);
}

// Extreme heights, including INT_MIN, whose negation does not fit in an int, must still give
// positive sizes below 10000.
TEST(MeasureText, WildHeightsStayBounded) {
  for (const int height : {INT_MIN, -1000000, 1000000, INT_MAX}) {
    const TTextExtent extent = MeasureText(FontNamed("DejaVu Sans", height), "W");
    EXPECT_GT(extent.Height, 0) << height;
    EXPECT_LT(extent.Height, 10000) << height;
    EXPECT_GT(extent.Width, 0) << height;
  }
}

// Ink must stay within the measured cell at (5, 7), with one pixel of slack allowed on the right.
TEST(RenderText, InkStaysInsideTheCell) {
  const TFont font = FontNamed("DejaVu Sans", -16);
  const std::string text = "Hg|jQ";
  const TTextExtent extent = MeasureText(font, text);
  const TTextPicture picture(80, 40, font, text, 5, 7);
  const TRect ink = picture.InkBounds();
  ASSERT_LT(ink.Left, ink.Right) << "nothing drawn";
  EXPECT_GE(ink.Left, 5);
  EXPECT_LE(ink.Right, 5 + extent.Width + 1);
  EXPECT_GE(ink.Top, 7);
  EXPECT_LE(ink.Bottom, 7 + extent.Height);
  // Capitals reach well above the middle of the cell, descenders well below the baseline.
  EXPECT_LT(ink.Top, 7 + extent.Height / 3);
  // For example, a cell 20 high needs ink below row 7 + 15 = 22.
  EXPECT_GT(ink.Bottom, 7 + extent.Height * 3 / 4);
}

// Black-on-white blends would hide channel mistakes; red on white must keep red at 0xFF with green
// equal to blue, stay opaque, and reach full red somewhere.
TEST(RenderText, DrawsInTheGivenColourBlendedOverTheBackground) {
  const unsigned red = 0xFF0000;
  const TTextPicture picture(60, 30, FontNamed("DejaVu Sans", -18), "Hi", 2, 2, red);
  bool fullColour = false;
  for (const std::uint32_t p : picture.Bitmap.Pixels()) {
    if (p == kWhite) continue;
    fullColour = fullColour || p == 0xFFFF0000u;
    // Antialiased edges lie between white and red: full red, equal green and blue.
    EXPECT_EQ(p >> 16 & 0xFF, 0xFFu);
    EXPECT_EQ(p >> 8 & 0xFF, p & 0xFF);
    EXPECT_EQ(p >> 24, 0xFFu);
  }
  EXPECT_TRUE(fullColour);
}

// Text remembers its blends over the colour at its cell's corner.  Whatever colours and backgrounds
// follow one another, striped ones included, every pixel must be the glyph's coverage blended over the
// pixel that was under it.
TEST(RenderText, EveryPixelIsTheCoverageBlendedOverWhatWasUnderIt) {
  // The expected picture is built independently from the cache's glyph for the same font, placed
  // at x + glyph.Left across and y + baseline - glyph.Top down.
  const TFont font = FontNamed("DejaVu Sans", -16);
  TSizedFace& face = TGlyphCache::Instance().Face(font);
  const TGlyph glyph = *face.Glyph('W');
  const int baseline = face.Metrics().Baseline;
  constexpr std::uint32_t grey = 0xFF808080u, green = 0xFF00FF00u, black = 0xFF000000u;
  // Colours and backgrounds change from step to step and repeat earlier ones, so a blend
  // remembered from a previous step that is reused wrongly shows up as a mismatch.
  const struct {
    unsigned rgb;
    std::uint32_t even, odd;  // background of even and odd columns
  } steps[] = {
      {0x000000, kWhite, kWhite}, {0xFF0000, kWhite, kWhite}, {0x000000, grey, grey},
      {0x000000, kWhite, kWhite}, {0x123456, kWhite, green},  {0x123456, green, kWhite},
      {0xFFFFFF, black, black},   {0x000000, kWhite, kWhite},
  };
  constexpr int x = 5, y = 3;
  for (const auto& step : steps) {
    TBitmap bitmap(40, 30);
    for (int row = 0; row < 30; ++row)
      for (int column = 0; column < 40; ++column) bitmap.ScanLine(row)[column] = column % 2 ? step.odd : step.even;
    RenderText(bitmap, {0, 0, 40, 30}, x, y, font, step.rgb, "W");
    for (int row = 0; row < 30; ++row)
      for (int column = 0; column < 40; ++column) {
        const std::uint32_t under = column % 2 ? step.odd : step.even;
        // Position inside the glyph's coverage grid; for example, column x + glyph.Left is gx 0.
        const int gx = column - (x + glyph.Left);
        const int gy = row - (y + baseline - glyph.Top);
        const bool inGlyph = gx >= 0 && gx < glyph.Width && gy >= 0 && gy < glyph.Rows;
        const unsigned coverage = inGlyph ? glyph.Coverage[static_cast<std::size_t>(gy * glyph.Width + gx)] : 0;
        // Zero coverage must leave the pixel exactly as it was; any other coverage is blended over
        // the pixel that was under it.
        const std::uint32_t expected = coverage ? BlendCoveragePlain(under, step.rgb, coverage) : under;
        ASSERT_EQ(bitmap.ScanLine(row)[column], expected)
            << std::hex << "colour " << step.rgb << " over " << step.even << "/" << step.odd << std::dec << " at "
            << column << "," << row;
      }
  }
}

// Inside the clip the pixels must equal the unclipped drawing, outside the clip there must be no
// ink, and the clip must hold some ink.
TEST(RenderText, NothingOutsideTheClip) {
  const TFont font = FontNamed("DejaVu Sans", -20);
  const TRect clip{10, 8, 30, 18};
  const TTextPicture clipped(60, 30, font, "WWWW", 2, 2, 0, clip);
  const TTextPicture whole(60, 30, font, "WWWW", 2, 2, 0);
  bool inkInside = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      if (clip.Contains({x, y})) {
        // Inside the clip the pixels are those of the unclipped text.
        EXPECT_EQ(clipped.Bitmap.ScanLine(y)[x], whole.Bitmap.ScanLine(y)[x]) << x << "," << y;
        inkInside = inkInside || clipped.Ink(x, y);
      } else {
        EXPECT_FALSE(clipped.Ink(x, y)) << x << "," << y;
      }
    }
  EXPECT_TRUE(inkInside);
}

// Positions near the int limits, a clip larger than the bitmap and an inverted clip must all be
// handled without harm. Only the inverted, empty clip at (2, 2) is checked for a fully white
// result, since a new bitmap is white.
TEST(RenderText, ClipBeyondTheBitmapAndFarPositionsAreSafe) {
  const TFont font = FontNamed("DejaVu Sans", -20);
  struct TCase {
    int X, Y;
    TRect Clip;
  };
  for (const TCase& c : {TCase{INT_MAX - 3, 0, {0, 0, 40, 20}}, TCase{INT_MIN, INT_MIN, {0, 0, 40, 20}},
                         TCase{-30000, 30000, {0, 0, 40, 20}}, TCase{2, 2, {-100, -100, 1000, 1000}},
                         TCase{2, 2, {30, 10, 10, 5}}}) {
    TBitmap bitmap(40, 20);
    RenderText(bitmap, c.Clip, c.X, c.Y, font, 0, "Text");
    if (c.X != 2 || !c.Clip.IsEmpty()) continue;
    for (const std::uint32_t p : bitmap.Pixels()) EXPECT_EQ(p, kWhite);
  }
  TBitmap empty;
  // A bitmap with no pixels must stay empty.
  RenderText(empty, {0, 0, 10, 10}, 0, 0, font, 0, "Text");
  EXPECT_EQ(empty.Width(), 0);
}

// Starting at 20 - width puts the end of the text at x = 20, so only its tail is visible, with one
// pixel of slack.
TEST(RenderText, TextStartingLeftOfTheBitmapShowsItsTail) {
  const TFont font = FontNamed("DejaVu Sans", -14);
  const int width = MeasureText(font, "WWWWWW").Width;
  const TTextPicture picture(40, 20, font, "WWWWWW", 20 - width, 0);
  EXPECT_TRUE(picture.InkBounds().Left < picture.InkBounds().Right);
  EXPECT_LE(picture.InkBounds().Right, 21);
}

// Bold, italic and underline together must still draw deterministically.
TEST(RenderText, SameTextTwiceGivesIdenticalPixels) {
  const TFont font = FontNamed("DejaVu Sans", -13, fsBold | fsItalic | fsUnderline);
  const TTextPicture first(90, 24, font, "Application of Method");
  const TTextPicture second(90, 24, font, "Application of Method");
  EXPECT_EQ(first.Bitmap.Pixels(), second.Bitmap.Pixels());
}

// Checked for both names, whether the face is found or a fallback is used.
TEST(RenderText, BoldIsWiderAndDarker) {
  for (const std::string name : {"DejaVu Sans", "MS Sans Serif"}) {
    const TFont plain = FontNamed(name, -16);
    const TFont bold = FontNamed(name, -16, fsBold);
    EXPECT_GT(MeasureText(bold, "Method").Width, MeasureText(plain, "Method").Width) << name;
    EXPECT_GT(TTextPicture(100, 30, bold, "Method").Darkness(), TTextPicture(100, 30, plain, "Method").Darkness())
        << name;
  }
}

TEST(RenderText, ItalicChangesTheShapes) {
  const TTextPicture plain(60, 30, FontNamed("DejaVu Sans", -16), "Hill");
  const TTextPicture italic(60, 30, FontNamed("DejaVu Sans", -16, fsItalic), "Hill");
  EXPECT_NE(plain.Bitmap.Pixels(), italic.Bitmap.Pixels());
  EXPECT_GT(italic.Darkness(), 0);
}

// A face installed only in its regular style imitates bold and italic.
TEST(RenderText, StylesAreImitatedWhenTheFaceLacksThem) {
  const TTextPicture plain(60, 30, FontNamed("DejaVu Math TeX Gyre", -16), "Hill");
  const TTextPicture bold(60, 30, FontNamed("DejaVu Math TeX Gyre", -16, fsBold), "Hill");
  const TTextPicture italic(60, 30, FontNamed("DejaVu Math TeX Gyre", -16, fsItalic), "Hill");
  EXPECT_GT(plain.Darkness(), 0);
  EXPECT_GT(bold.Darkness(), plain.Darkness());
  EXPECT_NE(italic.Bitmap.Pixels(), plain.Bitmap.Pixels());
}

// Underline and strike-out are solid rows across the whole advance of the text.
TEST(RenderText, UnderlineAndStrikeOutAreSolidRowsAcrossTheText) {
  const std::string text = "a a";
  // A row counts as solid when every pixel across the measured width is exactly black. It must
  // stop before column 2 and at column 3 + width, and there must be one to three such rows.
  for (const TFontStyles style : {TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut}}) {
    const TFont font = FontNamed("DejaVu Sans", -20, style);
    const int width = MeasureText(font, text).Width;
    const TTextPicture styled(60, 40, font, text, 3, 4);
    const TTextPicture plain(60, 40, FontNamed("DejaVu Sans", -20), text, 3, 4);
    int solidRows = 0;
    for (int y = 0; y < 40; ++y) {
      bool solid = true;
      for (int x = 3; x < 3 + width; ++x) solid = solid && styled.Bitmap.ScanLine(y)[x] == 0xFF000000u;
      if (!solid) continue;
      ++solidRows;
      EXPECT_FALSE(styled.Ink(2, y));
      EXPECT_FALSE(styled.Ink(3 + width, y));
      // Strike-out crosses the letters' middle, underline lies below the baseline of plain text.
      if (style == fsStrikeOut) {
        // Strike-out rows lie no lower than 3 pixels below the middle of the cell.
        EXPECT_LT(y, 4 + MeasureText(font, text).Height / 2 + 3) << y;
      } else {
        // Underline rows lie no higher than 1 pixel above the bottom of plain text's ink.
        EXPECT_GT(y, plain.InkBounds().Bottom - 2) << y;
      }
    }
    EXPECT_GE(solidRows, 1) << int(style);
    EXPECT_LE(solidRows, 3) << int(style);
  }
}

// An unknown name must draw exactly what "sans-serif" draws, and every listed name, the empty one
// included, must draw and measure something.
TEST(RenderText, UnknownNamesFallBackToTheSansSerifFace) {
  const TTextPicture fallback(80, 24, FontNamed("No Such Face At All"), "Fallback");
  const TTextPicture sans(80, 24, FontNamed("sans-serif"), "Fallback");
  EXPECT_GT(fallback.Darkness(), 0);
  EXPECT_EQ(fallback.Bitmap.Pixels(), sans.Bitmap.Pixels());
  for (const std::string name : {"MS Sans Serif", "System", "", "Arial"}) {
    EXPECT_GT(TTextPicture(80, 24, FontNamed(name), "Label").Darkness(), 0) << name;
    EXPECT_GT(MeasureText(FontNamed(name), "Label").Width, 0) << name;
  }
}

// Text is UTF-8: the euro sign is drawn, the control characters U+0081 and U+008D, which no face
// has, show the same missing-character shape.
TEST(RenderText, Utf8CharactersAreDrawnAsThemselves) {
  const TFont font = FontNamed("DejaVu Sans", -20);
  const TTextPicture euro(30, 30, font, "\xE2\x82\xAC");
  const TTextPicture unassigned(30, 30, font, "\xC2\x81");
  const TTextPicture otherUnassigned(30, 30, font, "\xC2\x8D");
  const TTextPicture eAcute(30, 30, font, "\xC3\xA9");
  const TTextPicture e(30, 30, font, "e");
  EXPECT_GT(euro.Darkness(), 0);
  EXPECT_NE(euro.Bitmap.Pixels(), unassigned.Bitmap.Pixels());
  EXPECT_EQ(unassigned.Bitmap.Pixels(), otherUnassigned.Bitmap.Pixels());
  EXPECT_NE(eAcute.Bitmap.Pixels(), e.Bitmap.Pixels());
  EXPECT_LT(eAcute.InkBounds().Top, e.InkBounds().Top);  // the accent sits above the letter
}

TEST(RenderText, LargeTextIsDrawnAsWellAsSmall) {
  const TFont font = FontNamed("DejaVu Sans", -400);
  // The picture is drawn twice and must match, so drawing at large sizes is deterministic too.
  const TTextPicture picture(300, 480, font, "I", 0, 0);
  const TRect ink = picture.InkBounds();
  EXPECT_GT(ink.Height(), 250);
  EXPECT_EQ(TTextPicture(300, 480, font, "I", 0, 0).Bitmap.Pixels(), picture.Bitmap.Pixels());
}

// Without any loadable face, text is measured as fixed boxes and nothing is drawn.
TEST(BoxModel, MeasuresFixedCellsAndHasNoGlyphs) {
  // With a null face the box model sets the metrics. A negative height gives the em directly, and
  // every character advances the same 12 pixels at em 20. A positive height names the cell, so 30
  // gives a cell of 30 and an em of 26, about 30 / 1.17.
  TSizedFace em20(nullptr, -20);
  EXPECT_EQ(em20.Metrics().EmPixels, 20);
  EXPECT_EQ(em20.Metrics().Cell, 24);      // 1.17 em, rounded up
  EXPECT_EQ(em20.Metrics().Baseline, 19);  // a descent of 0.24 em, rounded up, below it
  EXPECT_EQ(em20.Advance('W'), 12);
  EXPECT_EQ(em20.Advance('i'), 12);
  EXPECT_EQ(em20.Glyph('W'), nullptr);
  TSizedFace cell30(nullptr, 30);
  EXPECT_EQ(cell30.Metrics().EmPixels, 26);
  EXPECT_EQ(cell30.Metrics().Cell, 30);
}

TEST(CodePage, BytesMapToWindows1252Characters) {
  const std::pair<std::uint8_t, char32_t> cases[] = {
      {0x00, 0x0000}, {0x41, U'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
      {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D},
      {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
  // Checks CodePageToUnicode against a fixed table of byte and character pairs.
  for (const auto& [byte, character] : cases) EXPECT_EQ(CodePageToUnicode(byte), character) << int(byte);
}

// With a solid brush, TextOut fills exactly the cell that MeasureText gives at (5, 4) and leaves
// everything else white.
TEST(TextOut, SolidBrushFillsExactlyTheCell) {
  TBitmap bitmap(60, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clWhite;
  canvas.FillRect({0, 0, 60, 30});
  canvas.Font() = FontNamed("DejaVu Sans", -14);
  canvas.Font().SetColor(clBlack);
  canvas.Brush().Color = clYellow;
  canvas.Brush().Style = TBrushStyle::bsSolid;
  canvas.TextOut(5, 4, "Ag");
  const TTextExtent cell = MeasureText(canvas.Font(), "Ag");
  const TRect area{5, 4, 5 + cell.Width, 4 + cell.Height};
  bool ink = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      const TColor c = bitmap.PixelColor(x, y);
      if (!area.Contains({x, y})) {
        EXPECT_EQ(c, clWhite) << x << "," << y;
        continue;
      }
      // Yellow, black or a blend of the two: red and green equal, no blue.
      EXPECT_EQ(c >> 16 & 0xFF, 0) << x << "," << y;
      EXPECT_EQ(c & 0xFF, c >> 8 & 0xFF) << x << "," << y;
      ink = ink || c == clBlack;
    }
  EXPECT_TRUE(ink);
  // The pen moves right by the text width and keeps its y.
  EXPECT_EQ(canvas.PenPos(), (TPoint{5 + cell.Width, 4}));
}

}  // namespace
}  // namespace zevo
