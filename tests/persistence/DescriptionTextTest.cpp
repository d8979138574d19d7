// The text of form descriptions: reading it into a tree (values, strings, numbers, positions, limits,
// faults), writing a tree back, and the value forms between property texts and descriptions.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "zevo/persistence/DescriptionLexer.h"
#include "zevo/persistence/DescriptionParser.h"
#include "zevo/persistence/DescriptionValues.h"
#include "zevo/persistence/DescriptionWriter.h"

namespace zevo {
namespace {

// The value of the one property of a one-object description.
TDescriptionValue ValueOf(const std::string& valueText) {
  // Wraps the value in a one-object description so that each value case goes through the whole
  // reader; at(0) throws rather than reading past the end if no property came back.
  const TDescriptionObject root = ParseFormDescription("object A: TA\n  P = " + valueText + "\nend\n");
  EXPECT_EQ(root.Properties.size(), 1u);
  return root.Properties.at(0).Value;
}

// Where reading fails, and what the message says.
struct TFault {
  TTextPosition At;
  std::string Message;
};
// Returns the place and message of the read error, or records a failure and gives an empty fault
// when the text was accepted, so the caller's comparisons fail too.
TFault FaultOf(std::string_view text) {
  try {
    ParseFormDescription(text);
  } catch (const EReadError& e) {
    return {e.Position(), e.Message()};
  }
  ADD_FAILURE() << "no error for: " << text;
  return {};
}

TEST(DescriptionParser, ReadsObjectsPropertiesAndNestedObjectsWithTheirPlaces) {
  const TDescriptionObject root = ParseFormDescription(
      "object Form1: TForm1\n"
      "  Left = 192\n"
      "  Font.Style = [fsBold]\n"
      "  object Vexplot1: TVexplot\n"
      "    Scale1X.RangeHigh = 250.000000000000000000\n"
      "    OnMouseMoveInChart = Vexplot1MouseMoveInChart\n"
      "  end\n"
      "  object TTimer\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(root.Name(), "Form1");
  EXPECT_EQ(root.ClassName(), "TForm1");
  EXPECT_EQ(root.At, (TTextPosition{1, 1}));
  ASSERT_EQ(root.Properties.size(), 2u);
  EXPECT_EQ(root.Properties[0].Name, "Left");
  // Positions count from 1: the property starts at its name after two spaces, column 3, and in "
  // Left = 192" the value starts at column 10.
  EXPECT_EQ(root.Properties[0].At, (TTextPosition{2, 3}));
  EXPECT_EQ(root.Properties[0].Value.At, (TTextPosition{2, 10}));
  EXPECT_EQ(root.Properties[1].Name, "Font.Style");
  EXPECT_EQ(root.Properties[1].Value.Elements, std::vector<std::string>{"fsBold"});
  ASSERT_EQ(root.Children.size(), 2u);
  const TDescriptionObject& chart = root.Children[0];
  EXPECT_EQ(chart.Name(), "Vexplot1");
  EXPECT_EQ(chart.At, (TTextPosition{4, 3}));
  ASSERT_EQ(chart.Properties.size(), 2u);
  EXPECT_EQ(chart.Properties[0].Name, "Scale1X.RangeHigh");
  EXPECT_EQ(chart.Properties[1].Value.Kind, TValueKind::vkIdent);
  EXPECT_EQ(chart.Properties[1].Value.Text, "Vexplot1MouseMoveInChart");
  // An object line with a single word reads that word as the class and leaves the name empty.
  EXPECT_EQ(root.Children[1].Name(), "");
  EXPECT_EQ(root.Children[1].ClassName(), "TTimer");
}

TEST(DescriptionParser, ValuesOfEveryKind) {
  struct TCase {
    const char* Written;
    TValueKind Kind;
    std::string Text;
  };
  // Integer texts come back in decimal: a plus sign and leading zeros go, a space may stand
  // between sign and digits, -0 becomes 0 and $FF becomes 255, while floats keep their written
  // digits and lose only a leading plus.
  const TCase cases[] = {
      {"42", TValueKind::vkInteger, "42"},
      {"-7", TValueKind::vkInteger, "-7"},
      {"+7", TValueKind::vkInteger, "7"},
      {"- 7", TValueKind::vkInteger, "-7"},
      {"007", TValueKind::vkInteger, "7"},
      {"-0", TValueKind::vkInteger, "0"},
      {"$FF", TValueKind::vkInteger, "255"},
      {"-$10", TValueKind::vkInteger, "-16"},
      {"9223372036854775807", TValueKind::vkInteger, "9223372036854775807"},
      {"-9223372036854775808", TValueKind::vkInteger, "-9223372036854775808"},
      {"250.000000000000000000", TValueKind::vkFloat, "250.000000000000000000"},
      {"-1.5E+3", TValueKind::vkFloat, "-1.5E+3"},
      {"1e-10", TValueKind::vkFloat, "1e-10"},
      {".5", TValueKind::vkFloat, ".5"},
      {"5.", TValueKind::vkFloat, "5."},
      {"+2.5", TValueKind::vkFloat, "2.5"},
      {"clBtnFace", TValueKind::vkIdent, "clBtnFace"},
      {"True", TValueKind::vkIdent, "True"},
      {"_x9", TValueKind::vkIdent, "_x9"},
      {"'Moving objects'", TValueKind::vkString, "Moving objects"},
      {"''", TValueKind::vkString, ""},
      {"'It''s'", TValueKind::vkString, "It's"},
      {"''''", TValueKind::vkString, "'"},
      {"'a'#13#10'b'", TValueKind::vkString, "a\r\nb"},
      {"#65#$42", TValueKind::vkString, "AB"},
      {"#0", TValueKind::vkString, std::string(1, '\0')},
      {"'a' + 'b'\n    + #99", TValueKind::vkString, "abc"},
      {"#228", TValueKind::vkString, "\xC3\xA4"},
      {"#$20AC", TValueKind::vkString, "\xE2\x82\xAC"},
      {"#1114111", TValueKind::vkString, "\xF4\x8F\xBF\xBF"},
      {"'\xC3\xA4\xE9'", TValueKind::vkString, "\xC3\xA4\xE9"},  // bytes inside quotes are kept as they are
      {"'#13'", TValueKind::vkString, "#13"},
  };
  // Quoted pieces and #codes join with nothing between them, '+' joins pieces across lines, and
  // each code is stored as its UTF-8 bytes, so #228 gives two bytes and #1114111, the largest code
  // accepted, gives four; a # inside quotes stays literal.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    const TDescriptionValue value = ValueOf(c.Written);
    EXPECT_EQ(value.Kind, c.Kind);
    EXPECT_EQ(value.Text, c.Text);
  }
  // An empty set reads as no elements, and spaces around names and commas are ignored.
  EXPECT_EQ(ValueOf("[]").Elements, std::vector<std::string>{});
  EXPECT_EQ(ValueOf("[ fsBold ,fsItalic,  fsUnderline ]").Elements,
            (std::vector<std::string>{"fsBold", "fsItalic", "fsUnderline"}));
}

TEST(DescriptionParser, LayoutOfTheTextDoesNotMatter) {
  // The same description on one line, with a byte-order mark and CR LF ends, in other letter case
  // with a tab and no spaces around '=', and with bare CR ends.
  const char* forms[] = {
      "object A: TA P = 1 end",
      "\xEF\xBB\xBFobject A: TA\r\n  P = 1\r\nend\r\n",
      "OBJECT A : TA\n\tP=1\nEnd",
      "object A: TA\r  P = 1\rend",
  };
  for (const char* text : forms) {
    SCOPED_TRACE(text);
    const TDescriptionObject root = ParseFormDescription(text);
    EXPECT_EQ(root.Name(), "A");
    ASSERT_EQ(root.Properties.size(), 1u);
    EXPECT_EQ(root.Properties[0].Value.Text, "1");
  }
  // Lines end in LF, CR LF or CR alone; columns count characters, not bytes.
  EXPECT_EQ(FaultOf("object A: TA\r\n\r\n  P = ?\nend").At, (TTextPosition{3, 7}));
  EXPECT_EQ(FaultOf("object A: TA\r\r  P = ?\nend").At, (TTextPosition{3, 7}));
  // The '?' follows two two-byte characters, so it is at column 12 where counting bytes would give
  // 14.
  EXPECT_EQ(FaultOf("object A: TA\n  P = '\xC3\xA4\xC3\xA4' ?\nend").At, (TTextPosition{2, 12}));
}

TEST(DescriptionParser, FaultsNameTheirPlace) {
  struct TCase {
    const char* Text;
    TTextPosition At;
    const char* Says;
  };
  const TCase cases[] = {
      {"", {1, 1}, "expected 'object'"},
      {"objekt A: TA end", {1, 1}, "expected 'object'"},
      {"object", {1, 7}, "the object's name or class"},
      {"object A:", {1, 10}, "the object's class"},
      {"object A: TA\n  P = 1\n", {3, 1}, "expected a property, 'object' or 'end'"},
      {"object A: TA\n  P 1\nend", {2, 5}, "expected '='"},
      {"object A: TA\n  P =\nend", {3, 1}, "expected a value"},
      {"object A: TA\n  P = =\nend", {2, 7}, "expected a value"},
      {"object A: TA\n  P. = 1\nend", {2, 6}, "property name after '.'"},
      {"object A: TA\n  P = 'abc\nend", {2, 7}, "string not closed on its line"},
      {"object A: TA\n  P = 'a' +\nend", {3, 1}, "a string after '+'"},
      {"object A: TA\n  P = 'a' + 5\nend", {2, 13}, "a string after '+'"},
      {"object A: TA\n  P = #\nend", {2, 7}, "character code"},
      {"object A: TA\n  P = #55296\nend", {2, 7}, "not a character"},
      {"object A: TA\n  P = #1114112\nend", {2, 7}, "beyond the last one"},
      {"object A: TA\n  P = #99999999999\nend", {2, 7}, "beyond the last one"},
      {"object A: TA\n  P = $\nend", {2, 7}, "hexadecimal digits"},
      {"object A: TA\n  P = -x\nend", {2, 8}, "a number after the sign"},
      {"object A: TA\n  P = 9223372036854775808\nend", {2, 7}, "out of range"},
      {"object A: TA\n  P = $FFFFFFFFFFFFFFFFF\nend", {2, 7}, "out of range"},
      {"object A: TA\n  P = [a b]\nend", {2, 10}, "expected ',' or ']'"},
      {"object A: TA\n  P = [a,]\nend", {2, 10}, "a name in the set"},
      {"object A: TA\n  P = end\nend", {2, 7}, "expected a value, found 'end'"},
      {"object A: TA\n  P = Object\nend", {2, 7}, "expected a value, found 'Object'"},
      {"object A: TA\n  P = [1]\nend", {2, 8}, "a name in the set"},
      {"object A: TA\n  P = (1)\nend", {2, 7}, "unexpected character '('"},
      {"object A: TA\n  P = {00}\nend", {2, 7}, "unexpected character '{'"},
      {"object A: TA\n  P = \x01\nend", {2, 7}, "unexpected character #1"},
      {"object A: TA\nend\nend", {3, 1}, "after 'end'"},
      {"object A: TA\nend x", {2, 5}, "after 'end'"},
  };
  // Keywords are never values: 'end' and 'Object' in any case are refused where a value should be,
  // and a set holds only names, so [1] fails at the 1 in column 8.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TFault fault = FaultOf(c.Text);
    EXPECT_EQ(fault.At, c.At);
    // Only part of each message is matched, so the wording around it may change.
    EXPECT_NE(fault.Message.find(c.Says), std::string::npos) << fault.Message;
  }
}

TEST(DescriptionParser, ErrorTextStartsWithThePlace) {
  try {
    ParseFormDescription("object A: TA\n  P = ?\nend");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "line 2, column 7: unexpected character '?'");
  }
}

