/*
 * Decodes UTF-8 one character at a time, with ASCII handled inline in the header and longer
 * sequences here. Re-encoding, validation, cutting and counting are built on that decoder. Every
 * walk advances by the decoder's Next, which always lies past pos, so each loop ends. Windows-1252
 * bytes are also mapped to code points.
 */
#include "zevo/persistence/Utf8.h"

#include <array>

namespace zevo {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

namespace utf8_detail {

TDecodedChar DecodeSequenceAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  // Length and the allowed range of the second byte, which rules out overlong forms, surrogates and
  // values above U+10FFFF in one test (the well-formed table of the Unicode standard).
  int length = 0;
  // By default the second byte may be any continuation byte. The lead-specific cases below narrow
  // that range.
  unsigned char low = 0x80, high = 0xBF;
  char32_t value = 0;
  // Leads 0xC0 and 0xC1 fall to the else branch because they could only begin overlong two-byte
  // forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
    // E0 9F BF would give U+07FF, which fits in two bytes, so after E0 the second byte must be at
    // least A0.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {ReplacementCharacter, pos + 1};
  }
  std::size_t next = pos + 1;
  for (int i = 1; i < length; ++i, ++next) {
    // A sequence cut off by the end of the text yields U+FFFD and consumes the bytes read so far.
    if (next >= text.size()) return {ReplacementCharacter, next};
    const unsigned char b = byte(next);
    const bool inRange = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
    // The offending byte is not consumed, so it is decoded again as the start of the next
    // character.
    if (!inRange) return {ReplacementCharacter, next};
    value = value << 6 | (b & 0x3F);
  }
  return {value, next};
}

}  // namespace utf8_detail

void AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values above U+10FFFF have no valid encoding, so they are written as U+FFFD.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = ReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachChar(text, [&](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t next = DecodeUtf8At(text, pos).Next;
    // Stops before a character whose bytes would cross maxBytes. For example, "aé" (3 bytes) with
    // maxBytes 2 keeps only "a".
    if (next > maxBytes) break;
    end = pos = next;
  }
  return text.substr(0, end);
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos = DecodeUtf8At(text, pos).Next) ++count;
  return count;
}

std::string_view FirstChars(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = DecodeUtf8At(text, end).Next;
  return text.substr(0, end);
}

char32_t CodePageToUnicode(unsigned char byte) {
  // 0x80..0x9F differ from Latin-1; the rest of the upper half is Latin-1.
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

}  // namespace zevo
