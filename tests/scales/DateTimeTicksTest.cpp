/*
 * Tests the tick lists drawn on date-time axes and elapsed-time axes. For calendar axes,
 * ChooseDateTimeUnit picks a unit from the range and the minimum tick count. CalendarTicks or
 * ClockTicks then turns that unit, a TCalendarRange and the TDTLabel settings into long and short
 * ticks, and TDateLineRule decides which tick labels also carry the date. For elapsed time,
 * TimeTicks returns no result when no step fits, or the short positions plus labelled long ticks.
 * Small helpers reduce each tick list to its long labels or values, so tests compare plain
 * vectors.
 */
#include "zevo/scales/DateTimeTicks.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "zevo/scales/DTLabel.h"

namespace zevo {
namespace {

// Each test starts from the same label settings and a "C" LC_TIME locale, so any output that
// depends on LC_TIME does not vary with the machine running the tests.
class DateTimeTicks : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null second argument only queries the setting; the name is copied into a string because a
    // later setlocale call may overwrite the returned buffer, and a null result falls back to "C"
    // so TearDown always has a name to restore.
    const char* current = std::setlocale(LC_TIME, nullptr);
    FSavedLocale = current != nullptr ? current : "C";
    std::setlocale(LC_TIME, "C");
    // The settings a scale starts with.
    Format.SetTimeFormat(TTimeFormat::tfHHMMSS);
    Format.SetDateSeparator('-');
    Format.SetTimeSeparator(':');
    Format.SetYearLength(TYearLength::ylYYYY);
    Format.SetMonthName(true);
    Format.SetDateForTime(TDateForTime::dtOnePerDay);
    Format.SetDateOrder(TDateOrder::doDDMMYY);
  }
  // Puts the saved locale back so one test's locale change never reaches the next.
  void TearDown() override { std::setlocale(LC_TIME, FSavedLocale.c_str()); }

  // Chooses the unit from the same low, high and minTicks that go into the range, so the unit and
  // range always agree; tests that need a fixed unit call CalendarTicks or ClockTicks themselves.
  std::vector<TDateTick> Ticks(double low, double high, int minTicks = 3, bool shortTicks = true) const {
    const TCalendarRange range{low, high, minTicks, shortTicks};
    return CalendarTicks(ChooseDateTimeUnit(low, high, minTicks), range, Format);
  }

  // Protected so a test can change one setting after SetUp, such as the time format or year
  // length.
  TDTLabel Format;

 private:
  std::string FSavedLocale;
};

// Dereferences EncodeDate's result directly, so it relies on every date the tests pass being
// encodable.
double Day(int year, int month, int day) { return *EncodeDate(year, month, day); }

// Keeps the labels of long ticks in their order and drops short ticks, which is why the expected
// label lists below hold only labelled ticks.
std::vector<std::string> LongTexts(const std::vector<TDateTick>& ticks) {
  std::vector<std::string> texts;
  for (const TDateTick& t : ticks)
    if (t.Long) texts.push_back(t.Text);
  return texts;
}

// How far before the range start a tick may lie: the representation error of the unit drawn.
double StartSlack(double low, double high, int minTicks) {
  // Level 0 uses one unit per day; any other level reads ClockLevels at level - 1, so that table
  // is indexed from level 1 upward.
  const int level = ClockLevelOf(ChooseDateTimeUnit(low, high, minTicks));
  return TickSlack(low, level == 0 ? 1.0 : ClockLevels[static_cast<std::size_t>(level - 1)].UnitsPerDay);
}

// Same as LongTexts but keeps the day-number values of the long ticks.
std::vector<double> LongValues(const std::vector<TDateTick>& ticks) {
  std::vector<double> values;
  for (const TDateTick& t : ticks)
    if (t.Long) values.push_back(t.Value);
  return values;
}

