#pragma once
// How date and time tick labels look: the time-of-day pattern, the separators, the year length, month
// names or numbers, the order of day, month and year, and when a time-of-day scale also writes the
// date.  Every scale owns one as its DateFormat and repaints when it notifies.
#include <span>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

// The look of date and time tick labels, owned by each scale and axis settings object as its
// DateFormat.  A new object has the defaults below; a scale's or an axis' starts with the separators
// '-' and ':', four-digit years, month names, day-month-year order and the date once a day.
class ZEVO_EXPORT TDTLabel : public TSettingsObject {
 public:
  TDTLabel() = default;
  TDTLabel(const TDTLabel&) = delete;
  TDTLabel& operator=(const TDTLabel&) = delete;

  std::string_view ClassName() const override { return "TDTLabel"; }
  // Copies the seven settings from another TDTLabel without notifying (the handler stays this
  // label's own); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  std::span<const TPropertyInfo> PublishedProperties() const override;

  // TimeFormat and DateOrder notify on every assignment; the others only when the value changes.
  // How time-of-day labels write the time; default tfHHMMSS.
  TTimeFormat TimeFormat() const { return FTimeFormat; }
  void SetTimeFormat(TTimeFormat value);
  // Written between the parts of a date; code 0 (the default) writes nothing.
  char DateSeparator() const { return FDateSeparator; }
  void SetDateSeparator(char value);
  // Written between hours, minutes and seconds; code 0 (the default) writes nothing.
  char TimeSeparator() const { return FTimeSeparator; }
  void SetTimeSeparator(char value);
  // How dates write the year; default ylNone.
  TYearLength YearLength() const { return FYearLength; }
  void SetYearLength(TYearLength value);
  // Months as abbreviated names of the process's locale instead of two digits; default false.
  bool MonthName() const { return FMonthName; }
  void SetMonthName(bool value);
  // The order of the date's parts; default doMMDDYY.
  TDateOrder DateOrder() const { return FDateOrder; }
  void SetDateOrder(TDateOrder value);
  // Which time-of-day labels also get the date; default dtNone.
  TDateForTime DateForTime() const { return FDateForTime; }
  void SetDateForTime(TDateForTime value);

 private:
  TTimeFormat FTimeFormat = TTimeFormat::tfHHMMSS;
  char FDateSeparator = '\0';
  char FTimeSeparator = '\0';
  TYearLength FYearLength = TYearLength::ylNone;
  bool FMonthName = false;
  TDateOrder FDateOrder = TDateOrder::doMMDDYY;
  TDateForTime FDateForTime = TDateForTime::dtNone;
};

}  // namespace zevo
