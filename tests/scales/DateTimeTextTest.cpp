/*
 * Tests the calendar and text helpers behind date and time axes. Dates are day numbers, with day 0
 * at 1899-12-30, and the fractional part is the time of day. Encoding and decoding are checked for
 * every day from year 1 to 9999, including negative values and rounding to the millisecond. Text
 * output is checked for elapsed times, pattern tokens, and the date, month, clock and year texts
 * built from a TDTLabel. The rest covers tick spacing: step tables, first-tick placement and
 * choosing a unit from an interval's length.
 */
#include "zevo/scales/DateTimeText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zevo/scales/DTLabel.h"

namespace zevo {
namespace {

// Keeps the C locale for LC_TIME during a test, so month names are the English ones.
class TCTimeLocale {
 public:
  // std::setlocale's returned string can be overwritten by a later call, so the name is copied. A
  // null result is treated as "C".
  TCTimeLocale() {
    const char* current = std::setlocale(LC_TIME, nullptr);
    FSaved = current != nullptr ? current : "C";
    std::setlocale(LC_TIME, "C");
  }
  // Puts back the LC_TIME locale saved at construction, so later tests see the locale they started
  // with.
  ~TCTimeLocale() { std::setlocale(LC_TIME, FSaved.c_str()); }

 private:
  std::string FSaved;
};

// A day number from a date and a time of day.
double At(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
  // EncodeDate's result is dereferenced unchecked, so callers must pass a valid calendar date. For
  // example, At(2024, 5, 17, 14, 30, 15.5) = 45429 + 52215.5 / 86400.
  return *EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// Day 0 is 1899-12-30, and earlier dates are negative. 1900-03-01 is 61: 1900-01-01 is 2, plus 31
// days of January and 28 of February, because 1900 has no leap day. Each case also decodes back to
// its parts.
TEST(DayNumbers, KnownDatesEncode) {
  struct TCase {
    int Year, Month, Day;
    double Expected;
  };
  const std::vector<TCase> cases = {
      {1899, 12, 30, 0},      {1899, 12, 31, 1},       {1899, 12, 29, -1},     {1900, 1, 1, 2},
      {1900, 3, 1, 61},       {2000, 1, 1, 36526},     {2000, 2, 29, 36585},   {2024, 5, 17, 45429},
      {1, 1, 1, -693593},     {1, 12, 31, -693229},    {4, 2, 29, -692439},    {1600, 2, 29, -109512},
      {1752, 9, 14, -53797},  {1899, 1, 1, -363},      {2100, 3, 1, 73110},    {9999, 12, 31, 2958465},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + "-" + std::to_string(c.Day));
    const auto encoded = EncodeDate(c.Year, c.Month, c.Day);
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, c.Expected);
    EXPECT_EQ(DecodeDate(c.Expected), (TDateParts{c.Year, c.Month, c.Day}));
  }
}

// Rejected inputs: years outside 1..9999; February 29 in 1900 and 2100, which are centuries not
// divisible by 400; February 30; months 0 and 13; April 31; and day 0.
TEST(DayNumbers, DatesOutsideTheCalendarDoNotEncode) {
  struct TCase {
    int Year, Month, Day;
  };
  const std::vector<TCase> cases = {{0, 1, 1},    {10000, 1, 1}, {-5, 6, 1},   {1900, 2, 29}, {2100, 2, 29},
                                    {2000, 2, 30}, {2023, 13, 1}, {2023, 0, 1}, {2023, 4, 31}, {2023, 1, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month) + "-" + std::to_string(c.Day));
    EXPECT_FALSE(EncodeDate(c.Year, c.Month, c.Day).has_value());
  }
}

