/*
 * Tests TFont's link between point size and pixel height at a resolution, its style sets as text,
 * property access by name, assignment, defaults, and the printer and screen resolution globals.
 * Setting a size computes height = -round(points * ppi / 72), and reading the size reverses that;
 * halves round away from zero and results saturate at the int limits. Changing the resolution
 * keeps the pixel height and changes the size that is read back. A positive height is a cell
 * height, whose size comes from the character height that fills the cell.
 */
#include "zevo/graphics/Font.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "ParamNames.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/host/Printer.h"

namespace zevo {
namespace {

// One row serves both directions; a positive size pairs with a negative height.
struct TSizeCase {
  int PixelsPerInch;
  int Points;
  int Height;
};

// Gtest uses this overload to print a row in test output.
void PrintTo(const TSizeCase& c, std::ostream* os) {
  *os << c.Points << " pt at " << c.PixelsPerInch << " ppi, height " << c.Height;
}

class FontSizeToHeight : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(FontSizeToHeight, RoundsHalvesAwayFromZero) {
  // For example, 8 pt at 96 ppi gives 8 * 96 / 72 = 10.67, which rounds to 11 and so to height
  // -11; 8 pt at 600 ppi gives 66.67, so -67.
  const auto& c = GetParam();
  TFont font;
  font.SetPixelsPerInch(c.PixelsPerInch);
  font.SetSize(c.Points);
  EXPECT_EQ(font.Height(), c.Height);
}

// Size 0 gives height 0, and negative sizes give positive heights; INT_MAX saturates to -INT_MAX
// and INT_MIN to INT_MAX.
INSTANTIATE_TEST_SUITE_P(Table, FontSizeToHeight,
                         ::testing::Values(TSizeCase{96, 8, -11}, TSizeCase{96, 9, -12}, TSizeCase{96, 10, -13},
                                         TSizeCase{96, 12, -16}, TSizeCase{120, 8, -13}, TSizeCase{600, 8, -67},
                                         TSizeCase{96, 0, 0}, TSizeCase{96, -8, 11},
                                         // 3 * 12 / 72 is exactly one half
                                         TSizeCase{12, 3, -1}, TSizeCase{12, -3, 1},
                                         // saturates instead of wrapping
                                         TSizeCase{96, INT_MAX, -INT_MAX}, TSizeCase{96, INT_MIN, INT_MAX}),
                         testing::PrintedName());

class FontHeightToSize : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(FontHeightToSize, RoundsHalvesAwayFromZero) {
  // For example, -13 at 96 ppi gives 13 * 72 / 96 = 9.75, which reads as 10; INT_MIN gives exactly
  // 2147483648 * 0.75 = 1610612736, with no overflow.
  const auto& c = GetParam();
  TFont font;
  font.SetPixelsPerInch(c.PixelsPerInch);
  font.SetHeight(c.Height);
  EXPECT_EQ(font.Size(), c.Points);
}

INSTANTIATE_TEST_SUITE_P(Table, FontHeightToSize,
                         ::testing::Values(TSizeCase{96, 8, -11}, TSizeCase{96, 10, -13}, TSizeCase{96, 9, -12},
                                         TSizeCase{96, 12, -16}, TSizeCase{600, 8, -67}, TSizeCase{96, 0, 0},
                                         // 1 * 72 / 144 is exactly one half
                                         TSizeCase{144, 1, -1}, TSizeCase{96, 1610612736, INT_MIN}),
                         testing::PrintedName());

TEST(FontStyles, WrittenAsSetsAndReadBack) {
  const std::pair<TFontStyles, const char*> written[] = {
      {0, "[]"},
      {fsBold, "[fsBold]"},
      {fsItalic | fsStrikeOut, "[fsItalic,fsStrikeOut]"},
      {fsBold | fsItalic | fsUnderline | fsStrikeOut, "[fsBold,fsItalic,fsUnderline,fsStrikeOut]"},
  };
  // Styles are written as a bracketed list in the fixed order fsBold, fsItalic, fsUnderline,
  // fsStrikeOut.
  for (const auto& [styles, text] : written) EXPECT_EQ(FontStylesText(styles), text);
  // All 16 combinations of the four style bits survive writing and parsing again.
  for (TFontStyles styles = 0; styles < 16; ++styles) EXPECT_EQ(ParseFontStyles(FontStylesText(styles)), styles);
  // Spaces and any order are accepted.
  EXPECT_EQ(ParseFontStyles(" [ fsUnderline , fsBold ] "), fsBold | fsUnderline);
  // Missing brackets, empty items, unknown names and wrong case are all rejected with
  // EConvertError.
  for (const char* bad : {"", "fsBold", "[fsBold", "fsBold]", "[fsBig]", "[fsBold,]", "[,fsBold]", "[,]", "[fsbold]"})
    EXPECT_THROW(ParseFontStyles(bad), EConvertError) << bad;
}

TEST(Font, PublishedPropertiesReadAndWriteByName) {
  TFont font;
  WritePropertyText(font, "Name", "DejaVu Serif");
  WritePropertyText(font, "Style", "[fsItalic]");
  WritePropertyText(font, "Color", "clRed");
  WritePropertyText(font, "Size", "12");
  EXPECT_EQ(font.Name(), "DejaVu Serif");
  EXPECT_EQ(font.Style(), fsItalic);
  EXPECT_EQ(font.Color(), clRed);
  // Writing Size 12 sets Height to -16.
  EXPECT_EQ(ReadPropertyText(font, "Height"), "-16");  // 12 points at 96 pixels per inch
  WritePropertyText(font, "Height", "-11");
  EXPECT_EQ(ReadPropertyText(font, "Size"), "8");
  // A failed write leaves the previous style in place.
  EXPECT_THROW(WritePropertyText(font, "Style", "[fsHeavy]"), EConvertError);
  EXPECT_EQ(font.Style(), fsItalic);
}

TEST(Font, AssignThroughTheSettingsBaseCopiesOrRaises) {
  TFont source;
  source.SetName("Courier");
  source.SetHeight(-20);
  TFont target;
  // Assigning through the base copies when the source is a TFont; another class throws
  // EConvertError and leaves the target unchanged.
  static_cast<TPersistent&>(target).Assign(static_cast<const TPersistent&>(source));
  EXPECT_EQ(target, source);
  class TOther : public TPersistent {
   public:
    std::string_view ClassName() const override { return "TOther"; }
  } other;
  EXPECT_THROW(static_cast<TPersistent&>(target).Assign(other), EConvertError);
  EXPECT_EQ(target, source);
}

TEST(Font, DefaultsAreTheFrameworkFont) {
  const TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Style(), 0);
  EXPECT_EQ(font.PixelsPerInch(), 96);
}

// The printer's way of scaling: size set at the screen resolution, then the resolution raised, keeps
// the pixel height, so the size in points reads smaller.
TEST(Font, ChangingResolutionKeepsPixelHeight) {
  TFont font;
  // 8 pt at 96 ppi is -11; after the change to 600 ppi the size reads round(11 * 72 / 600) =
  // round(1.32) = 1.
  font.SetSize(8);
  font.SetPixelsPerInch(600);
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 1);
  font.SetSize(8);
  EXPECT_EQ(font.Height(), -67);
}

