/*
 * Turns day numbers (whole days since day 0, plus a fraction for the time of day) into calendar
 * and clock parts and into label text, and chooses tick spacing for date and time axes.
 * DayNumberOf and DateOfDayNumber convert between dates and day numbers with floor division, so
 * negative values decode as well. FormatDateValue decodes once and renders a small pattern
 * language that ParsePattern splits into tokens; DatePattern, MonthPattern and ClockPattern build
 * such patterns from a TDTLabel. ChooseDateTimeUnit picks a unit from the range and tick count,
 * and ClockStep, DayStep, MonthStep and YearStep with their first-tick helpers give spacing and
 * start for each kind of unit.
 */
#include "zevo/scales/DateTimeText.h"

#include <langinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "zevo/scales/DTLabel.h"

namespace zevo {

namespace {

// DecodeDateTime works in whole milliseconds, so the fraction of a day is rounded to the nearest
// millisecond.
constexpr std::int64_t MsPerDay = 86400000;
// Days from 1 January of year 1 to day 0 (30 December 1899).
constexpr std::int64_t DaysBeforeDayZero = 693593;
// Gregorian spans: 400 x 365 + 97 leap days, 100 x 365 + 24, and 4 x 365 + 1.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
// Keeps every intermediate value of the calendar arithmetic far inside 64 bits.
constexpr double DecodeLimitDays = 1e9;

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Rounds toward minus infinity where plain / truncates toward zero: FloorDiv(-1, 4) gives q = 0,
// the remainder -1 is nonzero and the signs differ, so the result is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days from 1 January of year 1 to 1 January of `year`, for any year (proleptic calendar).
std::int64_t DaysBeforeYear(std::int64_t year) {
  const std::int64_t y = year - 1;
  // Year 1 gives 0; year 5 gives y = 4, so 4 x 365 + 1 - 0 + 0 = 1461, counting the leap day of
  // year 4.
  return y * 365 + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
}

// The day number of a date without checking its year; month and day must be valid.
std::int64_t DayNumberOf(std::int64_t year, int month, int day) {
  std::int64_t days = DaysBeforeYear(year);
  for (int m = 1; m < month; ++m) days += DaysInMonth(static_cast<int>(year), m);
  // The -1 makes day 1 zero days into its month, and subtracting DaysBeforeDayZero puts day 0
  // where that constant says.
  return days + day - 1 - DaysBeforeDayZero;
}

// Example, day 0: n = 693593 gives 4 cycles (rest 109205), 2 centuries (rest 36157), 24 groups
// (rest 1093) and 2 years (rest 363). That is year 1600 + 200 + 96 + 2 + 1 = 1899, and the 334
// days of January to November leave day 30 of month 12.
TDateParts DateOfDayNumber(std::int64_t dayNumber) {
  const std::int64_t n = dayNumber + DaysBeforeDayZero;  // days since 1 January of year 1
  const std::int64_t cycles = FloorDiv(n, DaysPer400Years);
  std::int64_t rest = n - cycles * DaysPer400Years;
  // The last century of a cycle and the last year of a four-year group are one day longer, so
  // the quotients are capped at 3.
  const std::int64_t centuries = std::min<std::int64_t>(rest / DaysPer100Years, 3);
  rest -= centuries * DaysPer100Years;
  const std::int64_t groups = rest / DaysPer4Years;
  rest -= groups * DaysPer4Years;
  const std::int64_t years = std::min<std::int64_t>(rest / 365, 3);
  rest -= years * 365;
  TDateParts date;
  date.Year = static_cast<int>(cycles * 400 + centuries * 100 + groups * 4 + years + 1);
  date.Month = 1;
  while (rest >= DaysInMonth(date.Year, date.Month)) {
    rest -= DaysInMonth(date.Year, date.Month);
    ++date.Month;
  }
  date.Day = static_cast<int>(rest) + 1;
  return date;
}

// `value` with at least `digits` digits, zeros in front.
std::string Padded(std::int64_t value, int digits) {
  // The sign goes in front of the padding: Padded(-5, 2) is "-05" and Padded(7, 3) is "007".
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// --- pattern tokens ---
enum class TToken : std::uint8_t {
  Literal,
  Year4,
  Year2,
  Month2,
  MonthName,
  Day2,
  Hour2,
  Hour,
  Minute2,
  Second2,
  Fraction,
  AmPm
};

struct TPatternPart {
  TToken Kind;
  std::string Text;  // for literals
};

// Scans left to right. Text in ' or " quotes becomes one literal. Otherwise the first table entry
// the rest of the pattern starts with wins, so each longer token sits before its prefix ("yyyy"
// before "yy", "mmm" before "mm", "hh" before "h"). Any other character is a one-character
// literal, and matching is case-sensitive. Example: "mmmm" gives MonthName, then the literal "m".
std::vector<TPatternPart> ParsePattern(std::string_view pattern) {
  static constexpr std::array<std::pair<std::string_view, TToken>, 11> tokens = {{
      {"am/pm", TToken::AmPm},
      {"yyyy", TToken::Year4},
      {"yy", TToken::Year2},
      {"mmm", TToken::MonthName},
      {"mm", TToken::Month2},
      {"dd", TToken::Day2},
      {"hh", TToken::Hour2},
      {"h", TToken::Hour},
      {"nn", TToken::Minute2},
      {"ss", TToken::Second2},
      {"zz", TToken::Fraction},
  }};
  std::vector<TPatternPart> parts;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = pattern.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      parts.push_back({TToken::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
      // An unclosed quote runs to the end of the pattern; otherwise the closing quote is skipped,
      // not copied.
      i = end == pattern.size() ? end : end + 1;
      continue;
    }
    const auto match = std::find_if(tokens.begin(), tokens.end(),
                                    [&](const auto& token) { return pattern.substr(i).starts_with(token.first); });
    if (match != tokens.end()) {
      parts.push_back({match->second, {}});
      i += match->first.size();
    } else {
      parts.push_back({TToken::Literal, std::string(1, c)});
      ++i;
    }
  }
  return parts;
}

// The decimals of a fraction of a second given in milliseconds, trailing zeros dropped down to two.
std::string FractionDigits(int milliSecond) {
  std::string digits = Padded(milliSecond, 3);
  // At most one zero goes: 100 ms gives "10", 250 gives "25" and 7 gives "007".
  if (digits.back() == '0') digits.pop_back();
  return digits;
}

// A separator as a quoted pattern literal; the character of code 0 writes nothing.
std::string QuotedLiteral(char c) {
  // Quoting makes ParsePattern copy the separator even when it is a token letter such as 'h'. A
  // double quote would end its own double-quoted literal, so it is wrapped in single quotes
  // instead.
  if (c == '\0') return {};
  if (c == '"') return "'\"'";
  return std::string("\"") + c + "\"";
}

std::string_view YearToken(TYearLength length) {
  switch (length) {
    case TYearLength::ylYY:
      return "yy";
    case TYearLength::ylYYYY:
      return "yyyy";
    case TYearLength::ylNone:
      break;
  }
  // ylNone yields an empty token, which JoinNonEmpty then drops together with its separator.
  return {};
}

// Joins the pieces with the separator, leaving out empty pieces (a missing year takes its separator
// with it).
std::string JoinNonEmpty(std::initializer_list<std::string_view> pieces, const std::string& separator) {
  std::string result;
  for (const std::string_view piece : pieces) {
    if (piece.empty()) continue;
    if (!result.empty()) result += separator;
    result += piece;
  }
  return result;
}

}  // namespace

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  // Months outside 1..12 have 0 days, which also makes EncodeDate reject them.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : MonthLengths[month - 1];
}

// Any bad part gives nullopt, for example day 29 of month 2 in year 1900. Only years 1..9999 are
// accepted, although DayNumberOf itself would take any year.
std::optional<double> EncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<double>(DayNumberOf(year, month, day));
}