// Leap years are those divisible by 4, except centuries not divisible by 400: 100, 1700 and 1900
// are not leap years, but 400 and 2000 are.
TEST(DayNumbers, LeapYearsAndMonthLengths) {
  struct TCase {
    int Year;
    bool Leap;
  };
  for (const TCase c : std::vector<TCase>{{1, false},    {4, true},     {100, false}, {400, true},  {1700, false},
                                          {1900, false}, {2000, true},  {2023, false}, {2024, true}, {9996, true}}) {
    SCOPED_TRACE(c.Year);
    EXPECT_EQ(IsLeapYear(c.Year), c.Leap);
    EXPECT_EQ(DaysInMonth(c.Year, 2), c.Leap ? 29 : 28);
  }
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DaysInMonth(2023, 12), 31);
  // DaysInMonth returns 0 for months outside 1..12 instead of failing.
  EXPECT_EQ(DaysInMonth(2023, 0), 0);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

// Every day of the calendar decodes to a date that encodes back to the same day, and consecutive
// days are consecutive dates.
TEST(DayNumbers, EveryCalendarDayRoundTrips) {
  TDateParts previous = DecodeDate(FirstCalendarDay);
  EXPECT_EQ(previous, (TDateParts{1, 1, 1}));
  // The loop covers about 3.65 million days and returns at the first failure, so one broken day
  // does not flood the output with failures.
  for (double day = FirstCalendarDay + 1; day <= LastCalendarDay; ++day) {
    const TDateParts date = DecodeDate(day);
    const bool nextDay = date.Day == previous.Day + 1 && date.Month == previous.Month && date.Year == previous.Year;
    // A month boundary is valid only after the last day of the previous month, and December rolls
    // over to January of the next year.
    const bool nextMonth = date.Day == 1 && previous.Day == DaysInMonth(previous.Year, previous.Month) &&
                           ((date.Month == previous.Month + 1 && date.Year == previous.Year) ||
                            (date.Month == 1 && previous.Month == 12 && date.Year == previous.Year + 1));
    if (!(nextDay || nextMonth)) {
      ADD_FAILURE() << "day " << day << " decodes to " << date.Year << "-" << date.Month << "-" << date.Day;
      return;
    }
    const auto back = EncodeDate(date.Year, date.Month, date.Day);
    if (!back || *back != day) {
      ADD_FAILURE() << "day " << day << " does not encode back";
      return;
    }
    previous = date;
  }
  EXPECT_EQ(previous, (TDateParts{9999, 12, 31}));
}