// Hostile texts cannot make the reader recurse, allocate or loop without bound.
TEST(DescriptionParser, NestingNamesNumbersStringsAndSetsAreBounded) {
  // Builds depth nameless objects, each inside the one before, closed by depth end lines.
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object T" + std::to_string(i) + "\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  EXPECT_NO_THROW(ParseFormDescription(nested(MaxObjectDepth)));
  // One level past MaxObjectDepth fails with a message that quotes the limit as 32.
  EXPECT_NE(FaultOf(nested(MaxObjectDepth + 1)).Message.find("nested more than 32 deep"), std::string::npos);
  // A far deeper text gets the same depth fault.
  EXPECT_NE(FaultOf(nested(100000)).Message.find("nested more than"), std::string::npos);

  const auto withValue = [](const std::string& value) { return "object A: TA\n  P = " + value + "\nend\n"; };
  // Each limit is tested at its largest accepted size and at one more.
  const std::string longName(TDescriptionLexer::MaxNameLength, 'n');
  EXPECT_NO_THROW(ParseFormDescription(withValue(longName)));
  EXPECT_NE(FaultOf(withValue(longName + "n")).Message.find("name longer"), std::string::npos);

  const std::string longNumber(TDescriptionLexer::MaxNumberLength, '0');
  EXPECT_NO_THROW(ParseFormDescription(withValue(longNumber)));
  EXPECT_NE(FaultOf(withValue(longNumber + "0")).Message.find("number longer"), std::string::npos);
  // Digits after the decimal point count toward the number's length too.
  EXPECT_NE(FaultOf(withValue("1." + longNumber)).Message.find("number longer"), std::string::npos);

  const std::size_t most = TDescriptionLexer::MaxStringLength;
  EXPECT_EQ(ValueOf("'" + std::string(most, 's') + "'").Text.size(), most);
  EXPECT_NE(FaultOf(withValue("'" + std::string(most + 1, 's') + "'")).Message.find("string longer"), std::string::npos);
  std::string codes;
  // most / 4 + 1 codes make 4 * (most / 4 + 1) bytes, which is more than most whatever its
  // remainder by 4.
  for (std::size_t i = 0; i <= most / 4; ++i) codes += "#1114111";  // four bytes each
  EXPECT_NE(FaultOf(withValue(codes)).Message.find("string longer"), std::string::npos);
  // Each piece fits alone, but two pieces of most / 2 + 1 bytes join to most + 2, so the limit is
  // passed only when the second piece is added.
  const std::string half = "'" + std::string(most / 2 + 1, 's') + "'";
  const TFault joined = FaultOf(withValue(half + " + " + half));
  EXPECT_NE(joined.Message.find("string longer"), std::string::npos);
  // The value starts at column 7, so the second piece begins after the first piece and " + ": 7 +
  // half.size() + 3.
  EXPECT_EQ(joined.At.Column, static_cast<int>(half.size()) + 10);  // at the piece that went over

  std::string set = "[e0";
  // e0 to e63 make 64 names, the most a set may hold; adding e64 makes 65.
  for (int i = 1; i < 64; ++i) set += ", e" + std::to_string(i);
  EXPECT_EQ(ValueOf(set + "]").Elements.size(), 64u);
  EXPECT_NE(FaultOf(withValue(set + ", e64]")).Message.find("more than 64 names"), std::string::npos);

  std::string path = "P";
  // Sixteen parts, P and fifteen .P, are accepted; a seventeenth is refused.
  for (int i = 1; i < 16; ++i) path += ".P";
  EXPECT_NO_THROW(ParseFormDescription("object A: TA\n  " + path + " = 1\nend"));
  EXPECT_NE(FaultOf("object A: TA\n  " + path + ".P = 1\nend").Message.find("more than 16 parts"), std::string::npos);
}

