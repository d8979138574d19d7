/*
 * Tests the text form of published property values and the property tables built on it.
 * PropertyText writes booleans, integers, doubles and strings, and ParseBool, ParseInt,
 * ParseDouble and ParseColor read them back, raising EConvertError on anything not wholly valid.
 * TSample's table of Property and ColorProperty entries is searched with FindProperty, whose Get
 * and Set go through those conversions. TNode nests settings objects so that dotted paths given to
 * ReadPropertyText, WritePropertyText and FindPropertyPath walk from object to held object, while
 * change reports travel back up through each owner.
 */
#include "zevo/persistence/Published.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "zevo/persistence/SettingsObject.h"

namespace zevo {
namespace {

TEST(PropertyText, BooleansAndIntegers) {
  EXPECT_EQ(PropertyText(true), "True");
  EXPECT_EQ(PropertyText(false), "False");
  EXPECT_EQ(PropertyText(0), "0");
  EXPECT_EQ(PropertyText(-42), "-42");
  // INT_MIN has no positive int of the same magnitude, so it tests that the sign and digits come
  // out whole.
  EXPECT_EQ(PropertyText(INT_MIN), "-2147483648");
}

// Each double is written with the fewest digits that read back to it: 0.1 stays short, 1/3 needs
// sixteen digits, 1e21 switches to exponent form and zero has no decimal point.
TEST(PropertyText, DoublesInTheirShortestExactForm) {
  const std::pair<double, std::string> cases[] = {
      {1.0, "1"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1e21, "1e+21"}, {1.0 / 3, "0.3333333333333333"}, {0.0, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PropertyText(value), text) << text;
}

TEST(PropertyText, DoublesReadBackBitForBit) {
  // A fixed seed makes the random doubles the same on every run.
  std::mt19937_64 random(7);
  std::vector<double> values = {0.1,  1.0 / 3, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                                -0.0, 123456789.125, std::numeric_limits<double>::max(), 2.0 / 3 * 1e-5};
  for (int i = 0; i < 200; ++i) {
    // Random 64-bit patterns taken as doubles cover every sign, exponent and subnormal; NaN and
    // infinities are dropped because ParseDouble refuses them.
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
  }
  // Bit patterns are compared rather than values, so -0.0 reading back as 0.0 would fail here,
  // where == would pass.
  for (const double v : values)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseDouble(PropertyText(v))), std::bit_cast<std::uint64_t>(v))
        << PropertyText(v);
}

// Strings as form descriptions quote them; control characters as #code between quoted runs.
TEST(PropertyText, StringsAreQuotedAsFormDescriptionsWriteThem) {
  // Quotes inside a quoted run are doubled, so a lone quote becomes four. Text made only of
  // control characters has no quotes at all, the empty string is two quotes, and bytes from 128 up
  // stay unchanged inside the quotes.
  const std::pair<std::string, std::string> cases[] = {
      {"", "''"},         {"abc", "'abc'"},         {"It's", "'It''s'"},           {"'", "''''"},
      {"\t", "#9"},       {"a\rb", "'a'#13'b'"},    {"x\r\n", "'x'#13#10"},        {std::string("a\0b", 3), "'a'#0'b'"},
      {"\xE9t\xE9", "'\xE9t\xE9'"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PropertyText(value), text) << text;
}

TEST(ParseBool, AcceptsTheTwoNamesInAnyCase) {
  EXPECT_TRUE(ParseBool("True"));
  EXPECT_TRUE(ParseBool("TRUE"));
  EXPECT_FALSE(ParseBool("False"));
  EXPECT_FALSE(ParseBool("false"));
  // Only the two whole names are accepted; any surrounding space, digit or abbreviation raises.
  for (const char* bad : {"", "1", "0", "Tru", "True ", " False", "yes"})
    EXPECT_THROW(ParseBool(bad), EConvertError) << bad;
}

TEST(ParseInt, WholeDecimalTextsOnly) {
  const std::pair<std::string, int> good[] = {{"0", 0}, {"-5", -5}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
  for (const auto& [text, value] : good) EXPECT_EQ(ParseInt(text), value) << text;
  // One past INT_MAX or below INT_MIN raises rather than wrapping, and hex forms are refused here,
  // unlike for colors.
  for (const char* bad : {"", " 5", "5 ", "5x", "1.5", "2147483648", "-2147483649", "0x10", "$10", "-", "--1"})
    EXPECT_THROW(ParseInt(bad), EConvertError) << bad;
}

TEST(ParseDouble, WholeFiniteNumbersOnly) {
  const std::pair<std::string, double> good[] = {
      {"1.5", 1.5}, {"-2", -2}, {"1e3", 1000}, {"1.5E+10", 1.5e10}, {"0.000001", 1e-6}, {"-0", -0.0}};
  for (const auto& [text, value] : good) EXPECT_EQ(ParseDouble(text), value) << text;
  // "1e400" overflows a double and raises, as do NaN and infinity spelled out.
  for (const char* bad : {"", " 1", "1 ", "1.5x", "1,5", "nan", "inf", "-inf", "1e400", ".", "e5"})
    EXPECT_THROW(ParseDouble(bad), EConvertError) << bad;
}

TEST(ErrorText, NamesTheTextAndTheType) {
  try {
    ParseInt("abc");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message quotes the text as given and names the target type.
    EXPECT_STREQ(e.what(), "'abc' is not a valid Integer value");
  }
}

TEST(Colors, NamesReadAndWriteBothWays) {
  const std::pair<std::string, TColor> cases[] = {
      {"clBlack", clBlack},         {"clRed", clRed},           {"clMoneyGreen", clMoneyGreen},
      {"clSkyBlue", clSkyBlue},     {"clCream", clCream},       {"clMedGray", clMedGray},
      {"clScrollBar", clScrollBar}, {"clBtnFace", clBtnFace},   {"clWindowText", clWindowText},
      {"clGrayText", clGrayText},   {"clInfoBk", clInfoBk},     {"cl3DDkShadow", cl3DDkShadow},
      {"clNone", clNone},           {"clDefault", clDefault},   {"clWhite", clWhite}};
  // Every name must read to its color and that color must write back as the same name.
  for (const auto& [name, color] : cases) {
    EXPECT_EQ(ParseColor(name), color) << name;
    EXPECT_EQ(ColorText(color), name) << name;
  }
}

TEST(Colors, NumbersInDecimalOrDollarHex) {
  const std::pair<std::string, TColor> cases[] = {
      {"255", 255}, {"$000000FF", 255}, {"$ff", 255}, {"-16777201", clBtnFace}, {"$FF00000F", clBtnFace},
      {"$80000000", INT_MIN}, {"$00030201", RGB(1, 2, 3)}, {"0", clBlack}};
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseColor(text), color) << text;
  // Nine hex digits, a signed hex value and a 0x prefix all raise.
  for (const char* bad : {"", "$", "$G1", "$123456789", "$-1", "clRedd", "red", "12a", " clRed", "0x10"})
    EXPECT_THROW(ParseColor(bad), EConvertError) << bad;
}

TEST(Colors, UnnamedValuesAreWrittenAsHexAndReadBack) {
  // A color with no name is written as $ with eight uppercase hex digits.
  EXPECT_EQ(ColorText(RGB(1, 2, 3)), "$00030201");
  EXPECT_EQ(ColorText(static_cast<TColor>(0xFF000040u)), "$FF000040");
  std::mt19937 random(3);
  for (int i = 0; i < 500; ++i) {
    const auto color = static_cast<TColor>(random());
    // A random value that happens to equal a named color comes back through its name, so every
    // value must still read back unchanged.
    EXPECT_EQ(ParseColor(ColorText(color)), color) << ColorText(color);
  }
}

// A class with one published property of every kind, to read and write through its table.
class TSample : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TSample"; }
  // Every instance returns the same static table, so entries can be compared by address.
  std::span<const TPropertyInfo> PublishedProperties() const override { return Table; }

  int Count() const { return FCount; }
  void SetCount(int v) { FCount = v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { FRatio = v; }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string v) { FCaption = std::move(v); }

  static const std::array<TPropertyInfo, 5> Table;

 private:
  int FCount = 3;
  bool FVisible = true;
  double FRatio = 0.5;
  TColor FColor = clBtnFace;
  std::string FCaption;
};

// The second argument is the default text, matching the field initialisers for Count and Visible.
// ColorProperty makes Color read and write names such as clRed, which the write test below relies
// on.
const std::array<TPropertyInfo, 5> TSample::Table = {
    Property<&TSample::Count, &TSample::SetCount>("Count", "3"),
    Property<&TSample::Visible, &TSample::SetVisible>("Visible", "True"),
    Property<&TSample::Ratio, &TSample::SetRatio>("Ratio"),
    ColorProperty<&TSample::Color, &TSample::SetColor>("Color", "clBtnFace"),
    Property<&TSample::Caption, &TSample::SetCaption>("Caption")};

// FindProperty returns a pointer into the table itself; no match, an empty name or an empty table
// gives nullptr.
TEST(FindProperty, FindsByNameIgnoringCase) {
  TSample sample;
  const auto table = sample.PublishedProperties();
  ASSERT_NE(FindProperty(table, "Ratio"), nullptr);
  EXPECT_EQ(FindProperty(table, "Ratio")->TypeName, "Double");
  EXPECT_EQ(FindProperty(table, "color"), &table[3]);
  EXPECT_EQ(FindProperty(table, "Colour"), nullptr);
  EXPECT_EQ(FindProperty(table, ""), nullptr);
  EXPECT_EQ(FindProperty({}, "Count"), nullptr);
}

// Set followed by Get must return the very text written, so each is the canonical form. Get on a
// string gives the raw text, not the quoted form PropertyText would write.
TEST(FindProperty, PropertiesReadAndWriteTheirTexts) {
  TSample sample;
  const auto table = sample.PublishedProperties();
  const std::pair<std::string, std::string> writes[] = {
      {"Count", "-7"}, {"Visible", "False"}, {"Ratio", "0.125"}, {"Color", "clRed"}, {"Caption", "It's"}};
  for (const auto& [name, text] : writes) {
    const TPropertyInfo* info = FindProperty(table, name);
    ASSERT_NE(info, nullptr) << name;
    info->Set(sample, text);
    EXPECT_EQ(info->Get(sample), text) << name;
  }
  EXPECT_EQ(sample.Count(), -7);
  EXPECT_FALSE(sample.Visible());
  EXPECT_EQ(sample.Ratio(), 0.125);
  EXPECT_EQ(sample.Color(), clRed);
  EXPECT_EQ(sample.Caption(), "It's");
}

TEST(FindProperty, BadTextRaisesAndKeepsTheValue) {
  TSample sample;
  const auto table = sample.PublishedProperties();
  for (const auto& [name, text] : {std::pair<std::string, std::string>{"Count", "3.5"}, {"Visible", "maybe"},
                                   {"Ratio", "1/2"}, {"Color", "clPink"}}) {
    EXPECT_THROW(FindProperty(table, name)->Set(sample, text), EConvertError) << name;
  }
  EXPECT_EQ(sample.Count(), 3);
  EXPECT_TRUE(sample.Visible());
  EXPECT_EQ(sample.Ratio(), 0.5);
  EXPECT_EQ(sample.Color(), clBtnFace);
}

// Settings that hold settings: a node with a value and up to one child node.  A node reports a change
// of its value to its owner, and logs its depth (and reports on) when it hears of a change inside its
// child.
class TNode : public TSettingsObject {
 public:
  // The constructor builds a chain from depth down to 0; only nodes with depth above 0 own a
  // child.
  TNode(int depth, std::vector<int>& log)
      : FDepth(depth), FLog(log), FChild(depth > 0 ? std::make_unique<TNode>(depth - 1, log) : nullptr) {
    // The lambda holds this, so a change inside the child reaches the node that built it.
    if (FChild) FChild->SetOnChange([this](TObject*) { ChildChanged(); });
  }
  std::string_view ClassName() const override { return "TNode"; }
  std::span<const TPropertyInfo> PublishedProperties() const override {
    static const std::array<TPropertyInfo, 2> withChild = {
        Property<&TNode::Count, &TNode::SetCount>("Count"), ObjectProperty<TNode, TNode, &TNode::Child>("Child", "TNode")};
    // A node without a child shows only its first entry, so "Child" is no property of a depth-0
    // node.
    return FChild ? std::span<const TPropertyInfo>(withChild) : std::span<const TPropertyInfo>(withChild).first(1);
  }
  int Count() const { return FCount; }
  void SetCount(int v) {
    FCount = v;
    // Changed comes after the store, so an owner that hears of it sees the new value.
    Changed();
  }
  TNode& Child() { return *FChild; }

