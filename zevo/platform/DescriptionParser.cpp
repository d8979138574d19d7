/*
 * Recursive-descent parser turning form description text into a TDescriptionObject tree, reading
 * tokens from TDescriptionLexer with one token of lookahead through Peek. ParseFormDescription
 * accepts a single top-level object and nothing after its end. ReadObject reads the header, then
 * properties and nested objects recursively under a depth limit; ReadProperty reads a dotted name
 * and '='; ReadValue normalises integers, joins strings chained with '+' and reads sets. Every
 * error raises EReadError at the position of the token that caused it.
 */
#include "zevo/platform/DescriptionParser.h"

#include <charconv>
#include <cstdint>

#include "zevo/platform/Component.h"
#include "zevo/platform/DescriptionLexer.h"

namespace zevo {

namespace {

// Bounds on description size: a property name of at most 16 dotted parts and a set of at most 64
// names.
constexpr std::size_t MaxPathParts = 16;
constexpr std::size_t MaxSetElements = 64;

[[noreturn]] void Fail(TTextPosition at, const std::string& message) { throw EReadError(at, message); }

bool IsSymbol(const TToken& token, char symbol) {
  return token.Kind == TTokenKind::tkSymbol && token.Text.size() == 1 && token.Text[0] == symbol;
}

// Keywords are matched with SameName, the same comparison used for names elsewhere.
bool IsKeyword(const TToken& token, std::string_view keyword) {
  return token.Kind == TTokenKind::tkName && SameName(token.Text, keyword);
}

// What a token is called in messages.
std::string Described(const TToken& token) {
  switch (token.Kind) {
    case TTokenKind::tkEnd: return "the end of the text";
    case TTokenKind::tkString: return "a string";
    default: return "'" + token.Text + "'";
  }
}

// The token is consumed even when it is the wrong kind; the failure throws in that case anyway.
TToken Expect(TDescriptionLexer& lexer, TTokenKind kind, std::string_view what) {
  TToken token = lexer.Next();
  if (token.Kind != kind) Fail(token.At, "expected " + std::string(what) + ", found " + Described(token));
  return token;
}

void ExpectSymbol(TDescriptionLexer& lexer, char symbol) {
  const TToken token = lexer.Next();
  if (!IsSymbol(token, symbol)) Fail(token.At, std::string("expected '") + symbol + "', found " + Described(token));
}

// An integer token with its sign, in plain decimal digits.
std::string IntegerText(const TToken& token, bool negative) {
  // A '$' prefix means hex. The magnitude may reach 2^63 only when negative, which keeps the
  // signed 64-bit range: "-9223372036854775808" passes while "9223372036854775808" fails, "$FF"
  // gives "255", and overflow of the unsigned parse or trailing characters also fail.
  const std::string_view digits(token.Text);
  const bool hex = digits.starts_with('$');
  std::uint64_t magnitude = 0;
  const std::string_view body = hex ? digits.substr(1) : digits;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude, hex ? 16 : 10);
  constexpr std::uint64_t Limit = std::uint64_t{1} << 63;
  if (error != std::errc{} || end != body.data() + body.size() || magnitude > Limit || (magnitude == Limit && !negative))
    Fail(token.At, "integer " + token.Text + " is out of range");
  // Zero is written without a sign, so "-0" reads as "0".
  if (magnitude == 0) return "0";
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude);
  return text;
}

