#pragma once
// The demo's command line: moving_objects [--offscreen] [--script "CMD; CMD; ..."].
#include <optional>
#include <span>
#include <string>

namespace zevo::demo {

struct TCommandLine {
  bool Offscreen = false;
  std::optional<std::string> Script;
  std::string Error;  // empty when the line is valid
};

// `args` without the program name.
TCommandLine ParseCommandLine(std::span<const char* const> args);

}  // namespace zevo::demo