TDateTimeParts DecodeDateTime(double dayNumber) {
  // A NaN or infinite input decodes as day 0 at midnight, and values are clamped to plus or minus
  // DecodeLimitDays.
  const double days = std::isfinite(dayNumber) ? std::clamp(dayNumber, -DecodeLimitDays, DecodeLimitDays) : 0.0;
  const auto ms = static_cast<std::int64_t>(std::llround(days * static_cast<double>(MsPerDay)));
  // Floor division keeps the time of day non-negative before day 0. Example: -0.25 gives ms =
  // -21600000, so day = -1 and ofDay = 64800000, which is 18:00 of the day before day 0.
  const std::int64_t day = FloorDiv(ms, MsPerDay);
  std::int64_t ofDay = ms - day * MsPerDay;
  TDateTimeParts parts;
  parts.Date = DateOfDayNumber(day);
  parts.Time.Hour = static_cast<int>(ofDay / 3600000);
  ofDay %= 3600000;
  parts.Time.Minute = static_cast<int>(ofDay / 60000);
  ofDay %= 60000;
  parts.Time.Second = static_cast<int>(ofDay / 1000);
  parts.Time.MilliSecond = static_cast<int>(ofDay % 1000);
  return parts;
}

// Formats a signed duration as hh:mm:ss, with .mmm on request. Hours do not wrap at 24 and get at
// least two digits, and a space stands in the sign's place for non-negative values. Example:
// 3725.5 with milliseconds gives " 01:02:05.500".
std::string TimeText(double seconds, bool withMilliseconds) {
  if (!std::isfinite(seconds)) return {};
  // Whole milliseconds as a double stay exact up to 2^53; beyond that the digits are as good as the
  // value itself, and nothing overflows.
  const double totalMs = std::nearbyint(std::fabs(seconds) * 1000.0);
  const double totalSeconds = std::floor(totalMs / 1000.0);
  const double ms = std::clamp(totalMs - totalSeconds * 1000.0, 0.0, 999.0);
  const double hours = std::floor(totalSeconds / 3600.0);
  const double rest = std::clamp(totalSeconds - hours * 3600.0, 0.0, 3599.0);
  const double minutes = std::floor(rest / 60.0);
  const double secs = rest - minutes * 60.0;

  char hoursText[400];
  // %02.0f prints the whole hours with at least two digits and no fraction. The 400-byte buffer
  // holds the roughly 309 integer digits of the largest finite double.
  std::snprintf(hoursText, sizeof hoursText, "%02.0f", hours);
  // A value that rounds to zero gets no minus sign.
  std::string text = seconds < 0 && totalMs > 0 ? "-" : " ";
  text += hoursText;
  for (const double part : {minutes, secs}) {
    text += ':';
    text += Padded(static_cast<int>(part), 2);
  }
  if (withMilliseconds) {
    text += '.';
    text += Padded(static_cast<int>(ms), 3);
  }
  return text;
}

