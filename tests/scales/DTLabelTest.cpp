/*
 * Tests for TDTLabel, a settings object for date and time labels. Each setter stores its value and
 * calls the OnChange handler with the label as sender. Two setters call it even when the value is
 * unchanged; the others call it only when the value differs. Assign copies every field from
 * another TDTLabel without calling either handler. Assign from any other class throws
 * EConvertError and leaves the destination as it was. The published properties can be listed in a
 * fixed order and read and written as text, with Char values written as a character or as "#" and
 * a code.
 */
#include "zevo/scales/DTLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zevo {
namespace {

// Records every sender the label's OnChange handler receives. The handler captures this, so each
// instance must stay where it was built for as long as the label can fire.
struct TCountingLabel {
  TDTLabel Label;
  std::vector<TObject*> Senders;
  TCountingLabel() {
    Label.SetOnChange([this](TObject* sender) { Senders.push_back(sender); });
  }
};

// A fresh label reads as its zero values: the first enumerator of each enum, the null character,
// false, and no handler.
TEST(DTLabel, NewLabelHoldsZeroInEveryField) {
  const TDTLabel label;
  EXPECT_EQ(label.TimeFormat(), TTimeFormat::tfHHMMSS);
  EXPECT_EQ(label.DateSeparator(), '\0');
  EXPECT_EQ(label.TimeSeparator(), '\0');
  EXPECT_EQ(label.YearLength(), TYearLength::ylNone);
  EXPECT_FALSE(label.MonthName());
  EXPECT_EQ(label.DateOrder(), TDateOrder::doMMDDYY);
  EXPECT_EQ(label.DateForTime(), TDateForTime::dtNone);
  EXPECT_FALSE(label.OnChange());
}

// Each setter applied with the field's current value and then with a different one: how many
// notifications each assignment gives.
struct TSetterCase {
  const char* Name;
  std::function<void(TDTLabel&)> SetSame;
  std::function<void(TDTLabel&)> SetOther;
  std::function<bool(const TDTLabel&)> HoldsOther;
  // 1 for setters that notify even when given the value the field already holds, 0 for setters
  // that notify only on a real change.
  int NotificationsForSame;
};

// TimeFormat and DateOrder notify on an unchanged value; the other five do not. Setting a
// different value gives exactly one notification in every case, with the label itself as sender.
TEST(DTLabel, SettersNotifyAlwaysOrOnlyOnChange) {
  const std::vector<TSetterCase> cases = {
      {"TimeFormat", [](TDTLabel& l) { l.SetTimeFormat(TTimeFormat::tfHHMMSS); },
       [](TDTLabel& l) { l.SetTimeFormat(TTimeFormat::tfAMPM); },
       [](const TDTLabel& l) { return l.TimeFormat() == TTimeFormat::tfAMPM; }, 1},
      {"DateOrder", [](TDTLabel& l) { l.SetDateOrder(TDateOrder::doMMDDYY); },
       [](TDTLabel& l) { l.SetDateOrder(TDateOrder::doYYMMDD); },
       [](const TDTLabel& l) { return l.DateOrder() == TDateOrder::doYYMMDD; }, 1},
      {"DateSeparator", [](TDTLabel& l) { l.SetDateSeparator('\0'); }, [](TDTLabel& l) { l.SetDateSeparator('/'); },
       [](const TDTLabel& l) { return l.DateSeparator() == '/'; }, 0},
      {"TimeSeparator", [](TDTLabel& l) { l.SetTimeSeparator('\0'); }, [](TDTLabel& l) { l.SetTimeSeparator('.'); },
       [](const TDTLabel& l) { return l.TimeSeparator() == '.'; }, 0},
      {"YearLength", [](TDTLabel& l) { l.SetYearLength(TYearLength::ylNone); },
       [](TDTLabel& l) { l.SetYearLength(TYearLength::ylYY); },
       [](const TDTLabel& l) { return l.YearLength() == TYearLength::ylYY; }, 0},
      {"MonthName", [](TDTLabel& l) { l.SetMonthName(false); }, [](TDTLabel& l) { l.SetMonthName(true); },
       [](const TDTLabel& l) { return l.MonthName(); }, 0},
      {"DateForTime", [](TDTLabel& l) { l.SetDateForTime(TDateForTime::dtNone); },
       [](TDTLabel& l) { l.SetDateForTime(TDateForTime::dtAllTicks); },
       [](const TDTLabel& l) { return l.DateForTime() == TDateForTime::dtAllTicks; }, 0},
  };
  // A fresh TCountingLabel per case, so neither the stored values nor the counts carry over from
  // the case before.
  for (const TSetterCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCountingLabel counted;
    c.SetSame(counted.Label);
    EXPECT_EQ(static_cast<int>(counted.Senders.size()), c.NotificationsForSame);
    // Cleared so that the next count sees only the notification from the real change.
    counted.Senders.clear();
    c.SetOther(counted.Label);
    EXPECT_TRUE(c.HoldsOther(counted.Label));
    ASSERT_EQ(counted.Senders.size(), 1u);
    EXPECT_EQ(counted.Senders[0], &counted.Label);
  }
}

// With no handler set, the setters must still store their values and must not fail for lack of a
// callback.
TEST(DTLabel, SettersWithoutHandlerJustStore) {
  TDTLabel label;
  label.SetTimeFormat(TTimeFormat::tfHHhMM);
  label.SetDateSeparator('.');
  EXPECT_EQ(label.TimeFormat(), TTimeFormat::tfHHhMM);
  EXPECT_EQ(label.DateSeparator(), '.');
}

// The setters below fire the source's own handler. Clearing its Senders afterwards means the later
// checks measure only what Assign does.
TEST(DTLabel, AssignCopiesSettingsWithoutNotifyingAndKeepsItsHandler) {
  TCountingLabel source;
  source.Label.SetTimeFormat(TTimeFormat::tfAMPM);
  source.Label.SetDateSeparator('/');
  source.Label.SetTimeSeparator('.');
  source.Label.SetYearLength(TYearLength::ylYY);
  source.Label.SetMonthName(true);
  source.Label.SetDateOrder(TDateOrder::doYYMMDD);
  source.Label.SetDateForTime(TDateForTime::dtOnePerChart);
  source.Senders.clear();

  TCountingLabel destination;
  destination.Label.Assign(source.Label);

  EXPECT_TRUE(destination.Senders.empty());
  // Assign only reads the source: the source's handler is not called either.
  EXPECT_TRUE(source.Senders.empty());
  EXPECT_EQ(destination.Label.TimeFormat(), TTimeFormat::tfAMPM);
  EXPECT_EQ(destination.Label.DateSeparator(), '/');
  EXPECT_EQ(destination.Label.TimeSeparator(), '.');
  EXPECT_EQ(destination.Label.YearLength(), TYearLength::ylYY);
  EXPECT_TRUE(destination.Label.MonthName());
  EXPECT_EQ(destination.Label.DateOrder(), TDateOrder::doYYMMDD);
  EXPECT_EQ(destination.Label.DateForTime(), TDateForTime::dtOnePerChart);

  // The handler stayed the copy's own: a later change of the copy reaches its own owner only.
  destination.Label.SetTimeFormat(TTimeFormat::tfHHMMSS);
  EXPECT_TRUE(source.Senders.empty());
  ASSERT_EQ(destination.Senders.size(), 1u);
  EXPECT_EQ(destination.Senders[0], &destination.Label);
}

// A TPersistent whose class name differs from TDTLabel, so that Assign meets an unrelated class.
class TOtherSettings : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TOtherSettings"; }
};