// From a tenth of a second to ten thousand years: the unit chosen, the long-tick labels and how many
// ticks there are in all.
TEST_F(DateTimeTicks, RangesFromATenthOfASecondToTenThousandYears) {
  const double may17 = Day(2024, 5, 17);
  using U = TDateTimeUnit;
  // AllTicks counts long and short ticks together, with short ticks on, which is how Ticks is
  // called by default.
  struct TCase {
    const char* Name;
    double Low, High;
    U Unit;
    std::vector<std::string> Labels;
    std::size_t AllTicks;
  };
  const std::vector<TCase> cases = {
      {"0.1 s", may17, may17 + 0.1 / 86400, U::Hundredths,
       {"00:00:00.00", "00:00:00.02", "00:00:00.04", "00:00:00.06", "00:00:00.08", "00:00:00.10"}, 11},
      {"1 s", may17, may17 + 1.0 / 86400, U::Hundredths,
       {"00:00:00.00", "00:00:00.20", "00:00:00.40", "00:00:00.60", "00:00:00.80", "00:00:01.00"}, 11},
      {"1 min", may17, may17 + 60.0 / 86400, U::Seconds, {"00:00:00", "00:00:20", "00:00:40", "00:01:00"}, 13},
      {"1 h", may17, may17 + 1.0 / 24, U::Minutes, {"00:00", "00:20", "00:40", "01:00"}, 13},
      {"1 day", may17, may17 + 1, U::Hours, {"00:00", "08:00", "16:00", "00:00"}, 13},
      {"10 days", may17, may17 + 10, U::Days, {"18-May-2024", "21-May-2024", "24-May-2024", "27-May-2024"}, 11},
      {"1 year", may17, may17 + 366, U::Months, {"Sep-2024", "Jan-2025", "May-2025"}, 12},
      {"10 years", Day(2020, 1, 1), Day(2030, 1, 1), U::Years, {"2020", "2022", "2024", "2026", "2028", "2030"}, 11},
      {"100 years", Day(1900, 1, 1), Day(2000, 1, 1), U::Years, {"1900", "1920", "1940", "1960", "1980", "2000"}, 11},
      {"1000 years", Day(1000, 1, 1), Day(2000, 1, 1), U::Years, {"1000", "1200", "1400", "1600", "1800", "2000"}, 11},
      {"10000 years", FirstCalendarDay, LastCalendarDay, U::Years, {"2000", "4000", "6000", "8000"}, 10},
  };
  // Every case runs with minTicks 3, the same value Ticks uses by default, so the unit asserted is
  // the one the list is drawn with.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ChooseDateTimeUnit(c.Low, c.High, 3), c.Unit);
    const std::vector<TDateTick> ticks = Ticks(c.Low, c.High);
    EXPECT_EQ(LongTexts(ticks), c.Labels);
    EXPECT_EQ(ticks.size(), c.AllTicks);
    for (const TDateTick& t : ticks) {
      EXPECT_GE(t.Value, c.Low);
      // The end check allows 1e-8 day past High, so rounding at the last tick does not fail; the
      // start check has no such tolerance.
      EXPECT_LT(t.Value - c.High, 1e-8);
      if (!t.Long) {
        // Short ticks are unlabelled: every short tick has an empty text.
        EXPECT_EQ(t.Text, "");
      }
    }
  }
}

TEST_F(DateTimeTicks, TenYearsWithAndWithoutShortTicks) {
  // With short ticks each new year gets a tick and every second one from 2020 is long, giving 11
  // ticks for the ten years.
  const std::vector<TDateTick> withShort = Ticks(Day(2020, 1, 1), Day(2030, 1, 1), 3, true);
  ASSERT_EQ(withShort.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(2020 + i);
    EXPECT_EQ(withShort[i].Value, Day(2020 + i, 1, 1));
    EXPECT_EQ(withShort[i].Long, i % 2 == 0);
  }
  const std::vector<TDateTick> withoutShort = Ticks(Day(2020, 1, 1), Day(2030, 1, 1), 3, false);
  // Turning short ticks off keeps the same long ticks and labels and removes only the unlabelled
  // ones: 11 becomes 6.
  EXPECT_EQ(LongTexts(withoutShort), (std::vector<std::string>{"2020", "2022", "2024", "2026", "2028", "2030"}));
  EXPECT_EQ(withoutShort.size(), 6u);
}

TEST_F(DateTimeTicks, YearsStartAfterARangeStartingWithinAYear) {
  // 17 May 2021 is after 1 January, so 2021 gets no tick.
  const std::vector<TDateTick> ticks = Ticks(Day(2021, 5, 17), Day(2031, 5, 17), 3, false);
  EXPECT_EQ(LongTexts(ticks), (std::vector<std::string>{"2022", "2024", "2026", "2028", "2030"}));
}