std::string ShortMonthName(int month) {
  static constexpr std::array<nl_item, 12> items = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                                    ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
  if (month < 1 || month > 12) return {};
  // nl_langinfo reads the abbreviated name from the current LC_TIME locale; its buffer may be
  // reused by later calls, so the name is copied into a string at once.
  const char* name = nl_langinfo(items[month - 1]);
  return name != nullptr ? std::string(name) : std::string();
}

std::string FormatDateValue(std::string_view pattern, double dayNumber) {
  // Rounding noise around day 0 must not read as the last millisecond of the day before.
  const double value = std::fabs(dayNumber) < 1e-8 ? 0.0 : dayNumber;
  const TDateTimeParts parts = DecodeDateTime(value);
  const TDateParts& date = parts.Date;
  const TClockParts& time = parts.Time;
  // The value is decoded once, before tokenizing, so every token of the pattern reads from the
  // same parts.
  const std::vector<TPatternPart> tokens = ParsePattern(pattern);

  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TToken kind = tokens[i].Kind;
    switch (kind) {
      case TToken::Literal:
        text += tokens[i].Text;
        break;
      case TToken::Year4:
        text += Padded(date.Year, 4);
        break;
      case TToken::Year2:
        // Adding 100 before the second % keeps negative years at two non-negative digits: -5 gives
        // 95.
        text += Padded(((date.Year % 100) + 100) % 100, 2);
        break;
      case TToken::Month2:
        text += Padded(date.Month, 2);
        break;
      case TToken::MonthName:
        text += ShortMonthName(date.Month);
        break;
      case TToken::Day2:
        text += Padded(date.Day, 2);
        break;
      case TToken::Hour2:
      case TToken::Hour: {
        // The 12-hour form is used only when an am/pm token comes later in the pattern, not
        // earlier. Example: "h:nnam/pm" gives "1:05pm" at 13:05 and "12:30am" at 0:30, since hour
        // 0 maps to 12.
        const bool twelveHour = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.end(),
                                            [](const TPatternPart& p) { return p.Kind == TToken::AmPm; });
        const int hour = twelveHour ? (time.Hour % 12 == 0 ? 12 : time.Hour % 12) : time.Hour;
        text += Padded(hour, kind == TToken::Hour2 ? 2 : 1);
        break;
      }
      case TToken::Minute2:
        text += Padded(time.Minute, 2);
        break;
      case TToken::Second2:
        text += Padded(time.Second, 2);
        break;
      case TToken::Fraction:
        text += FractionDigits(time.MilliSecond);
        break;
      case TToken::AmPm:
        text += time.Hour < 12 ? "am" : "pm";
        break;
    }
  }
  return text;
}