// The error text names the source class first and the destination second. The destination keeps
// its earlier value '-' and gets no notification, so a failed Assign changes nothing.
TEST(DTLabel, AssignFromAnotherClassRaisesAssignmentError) {
  TCountingLabel destination;
  destination.Label.SetDateSeparator('-');
  destination.Senders.clear();
  const TOtherSettings other;
  try {
    destination.Label.Assign(other);
    FAIL() << "no error raised";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a TOtherSettings to a TDTLabel");
  }
  EXPECT_EQ(destination.Label.DateSeparator(), '-');
  EXPECT_TRUE(destination.Senders.empty());
}

// The order of PublishedProperties matters, and so do the type names: "Char" for both separators,
// "Boolean" for MonthName, the enum's own name otherwise. No property carries a default value.
TEST(DTLabel, PublishedPropertiesInOrderWithoutDefaults) {
  const TDTLabel label;
  const auto properties = label.PublishedProperties();
  const std::vector<std::pair<std::string_view, std::string_view>> expected = {
      {"TimeFormat", "TTimeFormat"}, {"DateSeparator", "Char"},     {"TimeSeparator", "Char"},
      {"YearLength", "TYearLength"}, {"MonthName", "Boolean"},      {"DateOrder", "TDateOrder"},
      {"DateForTime", "TDateForTime"}};
  ASSERT_EQ(properties.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(properties[i].Name, expected[i].first);
    EXPECT_EQ(properties[i].TypeName, expected[i].second);
    EXPECT_FALSE(properties[i].Default.has_value()) << properties[i].Name;
  }
}

