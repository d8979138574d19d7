#pragma once
// What a published property holds, however it is set (by code, by name, from a form description):
// a float property a finite number, a text property at most MaxTextLength bytes.  Form descriptions
// write every value a property can hold, and read texts up to the same length, so whatever is
// written reads back.
#include <cstddef>
#include <string_view>

#include "zevo/Export.h"

namespace zevo {

// The longest text a string property takes (captions, labels, tick texts, names): room for any text
// a chart shows, while bounding what one string of an untrusted description may make us allocate.
inline constexpr std::size_t MaxTextLength = 1024 * 1024;

// `value` itself when it is finite; NaN and the infinities raise EConvertError naming `property`.
// The range ends of axes and scales are the exception: they ignore such values silently, as the pan
// and zoom arithmetic that feeds them expects.
ZEVO_EXPORT double FiniteValue(double value, std::string_view property);

// Raises EConvertError naming `property` for a text longer than MaxTextLength bytes.
ZEVO_EXPORT void CheckTextLength(std::string_view text, std::string_view property);

}  // namespace zevo