// The date comes from the floor of the value and the time from what lies above that floor. So
// -0.25 is day -1 (1899-12-29) plus 0.75 (18:00), and -1.25 is day -2 plus 0.75.
TEST(DayNumbers, FractionsAreTheTimeOfDayAlsoBeforeDayZero) {
  struct TCase {
    double Value;
    TDateParts Date;
    TClockParts Time;
  };
  // 2958465.999 leaves 0.999 × 86400 = 86313.6 seconds, which is 23:58:33.600. NaN decodes as
  // midnight of day 0.
  const std::vector<TCase> cases = {
      {0.5, {1899, 12, 30}, {12, 0, 0, 0}},
      {-0.25, {1899, 12, 29}, {18, 0, 0, 0}},
      {-1.25, {1899, 12, 28}, {18, 0, 0, 0}},
      {-2.0, {1899, 12, 28}, {0, 0, 0, 0}},
      {45429.75, {2024, 5, 17}, {18, 0, 0, 0}},
      {45429 + 52215.5 / 86400, {2024, 5, 17}, {14, 30, 15, 500}},
      // Rounding to the millisecond carries into the next day, before and after day 0.
      {0.9999999999, {1899, 12, 31}, {0, 0, 0, 0}},
      {-1.0000000001, {1899, 12, 29}, {0, 0, 0, 0}},
      {-693593.0, {1, 1, 1}, {0, 0, 0, 0}},
      {2958465.999, {9999, 12, 31}, {23, 58, 33, 600}},
      // Past the calendar the arithmetic goes on (year 10000 is a leap year).
      {2958466.0, {10000, 1, 1}, {0, 0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {1899, 12, 30}, {0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value);
    const TDateTimeParts parts = DecodeDateTime(c.Value);
    EXPECT_EQ(parts.Date, c.Date);
    EXPECT_EQ(parts.Time, c.Time);
  }
}

TEST(DayNumbers, HugeValuesDecodeWithoutOverflow) {
  for (const double v : {1e300, -1e300, std::numeric_limits<double>::infinity()}) {
    const TDateTimeParts parts = DecodeDateTime(v);
    EXPECT_GE(parts.Date.Month, 1);
    EXPECT_LE(parts.Date.Month, 12);
  }
}

// The first character is the sign: a space for zero or positive values, "-" for negative ones.
// Hours are not wrapped at 24: 360000 seconds gives 100 hours. The -1e-12 case rounds to zero, so
// it takes the space and not "-".
TEST(TimeText, ElapsedTimes) {
  struct TCase {
    double Seconds;
    bool WithMs;
    const char* Expected;
  };
  const std::vector<TCase> cases = {
      {5415.25, true, " 01:30:15.250"},
      {5415.25, false, " 01:30:15"},
      {-90, false, "-00:01:30"},
      {-100, false, "-00:01:40"},
      {0, false, " 00:00:00"},
      {0.2, true, " 00:00:00.200"},
      {0.005, true, " 00:00:00.005"},
      {1200, false, " 00:20:00"},
      {86399.999, true, " 23:59:59.999"},
      {360000, false, " 100:00:00"},
      // Ticks computed with rounding noise read as the value they stand for.
      {59.9999999999, false, " 00:01:00"},
      {0.9999999999, true, " 00:00:01.000"},
      {-1e-12, true, " 00:00:00.000"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Seconds);
    EXPECT_EQ(TimeText(c.Seconds, c.WithMs), c.Expected);
  }
}

TEST(TimeText, NonFiniteAndHugeValues) {
  EXPECT_EQ(TimeText(std::numeric_limits<double>::quiet_NaN(), true), "");
  EXPECT_EQ(TimeText(std::numeric_limits<double>::infinity(), false), "");
  // 3.6e21 seconds is 1e18 hours, printed in full without overflowing.
  EXPECT_EQ(TimeText(3.6e21, false), " 1000000000000000000:00:00");
}

TEST(MonthNames, CLocaleGivesEnglishAbbreviations) {
  const TCTimeLocale locale;
  const std::vector<std::string> expected = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(ShortMonthName(month), expected[month - 1]);
  EXPECT_EQ(ShortMonthName(0), "");
  EXPECT_EQ(ShortMonthName(13), "");
}

// "am/pm" switches to the 12-hour clock only for an hour token before it: "hham/pm" gives 02pm,
// but "am/pm hh" gives 14. Quotes of either kind give literal text, and an unclosed quote runs to
// the end. yyyy pads to four digits (50 gives 0050). Hour 0 reads 12am, hour 12 reads 12pm, hour
// 13 reads 1pm.
TEST(FormatDateValue, Tokens) {
  const TCTimeLocale locale;
  const double afternoon = At(2024, 5, 17, 14, 30, 15.5);
  struct TCase {
    const char* Pattern;
    double Value;
    const char* Expected;
  };
  const std::vector<TCase> cases = {
      {"yyyy", afternoon, "2024"},
      {"yy", afternoon, "24"},
      {"mm", afternoon, "05"},
      {"mmm", afternoon, "May"},
      {"dd", afternoon, "17"},
      {"hh", afternoon, "14"},
      {"h", afternoon, "14"},
      {"nn", afternoon, "30"},
      {"ss", afternoon, "15"},
      {"zz", afternoon, "50"},
      {"am/pm", afternoon, "pm"},
      {"hham/pm", afternoon, "02pm"},
      {"ham/pm", afternoon, "2pm"},
      {"am/pm hh", afternoon, "pm 14"},
      {"h\"h\"nn", afternoon, "14h30"},
      {"\"yyyy\"-'dd'", afternoon, "yyyy-dd"},
      {"dd.mm.yyyy hh:nn:ss", afternoon, "17.05.2024 14:30:15"},
      {"\"unclosed", afternoon, "unclosed"},
      {"ham/pm", At(2024, 5, 17), "12am"},
      {"ham/pm", At(2024, 5, 17, 12), "12pm"},
      {"ham/pm", At(2024, 5, 17, 13), "1pm"},
      {"hh:nnam/pm", At(2024, 5, 17, 0, 5), "12:05am"},
      {"h", At(2024, 5, 17, 7), "7"},
      {"yyyy", At(50, 3, 1), "0050"},
      {"yy", At(2005, 3, 1), "05"},
      {"dd-mm-yyyy", FirstCalendarDay, "01-01-0001"},
      {"dd-mm-yyyy", LastCalendarDay, "31-12-9999"},
      {"dd-mm-yyyy hh:nn", -1.25, "28-12-1899 18:00"},
      {"dd-mm-yyyy hh:nn:ss", 5e-9, "30-12-1899 00:00:00"},
      {"dd-mm-yyyy hh:nn:ss", -5e-9, "30-12-1899 00:00:00"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pattern);
    EXPECT_EQ(FormatDateValue(c.Pattern, c.Value), c.Expected);
  }
}

// zz writes the milliseconds with trailing zeros dropped, but keeps at least two digits. So 500
// gives "50" and 120 gives "12", while 5 gives "005" and 125 gives "125". The digits after "ss."
// always read as the same decimal fraction of a second.
TEST(FormatDateValue, FractionOfTheSecondKeepsItsDecimalMeaning) {
  struct TCase {
    int Ms;
    const char* Expected;
  };
  for (const TCase c : std::vector<TCase>{{0, "00"}, {5, "005"}, {10, "01"}, {120, "12"}, {125, "125"}, {500, "50"},
                                          {990, "99"}, {999, "999"}}) {
    SCOPED_TRACE(c.Ms);
    EXPECT_EQ(FormatDateValue("ss.zz", At(2024, 5, 17, 9, 0, 7 + c.Ms / 1000.0)), std::string("07.") + c.Expected);
  }
}

// Sets the four fields that DateText and MonthText read; the rest of the label keeps its defaults.
void Configure(TDTLabel& format, TDateOrder order, TYearLength year, bool monthName, char separator) {
  format.SetDateOrder(order);
  format.SetYearLength(year);
  format.SetMonthName(monthName);
  format.SetDateSeparator(separator);
}

// doYYMMDD puts the year first, and the other orders put it last. ylNone drops the year, so
// doYYMMDD and doMMDDYY give the same text. MonthText drops the day and keeps the year where the
// order puts it.
TEST(DateText, EveryOrderYearLengthAndMonthStyle) {
  const TCTimeLocale locale;
  using O = TDateOrder;
  using Y = TYearLength;
  struct TCase {
    O Order;
    Y Year;
    bool MonthName;
    const char* Date;
    const char* Month;
  };
  const std::vector<TCase> cases = {
      {O::doMMDDYY, Y::ylNone, false, "05-17", "05"},     {O::doMMDDYY, Y::ylNone, true, "May-17", "May"},
      {O::doMMDDYY, Y::ylYY, false, "05-17-24", "05-24"}, {O::doMMDDYY, Y::ylYY, true, "May-17-24", "May-24"},
      {O::doMMDDYY, Y::ylYYYY, false, "05-17-2024", "05-2024"},
      {O::doMMDDYY, Y::ylYYYY, true, "May-17-2024", "May-2024"},
      {O::doDDMMYY, Y::ylNone, false, "17-05", "05"},     {O::doDDMMYY, Y::ylNone, true, "17-May", "May"},
      {O::doDDMMYY, Y::ylYY, false, "17-05-24", "05-24"}, {O::doDDMMYY, Y::ylYY, true, "17-May-24", "May-24"},
      {O::doDDMMYY, Y::ylYYYY, false, "17-05-2024", "05-2024"},
      {O::doDDMMYY, Y::ylYYYY, true, "17-May-2024", "May-2024"},
      {O::doYYMMDD, Y::ylNone, false, "05-17", "05"},     {O::doYYMMDD, Y::ylNone, true, "May-17", "May"},
      {O::doYYMMDD, Y::ylYY, false, "24-05-17", "24-05"}, {O::doYYMMDD, Y::ylYY, true, "24-May-17", "24-May"},
      {O::doYYMMDD, Y::ylYYYY, false, "2024-05-17", "2024-05"},
      {O::doYYMMDD, Y::ylYYYY, true, "2024-May-17", "2024-May"},
  };
  const double day = At(2024, 5, 17, 10);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Date);
    TDTLabel format;
    Configure(format, c.Order, c.Year, c.MonthName, '-');
    EXPECT_EQ(DateText(day, format), c.Date);
    EXPECT_EQ(MonthText(day, format), c.Month);
  }
}

