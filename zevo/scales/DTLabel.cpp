/*
 * Stores the seven date and time label settings. Assign copies them field by field from another
 * label, the published-property table pairs each with its getter and setter so it can be read and
 * written by name, and every setter stores its value and calls Changed so the owner learns of the
 * change.
 */
#include "zevo/scales/DTLabel.h"

#include <array>

namespace zevo {

void TDTLabel::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TDTLabel*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // The fields are written directly, not through the setters, so copying all seven raises no
  // Changed at all.
  FTimeFormat = other->FTimeFormat;
  FDateSeparator = other->FDateSeparator;
  FTimeSeparator = other->FTimeSeparator;
  FYearLength = other->FYearLength;
  FMonthName = other->FMonthName;
  FDateOrder = other->FDateOrder;
  FDateForTime = other->FDateForTime;
}

std::span<const TPropertyInfo> TDTLabel::PublishedProperties() const {
  // One static table serves every instance; the array size must match the number of entries
  // listed.
  static constexpr std::array<TPropertyInfo, 7> properties = {
      Property<&TDTLabel::TimeFormat, &TDTLabel::SetTimeFormat>("TimeFormat"),
      Property<&TDTLabel::DateSeparator, &TDTLabel::SetDateSeparator>("DateSeparator"),
      Property<&TDTLabel::TimeSeparator, &TDTLabel::SetTimeSeparator>("TimeSeparator"),
      Property<&TDTLabel::YearLength, &TDTLabel::SetYearLength>("YearLength"),
      Property<&TDTLabel::MonthName, &TDTLabel::SetMonthName>("MonthName"),
      Property<&TDTLabel::DateOrder, &TDTLabel::SetDateOrder>("DateOrder"),
      Property<&TDTLabel::DateForTime, &TDTLabel::SetDateForTime>("DateForTime"),
  };
  return properties;
}

void TDTLabel::SetTimeFormat(TTimeFormat value) {
  FTimeFormat = value;
  Changed();
}

void TDTLabel::SetDateOrder(TDateOrder value) {
  FDateOrder = value;
  Changed();
}

void TDTLabel::SetDateSeparator(char value) {
  // The early return keeps a repeated value from raising Changed and the repaint that follows it.
  if (value == FDateSeparator) return;
  FDateSeparator = value;
  Changed();
}

void TDTLabel::SetTimeSeparator(char value) {
  if (value == FTimeSeparator) return;
  FTimeSeparator = value;
  Changed();
}

void TDTLabel::SetYearLength(TYearLength value) {
  if (value == FYearLength) return;
  FYearLength = value;
  Changed();
}

void TDTLabel::SetMonthName(bool value) {
  if (value == FMonthName) return;
  FMonthName = value;
  Changed();
}

void TDTLabel::SetDateForTime(TDateForTime value) {
  if (value == FDateForTime) return;
  FDateForTime = value;
  Changed();
}

}  // namespace zevo
