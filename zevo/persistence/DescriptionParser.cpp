/*
 * Parses a description's text into a tree of objects, each with its header, its property settings
 * and its nested objects. Text beyond fixed limits on size, depth, path parts and set elements is
 * refused. ParseFormDescription reads the text twice through TParser. The counting pass records
 * how many properties, children and text bytes each non-empty object holds. The building pass
 * reserves that room before filling the tree, matching the records to objects by the order in
 * which objects begin.
 */
#include "zevo/persistence/DescriptionParser.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "zevo/persistence/Component.h"
#include "zevo/persistence/DescriptionLexer.h"
#include "zevo/persistence/FormDescription.h"

namespace zevo {

namespace {

constexpr std::size_t MaxPathParts = 16;
constexpr std::size_t MaxSetElements = 64;

[[noreturn]] void Fail(TTextPosition at, const std::string& message) { throw EReadError(at, message); }

// Symbols are single-character tokens; the kind check keeps a string whose text is one of these
// characters from counting.
bool IsSymbol(const TToken& token, char symbol) {
  return token.Kind == TTokenKind::tkSymbol && token.Text.size() == 1 && token.Text[0] == symbol;
}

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

// The token is consumed even on a mismatch; the failure reports where the wrong token starts.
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
  const std::string_view digits(token.Text);
  const bool hex = digits.starts_with('$');
  std::uint64_t magnitude = 0;
  const std::string_view body = hex ? digits.substr(1) : digits;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude, hex ? 16 : 10);
  constexpr std::uint64_t Limit = std::uint64_t{1} << 63;
  if (error != std::errc{} || end != body.data() + body.size() || magnitude > Limit || (magnitude == Limit && !negative))
    Fail(token.At, "integer " + token.Text + " is out of range");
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
  // A sign is a token of its own and may be followed only by a number; the value's position stays
  // at the sign.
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
      // A float keeps its digits as written, with a minus prepended when signed; its range is not
      // checked here.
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
      // Strings joined with + become one value, e.g. 'ab' + 'cd' gives abcd; the combined length
      // is held to the lexer's string limit.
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
  // [] is an empty set. Otherwise names separated by commas follow, and a trailing comma fails
  // because a name is then expected.
  if (IsSymbol(lexer.Peek(), ']')) {
    lexer.Next();
    return value;
  }
  for (;;) {
    TToken element = Expect(lexer, TTokenKind::tkName, "a name in the set");
    // The check runs before the push, so exactly MaxSetElements names pass and the next one fails.
    if (value.Elements.size() == MaxSetElements)
      Fail(element.At, "set of more than " + std::to_string(MaxSetElements) + " names");
    value.Elements.push_back(std::move(element.Text));
    const TToken next = lexer.Next();
    if (IsSymbol(next, ']')) return value;
    if (!IsSymbol(next, ',')) Fail(next.At, "expected ',' or ']' in the set, found " + Described(next));
  }
}

// Dotted parts join into one name such as Font.Style; parts counts the first name too, so a
// seventeenth part fails.
TDescriptionProperty ReadProperty(TDescriptionLexer& lexer, TToken first) {
  TDescriptionProperty property;
  property.At = first.At;
  property.Name = std::move(first.Text);
  std::size_t parts = 1;
  while (IsSymbol(lexer.Peek(), '.')) {
    lexer.Next();
    const TToken part = Expect(lexer, TTokenKind::tkName, "a property name after '.'");
    if (++parts > MaxPathParts)
      Fail(part.At, "property name of more than " + std::to_string(MaxPathParts) + " parts");
    property.Name += '.';
    property.Name += part.Text;
  }
  ExpectSymbol(lexer, '=');
  property.Value = ReadValue(lexer);
  return property;
}

// What one object holds, counted on a first pass over the text so that the second takes no more room
// than the tree keeps: a description of many megabytes would otherwise spend most of its memory on
// the spare room of growing lists.  Only objects that hold something are listed.
struct TObjectSize {
  std::uint32_t Object = 0;  // the object's place in the order objects begin
  std::uint32_t Properties = 0;
  std::uint32_t Children = 0;
  std::uint32_t TextBytes = 0;
};