TEST(DateText, SeparatorsAreLiteralCharacters) {
  const TCTimeLocale locale;
  struct TCase {
    char Separator;
    const char* Expected;
  };
  // Letters that are pattern tokens, quotes and the null character must not disturb the pattern.
  const std::vector<TCase> cases = {{'/', "17/05/2024"}, {'.', "17.05.2024"}, {'d', "17d05d2024"},
                                    {'"', "17\"05\"2024"}, {'\'', "17'05'2024"}, {'\0', "17052024"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    TDTLabel format;
    Configure(format, TDateOrder::doDDMMYY, TYearLength::ylYYYY, false, c.Separator);
    EXPECT_EQ(DateText(At(2024, 5, 17), format), c.Expected);
  }
}

// Level 1 is hours, 2 minutes, 3 seconds and 4 hundredths. tfHHMMSS still shows minutes at level 1
// ("14:30"), but tfHHhMM does not ("14h"). tfAMPM puts the time separator after the hour and "."
// before the seconds and hundredths.
TEST(ClockText, EveryLevelAndTimeFormat) {
  struct TCase {
    int Level;
    TTimeFormat Format;
    const char* Expected;
  };
  using F = TTimeFormat;
  const std::vector<TCase> cases = {
      {1, F::tfHHMMSS, "14:30"},       {1, F::tfHHhMM, "14h"},         {1, F::tfAMPM, "2pm"},
      {2, F::tfHHMMSS, "14:30"},       {2, F::tfHHhMM, "14h30"},       {2, F::tfAMPM, "2:30pm"},
      {3, F::tfHHMMSS, "14:30:15"},    {3, F::tfHHhMM, "14h30:15"},    {3, F::tfAMPM, "2:30.15pm"},
      {4, F::tfHHMMSS, "14:30:15.50"}, {4, F::tfHHhMM, "14h30:15.50"}, {4, F::tfAMPM, "2:30.15.50pm"},
  };
  const double time = At(2024, 5, 17, 14, 30, 15.5);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    TDTLabel format;
    format.SetTimeFormat(c.Format);
    format.SetTimeSeparator(':');
    EXPECT_EQ(ClockText(c.Level, time, format), c.Expected);
  }
}