TDescriptionValue ReadValue(TDescriptionLexer& lexer) {
  TToken token = lexer.Next();
  TDescriptionValue value;
  value.At = token.At;
  bool negative = false;
  // A sign is its own token and is accepted only directly before a number.
  if (IsSymbol(token, '-') || IsSymbol(token, '+')) {
    negative = IsSymbol(token, '-');
    token = lexer.Next();
    if (token.Kind != TTokenKind::tkInteger && token.Kind != TTokenKind::tkFloat)
      Fail(token.At, "expected a number after the sign, found " + Described(token));
  }
  switch (token.Kind) {
    case TTokenKind::tkInteger:
      value.Kind = TValueKind::vkInteger;
      value.Text = IntegerText(token, negative);
      return value;
    case TTokenKind::tkFloat:
      value.Kind = TValueKind::vkFloat;
      // Float text is kept as written; only a '-' is put in front and a '+' is dropped.
      value.Text = (negative ? "-" : "") + token.Text;
      return value;
    case TTokenKind::tkName:
      // The words that open and close objects are no values: a value missing before them is reported.
      if (IsKeyword(token, "end") || IsKeyword(token, "object")) break;
      value.Kind = TValueKind::vkIdent;
      value.Text = std::move(token.Text);
      return value;
    case TTokenKind::tkString:
      value.Kind = TValueKind::vkString;
      value.Text = std::move(token.Text);
      // Strings joined with '+' become one value, such as 'ab' + 'cd' giving "abcd", and the limit
      // applies to the joined length.
      while (IsSymbol(lexer.Peek(), '+')) {
        lexer.Next();
        const TToken piece = Expect(lexer, TTokenKind::tkString, "a string after '+'");
        if (value.Text.size() + piece.Text.size() > TDescriptionLexer::MaxStringLength)
          Fail(piece.At, "string longer than " + std::to_string(TDescriptionLexer::MaxStringLength) + " bytes");
        value.Text += piece.Text;
      }
      return value;
    default:
      break;
  }
  if (!IsSymbol(token, '[')) Fail(token.At, "expected a value, found " + Described(token));
  value.Kind = TValueKind::vkSet;
  if (IsSymbol(lexer.Peek(), ']')) {
    lexer.Next();
    return value;
  }
  for (;;) {
    TToken element = Expect(lexer, TTokenKind::tkName, "a name in the set");
    // The count is checked before the push, so the 65th name fails.
    if (value.Elements.size() == MaxSetElements)
      Fail(element.At, "set of more than " + std::to_string(MaxSetElements) + " names");
    value.Elements.push_back(std::move(element.Text));
    const TToken next = lexer.Next();
    if (IsSymbol(next, ']')) return value;
    if (!IsSymbol(next, ',')) Fail(next.At, "expected ',' or ']' in the set, found " + Described(next));
  }
}

// The first name token was already consumed by ReadObject and is passed in.
TDescriptionProperty ReadProperty(TDescriptionLexer& lexer, TToken first) {
  TDescriptionProperty property;
  property.At = first.At;
  property.Name = std::move(first.Text);
  std::size_t parts = 1;
  while (IsSymbol(lexer.Peek(), '.')) {
    lexer.Next();
    const TToken part = Expect(lexer, TTokenKind::tkName, "a property name after '.'");
    // The first part counts too, so the 17th part is the one refused.
    if (++parts > MaxPathParts)
      Fail(part.At, "property name of more than " + std::to_string(MaxPathParts) + " parts");
    property.Name += '.';
    property.Name += part.Text;
  }
  ExpectSymbol(lexer, '=');
  property.Value = ReadValue(lexer);
  return property;
}

// After the word "object": the header, then settings and nested objects up to "end".
TDescriptionObject ReadObject(TDescriptionLexer& lexer, TTextPosition at, int depth) {
  // The root is read at depth 1, so MaxObjectDepth counts the root object.
  if (depth > MaxObjectDepth) Fail(at, "objects nested more than " + std::to_string(MaxObjectDepth) + " deep");
  TDescriptionObject object;
  object.At = at;
  TToken first = Expect(lexer, TTokenKind::tkName, "the object's name or class");
  // With a ':' the first name is the object's name; without one it is the class, and the name
  // stays empty.
  if (IsSymbol(lexer.Peek(), ':')) {
    lexer.Next();
    object.Name = std::move(first.Text);
    object.ClassName = Expect(lexer, TTokenKind::tkName, "the object's class").Text;
  } else {
    object.ClassName = std::move(first.Text);
  }
  for (;;) {
    TToken token = lexer.Next();
    if (IsKeyword(token, "end")) return object;
    if (IsKeyword(token, "object"))
      object.Children.push_back(ReadObject(lexer, token.At, depth + 1));
    else if (token.Kind == TTokenKind::tkName)
      object.Properties.push_back(ReadProperty(lexer, std::move(token)));
    else
      Fail(token.At, "expected a property, 'object' or 'end', found " + Described(token));
  }
}

}  // namespace

TDescriptionObject ParseFormDescription(std::string_view text) {
  TDescriptionLexer lexer(text);
  const TToken start = lexer.Next();
  if (!IsKeyword(start, "object")) Fail(start.At, "expected 'object', found " + Described(start));
  TDescriptionObject root = ReadObject(lexer, start.At, 1);
  const TToken after = lexer.Next();
  // Tokens after the root's end are rejected rather than ignored.
  if (after.Kind != TTokenKind::tkEnd) Fail(after.At, "expected the end of the text after 'end', found " + Described(after));
  return root;
}

}  // namespace zevo
