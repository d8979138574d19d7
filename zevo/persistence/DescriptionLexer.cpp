/*
 * Splits a description's text into tokens on demand. Read skips spaces and line breaks, then picks
 * a reader by the first byte. Peek holds one token back, so the parser can look ahead without
 * consuming it. Line and column advance as bytes are taken: a UTF-8 sequence counts as one column,
 * and CR LF counts as one line break. Each reader checks its own length limit and raises
 * EReadError at the token's start.
 */
#include "zevo/persistence/DescriptionLexer.h"

#include "zevo/persistence/Utf8.h"

namespace zevo {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Meant for a byte that passed IsDigit or IsHexDigit: OR-ing 0x20 lowers an ASCII letter, so 'F'
// and 'f' both give 'f' - 'a' + 10 = 15.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// A byte as an error message shows it: itself when printable, otherwise its code.
std::string Shown(char c) {
  const auto code = static_cast<unsigned char>(c);
  // The space (32) and control bytes show as their code, so a stray tab appears as #9 rather than
  // invisibly.
  if (code > 32 && code < 127) return std::string("'") + c + "'";
  std::string text = "#";
  text += std::to_string(code);
  return text;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TDescriptionLexer::TDescriptionLexer(std::string_view text) : FText(text) {
  // The mark is skipped without moving the column, so the first token still reports column 1.
  if (FText.starts_with(ByteOrderMark)) FPos = ByteOrderMark.size();
}

void TDescriptionLexer::Fail(TTextPosition at, const std::string& message) const { throw EReadError(at, message); }

const TToken& TDescriptionLexer::Peek() {
  if (!FPeeked) FPeeked = Read();
  return *FPeeked;
}

TToken TDescriptionLexer::Next() {
  if (!FPeeked) return Read();
  TToken token = std::move(*FPeeked);
  FPeeked.reset();
  return token;
}

void TDescriptionLexer::Advance() {
  ++FPos;
  // Columns count characters: the continuation bytes of a UTF-8 sequence take no column of their own.
  if (FPos >= FText.size() || (static_cast<unsigned char>(FText[FPos]) & 0xC0) != 0x80) ++FColumn;
}

void TDescriptionLexer::SkipSpace() {
  while (!AtEnd()) {
    const char c = At();
    if (c == ' ' || c == '\t') {
      Advance();
    } else if (c == '\n' || c == '\r') {
      ++FPos;
      // CR LF counts as one break, and so does a lone CR or LF. These bytes move FPos directly
      // because Advance would bump the column that is reset just after.
      if (c == '\r' && At() == '\n') ++FPos;
      ++FLine;
      FColumn = 1;
    } else {
      return;
    }
  }
}

TToken TDescriptionLexer::Read() {
  SkipSpace();
  if (AtEnd()) return {TTokenKind::tkEnd, "", Here()};
  const char c = At();
  if (IsLetter(c)) return ReadName();
  // A dot starts a number only when a digit follows, as in .5; otherwise it is the symbol dot of a
  // property path.
  if (IsDigit(c) || c == '$' || (c == '.' && IsDigit(At(1)))) return ReadNumber();
  if (c == '\'' || c == '#') return ReadString();
  if (std::string_view("=:.,[]+-").find(c) != std::string_view::npos) {
    TToken token{TTokenKind::tkSymbol, std::string(1, c), Here()};
    Advance();
    return token;
  }
  Fail(Here(), "unexpected character " + Shown(c));
}

TToken TDescriptionLexer::ReadName() {
  TToken token{TTokenKind::tkName, "", Here()};
  const std::size_t start = FPos;
  while (!AtEnd() && (IsLetter(At()) || IsDigit(At()))) {
    // The check comes before taking the byte, so a name of exactly MaxNameLength characters is
    // accepted and only one more letter or digit fails.
    if (FPos - start == MaxNameLength) Fail(token.At, "name longer than " + std::to_string(MaxNameLength) + " characters");
    Advance();
  }
  token.Text = std::string(FText.substr(start, FPos - start));
  return token;
}

TToken TDescriptionLexer::ReadNumber() {
  TToken token{TTokenKind::tkInteger, "", Here()};
  const std::size_t start = FPos;
  const auto take = [&] {
    if (FPos - start == MaxNumberLength)
      Fail(token.At, "number longer than " + std::to_string(MaxNumberLength) + " characters");
    Advance();
  };
  if (At() == '$') {
    take();
    if (!IsHexDigit(At())) Fail(token.At, "'$' must be followed by hexadecimal digits");
    while (IsHexDigit(At())) take();
  } else {
    while (IsDigit(At())) take();
    if (At() == '.') {
      token.Kind = TTokenKind::tkFloat;
      take();
      while (IsDigit(At())) take();
    }
    // An exponent is taken only if a digit follows the e and its optional sign. So 1e+5 is one
    // float, while in 1e the e is left to start a name.
    const bool sign = At(1) == '+' || At(1) == '-';
    if ((At() == 'e' || At() == 'E') && IsDigit(At(sign ? 2 : 1))) {
      token.Kind = TTokenKind::tkFloat;
      take();
      if (sign) take();
      while (IsDigit(At())) take();
    }
  }
  token.Text = std::string(FText.substr(start, FPos - start));
  return token;
}

TToken TDescriptionLexer::ReadString() {
  TToken token{TTokenKind::tkString, "", Here()};
  for (;;) {
    // Quoted pieces and #codes written side by side join into one string, e.g. 'a'#13#10'b' gives
    // a, CR, LF, b; any other byte ends it.
    if (At() == '\'')
      ReadQuoted(token.Text, token.At);
    else if (At() == '#')
      ReadCharacterCode(token.Text);
    else
      return token;
    if (token.Text.size() > MaxStringLength)
      Fail(token.At, "string longer than " + std::to_string(MaxStringLength) + " bytes");
  }
}

// 'text' with '' standing for a quote; the string may not run past the end of its line.
void TDescriptionLexer::ReadQuoted(std::string& out, TTextPosition start) {
  Advance();
  for (;;) {
    if (AtEnd() || At() == '\n' || At() == '\r') Fail(start, "string not closed on its line");
    if (At() == '\'') {
      Advance();
      // Two quotes in a row stand for one quote, so 'it''s' reads as it's; a single quote closes
      // the piece.
      if (At() != '\'') return;
    }
    out += At();
    Advance();
    if (out.size() > MaxStringLength) Fail(start, "string longer than " + std::to_string(MaxStringLength) + " bytes");
  }
}

// #nnn or #$hh: a character by its code point, added as UTF-8.
void TDescriptionLexer::ReadCharacterCode(std::string& out) {
  const TTextPosition start = Here();
  Advance();
  const bool hex = At() == '$';
  if (hex) Advance();
  std::uint32_t code = 0;
  int digits = 0;
  while (hex ? IsHexDigit(At()) : IsDigit(At())) {
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(HexValue(At()));
    // Seven digits and a running check against 0x10FFFF keep the code from overflowing. #1114112
    // fails at its seventh digit, and so does any code padded with zeros to eight digits.
    if (++digits > 7 || code > 0x10FFFF) Fail(start, "character code beyond the last one, #1114111");
    Advance();
  }
  if (digits == 0) Fail(start, "'#' must be followed by a character code");
  // Surrogate codes have no UTF-8 form of their own and are refused.
  if (code >= 0xD800 && code <= 0xDFFF) Fail(start, "character code " + std::to_string(code) + " is not a character");
  AppendUtf8(out, static_cast<char32_t>(code));
}

}  // namespace zevo