TEST_F(DateTimeTicks, HundredTwentyDaysGiveMonthlyLabels) {
  // 120 days gives monthly long ticks on the first of each month, the first one on the range start
  // itself.
  const std::vector<TDateTick> ticks = Ticks(Day(2024, 5, 1), Day(2024, 5, 1) + 120);
  EXPECT_EQ(LongTexts(ticks), (std::vector<std::string>{"May-2024", "Jun-2024", "Jul-2024", "Aug-2024"}));
  EXPECT_EQ(LongValues(ticks), (std::vector<double>{Day(2024, 5, 1), Day(2024, 6, 1), Day(2024, 7, 1),
                                                     Day(2024, 8, 1)}));
}

TEST_F(DateTimeTicks, QuarterlyMonthsFromTheFirstOfJanuary) {
  const double jan1 = Day(2024, 1, 1);
  const double high = jan1 + 300;  // a = 3.29 months per interval: step 3
  const std::vector<TDateTick> plain = Ticks(jan1, high, 3, false);
  // Without short ticks the month always advances at least once.
  EXPECT_EQ(LongValues(plain), (std::vector<double>{Day(2024, 4, 1), Day(2024, 7, 1), Day(2024, 10, 1)}));
  // With short ticks, January is kept as the first long tick and monthly short ticks fill the
  // gaps: January through October gives 10 ticks.
  const std::vector<TDateTick> withShort = Ticks(jan1, high, 3, true);
  EXPECT_EQ(withShort.size(), 10u);
  EXPECT_EQ(LongTexts(withShort), (std::vector<std::string>{"Jan-2024", "Apr-2024", "Jul-2024", "Oct-2024"}));
}

TEST_F(DateTimeTicks, SixHoursFromMidnight) {
  const double midnight = Day(2024, 5, 17);
  // A quarter day is six hours, so there are seven ticks at the whole hours 0 to 6 and every
  // second hour is long.
  const std::vector<TDateTick> ticks = Ticks(midnight, midnight + 0.25);
  ASSERT_EQ(ticks.size(), 7u);
  for (int hour = 0; hour <= 6; ++hour) {
    SCOPED_TRACE(hour);
    // EXPECT_NEAR is used because hour / 24 is not exact in binary for most hours.
    EXPECT_NEAR(ticks[hour].Value, midnight + hour / 24.0, 1e-9);
    EXPECT_EQ(ticks[hour].Long, hour % 2 == 0);
  }
  EXPECT_EQ(LongTexts(ticks), (std::vector<std::string>{"00:00", "02:00", "04:00", "06:00"}));
}

TEST_F(DateTimeTicks, ClockTicksBeforeDayZeroStartAtTheRangeStart) {
  // A range that starts at a whole negative day keeps the ticks of its first hours.
  const std::vector<TDateTick> ticks = Ticks(-3.0, -3.0 + 0.25, 3, false);
  EXPECT_EQ(LongTexts(ticks), (std::vector<std::string>{"00:00", "02:00", "04:00", "06:00"}));
  ASSERT_FALSE(ticks.empty());
  // Exact equality: the first tick must be the range start itself, not a value a hair before or
  // after it.
  EXPECT_EQ(ticks.front().Value, -3.0);
}

