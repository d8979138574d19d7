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
  TTimeFormat TimeFormat() const { return FTimeFormat; }
  void SetTimeFormat(TTimeFormat value);
  char DateSeparator() const { return FDateSeparator; }
  void SetDateSeparator(char value);
  char TimeSeparator() const { return FTimeSeparator; }
  void SetTimeSeparator(char value);
  TYearLength YearLength() const { return FYearLength; }
  void SetYearLength(TYearLength value);
  bool MonthName() const { return FMonthName; }
  void SetMonthName(bool value);
  TDateOrder DateOrder() const { return FDateOrder; }
  void SetDateOrder(TDateOrder value);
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
