/*
 * Converts between a property's text, as its getter and setter exchange it, and the typed value a
 * form description holds, choosing the kind by the property's TValueSyntax. DescriptionValue
 * serves writing: float texts are parsed and re-rendered by FloatText, hexadecimal colours become
 * decimal integers, set texts are split into trimmed members. PropertyTextOf serves reading: it
 * checks that the value's kind suits the syntax, raising EConvertError through Expected otherwise,
 * and rebuilds the property text, sets joined without spaces.
 */
#include "zevo/persistence/DescriptionValues.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zevo {

namespace {

// The number a float value's text stands for: from_chars reads every usual form but a leading '+',
// which the reader has already dropped.
double NumberOf(const TDescriptionValue& value) {
  double number = 0;
  const std::string& t = value.Text;
  // The whole text must be consumed: trailing characters as in "1.5x", or a value out of a
  // double's range such as "1e999", raise EConvertError instead of giving a partial or infinite
  // number.
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), number);
  if (error != std::errc{} || end != t.data() + t.size())
    throw EConvertError("'" + t + "' is not a number a float can hold");
  return number;
}

[[noreturn]] void Expected(std::string_view what, const TDescriptionValue& value) {
  // Indexed by TValueKind's value, so these five names must keep the enum's order.
  static constexpr std::array<std::string_view, 5> kinds = {"an integer", "a float", "a string", "a name", "a set"};
  throw EConvertError("expected " + std::string(what) + ", found " +
                      std::string(kinds[static_cast<std::size_t>(value.Kind)]));
}

// "[a,b]" as sets are written in property texts, from the members.
std::string SetText(const std::vector<std::string>& elements) {
  std::string text = "[";
  for (const std::string& e : elements) {
    // Members are joined by bare commas: "a" and "b" give "[a,b]", no members give "[]".
    if (text.size() > 1) text += ',';
    text += e;
  }
  return text + "]";
}

// The members of a property text "[a, b]".
std::vector<std::string> SetElements(std::string_view text) {
  std::vector<std::string> elements;
  // A text shorter than two characters gives no members; otherwise its first and last characters
  // are dropped as the brackets.
  if (text.size() < 2) return elements;
  text = text.substr(1, text.size() - 2);
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Each member is trimmed of spaces and empty ones are skipped: "[ a, ,b ]" gives "a" and "b".
    std::string_view element = text.substr(0, comma);
    while (element.starts_with(' ')) element.remove_prefix(1);
    while (element.ends_with(' ')) element.remove_suffix(1);
    if (!element.empty()) elements.emplace_back(element);
    // With no comma left the rest was the last member.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return elements;
}

}  // namespace

std::string FloatText(double value) {
  std::array<char, 64> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  // Compares bit patterns rather than using ==, so 0.0 and -0.0 are told apart and each form must
  // give back exactly the same double.
  const auto readsBack = [&](const char* end) {
    double back = 0;
    std::from_chars(first, end, back);
    return std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(value);
  };
  // Up to 1e15 the fixed form has at most 16 digits before the point: short enough to read.
  if (std::fabs(value) < 1e15) {
    // 250.0 gives "250.000000000000000000", which reads back exactly and is kept; 1.5e-300 gives
    // only zeros, which read back as 0, so the exponent form below is used.
    const auto fixed = std::to_chars(first, last, value, std::chars_format::fixed, 18);
    if (fixed.ec == std::errc{} && readsBack(fixed.ptr)) return std::string(first, fixed.ptr);
  }
  // Without a precision to_chars gives the shortest text that reads back exactly; its 'e' is then
  // made 'E', as in "1.5E-300".
  const auto shortest = std::to_chars(first, last, value, std::chars_format::scientific);
  std::string text(first, shortest.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

TDescriptionValue DescriptionValue(TValueSyntax syntax, const std::string& propertyText) {
  TDescriptionValue value;
  switch (syntax) {
    case TValueSyntax::vsInteger:
      value.Kind = TValueKind::vkInteger;
      value.Text = propertyText;
      break;
    case TValueSyntax::vsFloat:
      value.Kind = TValueKind::vkFloat;
      // The float is parsed and re-rendered, so the description holds FloatText's form rather than
      // the property's own.
      value.Text = FloatText(ParseDouble(propertyText));
      break;
    case TValueSyntax::vsString:
      value.Kind = TValueKind::vkString;
      value.Text = propertyText;
      break;
    case TValueSyntax::vsChar:
      value.Kind = TValueKind::vkString;
      // A char property becomes a one-byte string, the only size PropertyTextOf accepts back for
      // vsChar.
      value.Text = std::string(1, published_detail::Codec<char>::Parse(propertyText));
      break;
    case TValueSyntax::vsColor:
      // Colours without a name are written as numbers.
      if (propertyText.starts_with('$')) {
        value.Kind = TValueKind::vkInteger;
        value.Text = std::to_string(ParseColor(propertyText));
      } else {
        value.Kind = TValueKind::vkIdent;
        value.Text = propertyText;
      }
      break;
    case TValueSyntax::vsSet:
      value.Kind = TValueKind::vkSet;
      value.Elements = SetElements(propertyText);
      break;
    case TValueSyntax::vsIdent:
    case TValueSyntax::vsReference:
    case TValueSyntax::vsEvent:
    case TValueSyntax::vsNone:
      // vsNone is written as a name too, though PropertyTextOf refuses any value for it.
      value.Kind = TValueKind::vkIdent;
      value.Text = propertyText;
      break;
  }
  return value;
}

std::string PropertyTextOf(TValueSyntax syntax, const TDescriptionValue& value) {
  const auto is = [&](TValueKind kind) { return value.Kind == kind; };
  switch (syntax) {
    case TValueSyntax::vsInteger:
      if (!is(TValueKind::vkInteger)) Expected("an integer", value);
      return value.Text;
    case TValueSyntax::vsFloat:
      // A float property also takes an integer value; either is read by NumberOf and rendered
      // again by PropertyText.
      if (!is(TValueKind::vkInteger) && !is(TValueKind::vkFloat)) Expected("a number", value);
      return PropertyText(NumberOf(value));
    case TValueSyntax::vsString:
      if (!is(TValueKind::vkString)) Expected("a string", value);
      return value.Text;
    case TValueSyntax::vsChar:
      // size() counts bytes, so only a one-byte character passes, not a multi-byte UTF-8 one.
      if (!is(TValueKind::vkString) || value.Text.size() != 1) Expected("a string of one character", value);
      return value.Text;
    case TValueSyntax::vsColor:
      if (!is(TValueKind::vkIdent) && !is(TValueKind::vkInteger)) Expected("a colour name or number", value);
      return value.Text;
    case TValueSyntax::vsSet:
      if (!is(TValueKind::vkSet)) Expected("a set", value);
      // The members come back in the order written, joined without spaces.
      return SetText(value.Elements);
    case TValueSyntax::vsIdent:
    case TValueSyntax::vsReference:
    case TValueSyntax::vsEvent:
      if (!is(TValueKind::vkIdent)) Expected("a name", value);
      return value.Text;
    case TValueSyntax::vsNone:
      break;
  }
  // vsNone leaves the switch and lands here, as would a syntax with no case.
  throw EConvertError("a settings object has no value of its own; set its properties by dotted names");
}

}  // namespace zevo