// Example: MonthName true, ylYYYY, separator '-' and doDDMMYY give dd"-"mmm"-"yyyy, while ylNone
// gives dd"-"mmm. doYYMMDD and any other order reach the final year-month-day form.
std::string DatePattern(const TDTLabel& format) {
  const std::string_view month = format.MonthName() ? "mmm" : "mm";
  const std::string_view year = YearToken(format.YearLength());
  const std::string separator = QuotedLiteral(format.DateSeparator());
  switch (format.DateOrder()) {
    case TDateOrder::doMMDDYY:
      return JoinNonEmpty({month, "dd", year}, separator);
    case TDateOrder::doDDMMYY:
      return JoinNonEmpty({"dd", month, year}, separator);
    case TDateOrder::doYYMMDD:
      break;
  }
  return JoinNonEmpty({year, month, "dd"}, separator);
}

std::string MonthPattern(const TDTLabel& format) {
  const std::string_view month = format.MonthName() ? "mmm" : "mm";
  const std::string_view year = YearToken(format.YearLength());
  const std::string separator = QuotedLiteral(format.DateSeparator());
  // Only doYYMMDD puts the year first; every other order writes the month before the year.
  if (format.DateOrder() == TDateOrder::doYYMMDD) return JoinNonEmpty({year, month}, separator);
  return JoinNonEmpty({month, year}, separator);
}

// The level, clamped to 1..4, picks the row and the TimeFormat's numeric value, capped at 2, picks
// the column. Example: level 3, column 0 and ':' give hh":"nn":"ss, while separator code 0 gives
// hhnnss. A bare '.' is copied as a literal because it is no token.
std::string ClockPattern(int level, const TDTLabel& format) {
  // Rows are levels 1..4, columns the time formats; % stands for the time separator.
  static constexpr std::array<std::array<std::string_view, 3>, 4> patterns = {{
      {"hh%nn", "h\"h\"", "ham/pm"},
      {"hh%nn", "h\"h\"nn", "h%nnam/pm"},
      {"hh%nn%ss", "h\"h\"nn%ss", "h%nn\".\"ssam/pm"},
      {"hh%nn%ss.zz", "h\"h\"nn%ss.zz", "h%nn\".\"ss.zzam/pm"},
  }};
  const std::string_view pattern =
      patterns[std::clamp(level, 1, 4) - 1][std::min<std::size_t>(static_cast<std::size_t>(format.TimeFormat()), 2)];
  const std::string separator = QuotedLiteral(format.TimeSeparator());
  std::string result;
  for (const char c : pattern) {
    if (c == '%')
      result += separator;
    else
      result += c;
  }
  return result;
}

// ylYY writes two digits (year 7 gives "07"); ylYYYY and any other value write the full number
// without padding.
std::string YearText(int year, TYearLength length) {
  switch (length) {
    case TYearLength::ylNone:
      return {};
    case TYearLength::ylYY:
      return Padded(((year % 100) + 100) % 100, 2);
    case TYearLength::ylYYYY:
      break;
  }
  return std::to_string(year);
}