// tfHHMMSS pads the hour to two digits ("09"), but tfHHhMM does not ("9h05"). Midnight under
// tfAMPM reads as 12am.
TEST(ClockText, MidnightAndOtherSeparators) {
  TDTLabel format;
  format.SetTimeSeparator('.');
  EXPECT_EQ(ClockText(3, At(2024, 5, 17, 9, 5, 7), format), "09.05.07");
  format.SetTimeFormat(TTimeFormat::tfAMPM);
  EXPECT_EQ(ClockText(1, At(2024, 5, 17), format), "12am");
  EXPECT_EQ(ClockText(2, At(2024, 5, 17, 0, 45), format), "12.45am");
  format.SetTimeFormat(TTimeFormat::tfHHhMM);
  EXPECT_EQ(ClockText(2, At(2024, 5, 17, 9, 5), format), "9h05");
}

// YearText with ylYYYY does not pad (50 gives "50"), unlike the yyyy pattern token; ylYY pads to
// two digits ("05").
TEST(YearText, Lengths) {
  EXPECT_EQ(YearText(2024, TYearLength::ylNone), "");
  EXPECT_EQ(YearText(2024, TYearLength::ylYY), "24");
  EXPECT_EQ(YearText(2005, TYearLength::ylYY), "05");
  EXPECT_EQ(YearText(2024, TYearLength::ylYYYY), "2024");
  EXPECT_EQ(YearText(50, TYearLength::ylYYYY), "50");
  EXPECT_EQ(YearText(1, TYearLength::ylYYYY), "1");
}