// A range starting at a whole hour, minute, second or hundredth keeps its first tick: 08:00 is a third
// of a day and not exact in binary, so f x U comes out a hair off a whole unit.  Two units per step
// (q = 2 units), four long ticks from the start, on both sides of day 0, with and without short ticks.
TEST_F(DateTimeTicks, WholeUnitStartsKeepTheirFirstTickAtEveryClockLevel) {
  struct TLevel {
    int Level;
    double UnitsPerDay;
    // The start is kept a multiple of the two-unit step, so it is a long tick.
    int Start;  // units after midnight: an even count, so the start is a long tick
  };
  // Units per day for levels 1 to 4: 24 hours, 1440 minutes, 86400 seconds and 8640000 hundredths;
  // each start above level 1 adds two units to 08:00.
  const TLevel levels[] = {{1, 24, 8}, {2, 1440, 8 * 60 + 2}, {3, 86400, 8 * 3600 + 2}, {4, 8640000, 8 * 360000 + 2}};
  for (const TLevel& l : levels) {
    // The second day is negative, so the start lies before day 0, where rounding a fraction toward
    // zero and rounding it down give different results.
    for (const double day : {Day(2024, 5, 17), -700.0}) {
      for (const bool shortTicks : {false, true}) {
        const double low = day + l.Start / l.UnitsPerDay;
        // Six units at three intervals gives a step of two units, so four long ticks fall at the
        // start and +2, +4 and +6 units.
        const TCalendarRange range{low, low + 6 / l.UnitsPerDay, 3, shortTicks};
        SCOPED_TRACE("level " + std::to_string(l.Level) + ", day " + std::to_string(day) +
                     (shortTicks ? ", short ticks" : ""));
        // ClockTicks is called directly with the level, so the test does not depend on
        // ChooseDateTimeUnit choosing that level.
        const std::vector<TDateTick> ticks = ClockTicks(l.Level, range, Format);
        const std::vector<double> longs = LongValues(ticks);
        ASSERT_EQ(longs.size(), 4u);
        for (std::size_t i = 0; i < longs.size(); ++i)
          EXPECT_NEAR(longs[i], low + 2.0 * static_cast<double>(i) / l.UnitsPerDay, 1e-3 / l.UnitsPerDay);
        EXPECT_NEAR(ticks.front().Value, low, 1e-3 / l.UnitsPerDay) << "the first tick is the start";
      }
    }
  }
}

// The example of a whole-hour start: 17 May 2024 08:00 to 14:00 with three intervals.
TEST_F(DateTimeTicks, EightToTwoLabelsEveryTwoHoursFromEight) {
  const double day = Day(2024, 5, 17);
  // The long labels are the same with short ticks off and on, so short ticks never shift the
  // labelled hours.
  EXPECT_EQ(LongTexts(Ticks(day + 8 / 24.0, day + 14 / 24.0, 3, false)),
            (std::vector<std::string>{"08:00", "10:00", "12:00", "14:00"}));
  EXPECT_EQ(LongTexts(Ticks(day + 8 / 24.0, day + 14 / 24.0, 3, true)),
            (std::vector<std::string>{"08:00", "10:00", "12:00", "14:00"}));
}

// Days, months and years: a range start a hair after a whole unit, as arithmetic on day numbers leaves
// it, still gets the tick at that unit.
TEST_F(DateTimeTicks, CalendarStartsAHairAfterAWholeUnitKeepTheirFirstTick) {
  struct TCase {
    const char* Name;
    double Start;
    double Span;
    std::string FirstLabel;
  };
  const TCase cases[] = {
      {"days", Day(2024, 5, 17), 5, "17-May-2024"},
      {"months", Day(2024, 5, 1), 120, "May-2024"},
      {"years", Day(2020, 1, 1), 3653, "2020"},
  };
  for (const TCase& c : cases) {
    for (const bool shortTicks : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (shortTicks ? ", short ticks" : ""));
      // Moving up by one representable step models a start that lands just past a whole day, month
      // or year after arithmetic on day numbers.
      const double low = std::nextafter(c.Start, 1e300);
      const std::vector<std::string> labels = LongTexts(Ticks(low, low + c.Span, 3, shortTicks));
      ASSERT_FALSE(labels.empty());
      EXPECT_EQ(labels.front(), c.FirstLabel);
    }
  }
}

TEST_F(DateTimeTicks, TwelveHourClockLabels) {
  // In the twelve-hour format, noon is written 12pm and midnight 12am, with no minutes on
  // whole-hour ticks.
  Format.SetTimeFormat(TTimeFormat::tfAMPM);
  const double day = Day(2024, 5, 17);
  EXPECT_EQ(LongTexts(Ticks(day + 0.5, day + 0.75, 3, false)), (std::vector<std::string>{"12pm", "2pm", "4pm", "6pm"}));
  // This range starts three hours before midnight (day - 0.125), so the first two-hourly long tick
  // is 10pm the evening before.
  EXPECT_EQ(LongTexts(Ticks(day - 0.125, day + 0.125, 3, false)),
            (std::vector<std::string>{"10pm", "12am", "2am"}));
}