// Searches from the last entry back, returning the 1-based index of the highest entry whose Step
// passes StepFits, or 0 when none does.
int TimeStepEntry(double q) {
  for (int entry = static_cast<int>(TimeSteps.size()); entry >= 1; --entry)
    if (StepFits(TimeSteps[entry - 1].Step, q)) return entry;
  return 0;
}

// A tolerance in days: one millionth of a unit plus a few ulps of the day number, so it widens as
// values move away from day 0 and doubles get coarser.
double TickSlack(double dayNumber, double unitsPerDay) {
  constexpr double UnitShare = 1e-6;
  constexpr double LastPlaces = 4 * std::numeric_limits<double>::epsilon();
  return UnitShare / unitsPerDay + LastPlaces * std::fabs(dayNumber);
}

// Values within the slack of a whole number snap to it rather than rounding up: 3.0000001 with
// slack 1e-6 gives 3, while 3.2 gives 4.
double CeilUnits(double units, double slack) {
  const double nearest = std::nearbyint(units);
  return std::fabs(units - nearest) <= slack ? nearest : std::ceil(units);
}

TClockStep ClockStep(int level, double q, double rangeLow) {
  const TClockLevel& row = ClockLevels[std::clamp(level, 1, 4) - 1];
  const double unitsPerDay = row.UnitsPerDay;
  const double qUnits = q * unitsPerDay;
  std::size_t index = 0;
  for (std::size_t i = 0; i < row.Steps.size(); ++i)
    if (StepFits(row.Steps[i], qUnits)) index = i;
  const double step = row.Steps[index];
  const double day = std::floor(rangeLow);
  // Units since midnight, rounded up: the first whole unit not before rangeLow.
  const double units = CeilUnits((rangeLow - day) * unitsPerDay, TickSlack(rangeLow, unitsPerDay) * unitsPerDay);
  // The outer fmod makes the distance 0 when units is already a multiple. Example: unitsPerDay 24,
  // step 6, rangeLow 10.3 gives units 7.2, rounded up to 8, plus 4, which is 12 units, so the
  // first tick is 10.5.
  const double toNextMultiple = std::fmod(step - std::fmod(units, step), step);
  return TClockStep{step / unitsPerDay, row.ShortSpacing[index] / unitsPerDay,
                    day + (units + toNextMultiple) / unitsPerDay};
}

TCalendarStep DayStep(double a) {
  static constexpr std::array<TCalendarStep, 6> steps = {{{1, 1}, {2, 1}, {3, 1}, {7, 1}, {14, 7}, {28, 7}}};
  // Keeps the last entry of the list that fits, falling back to one day.
  TCalendarStep chosen = steps[0];
  for (const TCalendarStep& s : steps)
    if (StepFits(s.Step, a)) chosen = s;
  return chosen;
}

double FirstDayTick(double rangeLow, int step) {
  if (!std::isfinite(rangeLow)) return rangeLow;
  // Clamped to at least 1 so the division below cannot be by zero.
  step = std::max(step, 1);
  const int year = DecodeDate(rangeLow).Year;
  const auto january1 = static_cast<double>(DayNumberOf(year, 1, 1));
  const auto daysIn = static_cast<std::int64_t>(std::trunc(rangeLow - january1 + TickSlack(rangeLow, 1)));
  // Ticks restart at 1 January of each year, and rounding down leaves the result at or before
  // rangeLow. Example: step 7 and rangeLow 20.5 days into the year give 20 whole days, so 14 days
  // after 1 January.
  return january1 + static_cast<double>(step * (daysIn / step));
}

// Every candidate divides 12, so month ticks repeat alike each year.
int MonthStep(double a) {
  static constexpr std::array<int, 5> steps = {1, 2, 3, 4, 6};
  int chosen = 1;
  for (const int s : steps)
    if (StepFits(s, a)) chosen = s;
  return chosen;
}

TMonthOfYear NextMonth(TMonthOfYear m, int months) {
  // Months are counted from month 1 of year 0, and FloorDiv keeps negative counts right: month 1
  // of year 5 minus one month gives index 59, which is month 12 of year 4.
  const std::int64_t index = static_cast<std::int64_t>(m.Year) * 12 + (m.Month - 1) + months;
  return TMonthOfYear{static_cast<int>(FloorDiv(index, 12)), static_cast<int>(index - FloorDiv(index, 12) * 12) + 1};
}