// TimeStepEntry returns the index of the largest step in TimeSteps not above q. Below the first
// step (0.0009 against 0.001) it returns 0, and past the last step (86400 at entry 28) it stays at
// 28. NaN also gives 0.
TEST(StepTables, ElapsedTimeEntryIsTheLargestStepNotAboveQ) {
  struct TCase {
    double Q;
    int Entry;
  };
  const std::vector<TCase> cases = {{0.0009, 0}, {0.001, 1},  {0.0015, 1},  {0.0049, 2},  {0.5, 9},
                                    {0.99, 9},   {1, 10},     {29.9, 14},   {30, 15},     {1200, 21},
                                    {3599, 22},  {3600, 23},  {86399, 27},  {86400, 28},  {1e9, 28}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Q);
    EXPECT_EQ(TimeStepEntry(c.Q), c.Entry);
  }
  EXPECT_EQ(TimeSteps[20].Step, 1200);
  EXPECT_EQ(TimeSteps[20].ShortIntervals, 6);
  EXPECT_EQ(TimeSteps[7].Step, 0.2);
  EXPECT_EQ(TimeSteps[7].ShortIntervals, 4);
  EXPECT_EQ(TimeStepEntry(std::numeric_limits<double>::quiet_NaN()), 0);
}

// q is passed in days, converted from the level's units by UnitsPerDay. The step is the largest
// table step not above q, or the first step when q is below every step. First is the smallest
// multiple of the step within the day that is at or after RangeLow. For example, a 7-hour q from
// 05:30 gives a 6-hour step and a first tick at 06:00.
TEST(StepTables, ClockStepChoosesStepShortSpacingAndFirstTick) {
  struct TCase {
    int Level;
    double QUnits;  // q in the level's units
    double RangeLow;
    int Step, Short;  // in the level's units
    double First;
  };
  const double day = At(2024, 5, 17);
  const std::vector<TCase> cases = {
      {1, 2.5, day, 2, 1, day},
      {1, 30, day, 12, 3, day},
      {1, 0.24, day, 1, 1, day},  // below the first step: the first step
      {1, 5.9, day, 3, 1, day},
      {1, 7, day + 5.5 / 24, 6, 2, day + 6.0 / 24},
      {1, 3.5, day + (7 + 10 / 60.0) / 24, 3, 1, day + 9.0 / 24},
      {1, 8.5, day + 23.5 / 24, 8, 2, day + 1},  // the next multiple lies after midnight
      {2, 10.5, day + (14 * 60 + 3) / 1440.0, 10, 2, day + (14 * 60 + 10) / 1440.0},
      {2, 45, day, 30, 10, day},
      {3, 31, day + 1.5 / 86400, 30, 10, day + 30 / 86400.0},
      {3, 4, day, 2, 1, day},
      {4, 55, day, 50, 10, day},
      {4, 7, day + 0.5 / 8640000, 5, 1, day + 5 / 8640000.0},
      // Before day 0 the fraction is still the time of day; a whole negative day starts at its midnight.
      {1, 2.5, -3.0, 2, 1, -3.0},
      {1, 2.5, -2.75, 2, 1, -2.75},
      {1, 2.5, -2.7, 2, 1, -3 + 8.0 / 24},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + " qU " + std::to_string(c.QUnits) + " low " +
                 std::to_string(c.RangeLow));
    const double units = ClockLevels[c.Level - 1].UnitsPerDay;
    const TClockStep step = ClockStep(c.Level, c.QUnits / units, c.RangeLow);
    EXPECT_NEAR(step.Step * units, c.Step, 1e-9);
    EXPECT_NEAR(step.ShortSpacing * units, c.Short, 1e-9);
    EXPECT_NEAR(step.First, c.First, 1e-9);
    EXPECT_GE(step.First, c.RangeLow);
  }
}

