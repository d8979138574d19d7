#pragma once
// How messages name one of a chart's 32 axes, so that an error or a note drawn on an axis says which
// axis it is about: "layer 3 y axis: Logarithmic axis must not be negative.".
#include <string>
#include <string_view>

namespace zevo {

enum class TAxisDirection : unsigned char { adX, adY };

// "layer 3 y axis".
std::string ChartAxisName(int layer, TAxisDirection direction);
// "NAME: TEXT"; with an empty name (a scale that is no chart's axis) the text as it is.
std::string AxisMessage(std::string_view axisName, std::string_view text);

}  // namespace zevo