TEST(FloatText, EighteenDecimalsWhereTheyAreExactOtherwiseTheShortestExponentForm) {
  // 0.1 shows that the eighteen decimals are those of the stored double, rounded, not of the
  // written decimal; 1e-10 fits in eighteen decimals, while 1.2345678901234e-10 would lose digits
  // there and takes the exponent form.
  const std::pair<double, const char*> cases[] = {
      {250.0, "250.000000000000000000"},
      {-1.0, "-1.000000000000000000"},
      {0.0, "0.000000000000000000"},
      {-0.0, "-0.000000000000000000"},
      {1e-10, "0.000000000100000000"},
      {0.1, "0.100000000000000006"},
      {1.2345678901234e-10, "1.2345678901234E-10"},
      {1e15, "1E+15"},
      {123456789012345.5, "123456789012345.500000000000000000"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text) << text;
}

TEST(FloatText, EveryFiniteDoubleReadsBackBitForBit) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    // Reinterpreting random 64-bit words covers negatives, huge and tiny exponents and subnormals;
    // infinities and NaNs are skipped.
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    const std::string text = FloatText(value);
    // A longer text would be refused by the reader as a number that is too long.
    ASSERT_LE(text.size(), TDescriptionLexer::MaxNumberLength) << text;
    TDescriptionValue read = ValueOf(text);
    // The value goes the whole way, from text to description value to float property text to
    // double, and must match bit for bit, so -0.0 keeps its sign.
    const double back = ParseDouble(PropertyTextOf(TValueSyntax::vsFloat, read));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
  }
}