// Day steps are 1, 2, 3, 7, 14 and 28, each the largest not above A, with A below 1 giving 1. The
// short spacing is 7 from step 14 up and 1 below that.
TEST(StepTables, DayStep) {
  struct TCase {
    double A;
    int Step, Short;
  };
  const std::vector<TCase> cases = {{0.5, 1, 1}, {1, 1, 1},   {2.9, 2, 1},  {3, 3, 1},   {6.9, 3, 1},  {7, 7, 1},
                                    {13.9, 7, 1}, {14, 14, 7}, {27, 14, 7}, {28, 28, 7}, {1000, 28, 7}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.A);
    const TCalendarStep step = DayStep(c.A);
    EXPECT_EQ(step.Step, c.Step);
    EXPECT_EQ(step.ShortSpacing, c.Short);
  }
}

// Month steps are 1, 2, 3, 4 and 6, the largest not above A. A below 1 gives 1, and anything past
// 6 stays at 6.
TEST(StepTables, MonthStep) {
  struct TCase {
    double A;
    int Step;
  };
  for (const TCase c : std::vector<TCase>{{0.3, 1}, {1.31, 1}, {2, 2},  {2.99, 2}, {3.5, 3},
                                          {4, 4},   {5.99, 4}, {6, 6}, {100, 6}}) {
    SCOPED_TRACE(c.A);
    EXPECT_EQ(MonthStep(c.A), c.Step);
  }
}

// Without short ticks, Spacing equals Step. With them, Spacing is smaller: for example, 10 gives
// 5, 50 gives 10, 500 gives 100 and 2000 gives 1000. The step stops growing at 100000000, however
// large A is.
TEST(StepTables, YearStepAndSpacing) {
  struct TCase {
    double A;
    bool ShortTicks;
    int Step, Spacing;
  };
  const std::vector<TCase> cases = {
      {0.5, true, 1, 1},      {1, true, 1, 1},       {1.99, true, 1, 1},    {3.33, true, 2, 1},
      {3.33, false, 2, 2},    {5, true, 5, 1},       {9.99, true, 5, 1},    {10, true, 10, 5},
      {20, true, 20, 10},     {50, true, 50, 10},    {100, false, 100, 100}, {999.99, true, 500, 100},
      {1000, true, 1000, 500}, {2764, true, 2000, 1000}, {1e12, true, 100000000, 50000000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.A) + (c.ShortTicks ? " short" : ""));
    const TYearStep step = YearStep(c.A, c.ShortTicks);
    EXPECT_EQ(step.Step, c.Step);
    EXPECT_EQ(step.Spacing, c.Spacing);
  }
}

// The result is the first year whose January 1 lies at or after Low and whose number is a multiple
// of Spacing. Any time after midnight of January 1 counts as past it: 06:00 gives the next year.
// The result may pass year 9999 (10000).
TEST(FirstTicks, Years) {
  struct TCase {
    double Low;
    int Spacing;
    int Expected;
  };
  const std::vector<TCase> cases = {
      {At(2024, 1, 1), 1, 2024},      {At(2024, 5, 17), 1, 2025},     {At(2023, 1, 1), 2, 2024},
      {At(2024, 1, 1), 2, 2024},      {At(2024, 1, 2), 2, 2026},      {At(2024, 2, 1), 2, 2026},
      {At(1, 1, 1), 1, 1},            {At(1, 1, 1), 5, 5},            {At(1999, 12, 31), 10, 2000},
      {At(2000, 1, 1), 10, 2000},     {At(9999, 6, 1), 1000, 10000},  {At(2024, 1, 1, 6), 1, 2025},
      {At(2024, 1, 1) - 1e-10, 1, 2024},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Low) + "/" + std::to_string(c.Spacing));
    EXPECT_EQ(FirstYearTick(c.Low, c.Spacing), c.Expected);
  }
}

