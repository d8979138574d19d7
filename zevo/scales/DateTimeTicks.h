#pragma once
// Tick positions and label texts of elapsed-time and calendar scales, as plain lists.  The scale
// control draws them (ScaleDateTime.cpp); keeping the choice apart from the drawing lets it be tested
// over thousands of ranges without a canvas.
#include <optional>
#include <string>
#include <vector>

#include "zevo/scales/DateTimeText.h"

namespace zevo {

class TDTLabel;

struct TDateTick {
  double Value;
  bool Long;         // long ticks carry a label
  std::string Text;  // empty for short ticks
};

struct TCalendarRange {
  double Low;
  double High;
  int MinTicks;  // 0: one interval over the whole range
  bool ShortTicks;
};

// Every loop stops here at the latest, whatever the range.
inline constexpr int MaxDateTicks = 100000;

// 1 January of every spacing-th year; a year past 9999 becomes the calendar's last day, once.
std::vector<TDateTick> YearTicks(const TCalendarRange& range, TYearLength yearLength);
// The 1st of every month (short ticks) or of every step-th month.
std::vector<TDateTick> MonthTicks(const TCalendarRange& range, const TDTLabel& format);
// Every day, week or step days, long ticks every step days counted from the first tick.
std::vector<TDateTick> DayTicks(const TCalendarRange& range, const TDTLabel& format);
// Multiples of the clock step counted from midnight, at level 1..4 (hours .. hundredths).
std::vector<TDateTick> ClockTicks(int level, const TCalendarRange& range, const TDTLabel& format);
// The ticks of a drawable calendar unit (nothing for Invalid and BelowSecond).  Month, day and clock
// ticks stop at the calendar's end.
std::vector<TDateTick> CalendarTicks(TDateTimeUnit unit, const TCalendarRange& range, const TDTLabel& format);

// Decides, long tick by long tick, whether a time-of-day label gets the date beside it.
class TDateLineRule {
 public:
  explicit TDateLineRule(TDateForTime mode) : FMode(mode) {}
  bool WriteAt(double tick);

 private:
  TDateForTime FMode;
  bool FWritten = false;
  TDateParts FLastDate;
};

struct TTimeTicks {
  int Entry;                  // the step table entry used (1..27)
  std::vector<double> Short;  // every position in range, long ones included
  std::vector<TDateTick> Long;
};
// Elapsed-time ticks of a range in seconds; nothing when no step of the table fits (the scale then
// shows numbers).  Reversed ranges run downwards.
std::optional<TTimeTicks> TimeTicks(double rangeLow, double rangeHigh, int minTicks);

}  // namespace zevo