 private:
  // Logs first, then reports upward, so a change two levels down is logged innermost first.
  void ChildChanged() {
    FLog.push_back(FDepth);
    Changed();
  }

  int FCount = 0;
  int FDepth;
  std::vector<int>& FLog;
  std::unique_ptr<TNode> FChild;
};

TEST(PropertyPath, DottedNamesReachPropertiesOfHeldObjects) {
  std::vector<int> log;
  TNode root(2, log);
  WritePropertyText(root, "Count", "1");
  WritePropertyText(root, "Child.Count", "2");
  WritePropertyText(root, "child.child.count", "3");  // names ignore case, as single names do
  EXPECT_EQ(root.Count(), 1);
  EXPECT_EQ(root.Child().Count(), 2);
  EXPECT_EQ(root.Child().Child().Count(), 3);
  EXPECT_EQ(ReadPropertyText(root, "Child.Child.Count"), "3");
  // The owners on the way heard of each write inside their child, innermost first.
  EXPECT_EQ(log, (std::vector<int>{2, 1, 2}));
  log.clear();
  // The refused text raises before SetCount, so Changed never runs.
  EXPECT_THROW(WritePropertyText(root, "Child.Child.Count", "three"), EConvertError);
  EXPECT_TRUE(log.empty());  // a refused value changed nothing to tell of
  // The path resolves to the object holding the last name and that name's entry: the depth-1 node
  // and its Child property.
  const TPropertyPath path = FindPropertyPath(root, "Child.Child");
  EXPECT_EQ(path.Object, &root.Child());
  ASSERT_NE(path.Info, nullptr);
  EXPECT_EQ(path.Info->TypeName, "TNode");
}

TEST(PropertyPath, NamesThatLeadNowhereOrToAnObjectRaise) {
  std::vector<int> log;
  // At depth 1 the child has no Child entry, so Child.Child.Count fails. A name ending on an
  // object, an empty segment or a step through Count all raise.
  TNode root(1, log);
  for (const char* bad : {"", "Nothing", "Child", "Child.", "Child.Nothing", "Count.Count", "Child.Child.Count",
                          ".Count", "Child..Count"}) {
    EXPECT_THROW(ReadPropertyText(root, bad), EConvertError) << bad;
    EXPECT_THROW(WritePropertyText(root, bad, "5"), EConvertError) << bad;
  }
  EXPECT_EQ(root.Count(), 0);
  EXPECT_EQ(root.Child().Count(), 0);
  try {
    ReadPropertyText(root, "Child.Nothing");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message names the whole path as given.
    EXPECT_STREQ(e.what(), "'Child.Nothing' is not a published value property of TNode");
  }
}

class TOtherSettings : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TOtherSettings"; }
};

TEST(Assign, BetweenUnrelatedClassesRaisesTheAssignmentError) {
  TSample sample;
  const TOtherSettings other;
  try {
    sample.Assign(other);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The source class is named first, then the target.
    EXPECT_STREQ(e.what(), "Cannot assign a TOtherSettings to a TSample");
  }
  try {
    TPersistent::AssignError(nullptr, sample);
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TSample");
  }
  // The error can also be caught as Exception.
  EXPECT_THROW(TPersistent::AssignError(&sample, other), Exception);
}

}  // namespace
}  // namespace zevo
