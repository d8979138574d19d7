/*
 * Keeps one axis's range, minimum span, logarithmic switch, label type and visibility consistent
 * as each is set, and reports setter calls through the change handler. The range setters and
 * SetMinRange keep the two ends at least MinRange apart. SetLogarithmic, SetLabelType and the
 * range setters keep a logarithmic axis off non-positive ends and date labels. Assign copies the
 * raw fields, and the published table exposes the same getters and setters to form descriptions.
 */
#include "scales/ScaleProps.h"

#include <cmath>

namespace zevo {

void TScaleProps::Changed() {
  if (FOnChange) FOnChange(this);
}

void TScaleProps::SetRangeLow(double value) {
  // Closeness is tested first: with low 0, high 1 and MinRange 1e-10, SetRangeLow(1) gives low 1
  // and high 1 + 1e-10.
  if (std::fabs(FRangeHigh - value) < FMinRange) {
    FRangeLow = value;
    FRangeHigh = value + FMinRange;
  } else if (!(FLogarithmic && value < LogThreshold)) {
    FRangeLow = value;
  }
  Changed();
}

void TScaleProps::SetRangeHigh(double value) {
  if (std::fabs(value - FRangeLow) < FMinRange) {
    FRangeHigh = value;
    FRangeLow = value - FMinRange;
  } else if (!(FLogarithmic && value < LogThreshold)) {
    FRangeHigh = value;
  }
  Changed();
}

void TScaleProps::SetLogarithmic(bool value) {
  // Switching off, or any value while loading, is stored as given; switching on otherwise needs
  // both ends at or above LogThreshold and labels other than date/time.
  if (!value || FLoading) {
    FLogarithmic = value;
  } else if (FRangeLow >= LogThreshold && FRangeHigh >= LogThreshold && FLabelType != TFigType::ftDateTime) {
    FLogarithmic = true;
  }
  Changed();
}

void TScaleProps::SetMinRange(double value) {
  if (!(value > LogThreshold)) return;
  FMinRange = value;
  // Notifies only when the range had to widen: 2..2.5 with a new minimum of 1 becomes 1.75..2.75
  // about the centre 2.25.
  if (std::fabs(FRangeHigh - FRangeLow) >= value) return;
  const double centre = (FRangeHigh + FRangeLow) / 2;
  FRangeLow = centre - value / 2;
  FRangeHigh = centre + value / 2;
  Changed();
}

void TScaleProps::SetLabelType(TFigType value) {
  FLabelType = value;
  // Clears the logarithmic flag directly instead of going through SetLogarithmic.
  if (value == TFigType::ftDateTime) FLogarithmic = false;
  Changed();
}

void TScaleProps::SetVisible(bool value) {
  FVisible = value;
  Changed();
}

void TScaleProps::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TScaleProps*>(&source);
  if (other == nullptr) AssignError(&source, *this);
  FOnChange = other->FOnChange;
  FLogarithmic = other->FLogarithmic;
  FLabelType = other->FLabelType;
  FLoading = other->FLoading;
  FRangeLow = other->FRangeLow;
  FRangeHigh = other->FRangeHigh;
  FMinRange = other->FMinRange;
  FVisible = other->FVisible;
}

std::span<const TPropertyInfo> TScaleProps::PublishedProperties() const {
  // Built once on the first call and shared by every instance.
  static const std::array<TPropertyInfo, 6> table = {
      Property<&TScaleProps::Logarithmic, &TScaleProps::SetLogarithmic>("Logarithmic", "False"),
      Property<&TScaleProps::LabelType, &TScaleProps::SetLabelType>("LabelType", "ftNum"),
      Property<&TScaleProps::MinRange, &TScaleProps::SetMinRange>("MinRange"),
      Property<&TScaleProps::RangeLow, &TScaleProps::SetRangeLow>("RangeLow"),
      Property<&TScaleProps::RangeHigh, &TScaleProps::SetRangeHigh>("RangeHigh"),
      Property<&TScaleProps::Visible, &TScaleProps::SetVisible>("Visible", "False"),
  };
  return table;
}

}  // namespace zevo