TEST(Font, NonPositiveResolutionFallsBackToScreen) {
  TFont font;
  // Zero and negative resolutions fall back to 96.
  font.SetPixelsPerInch(0);
  EXPECT_EQ(font.PixelsPerInch(), 96);
  font.SetPixelsPerInch(-5);
  EXPECT_EQ(font.PixelsPerInch(), 96);
}

// A positive height is a cell height: the size is that of the character height that fills the cell.
TEST(Font, CellHeightGivesSizeOfItsCharacterHeight) {
  for (const int cell : {8, 13, 16, 27, 60}) {
    TFont font;
    font.SetHeight(cell);
    const int em = CharacterHeightForCell(font);
    EXPECT_GT(em, 0) << cell;
    EXPECT_LE(em, cell) << cell;
    // Rounds by adding half the divisor; for example, em 13 gives (1872 + 96) / 192 = 10.
    EXPECT_EQ(font.Size(), (em * 72 * 2 + 96) / (2 * 96)) << cell;
    EXPECT_EQ(MeasureText(font, "x").Height, cell) << cell;
  }
}

TEST(Printer, IsOneObjectRecognisedByItsCanvas) {
  // Every call returns the same printer object.
  EXPECT_EQ(&Printer(), &Printer());
  EXPECT_TRUE(IsPrinterCanvas(Printer().Canvas()));
  TBitmap page(4, 4);
  EXPECT_FALSE(IsPrinterCanvas(page.Canvas()));
  EXPECT_EQ(Printer().PixelsPerInch(), 600);
}

TEST(Printer, ScreenResolutionDefaultsTo96AndRefusesNonPositiveValues) {
  EXPECT_EQ(ScreenPixelsPerInch(), 96);
  SetScreenPixelsPerInch(120);
  EXPECT_EQ(ScreenPixelsPerInch(), 120);
  // Invalid values reset the global to 96, which also leaves it at the default for later tests.
  SetScreenPixelsPerInch(0);
  EXPECT_EQ(ScreenPixelsPerInch(), 96);
  SetScreenPixelsPerInch(-1);
  EXPECT_EQ(ScreenPixelsPerInch(), 96);
}

}  // namespace
}  // namespace zevo
