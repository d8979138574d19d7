#pragma once
// Between property texts (what a property's Get gives and its Set takes) and the values a form
// description writes: strings quoted, floats with 18 decimals, colours without a name as integers,
// sets with their members spaced.
#include <string>

#include "zevo/persistence/DescriptionTree.h"
#include "zevo/persistence/Published.h"

namespace zevo {

// A float with 18 decimals ("250.000000000000000000") when that reads back as the same number, else
// in the shortest exponent form that does ("1.5E-300").
std::string FloatText(double value);

// The description value of a property text, for a property of that syntax.
TDescriptionValue DescriptionValue(TValueSyntax syntax, const std::string& propertyText);

// The property text of a value read from a description.  A value of a kind the syntax does not take
// raises EConvertError; whether the property accepts the text is its own Check's business.
std::string PropertyTextOf(TValueSyntax syntax, const TDescriptionValue& value);

}  // namespace zevo
