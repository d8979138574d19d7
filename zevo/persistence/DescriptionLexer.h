#pragma once
// The tokens of a form description's text: names, numbers, strings (quoted pieces and #codes
// written next to each other, decoded to UTF-8) and the punctuation = : . , [ ] + -.  The text is
// untrusted: every token is bounded in length, and anything else raises EReadError at its place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zevo/persistence/FilerErrors.h"
#include "zevo/persistence/PropertyValues.h"

namespace zevo {

enum class TTokenKind : std::uint8_t { tkEnd, tkName, tkInteger, tkFloat, tkString, tkSymbol };

struct TToken {
  TTokenKind Kind = TTokenKind::tkEnd;
  // Names and numbers as written ("$FF" for a hexadecimal integer); the decoded characters of a
  // string; the character of a symbol.
  std::string Text;
  TTextPosition At;
};

class TDescriptionLexer {
 public:
  static constexpr std::size_t MaxNameLength = 255;
  static constexpr std::size_t MaxNumberLength = 64;
  // Any text a property takes, so that every description written reads back.
  static constexpr std::size_t MaxStringLength = MaxTextLength;

  explicit TDescriptionLexer(std::string_view text);

  const TToken& Peek();
  TToken Next();

 private:
  TToken Read();
  TToken ReadName();
  TToken ReadNumber();
  TToken ReadString();
  void ReadQuoted(std::string& out, TTextPosition start);
  void ReadCharacterCode(std::string& out);
  void SkipSpace();
  // The byte at FPos + ahead, or 0 past the end.
  char At(std::size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  bool AtEnd() const { return FPos >= FText.size(); }
  // Moves past one byte on the current line.
  void Advance();
  TTextPosition Here() const { return {FLine, FColumn}; }
  [[noreturn]] void Fail(TTextPosition at, const std::string& message) const;

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
  int FColumn = 1;
  std::optional<TToken> FPeeked;
};

}  // namespace zevo