TEST(DescriptionValues, PropertyTextsBecomeDescriptionValuesAndBack) {
  struct TCase {
    TValueSyntax Syntax;
    const char* PropertyText;
    const char* Written;  // the value as a description writes it
  };
  // $00DDDDDD is written as 14540253, the same number in decimal, and $FF000040 as -16777152, its
  // bits read as a signed 32-bit integer.
  const TCase cases[] = {
      {TValueSyntax::vsInteger, "-5", "-5"},
      {TValueSyntax::vsFloat, "0.25", "0.250000000000000000"},
      {TValueSyntax::vsString, "It's", "'It''s'"},
      {TValueSyntax::vsString, "", "''"},
      {TValueSyntax::vsChar, "-", "'-'"},
      {TValueSyntax::vsChar, "#9", "#9"},
      {TValueSyntax::vsChar, "'", "''''"},
      {TValueSyntax::vsIdent, "taCenter", "taCenter"},
      {TValueSyntax::vsColor, "clRed", "clRed"},
      {TValueSyntax::vsColor, "$00DDDDDD", "14540253"},
      {TValueSyntax::vsColor, "$FF000040", "-16777152"},
      {TValueSyntax::vsSet, "[fsBold,fsItalic]", "[fsBold, fsItalic]"},
      {TValueSyntax::vsSet, "[]", "[]"},
      {TValueSyntax::vsReference, "Chart2", "Chart2"},
      {TValueSyntax::vsEvent, "ButStartClick", "ButStartClick"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    // A root with one property P built from the property text, with empty positions and no
    // children.
    TDescriptionObject root{"A", "TA", {}, {{"P", DescriptionValue(c.Syntax, c.PropertyText), {}}}, {}};
    const std::string text = FormatFormDescription(root);
    EXPECT_EQ(text, "object A: TA\n  P = " + std::string(c.Written) + "\nend\n");
    const std::string back = PropertyTextOf(c.Syntax, ParseFormDescription(text).Properties.at(0).Value);
    // A colour may come back in another form than it was given, so colours compare by value; a
    // char given as #9 comes back as the tab itself, so chars compare with the parsed character.
    if (c.Syntax == TValueSyntax::vsColor)
      EXPECT_EQ(ParseColor(back), ParseColor(c.PropertyText));
    else if (c.Syntax == TValueSyntax::vsChar)
      EXPECT_EQ(back, std::string(1, published_detail::Codec<char>::Parse(c.PropertyText)));
    else
      EXPECT_EQ(back, c.PropertyText);
  }
}

TEST(DescriptionValues, AValueOfAnotherKindIsRefused) {
  struct TCase {
    TValueSyntax Syntax;
    const char* Written;
  };
  // Each text reads as a valid description value of the wrong kind for its syntax: 1e400 is a
  // float beyond the range of double, a char must be exactly one byte, so the two-byte 'ä' is
  // refused, and vsNone takes nothing.
  const TCase cases[] = {
      {TValueSyntax::vsInteger, "1.5"},  {TValueSyntax::vsInteger, "'1'"},  {TValueSyntax::vsInteger, "x"},
      {TValueSyntax::vsFloat, "'1.5'"},  {TValueSyntax::vsFloat, "x"},      {TValueSyntax::vsFloat, "1e400"},
      {TValueSyntax::vsString, "x"},     {TValueSyntax::vsString, "1"},     {TValueSyntax::vsChar, "'ab'"},
      {TValueSyntax::vsChar, "''"},      {TValueSyntax::vsChar, "'\xC3\xA4'"}, {TValueSyntax::vsIdent, "'True'"},
      {TValueSyntax::vsIdent, "[a]"},    {TValueSyntax::vsColor, "'clRed'"}, {TValueSyntax::vsColor, "1.0"},
      {TValueSyntax::vsSet, "fsBold"},   {TValueSyntax::vsReference, "'Chart2'"}, {TValueSyntax::vsEvent, "1"},
      {TValueSyntax::vsNone, "1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    EXPECT_THROW(PropertyTextOf(c.Syntax, ValueOf(c.Written)), EConvertError);
  }
}

// A random tree of strings, written and read: the strings come back byte for byte and the text
// written again is the same.
TEST(DescriptionWriter, TreesOfAnyStringsReadBackAsWritten) {
  std::mt19937 random(5);
  // Pieces include quotes, line ends, a tab, NUL, DEL, multi-byte characters, lone bytes that are
  // not UTF-8 and the words end and object, so the written text has to quote or code each of them
  // to read back.
  const auto randomString = [&random] {
    static const std::vector<std::string> pool = {"a", "'", "''", "\r", "\n", "\t", std::string(1, '\0'), "\x7F",
                                                  "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xE9", "\x80",
                                                  " ", "#", "+", "end", "object"};
    std::string s;
    const int pieces = static_cast<int>(random() % 60);
    for (int i = 0; i < pieces; ++i) s += pool[random() % pool.size()];
    return s;
  };
  for (int round = 0; round < 200; ++round) {
    TDescriptionObject root{"Root", "TRoot", {}, {}, {}};
    root.Properties.push_back({"S", {TValueKind::vkString, randomString(), {}, {}}, {}});
    TDescriptionObject child{"Child", "TChild", {}, {}, {}};
    // A dotted property name in a child object checks that names with parts and nested objects
    // round-trip as well.
    child.Properties.push_back({"Deep.S", {TValueKind::vkString, randomString(), {}, {}}, {}});
    child.Properties.push_back({"N", {TValueKind::vkInteger, "-3", {}, {}}, {}});
    root.Children.push_back(child);
    const std::string text = FormatFormDescription(root);
    const TDescriptionObject read = ParseFormDescription(text);
    ASSERT_EQ(read.Properties.at(0).Value.Text, root.Properties[0].Value.Text) << text;
    ASSERT_EQ(read.Children.at(0).Properties.at(0).Value.Text, child.Properties[0].Value.Text) << text;
    // Positions filled in by reading do not change what is written.
    ASSERT_EQ(FormatFormDescription(read), text);
  }
}

TEST(DescriptionWriter, LongStringsGoOnLinesOfTheirOwnCutBetweenCharacters) {
  std::string caption;
  for (int i = 0; i < 40; ++i) caption += "\xC3\xA4";  // 80 bytes of two-byte characters
  caption += std::string(70, 'x');
  const TDescriptionObject root{"A", "TA", {}, {{"Caption", {TValueKind::vkString, caption, {}, {}}, {}}}, {}};
  const std::string text = FormatFormDescription(root);
  // With 80 bytes of ä followed by 70 x, the 150 bytes split at 64 and 128, both between
  // characters, into pieces of 64, 64 and 22.
  const std::string expected = "object A: TA\n  Caption =\n    '" + caption.substr(0, 64) + "' +\n    '" +
                               caption.substr(64, 64) + "' +\n    '" + caption.substr(128) + "'\nend\n";
  EXPECT_EQ(text, expected);
  std::string odd = "x" + caption;  // now the 64th byte starts a character's second half
  const TDescriptionObject shifted{"A", "TA", {}, {{"Caption", {TValueKind::vkString, odd, {}, {}}, {}}}, {}};
  const std::string oddText = FormatFormDescription(shifted);
  // With the extra x, a cut at 64 would split the character at offsets 63 and 64, so the first
  // piece stops at 63 bytes.
  EXPECT_NE(oddText.find("\n    '" + odd.substr(0, 63) + "' +\n"), std::string::npos) << oddText;
  // The cut does not change the string that is read back.
  EXPECT_EQ(ParseFormDescription(oddText).Properties.at(0).Value.Text, odd);
}

}  // namespace
}  // namespace zevo
