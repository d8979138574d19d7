#pragma once
// UTF-8, the encoding of every string of the component.  Decoding never reads past the end and turns
// each malformed sequence into U+FFFD, so text from anywhere can be drawn and measured safely.
#include <cstddef>
#include <string>
#include <string_view>

#include "zevo/Export.h"

namespace zevo {

// U+FFFD, the character that stands for a malformed sequence.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// The character starting at text[pos] and the position after it.  A malformed or truncated sequence,
// an overlong form, a surrogate or a value above U+10FFFF gives U+FFFD and consumes the maximal valid
// prefix (at least one byte), so decoding always advances.
struct TDecodedChar {
  char32_t Char;     // the character, U+FFFD for a malformed sequence
  std::size_t Next;  // the byte position after it (after the bytes consumed); at most the text's size
};

namespace utf8_detail {
// The out-of-line part of DecodeUtf8At, for a lead byte of 0x80 or above; call DecodeUtf8At instead.
ZEVO_EXPORT TDecodedChar DecodeSequenceAt(std::string_view text, std::size_t pos);
}

// Inline for ASCII, which is nearly all the text a chart draws.
inline TDecodedChar DecodeUtf8At(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, pos + 1};
  return utf8_detail::DecodeSequenceAt(text, pos);
}

// Calls `visit(char32_t)` for every character of `text`, in order.
template <class Visit>
void ForEachChar(std::string_view text, Visit&& visit) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TDecodedChar c = DecodeUtf8At(text, pos);
    visit(c.Char);
    pos = c.Next;
  }
}

// Appends the UTF-8 form of `c` (U+FFFD for a surrogate or a value above U+10FFFF).
ZEVO_EXPORT void AppendUtf8(std::string& out, char32_t c);

// `text` with every malformed sequence replaced by U+FFFD: valid UTF-8 for libraries that require it.
ZEVO_EXPORT std::string ValidUtf8(std::string_view text);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end inside a character.
ZEVO_EXPORT std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes);

// The number of characters of `text` (each malformed sequence counts as the one U+FFFD it draws).
ZEVO_EXPORT std::size_t CharCount(std::string_view text);
// The first `count` characters of `text` (all of it when it has fewer).
ZEVO_EXPORT std::string_view FirstChars(std::string_view text, std::size_t count);

// The character of a byte of the Windows-1252 code page (its five unassigned bytes map to themselves),
// in which character marks are numbered.
ZEVO_EXPORT char32_t CodePageToUnicode(unsigned char byte);

}  // namespace zevo