TMonthOfYear FirstMonthTick(TDateParts low, int step, bool shortTicks) {
  TMonthOfYear month{low.Year, low.Month};
  // The do-while always advances at least one month, then stops on months where Month % step is 1:
  // step 3 gives months 1, 4, 7 and 10, step 6 gives 1 and 7.
  if (step > 1 && !shortTicks) {
    do {
      month = NextMonth(month, 1);
    } while (month.Month % step != 1);
  }
  return month;
}

TYearStep YearStep(double a, bool shortTicks) {
  // Beyond a hundred million years per interval no calendar range reaches; the cap keeps ints safe.
  a = std::clamp(std::isnan(a) ? 1.0 : a, 1.0, 1e8);
  int decade = 1;
  while (StepFits(decade * 10.0, a)) decade *= 10;
  const double mantissa = a / decade;
  const int factor = StepFits(5, mantissa) ? 5 : StepFits(2, mantissa) ? 2 : 1;
  const int step = decade * factor;
  if (!shortTicks || step <= 1) return {step, step};
  // Short ticks split a step of 50 into 10s, and steps of 20 or 100 into halves (10 and 50).
  return {step, factor == 5 ? step / 5 : step / 2};
}

int FirstYearTick(double rangeLow, int spacing) {
  spacing = std::max(spacing, 1);
  const int year = DecodeDate(rangeLow).Year;
  // For positive years this is the smallest multiple of spacing not below the year: year 21 with
  // spacing 10 gives 30, year 20 gives 20.
  int first = ((year - 1) / spacing + 1) * spacing;
  // Also a range that starts during 1 January leaves that day's midnight out.
  if (first == year && BeforeStart(static_cast<double>(DayNumberOf(year, 1, 1)), rangeLow, 1)) first += spacing;
  return first;
}

TDateTimeUnit ChooseDateTimeUnit(double rangeLow, double rangeHigh, int minTicks) {
  // Written as a negated conjunction so a NaN bound, which fails every comparison, also gives
  // Invalid.
  if (!(rangeHigh >= rangeLow && rangeLow >= FirstCalendarDay && rangeHigh <= MaxDateTimeRangeHigh))
    return TDateTimeUnit::Invalid;
  if (minTicks <= 0) return TDateTimeUnit::Years;
  // q is the length in days of one tick interval. Example: a 2-day range with 4 ticks gives q 0.5,
  // which selects Hours.
  const double q = (rangeHigh - rangeLow) / minTicks;
  // The same slack as for the steps: an interval meant as exactly a day stays with the clock.
  const auto atMost = [q](double limit) { return q <= limit * (1 + 1e-9); };
  // The limits are 10 ms, 1 second, 1 minute, about an hour, 1 day, 30 days and 366 days, each as
  // a fraction of a day.
  if (atMost(1.0 / 8640000)) return TDateTimeUnit::BelowSecond;
  if (atMost(1.0 / 86400)) return TDateTimeUnit::Hundredths;
  if (atMost(1.0 / 1440)) return TDateTimeUnit::Seconds;
  if (atMost(0.041667)) return TDateTimeUnit::Minutes;
  if (atMost(1)) return TDateTimeUnit::Hours;
  if (atMost(30)) return TDateTimeUnit::Days;
  if (atMost(366)) return TDateTimeUnit::Months;
  return TDateTimeUnit::Years;
}

// Maps clock units to levels 1..4, the rows that ClockPattern and ClockStep index. Every other
// unit gives 0, which both of those functions clamp to level 1.
int ClockLevelOf(TDateTimeUnit unit) {
  switch (unit) {
    case TDateTimeUnit::Hours:
      return 1;
    case TDateTimeUnit::Minutes:
      return 2;
    case TDateTimeUnit::Seconds:
      return 3;
    case TDateTimeUnit::Hundredths:
      return 4;
    default:
      return 0;
  }
}

}  // namespace zevo
