/*
 * Formats the name of one chart axis and puts it in front of a message about that axis.
 */
#include "zevo/scales/AxisName.h"

namespace zevo {

std::string ChartAxisName(int layer, TAxisDirection direction) {
  std::string name = "layer ";
  name += std::to_string(layer);
  name += direction == TAxisDirection::adX ? " x axis" : " y axis";
  return name;
}

std::string AxisMessage(std::string_view axisName, std::string_view text) {
  // An empty name adds no ": " in front.
  if (axisName.empty()) return std::string(text);
  std::string message(axisName);
  message += ": ";
  message += text;
  return message;
}

}  // namespace zevo
