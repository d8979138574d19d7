/*
 * The two guards that property setters call before they store a value. Each returns quietly on
 * acceptable input; otherwise it throws an EConvertError whose message begins with the property's
 * name.
 */
#include "zevo/persistence/PropertyValues.h"

#include <cmath>
#include <string>

#include "zevo/persistence/Object.h"

namespace zevo {

double FiniteValue(double value, std::string_view property) {
  if (std::isfinite(value)) return value;
  // NaN is tested first because it compares false with zero, so without that test it would be
  // reported as -infinity.
  throw EConvertError(std::string(property) + " must be a finite number, not " +
                      (std::isnan(value) ? "NaN" : value > 0 ? "infinity" : "-infinity"));
}

void CheckTextLength(std::string_view text, std::string_view property) {
  if (text.size() <= MaxTextLength) return;
  throw EConvertError(std::string(property) + " takes at most " + std::to_string(MaxTextLength) + " bytes of text, not " +
                      std::to_string(text.size()));
}

}  // namespace zevo