TEST_F(DateTimeTicks, NoYearLength) {
  // With no year length, day and month labels lose the year, and year ticks stay long but get
  // empty labels: six ticks, six empty strings.
  Format.SetYearLength(TYearLength::ylNone);
  const double may17 = Day(2024, 5, 17);
  EXPECT_EQ(LongTexts(Ticks(may17, may17 + 10)).front(), "18-May");
  EXPECT_EQ(LongTexts(Ticks(Day(2024, 5, 1), Day(2024, 5, 1) + 120)).front(), "May");
  const std::vector<TDateTick> years = Ticks(Day(2020, 1, 1), Day(2030, 1, 1));
  EXPECT_EQ(LongTexts(years), (std::vector<std::string>(6, "")));
}

TEST_F(DateTimeTicks, DayTicksAcrossDayZeroKeepTheirRhythm) {
  for (const bool shortTicks : {true, false}) {
    SCOPED_TRACE(shortTicks);
    const std::vector<TDateTick> ticks = Ticks(-10, 10, 3, shortTicks);  // a = 6.7 days: step 3
    const std::vector<double> longs = LongValues(ticks);
    // Long ticks fall on multiples of three days from day 0 on both sides of zero, so the first
    // one is -9, not the range start -10.
    EXPECT_EQ(longs, (std::vector<double>{-9, -6, -3, 0, 3, 6, 9}));
    // With short ticks each whole day from -10 to 10 gets a tick: 21 in all, seven of them long.
    EXPECT_EQ(ticks.size(), shortTicks ? 21u : 7u);
  }
  const std::vector<std::string> texts = LongTexts(Ticks(-10, 10, 3, false));
  // Entries 2 to 4 are days -3, 0 and 3, which check that labels run through day 0 without a gap
  // or repeat.
  EXPECT_EQ(texts[2], "27-Dec-1899");
  EXPECT_EQ(texts[3], "30-Dec-1899");
  EXPECT_EQ(texts[4], "02-Jan-1900");
}

TEST_F(DateTimeTicks, FortnightsWithWeeklyShortTicks) {
  const double jan1 = Day(2024, 1, 1);
  // With 60 days at three intervals the step comes out as 14 days; the short ticks then fall
  // weekly, halfway between long ones.
  const std::vector<TDateTick> ticks = Ticks(jan1, jan1 + 60, 3, true);  // a = 20 days: step 14
  std::vector<double> all;
  for (const TDateTick& t : ticks) all.push_back(t.Value - jan1);
  // Nine ticks seven days apart, from day 0 to day 56 after the start; every second one is long.
  EXPECT_EQ(all, (std::vector<double>{0, 7, 14, 21, 28, 35, 42, 49, 56}));
  EXPECT_EQ(LongValues(ticks), (std::vector<double>{jan1, jan1 + 14, jan1 + 28, jan1 + 42, jan1 + 56}));
}