class TParser {
 public:
  // Counting reads the text and records the objects' sizes; building reads it again into a tree sized
  // by those records.
  TParser(std::string_view text, std::vector<TObjectSize>& sizes, bool counting)
      : FLexer(text), FSizes(sizes), FCounting(counting) {}

  // The whole text must be one object, and nothing but the end of the text may follow the root's
  // end.
  TDescriptionObject Read() {
    const TToken start = FLexer.Next();
    if (!IsKeyword(start, "object")) Fail(start.At, "expected 'object', found " + Described(start));
    TDescriptionObject root = ReadObject(start.At, 1);
    const TToken after = FLexer.Next();
    if (after.Kind != TTokenKind::tkEnd)
      Fail(after.At, "expected the end of the text after 'end', found " + Described(after));
    return root;
  }

 private:
  // After the word "object": the header, then settings and nested objects up to "end".
  TDescriptionObject ReadObject(TTextPosition at, int depth) {
    // The root is depth 1, so this limit also bounds the recursion of ReadObject.
    if (depth > MaxObjectDepth) Fail(at, "objects nested more than " + std::to_string(MaxObjectDepth) + " deep");
    TDescriptionObject object = ReadHeader(at);
    // Objects are numbered in the order they begin: the root is 0 and its first nested object is
    // 1, both in the counting pass and in the building pass.
    const auto number = static_cast<std::uint32_t>(FObjects++);
    // While counting, the object's entry is the last one until it holds something.
    const std::size_t entry = FSizes.size();
    if (FCounting) {
      FSizes.push_back({number, 0, 0, 0});
    } else if (FNextSize < FSizes.size() && FSizes[FNextSize].Object == number) {
      const TObjectSize& size = FSizes[FNextSize++];
      object.Properties.reserve(size.Properties, size.TextBytes);
      object.Children.reserve(size.Children);
    }
    for (;;) {
      TToken token = FLexer.Next();
      if (IsKeyword(token, "end")) {
        // An empty object pushed no child entries after its own, so its entry is still the last
        // one and can be popped.
        if (FCounting && FSizes[entry].Properties == 0 && FSizes[entry].Children == 0) FSizes.pop_back();
        return object;
      }
      if (IsKeyword(token, "object")) {
        TDescriptionObject child = ReadObject(token.At, depth + 1);
        if (FCounting)
          ++FSizes[entry].Children;
        else
          object.Children.push_back(std::move(child));
      } else if (token.Kind == TTokenKind::tkName) {
        const TDescriptionProperty property = ReadProperty(FLexer, std::move(token));
        if (FCounting) {
          ++FSizes[entry].Properties;
          // The text bytes of each property are summed so that the building pass can reserve the
          // properties' text storage in one step.
          FSizes[entry].TextBytes += static_cast<std::uint32_t>(TDescriptionProperties::TextBytes(property));
        } else {
          object.Properties.push_back(property);
        }
      } else {
        Fail(token.At, "expected a property, 'object' or 'end', found " + Described(token));
      }
    }
  }

  TDescriptionObject ReadHeader(TTextPosition at) {
    const TToken first = Expect(FLexer, TTokenKind::tkName, "the object's name or class");
    // A single name is taken as the class, with an empty object name; name followed by a colon and
    // a class gives both.
    if (!IsSymbol(FLexer.Peek(), ':')) return TDescriptionObject("", first.Text, at);
    FLexer.Next();
    return TDescriptionObject(first.Text, Expect(FLexer, TTokenKind::tkName, "the object's class").Text, at);
  }

  TDescriptionLexer FLexer;
  std::vector<TObjectSize>& FSizes;
  const bool FCounting;
  std::size_t FObjects = 0;
  std::size_t FNextSize = 0;
};

}  // namespace

TDescriptionObject ParseFormDescription(std::string_view text) {
  // Lines and columns of larger texts would not fit the tree's positions.
  if (text.size() > MaxDescriptionSize)
    throw EReadError({}, "description larger than " + std::to_string(MaxDescriptionSize) + " bytes");
  std::vector<TObjectSize> sizes;
  // The counting pass's tree is discarded; it only fills sizes and raises any fault before the
  // building pass starts.
  TParser(text, sizes, true).Read();
  return TParser(text, sizes, false).Read();
}

}  // namespace zevo
