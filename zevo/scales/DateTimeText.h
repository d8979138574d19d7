#pragma once
// Pure date and time arithmetic for the scale's time and calendar labels: day numbers, label texts,
// the step tables and the choice of the first tick.  Nothing here draws, so all of it is tested
// directly.
//
// Day numbers: the integer part counts days from 30 December 1899 (day 0), negative before it; the
// fraction is the time of day (0.5 is noon), also for negative numbers, so the time line is linear.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/support/Enums.h"

namespace zevo {

class TDTLabel;

// 1 January of year 1 and 31 December 9999: the ends of the calendar.
inline constexpr double FirstCalendarDay = -693593.0;
inline constexpr double LastCalendarDay = 2958465.0;  // 31 December 9999, the calendar's last day.
// The highest RangeHigh a calendar scale accepts (beyond the calendar's end, see YearTicks).
inline constexpr double MaxDateTimeRangeHigh = 3000000.0;

// A calendar date; the default is day 0.
struct ZEVO_EXPORT TDateParts {
  int Year = 1899;  // 1..9999 for dates of the calendar
  int Month = 12;   // 1..12
  int Day = 30;     // 1..31
  // Same year, month and day.
  friend bool operator==(const TDateParts&, const TDateParts&) = default;
};

// A time of day to the millisecond.
struct ZEVO_EXPORT TClockParts {
  int Hour = 0;         // 0..23
  int Minute = 0;       // 0..59
  int Second = 0;       // 0..59
  int MilliSecond = 0;  // 0..999
  // Same time to the millisecond.
  friend bool operator==(const TClockParts&, const TClockParts&) = default;
};

// A day number taken apart (DecodeDateTime).
struct ZEVO_EXPORT TDateTimeParts {
  TDateParts Date;   // the day, from the integer part
  TClockParts Time;  // the time of day, from the fraction
};

// Gregorian rule for any year (every fourth, not centuries unless divisible by 400).
ZEVO_EXPORT bool IsLeapYear(int year);
// 28..31 for months 1..12, 0 for any other month.
ZEVO_EXPORT int DaysInMonth(int year, int month);
// The day number of a date of years 1..9999; nothing for any other date.
ZEVO_EXPORT std::optional<double> EncodeDate(int year, int month, int day);
// Date and time of a day number, rounded to the nearest millisecond on the time line (so 0.9999999999
// is day 1 at midnight).  Non-finite values read as day 0; the magnitude is limited to a billion days.
ZEVO_EXPORT TDateTimeParts DecodeDateTime(double dayNumber);
// The date of a day number, as DecodeDateTime gives it.
inline TDateParts DecodeDate(double dayNumber) { return DecodeDateTime(dayNumber).Date; }

// Elapsed time of `seconds`: a blank or "-", then hours (not wrapped at 24), minutes and seconds with
// at least two digits each, and with `withMilliseconds` a "." and three digits.  The value is rounded
// to the millisecond first, so a tick computed as 59.9999999999 reads 00:01:00.  Empty when not finite.
ZEVO_EXPORT std::string TimeText(double seconds, bool withMilliseconds);

// The abbreviated name of `month` (1..12) in the process's LC_TIME locale ("May" in the C locale).
ZEVO_EXPORT std::string ShortMonthName(int month);

// Writes a day number through a date-time pattern.  Tokens: yyyy, yy, mm, mmm, dd, hh, h, nn, ss, zz,
// am/pm, and text in double or single quotes; every other character stands for itself.  hh and h
// count 1..12 when an am/pm follows them in the pattern.  zz is the fraction of the second as decimals,
// at least two of them (10 ms gives 01, 500 ms gives 50, 5 ms gives 005).
ZEVO_EXPORT std::string FormatDateValue(std::string_view pattern, double dayNumber);

// Patterns built from the date format settings.  A separator of code 0 writes nothing.
ZEVO_EXPORT std::string DatePattern(const TDTLabel& format);   // day labels and date lines
ZEVO_EXPORT std::string MonthPattern(const TDTLabel& format);  // month labels
// Time-of-day labels of clock level 1..4 (hours to hundredths; other levels are clamped) in the format's
// TimeFormat, with its time separator.
ZEVO_EXPORT std::string ClockPattern(int level, const TDTLabel& format);

// The text of a day tick or date line: the day number through DatePattern.
inline std::string DateText(double dayNumber, const TDTLabel& format) {
  return FormatDateValue(DatePattern(format), dayNumber);
}
// The text of a month tick: the day number through MonthPattern.
inline std::string MonthText(double dayNumber, const TDTLabel& format) {
  return FormatDateValue(MonthPattern(format), dayNumber);
}
// The text of a time-of-day tick: the day number through ClockPattern.
inline std::string ClockText(int level, double dayNumber, const TDTLabel& format) {
  return FormatDateValue(ClockPattern(level, format), dayNumber);
}
// A year tick's text: empty, two digits, or the year without leading zeros.
ZEVO_EXPORT std::string YearText(int year, TYearLength length);

// --- elapsed-time steps ---
// One step an elapsed-time scale may take between long ticks.
struct ZEVO_EXPORT TTimeStepEntry {
  double Step;         // seconds
  int ShortIntervals;  // short-tick intervals per step
};
// The elapsed-time steps, ascending, from a millisecond to a day (entry 28, which no scale uses).
inline constexpr std::array<TTimeStepEntry, 28> TimeSteps = {{
    {0.001, 5}, {0.002, 4}, {0.005, 5}, {0.01, 5},  {0.02, 4},  {0.05, 5},   {0.1, 5},
    {0.2, 4},   {0.5, 5},   {1, 5},     {2, 4},     {5, 5},     {10, 5},     {20, 4},
    {30, 6},    {60, 6},    {120, 6},   {180, 6},   {300, 5},   {600, 5},    {1200, 6},
    {1800, 6},  {3600, 6},  {7200, 4},  {14400, 4}, {21600, 6}, {43200, 6},  {86400, 6},
}};
// Steps are compared with the quotient q with this relative slack, so that a range meant as exactly
// one hour (or day, or year) does not fall to the next smaller step through rounding.
inline bool StepFits(double step, double q) { return step <= q * (1 + 1e-9); }

// The 1-based number of the largest entry whose step is at most q, 0 when none is.  Entry 28 (a day)
// and 0 mean that no elapsed-time step fits.
ZEVO_EXPORT int TimeStepEntry(double q);
// Entries up to this one (steps up to half a second) write milliseconds.
inline constexpr int LastMillisecondEntry = 9;

// --- representation error ---
// Day numbers are rarely exact in binary: 08:00 is a third of a day, so f x 24 comes out a hair off 8.
// Wherever a day number is rounded to a tick or compared with a range end, an error this small (in
// days) is absorbed: a millionth of the tick unit (unitsPerDay units make a day: 24 for hours, 1 for
// days and longer units) plus a few units in the last place of the day number itself.
double TickSlack(double dayNumber, double unitsPerDay);
// `units` rounded up to a whole number, taking a value within `slack` of a whole number as that one.
double CeilUnits(double units, double slack);
// Whether `tick` lies before `rangeLow` by more than the representation error of ticks in that unit.
inline bool BeforeStart(double tick, double rangeLow, double unitsPerDay) {
  return tick < rangeLow - TickSlack(rangeLow, unitsPerDay);
}

// --- time-of-day steps ---
// The steps of one clock level, in its unit.
struct ZEVO_EXPORT TClockLevel {
  int UnitsPerDay;                  // units in a day: 24 hours, 1440 minutes, ...
  std::array<int, 6> Steps;         // the long-tick steps it may take, ascending
  std::array<int, 6> ShortSpacing;  // units between short ticks for the step at the same index
};
// Levels 1..4: hours, minutes, seconds, hundredths of a second.
inline constexpr std::array<TClockLevel, 4> ClockLevels = {{
    {24, {1, 2, 3, 6, 8, 12}, {1, 1, 1, 2, 2, 3}},
    {1440, {1, 2, 5, 10, 20, 30}, {1, 1, 1, 2, 5, 10}},
    {86400, {1, 2, 5, 10, 20, 30}, {1, 1, 1, 2, 5, 10}},
    {8640000, {1, 2, 5, 10, 20, 50}, {1, 1, 1, 5, 10, 10}},
}};

// The ticks of a time-of-day scale.
struct ZEVO_EXPORT TClockStep {
  double Step;          // days between long ticks
  double ShortSpacing;  // days between short ticks
  double First;         // the first multiple of the step, counted from midnight, not before rangeLow
};
// q is the range in days divided by MinTicks; level is clamped to 1..4.
ZEVO_EXPORT TClockStep ClockStep(int level, double q, double rangeLow);

// --- calendar steps ---
// The ticks of a day scale (DayStep).
struct ZEVO_EXPORT TCalendarStep {
  int Step;          // days between long ticks
  int ShortSpacing;  // days between short ticks
};
// Days: the largest of 1, 2, 3, 7, 14, 28 not above a (days per interval), 1 when none; short ticks
// every day, or every week for 14 and 28.
ZEVO_EXPORT TCalendarStep DayStep(double a);
// The day of the first day tick: the multiple of `step` days counted from 1 January of the year of
// rangeLow that lies at or just before rangeLow.
ZEVO_EXPORT double FirstDayTick(double rangeLow, int step);
// Months: the largest of 1, 2, 3, 4, 6 not above a (months per interval), 1 when none.
ZEVO_EXPORT int MonthStep(double a);

// A month of a year, the position of a month tick.
struct ZEVO_EXPORT TMonthOfYear {
  int Year;   // any year; NextMonth does not stop at the calendar's ends
  int Month;  // 1..12
  // Same year and month.
  friend bool operator==(const TMonthOfYear&, const TMonthOfYear&) = default;
};
// The month `months` later (earlier when negative), across year boundaries.
ZEVO_EXPORT TMonthOfYear NextMonth(TMonthOfYear m, int months);
// The month of the first month tick.  Without short ticks and with a step above 1, the month always
// advances at least once, to one of the months 1, 1 + step, 1 + 2 step, ...
ZEVO_EXPORT TMonthOfYear FirstMonthTick(TDateParts low, int step, bool shortTicks);

// The ticks of a year scale (YearStep).
struct ZEVO_EXPORT TYearStep {
  int Step;     // years between labelled ticks: 1, 2 or 5 times a power of ten
  int Spacing;  // years between ticks
};
// a is years per interval (below 1 counts as 1).
ZEVO_EXPORT TYearStep YearStep(double a, bool shortTicks);
// The year of the first year tick: the smallest multiple of spacing not below the year of rangeLow,
// one spacing later when rangeLow lies after the start of 1 January of that year.
ZEVO_EXPORT int FirstYearTick(double rangeLow, int spacing);

// --- which routine draws a calendar scale ---
// The unit a calendar scale counts its ticks in, chosen from the range per interval.
enum class TDateTimeUnit : std::uint8_t {
  Invalid,      // range ends out of order or outside the calendar
  BelowSecond,  // too fine even for hundredths of a second
  Hundredths,   // time of day to hundredths of a second (intervals up to a second)
  Seconds,      // time of day to seconds (intervals up to a minute)
  Minutes,      // time of day to minutes (intervals up to an hour)
  Hours,        // time of day in hours (intervals up to a day)
  Days,         // dates (intervals up to 30 days)
  Months,       // months (intervals up to 366 days)
  Years,        // years (longer intervals, and MinTicks 0)
};
// MinTicks 0 has no interval length, so it gets the coarsest unit (years).
ZEVO_EXPORT TDateTimeUnit ChooseDateTimeUnit(double rangeLow, double rangeHigh, int minTicks);
// The clock level (1..4) of a time-of-day unit.
ZEVO_EXPORT int ClockLevelOf(TDateTimeUnit unit);

}  // namespace zevo