TEST_F(DateTimeTicks, DateLineRule) {
  const double day = Day(2024, 5, 17);
  const std::vector<double> longTicks = {day + 20.0 / 24, day + 22.0 / 24, day + 1, day + 1 + 2.0 / 24,
                                         day + 2, day + 2 + 0.5};
  struct TCase {
    TDateForTime Mode;
    std::vector<bool> Written;
  };
  const std::vector<TCase> cases = {
      {TDateForTime::dtNone, {false, false, false, false, false, false}},
      {TDateForTime::dtOnePerChart, {true, false, false, false, false, false}},
      {TDateForTime::dtOnePerDay, {true, false, true, false, true, false}},
      {TDateForTime::dtAllTicks, {true, true, true, true, true, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    // The rule carries state between calls, so each mode gets a fresh rule and WriteAt is fed the
    // ticks in order.
    TDateLineRule rule(c.Mode);
    std::vector<bool> written;
    for (const double tick : longTicks) written.push_back(rule.WriteAt(tick));
    // The one-per-day case writes the date at the first tick and at the first tick of each new
    // day: 20:00 on the first day, then midnight on the next two days.
    EXPECT_EQ(written, c.Written);
  }
}

TEST_F(DateTimeTicks, CalendarEndIsNeverPassed) {
  // Years: the last tick is the calendar's last day, labelled 9999, and the loop stops there.
  const std::vector<TDateTick> years = Ticks(Day(9000, 1, 1), MaxDateTimeRangeHigh);
  ASSERT_FALSE(years.empty());
  EXPECT_EQ(years.back().Value, LastCalendarDay);
  EXPECT_EQ(years.size(), 11u);
  EXPECT_EQ(LongTexts(years), (std::vector<std::string>{"9000", "9200", "9400", "9600", "9800"}));
  const std::vector<TDateTick> longOnly = Ticks(Day(9000, 1, 1), MaxDateTimeRangeHigh, 3, false);
  // Without short ticks the last-day tick is kept and labelled, so the list ends with 9999.
  EXPECT_EQ(LongTexts(longOnly).back(), "9999");

  // A year range wholly past the calendar has no tick at all.
  EXPECT_TRUE(Ticks(2990000, MaxDateTimeRangeHigh).empty());

  // Months, days and clock ticks end with the calendar.
  for (const auto& [low, high] : std::vector<std::pair<double, double>>{{LastCalendarDay - 200, LastCalendarDay + 100},
                                                                        {LastCalendarDay - 5, LastCalendarDay + 5},
                                                                        {LastCalendarDay + 0.5, LastCalendarDay + 1.5},
                                                                        {LastCalendarDay + 3, LastCalendarDay + 4}}) {
    SCOPED_TRACE(low);
    for (const TDateTick& t : Ticks(low, high)) EXPECT_EQ(DecodeDate(t.Value).Year, 9999);
  }
  // A day range crossing the end stops at the last calendar day with its full date label.
  EXPECT_EQ(Ticks(LastCalendarDay - 2, LastCalendarDay + 2, 3, false).back().Text, "31-Dec-9999");
  EXPECT_EQ(Ticks(LastCalendarDay + 0.5, LastCalendarDay + 1.5, 3, false).back().Text, "16:00");
}

TEST_F(DateTimeTicks, NothingForUndrawableUnitsOrNonFiniteRanges) {
  const double day = Day(2024, 5, 17);
  const TCalendarRange range{day, day + 1, 3, true};
  // Units that cannot be drawn give an empty list rather than a fallback unit.
  EXPECT_TRUE(CalendarTicks(TDateTimeUnit::Invalid, range, Format).empty());
  EXPECT_TRUE(CalendarTicks(TDateTimeUnit::BelowSecond, range, Format).empty());
  const double nan = std::nan("");
  const TCalendarRange broken{nan, day, 3, true};
  for (const TDateTimeUnit unit : {TDateTimeUnit::Years, TDateTimeUnit::Months, TDateTimeUnit::Days,
                                   TDateTimeUnit::Hours, TDateTimeUnit::Hundredths})
    EXPECT_TRUE(CalendarTicks(unit, broken, Format).empty());
}

TEST_F(DateTimeTicks, MinTicksZeroUsesYearsOverTheWholeRange) {
  EXPECT_EQ(ChooseDateTimeUnit(Day(2000, 1, 1), Day(2010, 1, 1), 0), TDateTimeUnit::Years);
  // With minTicks 0, years are drawn with only the two end ticks: 2000 and 2010.
  const std::vector<TDateTick> ticks = Ticks(Day(2000, 1, 1), Day(2010, 1, 1), 0, false);
  EXPECT_EQ(LongTexts(ticks), (std::vector<std::string>{"2000", "2010"}));
}

// --- elapsed time ---

struct TTimeView {
  std::vector<double> Short;
  std::vector<double> LongValues;
  std::vector<std::string> Labels;
};

TTimeView TimeView(const TTimeTicks& ticks) {
  // Short positions are copied as they are; the long values and labels are filled from ticks.Long
  // in order.
  TTimeView view{ticks.Short, {}, {}};
  for (const TDateTick& t : ticks.Long) {
    view.LongValues.push_back(t.Value);
    view.Labels.push_back(t.Text);
  }
  return view;
}

TEST(TimeTicks, AnHourInTwentyMinuteSteps) {
  // 3600 seconds at three intervals gives long ticks every 20 minutes; labels keep a sign column,
  // a space for values at or above zero.
  const auto ticks = TimeTicks(0, 3600, 3);
  ASSERT_TRUE(ticks);
  EXPECT_EQ(ticks->Entry, 21);
  const TTimeView view = TimeView(*ticks);
  // Short positions are 200 seconds apart: 3600 / 200 = 18 gaps, so 19 positions from 0 to 3600.
  ASSERT_EQ(view.Short.size(), 19u);
  for (std::size_t i = 0; i < view.Short.size(); ++i) EXPECT_NEAR(view.Short[i], 200.0 * i, 1e-9);
  EXPECT_EQ(view.Labels, (std::vector<std::string>{" 00:00:00", " 00:20:00", " 00:40:00", " 01:00:00"}));
}

TEST(TimeTicks, OneSecondWritesMilliseconds) {
  // A one-second range is labelled in milliseconds, with long ticks every 200 ms and 21 short
  // positions.
  const auto ticks = TimeTicks(0, 1, 3);
  ASSERT_TRUE(ticks);
  EXPECT_EQ(ticks->Entry, 8);
  EXPECT_EQ(TimeView(*ticks).Labels, (std::vector<std::string>{" 00:00:00.000", " 00:00:00.200", " 00:00:00.400",
                                                               " 00:00:00.600", " 00:00:00.800", " 00:00:01.000"}));
  EXPECT_EQ(ticks->Short.size(), 21u);
}

TEST(TimeTicks, NoStepFitsOutsideTheTable) {
  // Each call below must give no result: the step falls outside the table, the interval count is
  // zero, a bound is NaN, or the range is empty.
  EXPECT_FALSE(TimeTicks(0, 864000, 3));  // ten days
  EXPECT_FALSE(TimeTicks(0, 3 * 86400, 3));  // q of exactly a day
  EXPECT_FALSE(TimeTicks(0, 0.002, 3));   // q below a millisecond
  EXPECT_FALSE(TimeTicks(0, 3600, 0));    // no interval count
  EXPECT_FALSE(TimeTicks(std::nan(""), 3600, 3));
  EXPECT_FALSE(TimeTicks(5, 5, 3));
}

// Elapsed times starting at a whole step that binary cannot hold exactly, forwards and reversed.
TEST(TimeTicks, WholeStepStartsKeepTheirFirstTickBothWays) {
  struct TCase {
    double Low, High;
    std::vector<std::string> Labels;
  };
  const std::vector<TCase> cases = {
      {0.7, 1.0, {" 00:00:00.700", " 00:00:00.800", " 00:00:00.900", " 00:00:01.000"}},
      {1.0, 0.7, {" 00:00:01.000", " 00:00:00.900", " 00:00:00.800", " 00:00:00.700"}},
      {0.03, 0.06, {" 00:00:00.030", " 00:00:00.040", " 00:00:00.050", " 00:00:00.060"}},
      {0.06, 0.03, {" 00:00:00.060", " 00:00:00.050", " 00:00:00.040", " 00:00:00.030"}},
      {-0.9, -0.6, {"-00:00:00.900", "-00:00:00.800", "-00:00:00.700", "-00:00:00.600"}},
      {-0.6, -0.9, {"-00:00:00.600", "-00:00:00.700", "-00:00:00.800", "-00:00:00.900"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Low) + ".." + std::to_string(c.High));
    const auto ticks = TimeTicks(c.Low, c.High, 3);
    ASSERT_TRUE(ticks);
    const TTimeView view = TimeView(*ticks);
    EXPECT_EQ(view.Labels, c.Labels);
    ASSERT_FALSE(view.Short.empty());
    // The first short position must match low within 1e-12, so a start like 0.7 s, which binary
    // cannot hold exactly, is not skipped; reversed ranges run downward.
    EXPECT_NEAR(view.Short.front(), c.Low, 1e-12);
  }
}

TEST(TimeTicks, NegativeRangesAndReversedScales) {
  struct TCase {
    double Low, High;
    std::vector<std::string> Labels;
    double FirstShort, LastShort;
  };
  // For reversed ranges such as 100 to 0 the labels descend; the last case's first short position
  // is 0, not -0.1.
  const std::vector<TCase> cases = {
      {-100, 0, {"-00:01:30", "-00:01:00", "-00:00:30", " 00:00:00"}, -100, 0},
      {-100, 100, {"-00:01:00", " 00:00:00", " 00:01:00"}, -100, 100},
      {100, 0, {" 00:01:30", " 00:01:00", " 00:00:30", " 00:00:00"}, 100, 0},
      // The tick at the end of the range is kept even when the first position lies far before it.
      {-0.1, 90, {" 00:00:00", " 00:00:30", " 00:01:00", " 00:01:30"}, 0, 90},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Low) + ".." + std::to_string(c.High));
    const auto ticks = TimeTicks(c.Low, c.High, 3);
    ASSERT_TRUE(ticks);
    const TTimeView view = TimeView(*ticks);
    EXPECT_EQ(view.Labels, c.Labels);
    ASSERT_FALSE(view.Short.empty());
    EXPECT_NEAR(view.Short.front(), c.FirstShort, 1e-9);
    EXPECT_NEAR(view.Short.back(), c.LastShort, 1e-9);
  }
}

