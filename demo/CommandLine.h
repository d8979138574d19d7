#pragma once
// The demo's command line: moving_objects [--offscreen] [--smooth] [--script "CMD; CMD; ..."] [--help].
#include <optional>
#include <span>
#include <string>

namespace zevo::demo {

struct TCommandLine {
  bool Offscreen = false;
  bool Smooth = false;  // the chart in rqSmooth
  bool Help = false;    // print HelpText and run nothing
  std::optional<std::string> Script;
  std::string Error;  // empty when the line is valid
};

// `args` without the program name.  --help (or -h) ends the reading: whatever follows is not checked.
TCommandLine ParseCommandLine(std::span<const char* const> args);

// One line of usage and a pointer to --help, for a command line that could not be read.
std::string UsageText();
// The usage, every option and every script command.
std::string HelpText();

}  // namespace zevo::demo
