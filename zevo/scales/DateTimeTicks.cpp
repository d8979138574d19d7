#include "zevo/scales/DateTimeTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "zevo/scales/DTLabel.h"

namespace zevo {

namespace {

// A tick this close above the range's end still belongs to it.
constexpr double EndTolerance = 1e-8;
// Ticks from here on would read as 1 January of year 10000 (texts are rounded to the millisecond).
constexpr double CalendarEnd = LastCalendarDay + 1 - 0.5 / 86400000;

bool Drawable(const TCalendarRange& range) { return std::isfinite(range.Low) && std::isfinite(range.High); }

bool NotPastHigh(double tick, const TCalendarRange& range) { return tick - range.High < EndTolerance; }

// MinTicks 0 asks for no particular number of intervals: the whole range is one.
int Intervals(const TCalendarRange& range) { return std::max(range.MinTicks, 1); }

int PositiveMod(double value, int divisor) {
  const auto n = static_cast<std::int64_t>(std::nearbyint(value));
  const auto m = static_cast<int>(n % divisor);
  return m < 0 ? m + divisor : m;
}

TDateTick MakeTick(double value, bool isLong, std::string text) {
  return TDateTick{value, isLong, isLong ? std::move(text) : std::string()};
}

}  // namespace

std::vector<TDateTick> YearTicks(const TCalendarRange& range, TYearLength yearLength) {
  std::vector<TDateTick> ticks;
  if (!Drawable(range)) return ticks;
  const TYearStep step = YearStep((range.High - range.Low) / 365.25 / Intervals(range), range.ShortTicks);
  int year = FirstYearTick(range.Low, step.Spacing);
  for (int i = 0; i < MaxDateTicks; ++i, year += step.Spacing) {
    // Past year 9999 the calendar ends: its last day is the final tick, and the loop stops there.
    const bool pastCalendar = year > 9999;
    const int shownYear = std::min(year, 9999);
    const std::optional<double> tick = pastCalendar ? LastCalendarDay : EncodeDate(year, 1, 1);
    if (!tick) continue;  // before year 1
    if (!NotPastHigh(*tick, range)) break;
    if (*tick >= range.Low || !pastCalendar) {
      const bool isLong = !(range.ShortTicks && shownYear % step.Step != 0);
      ticks.push_back(MakeTick(*tick, isLong, YearText(shownYear, yearLength)));
    }
    if (pastCalendar) break;
  }
  return ticks;
}

std::vector<TDateTick> MonthTicks(const TCalendarRange& range, const TDTLabel& format) {
  std::vector<TDateTick> ticks;
  if (!Drawable(range)) return ticks;
  const int step = MonthStep((range.High - range.Low) / 30.4375 / Intervals(range));
  const int advance = range.ShortTicks ? 1 : step;
  TMonthOfYear month = FirstMonthTick(DecodeDate(range.Low), step, range.ShortTicks);
  for (int i = 0; i < MaxDateTicks; ++i, month = NextMonth(month, advance)) {
    const std::optional<double> tick = EncodeDate(month.Year, month.Month, 1);
    if (!tick || !NotPastHigh(*tick, range)) break;
    if (BeforeStart(*tick, range.Low, 1)) continue;
    const bool isLong = !(range.ShortTicks && step != 1 && month.Month % step != 1);
    ticks.push_back(MakeTick(*tick, isLong, MonthText(*tick, format)));
  }
  return ticks;
}

std::vector<TDateTick> DayTicks(const TCalendarRange& range, const TDTLabel& format) {
  std::vector<TDateTick> ticks;
  if (!Drawable(range)) return ticks;
  const TCalendarStep step = DayStep((range.High - range.Low) / Intervals(range));
  const double first = FirstDayTick(range.Low, step.Step);
  // Long ticks keep the rhythm of the first tick, across day 0 as well.
  const int longPhase = PositiveMod(first, step.Step);
  const int advance = range.ShortTicks ? step.ShortSpacing : step.Step;
  for (int i = 0; i < MaxDateTicks; ++i) {
    const double tick = first + static_cast<double>(i) * advance;
    if (!NotPastHigh(tick, range) || tick >= CalendarEnd) break;
    if (BeforeStart(tick, range.Low, 1)) continue;
    const bool isLong = !(range.ShortTicks && PositiveMod(tick, step.Step) != longPhase);
    ticks.push_back(MakeTick(tick, isLong, DateText(tick, format)));
  }
  return ticks;
}

std::vector<TDateTick> ClockTicks(int level, const TCalendarRange& range, const TDTLabel& format) {
  std::vector<TDateTick> ticks;
  if (!Drawable(range)) return ticks;
  const TClockStep step = ClockStep(level, (range.High - range.Low) / Intervals(range), range.Low);
  const double unitsPerDay = ClockLevels[static_cast<std::size_t>(std::clamp(level, 1, 4) - 1)].UnitsPerDay;
  double first = step.First;
  // With short ticks the drawing starts with the short ticks before the first long one (a first tick
  // at the start, up to representation error, is not before it).
  for (int i = 0; range.ShortTicks && BeforeStart(range.Low, first, unitsPerDay) && i < MaxDateTicks; ++i)
    first -= step.ShortSpacing;
  const double advance = range.ShortTicks ? step.ShortSpacing : step.Step;
  for (int i = 0; i < MaxDateTicks; ++i) {
    const double tick = first + static_cast<double>(i) * advance;
    if (!NotPastHigh(tick, range) || tick >= CalendarEnd) break;
    if (BeforeStart(tick, range.Low, unitsPerDay)) continue;
    const double steps = tick / step.Step;
    const bool isLong = !range.ShortTicks || std::fabs(steps - std::nearbyint(steps)) <= 0.1;
    ticks.push_back(MakeTick(tick, isLong, ClockText(level, tick, format)));
  }
  return ticks;
}

std::vector<TDateTick> CalendarTicks(TDateTimeUnit unit, const TCalendarRange& range, const TDTLabel& format) {
  switch (unit) {
    case TDateTimeUnit::Years:
      return YearTicks(range, format.YearLength());
    case TDateTimeUnit::Months:
      return MonthTicks(range, format);
    case TDateTimeUnit::Days:
      return DayTicks(range, format);
    case TDateTimeUnit::Hours:
    case TDateTimeUnit::Minutes:
    case TDateTimeUnit::Seconds:
    case TDateTimeUnit::Hundredths:
      return ClockTicks(ClockLevelOf(unit), range, format);
    case TDateTimeUnit::Invalid:
    case TDateTimeUnit::BelowSecond:
      break;
  }
  return {};
}

bool TDateLineRule::WriteAt(double tick) {
  const TDateParts day = DecodeDate(tick);
  switch (FMode) {
    case TDateForTime::dtNone:
      return false;
    case TDateForTime::dtOnePerChart:
      if (FWritten) return false;
      break;
    case TDateForTime::dtOnePerDay:
      if (FWritten && day == FLastDate) return false;
      break;
    case TDateForTime::dtAllTicks:
      break;
  }
  FWritten = true;
  FLastDate = day;
  return true;
}

std::optional<TTimeTicks> TimeTicks(double rangeLow, double rangeHigh, int minTicks) {
  if (minTicks <= 0 || !std::isfinite(rangeLow) || !std::isfinite(rangeHigh) || rangeLow == rangeHigh)
    return std::nullopt;
  const int entry = TimeStepEntry(std::fabs(rangeHigh - rangeLow) / minTicks);
  if (entry == 0 || entry == static_cast<int>(TimeSteps.size())) return std::nullopt;

  const double dir = rangeHigh > rangeLow ? 1.0 : -1.0;
  const double step = dir * TimeSteps[entry - 1].Step;
  const double shortStep = step / TimeSteps[entry - 1].ShortIntervals;
  // The last multiple of the step at or before the range start; the slack keeps a start that is a
  // multiple up to rounding from slipping a whole step back.  (A slack relative to the quotient would
  // move the start by thousands of steps for values far from zero.)
  const double first = std::floor(rangeLow / step + 1e-9) * step;
  // Both ends widened by a billionth outwards, in the scale's own direction, so that rounding does
  // not drop the end ticks of ascending or descending scales.
  const double lowerBound = rangeLow - dir * 1e-9 * std::fabs(rangeLow);
  const double upperBound = rangeHigh + dir * 1e-9 * std::fabs(rangeHigh);
  const auto count = static_cast<int>(std::clamp((rangeHigh - first) / shortStep, 0.0, double{MaxDateTicks})) + 2;
  const bool withMilliseconds = entry <= LastMillisecondEntry;

  TTimeTicks ticks{entry, {}, {}};
  for (int u = 0; u <= count; ++u) {
    const double v = first + u * shortStep;
    if (!(dir * v >= dir * lowerBound && dir * v <= dir * upperBound)) continue;
    ticks.Short.push_back(v);
    const double r = v / step;
    const double nearest = r >= 0 ? std::trunc(r + 0.5) : std::trunc(r - 0.5);
    if (std::fabs(r - nearest) < 0.01) ticks.Long.push_back(TDateTick{v, true, TimeText(v, withMilliseconds)});
  }
  return ticks;
}

}  // namespace zevo