// Char texts come in three forms: a single character ("/"); "#" followed by a decimal code ("#0",
// "#32"); and "#" alone, which is the character '#' itself. Each form reads back as the same text.
TEST(DTLabel, PublishedPropertiesReadAndWriteByText) {
  struct TTextCase {
    std::string_view Name;
    std::string_view Text;
  };
  const std::vector<TTextCase> cases = {
      {"TimeFormat", "tfAMPM"},   {"DateSeparator", "/"},      {"DateSeparator", "#0"},
      {"DateSeparator", "#"},     {"TimeSeparator", "#32"},    {"YearLength", "ylYYYY"},
      {"MonthName", "True"},      {"DateOrder", "doDDMMYY"},   {"DateForTime", "dtOnePerDay"},
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " = " + std::string(c.Text));
    TCountingLabel counted;
    const TPropertyInfo* property = FindProperty(counted.Label.PublishedProperties(), c.Name);
    ASSERT_NE(property, nullptr);
    property->Set(counted.Label, c.Text);
    // Reading back gives the same text (booleans in the framework's spelling).
    const std::string back = property->Get(counted.Label);
    // Booleans may read back in a different spelling from the one written, so only the stored
    // value is checked.
    if (c.Name == "MonthName")
      EXPECT_TRUE(counted.Label.MonthName());
    else
      EXPECT_EQ(back, c.Text);
  }
}

// Rejected texts: empty, two characters, a code above 255, a negative code, and a non-digit after
// "#". Each throws, and the field keeps its initial null character.
TEST(DTLabel, CharPropertyRejectsTextsThatAreNoCharacter) {
  TDTLabel label;
  const TPropertyInfo* property = FindProperty(label.PublishedProperties(), "DateSeparator");
  ASSERT_NE(property, nullptr);
  for (const std::string_view bad : {"", "ab", "#256", "#-1", "#x"}) {
    SCOPED_TRACE(std::string(bad));
    EXPECT_THROW(property->Set(label, bad), EConvertError);
  }
  EXPECT_EQ(label.DateSeparator(), '\0');
}

// A visible character reads back as itself, while a space reads back in the coded form "#32".
TEST(DTLabel, SeparatorCharactersReadAsThemselves) {
  TDTLabel label;
  label.SetDateSeparator('-');
  EXPECT_EQ(FindProperty(label.PublishedProperties(), "DateSeparator")->Get(label), "-");
  label.SetDateSeparator(' ');
  EXPECT_EQ(FindProperty(label.PublishedProperties(), "DateSeparator")->Get(label), "#32");
}

}  // namespace
}  // namespace zevo
