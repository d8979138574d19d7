/*
 * Tests the UTF-8 helpers that decode, validate, encode, shorten and map single bytes. A table of
 * byte strings and their expected code points drives two parameterized tests: one decodes with
 * ForEachChar, the other decodes the output of ValidUtf8 and checks that a second pass changes
 * nothing. Further tests check that DecodeUtf8At always advances within a truncated text, that
 * AppendUtf8 encodes each length and refuses non-characters, that CutAtCharBoundary never splits a
 * character, and how CodePageToUnicode maps bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zevo/persistence/Utf8.h"

namespace zevo {
namespace {

std::u32string Decode(std::string_view text) {
  std::u32string out;
  // Every code point is appended in order, so each malformed part shows as U+FFFD in the result.
  ForEachChar(text, [&](char32_t c) { out += c; });
  return out;
}

struct TDecodeCase {
  const char* Name;
  std::string Bytes;
  std::u32string Chars;
};

// Malformed input follows the maximal-subpart rule: one U+FFFD per maximal invalid prefix.
const std::vector<TDecodeCase> kDecodeCases = {
    {"ascii", "Ab 1", U"Ab 1"},
    {"two_byte", "\xC3\xA4 \xC2\xB5s", U"\u00E4 \u00B5s"},
    {"three_byte", "\xE2\x82\xAC\xCE\xA9", U"\u20AC\u03A9"},
    {"four_byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"lone_continuation", "a\x80" "b", U"a\uFFFDb"},
    {"latin1_byte", "\xE4", U"\uFFFD"},
    {"truncated_at_end", "x\xE2\x82", U"x\uFFFD"},
    {"truncated_before_ascii", "\xE2\x82z", U"\uFFFDz"},
    {"overlong_two_byte", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong_three_byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"above_max", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"invalid_lead", "\xFF\xFE", U"\uFFFD\uFFFD"},
    {"embedded_nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
};

class DecodeUtf8 : public testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodeUtf8, GivesTheCharactersAndReplacesMalformedSequences) {
  EXPECT_EQ(Decode(GetParam().Bytes), GetParam().Chars);
}

TEST_P(DecodeUtf8, ValidUtf8DecodesToTheSameCharacters) {
  // ValidUtf8 must yield text that decodes to the same characters as the raw bytes, replacements
  // included.
  const std::string valid = ValidUtf8(GetParam().Bytes);
  EXPECT_EQ(Decode(valid), GetParam().Chars);
  EXPECT_EQ(ValidUtf8(valid), valid);
}

// Each case's Name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Table, DecodeUtf8, testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DecodeUtf8, EveryPrefixOfATruncatedTextStaysInside) {
  const std::string text = "\xF0\x9F\x98\x80\xE2\x82\xAC\xC3\xA4";
  // Every prefix length, including ones that cut a multibyte sequence, must advance at least one
  // byte and never past the prefix end, so the loop always ends.
  for (std::size_t n = 0; n <= text.size(); ++n) {
    const std::string_view prefix(text.data(), n);  // read past n would be a sanitizer error under asan
    std::size_t pos = 0;
    while (pos < prefix.size()) {
      const std::size_t next = DecodeUtf8At(prefix, pos).Next;
      ASSERT_GT(next, pos);
      ASSERT_LE(next, prefix.size());
      pos = next;
    }
  }
}

TEST(AppendUtf8, EncodesEachLengthAndReplacesWhatIsNotACharacter) {
  struct TCase {
    char32_t Char;
    std::string Bytes;
  };
  // Code points at the top of each encoded length, plus a surrogate and one above the maximum,
  // which are not characters and both give the replacement bytes.
  for (const TCase& c : std::vector<TCase>{{U'A', "A"},
                                           {0xE4, "\xC3\xA4"},
                                           {0x7FF, "\xDF\xBF"},
                                           {0x20AC, "\xE2\x82\xAC"},
                                           {0x1F600, "\xF0\x9F\x98\x80"},
                                           {0xD800, "\xEF\xBF\xBD"},
                                           {0x110000, "\xEF\xBF\xBD"}}) {
    std::string out;
    AppendUtf8(out, c.Char);
    EXPECT_EQ(out, c.Bytes) << std::hex << unsigned(c.Char);
  }
}

TEST(CutAtCharBoundary, NeverEndsInsideACharacter) {
  const std::string text = "ab\xC3\xA4\xE2\x82\xAC";  // a b ä €: 2 + 2 + 3 bytes
  struct TCase {
    std::size_t Max;
    std::string_view Prefix;
  };
  // With Max 3 the two-byte character would end at byte 4, so only "ab" fits; with Max 6 the
  // three-byte character would end at 7 and is left out.
  for (const TCase& c : std::vector<TCase>{{0, ""},
                                           {2, "ab"},
                                           {3, "ab"},
                                           {4, "ab\xC3\xA4"},
                                           {6, "ab\xC3\xA4"},
                                           {7, text},
                                           {100, text}}) {
    EXPECT_EQ(CutAtCharBoundary(text, c.Max), c.Prefix) << c.Max;
  }
  // A malformed byte counts as one character of its own.
  EXPECT_EQ(CutAtCharBoundary("a\xFF\xC3\xA4", 2), "a\xFF");
}

// Bytes 0x80 to 0x9F follow the Windows-1252 table; unassigned ones and ASCII map to themselves.
TEST(CodePageToUnicode, UpperHalfIsWindows1252) {
  EXPECT_EQ(CodePageToUnicode(210), U'\u00D2');  // Ò
  EXPECT_EQ(CodePageToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(CodePageToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(CodePageToUnicode(0x81), U'\u0081');  // unassigned: itself
  EXPECT_EQ(CodePageToUnicode('A'), U'A');
}

}  // namespace
}  // namespace zevo