// In every case the expected tick lands on a month one more than a multiple of Step: with step 3,
// months 1, 4, 7 and 10.
TEST(FirstTicks, Months) {
  struct TCase {
    TDateParts Low;
    int Step;
    bool ShortTicks;
    TMonthOfYear Expected;
  };
  const std::vector<TCase> cases = {
      {{2024, 1, 1}, 3, false, {2024, 4}},   // the month always advances at least once
      {{2024, 1, 1}, 3, true, {2024, 1}},    {{2024, 11, 5}, 2, false, {2025, 1}},
      {{2024, 5, 17}, 1, false, {2024, 5}},  {{2024, 12, 1}, 6, false, {2025, 1}},
      {{2024, 2, 1}, 4, false, {2024, 5}},   {{2024, 7, 1}, 6, false, {2025, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Low.Month) + "/" + std::to_string(c.Step));
    EXPECT_EQ(FirstMonthTick(c.Low, c.Step, c.ShortTicks), c.Expected);
  }
  EXPECT_EQ(NextMonth({2024, 12}, 1), (TMonthOfYear{2025, 1}));
  EXPECT_EQ(NextMonth({2024, 1}, -1), (TMonthOfYear{2023, 12}));
  // NextMonth adds a signed count of months and carries into the year: 2024-05 plus 25 months is
  // 2026-06.
  EXPECT_EQ(NextMonth({2024, 5}, 25), (TMonthOfYear{2026, 6}));
}

// Unlike the year and clock first ticks, every expected day tick lies at or before RangeLow; with
// step 1 it is the floor of RangeLow.
TEST(FirstTicks, Days) {
  struct TCase {
    double RangeLow;
    int Step;
    double Expected;
  };
  const double jan1 = At(2024, 1, 1);
  const std::vector<TCase> cases = {
      {jan1 + 10.5, 7, jan1 + 7}, {jan1 + 10.5, 1, jan1 + 10}, {jan1 + 10.5, 14, jan1},
      {jan1, 28, jan1},           {-5.5, 7, -6},               {-5.5, 1, -6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.RangeLow) + "/" + std::to_string(c.Step));
    EXPECT_EQ(FirstDayTick(c.RangeLow, c.Step), c.Expected);
  }
}

// A reversed range, NaN, or a low end one day before FirstCalendarDay gives Invalid. Otherwise the
// unit follows the interval divided by MinTicks. Half a hundredth of a second per tick gives
// BelowSecond, half a second gives Hundredths, and up to a day gives Hours. 10 days gives Days,
// 120 days to three years gives Months, and ten years gives Years. MinTicks 0 gives Years.
TEST(DateTimeUnit, ChosenFromTheIntervalLength) {
  struct TCase {
    double Low, High;
    int MinTicks;
    TDateTimeUnit Expected;
  };
  using U = TDateTimeUnit;
  const double d = At(2024, 5, 17);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<TCase> cases = {
      {d + 1, d, 3, U::Invalid},
      {-693594, d, 3, U::Invalid},
      {d, 3000000.5, 3, U::Invalid},
      {nan, d, 3, U::Invalid},
      {-693593, -693592, 3, U::Hours},
      {d, 3000000, 3, U::Years},
      {d, d + 3 * 0.5 / 8640000, 3, U::BelowSecond},
      {d, d + 3 * 0.5 / 86400, 3, U::Hundredths},
      {d, d + 3 * 30.0 / 86400, 3, U::Seconds},
      {d, d + 3 * 30.0 / 1440, 3, U::Minutes},
      {d, d + 0.25, 3, U::Hours},
      {d, d + 2, 3, U::Hours},
      {d, d + 3, 3, U::Hours},
      {d, d + 10, 3, U::Days},
      {d, d + 120, 3, U::Months},
      {d, d + 366 * 3, 3, U::Months},
      {d, d + 3653, 3, U::Years},
      {d, d + 0.01, 0, U::Years},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ChooseDateTimeUnit(cases[i].Low, cases[i].High, cases[i].MinTicks), cases[i].Expected);
  }
  // ClockLevelOf numbers the clock units from 1 (Hours) to 4 (Hundredths), the level ClockStep
  // takes and one above its ClockLevels index. Any other unit gives 0.
  EXPECT_EQ(ClockLevelOf(U::Hours), 1);
  EXPECT_EQ(ClockLevelOf(U::Minutes), 2);
  EXPECT_EQ(ClockLevelOf(U::Seconds), 3);
  EXPECT_EQ(ClockLevelOf(U::Hundredths), 4);
  EXPECT_EQ(ClockLevelOf(U::Days), 0);
}

}  // namespace
}  // namespace zevo
