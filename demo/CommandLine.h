#pragma once
// The demo's command line: moving_objects [--offscreen] [--smooth] [--script "CMD; CMD; ..."].
#include <optional>
#include <span>
#include <string>

namespace zevo::demo {

struct TCommandLine {
  bool Offscreen = false;
  bool Smooth = false;  // the chart in rqSmooth
  std::optional<std::string> Script;
  std::string Error;  // empty when the line is valid
};

// `args` without the program name.
TCommandLine ParseCommandLine(std::span<const char* const> args);

}  // namespace zevo::demo
