// Text is UTF-8: characters beyond ASCII are measured and drawn as themselves, malformed input as
// U+FFFD, characters a face lacks come from a face that has them, and classic face names find
// faces of the same widths.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/graphics/GlyphCache.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {
namespace {

TFont FontNamed(const std::string& name, int height = -16) {
  TFont font;
  font.SetName(name);
  font.SetHeight(height);
  return font;
}

// A white bitmap with text drawn in black at (2, 2).
std::vector<std::uint32_t> Picture(const TFont& font, std::string_view text, int width = 160, int height = 30) {
  TBitmap bitmap(width, height);
  RenderText(bitmap, {0, 0, width, height}, 2, 2, font, 0x000000, text);
  return bitmap.Pixels();
}

bool HasInk(const std::vector<std::uint32_t>& pixels) {
  for (const std::uint32_t p : pixels)
    if (p != 0xFFFFFFFFu) return true;
  return false;
}

std::string Utf8Of(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  return text;
}

// U+0378 is unassigned: no face has it, so it shows the face's missing-character shape.
const std::string kMissing = "\xCD\xB8";

const std::string kSample = "\xC3\xA4 \xC3\xB6 \xC3\xBC \xC2\xB5s \xC2\xB0""C \xCE\xA9";  // ä ö ü µs °C Ω

class UnicodeText : public testing::TestWithParam<const char*> {
 protected:
  TFont Font() const { return FontNamed(GetParam()); }
};

TEST_P(UnicodeText, SampleMeasuresAsItsCharacters) {
  std::u32string chars;
  ForEachChar(kSample, [&](char32_t c) { chars += c; });
  ASSERT_EQ(chars, U"\u00E4 \u00F6 \u00FC \u00B5s \u00B0C \u03A9");
  int sum = 0;
  for (const char32_t c : chars) sum += MeasureText(Font(), Utf8Of(c)).Width;
  EXPECT_EQ(MeasureText(Font(), kSample).Width, sum);
  // Not the widths of the bytes taken one by one as characters of their own.
  int bytes = 0;
  for (const char b : kSample) bytes += MeasureText(Font(), Utf8Of(static_cast<unsigned char>(b))).Width;
  EXPECT_NE(MeasureText(Font(), kSample).Width, bytes);
}

// The whole text and its characters drawn one after another at their pen positions give the same
// pixels, and every character is a glyph of its own, not the missing-character shape.
TEST_P(UnicodeText, SampleDrawsAsItsCharacters) {
  const TFont font = Font();
  TBitmap pieces(160, 30);
  int pen = 2;
  ForEachChar(kSample, [&](char32_t c) {
    const std::string one = Utf8Of(c);
    RenderText(pieces, {0, 0, 160, 30}, pen, 2, font, 0x000000, one);
    pen += MeasureText(font, one).Width;
    if (c != U' ') {
      EXPECT_TRUE(HasInk(Picture(font, one))) << std::hex << unsigned(c);
      EXPECT_NE(Picture(font, one), Picture(font, kMissing)) << std::hex << unsigned(c);
    }
  });
  EXPECT_EQ(Picture(font, kSample), pieces.Pixels());
  // The umlauts are their letters with marks above.
  EXPECT_NE(Picture(font, "\xC3\xA4"), Picture(font, "a"));
  EXPECT_NE(Picture(font, "\xC3\xB6"), Picture(font, "o"));
}

// Each malformed sequence measures and draws as one U+FFFD, also in faces that lack U+FFFD (the
// Liberation faces), where it comes from another face.
TEST_P(UnicodeText, MalformedSequencesAreReplacementCharacters) {
  const TFont font = Font();
  const std::string replacement = Utf8Of(ReplacementCharacter);
  EXPECT_TRUE(HasInk(Picture(font, replacement)));
  EXPECT_NE(Picture(font, replacement), Picture(font, kMissing));
  struct TCase {
    std::string Bytes;
    std::string Drawn;
  };
  const std::string r = replacement;
  const TCase cases[] = {{"\xFF", r},
                         {"a\x80" "b", "a" + r + "b"},
                         {"\xE4rger", r + "rger"},  // Latin-1, not UTF-8
                         {"x\xE2\x82", "x" + r},
                         {"\xC0\xAF", r + r},
                         {"\xED\xA0\x80", r + r + r},
                         {"\xF4\x90\x80\x80", r + r + r + r}};
  for (const TCase& c : cases) {
    EXPECT_EQ(MeasureText(font, c.Bytes).Width, MeasureText(font, c.Drawn).Width);
    EXPECT_EQ(Picture(font, c.Bytes), Picture(font, c.Drawn));
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, UnicodeText, testing::Values("DejaVu Sans", "MS Sans Serif", "Times New Roman"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

// A sequence cut off by the end of the text is read up to its end and no further: the text sits at
// the end of an allocation of exactly its size, so a read beyond is an error under the sanitizers.
TEST(UnicodeText, TruncatedSequencesAtTheEndStayInside) {
  const TFont font = FontNamed("DejaVu Sans");
  for (const std::string tail : {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xF0", "ab\xE2"}) {
    const std::vector<char> exact(tail.begin(), tail.end());
    const std::string_view text(exact.data(), exact.size());
    EXPECT_GT(MeasureText(font, text).Width, 0);
    TBitmap bitmap(40, 20);
    RenderText(bitmap, {0, 0, 40, 20}, 0, 0, font, 0, text);
    EXPECT_TRUE(HasInk(bitmap.Pixels()));
  }
}

// Characters outside the first 256 are cached apart; a text of many of them starts that cache afresh
// without changing any result.
TEST(UnicodeText, ManyDifferentCharactersGiveTheSameResultsAgain) {
  const TFont font = FontNamed("DejaVu Sans");
  const std::string omega = "\xCE\xA9";
  const int width = MeasureText(font, omega).Width;
  const std::vector<std::uint32_t> picture = Picture(font, omega);
  std::string many;
  for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) AppendUtf8(many, c);
  EXPECT_GE(MeasureText(font, many).Width, 0);
  EXPECT_EQ(MeasureText(font, omega).Width, width);
  EXPECT_EQ(Picture(font, omega), picture);
}

// The classic names of forms and charts resolve, through the substitutes the component ships, to the
// Liberation faces of the same widths; other names keep fontconfig's own choice.
TEST(FontSubstitutes, ClassicNamesResolveToMetricCompatibleFaces) {
  struct TCase {
    const char* Name;
    const char* Family;
  };
  const TCase cases[] = {{"MS Sans Serif", "Liberation Sans"},   {"System", "Liberation Sans"},
                         {"Arial", "Liberation Sans"},           {"Helvetica", "Liberation Sans"},
                         {"Tahoma", "Liberation Sans"},          {"Times New Roman", "Liberation Serif"},
                         {"Courier New", "Liberation Mono"},     {"ms sans serif", "Liberation Sans"},
                         {"DejaVu Sans", "DejaVu Sans"},         {"Liberation Serif", "Liberation Serif"}};
  for (const TCase& c : cases) {
    EXPECT_EQ(FaceFamily(FontNamed(c.Name)), c.Family) << c.Name;
    TFont bold = FontNamed(c.Name);
    bold.SetStyle(fsBold);
    EXPECT_EQ(FaceFamily(bold), c.Family) << c.Name << " bold";
  }
  EXPECT_EQ(FaceFamily(FontNamed("No Such Face At All")), FaceFamily(FontNamed("sans-serif")));
}

// Fontconfig as every other part of the process sees it: the system's and the user's configuration.
std::string SystemFamily(FcConfig* config, const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* family = nullptr;
  std::string text = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch
                         ? reinterpret_cast<const char*>(family)
                         : "";
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return text;
}

// The substitutes live in the text engine's own configuration: the process's current one still
// answers as a fresh load of the system's configuration does.
TEST(FontSubstitutes, LeaveTheProcessConfigurationAlone) {
  ASSERT_EQ(FaceFamily(FontNamed("Tahoma")), "Liberation Sans");
  FcConfig* fresh = FcInitLoadConfigAndFonts();
  ASSERT_NE(fresh, nullptr);
  for (const char* name : {"MS Sans Serif", "System", "Tahoma"})
    EXPECT_EQ(SystemFamily(nullptr, name), SystemFamily(fresh, name)) << name;
  FcConfigDestroy(fresh);
}

// Substitutes keep the layout: a caption measures the same in the classic name and in its substitute.
TEST(FontSubstitutes, ClassicNamesMeasureAsTheirSubstitutes) {
  const std::string caption = "Application of Method RemoveLastToken";
  for (const auto& [name, family] : {std::pair{"MS Sans Serif", "Liberation Sans"}, {"Tahoma", "Liberation Sans"},
                                     {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}}) {
    EXPECT_EQ(MeasureText(FontNamed(name, -11), caption).Width, MeasureText(FontNamed(family, -11), caption).Width)
        << name;
    EXPECT_EQ(Picture(FontNamed(name, -11), caption, 300), Picture(FontNamed(family, -11), caption, 300)) << name;
  }
}

}  // namespace
}  // namespace zevo