// Random ranges and settings: every list ends, stays inside its range (within the end tolerance, and
// at the start within the representation error of its unit), runs in the scale's direction, and stays
// small.
TEST_F(DateTimeTicks, RandomRangesTerminateInsideTheirRange) {
  // A fixed seed makes any failing case repeat on every run.
  std::mt19937_64 random(20241217);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 3000; ++i) {
    // The width spans fifteen decades, from far below a hundredth of a second to thousands of
    // years.
    const double width = std::pow(10.0, -8 + 15 * unit(random));  // 1e-8 .. 1e7 days
    const double low = FirstCalendarDay + (MaxDateTimeRangeHigh - FirstCalendarDay) * unit(random);
    // High is clamped to MaxDateTimeRangeHigh, so a wide range near the end can come out narrower
    // than width.
    const double high = std::min(low + width, MaxDateTimeRangeHigh);
    // Every tenth draw uses minTicks 0; the rest use 2 to 10.
    const int minTicks = i % 10 == 0 ? 0 : 2 + static_cast<int>(unit(random) * 9);
    const bool shortTicks = unit(random) < 0.5;
    // Casting i % 3 cycles through the first three values of each format enum.
    Format.SetTimeFormat(static_cast<TTimeFormat>(i % 3));
    Format.SetYearLength(static_cast<TYearLength>(i % 3));
    Format.SetDateOrder(static_cast<TDateOrder>((i / 3) % 3));
    Format.SetMonthName(i % 2 == 0);
    const std::vector<TDateTick> ticks = Ticks(low, high, minTicks, shortTicks);
    SCOPED_TRACE(std::to_string(low) + " + " + std::to_string(width) + " / " + std::to_string(minTicks));
    // More than 2000 ticks would mean the chosen step is far too fine for the range.
    ASSERT_LE(ticks.size(), 2000u);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
      ASSERT_GE(ticks[k].Value, low - StartSlack(low, high, minTicks));
      ASSERT_LT(ticks[k].Value - high, 1e-8);
      if (k > 0) {
        // Ticks must strictly increase, so no value repeats and none steps backwards.
        ASSERT_GT(ticks[k].Value, ticks[k - 1].Value);
      }
    }
  }
  for (int i = 0; i < 3000; ++i) {
    // Magnitudes run from 1e-3 to 1e15 seconds and low lands on either side of zero.
    const double magnitude = std::pow(10.0, -3 + 18 * unit(random));
    const double low = (unit(random) - 0.5) * magnitude;
    // About 30% of the widths are negative, which tests reversed scales.
    const double width = std::pow(10.0, -4 + 12 * unit(random)) * (unit(random) < 0.3 ? -1 : 1);
    const double high = low + width;
    // At large magnitudes a small width can vanish in the addition; such empty ranges are skipped.
    if (high == low) continue;
    const auto ticks = TimeTicks(low, high, 2 + i % 9);
    // Ranges that TimeTicks rejects are skipped; only returned lists are checked.
    if (!ticks) continue;
    SCOPED_TRACE(std::to_string(low) + " .. " + std::to_string(high));
    ASSERT_LE(ticks->Short.size(), 2000u);
    // Multiplying by dir turns reversed ranges into ascending ones, so one pair of bounds checks
    // both directions.
    const double dir = high > low ? 1 : -1;
    // The slack is relative, 1e-9 of the larger bound, because at large magnitudes a fixed
    // tolerance would be below the spacing of doubles.
    const double slack = 1e-9 * std::max(std::fabs(low), std::fabs(high));
    for (const double v : ticks->Short) {
      ASSERT_GE(dir * v, dir * low - slack);
      ASSERT_LE(dir * v, dir * high + slack);
    }
  }
}

}  // namespace
}  // namespace zevo
