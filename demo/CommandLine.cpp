#include "demo/CommandLine.h"

#include <string_view>

namespace zevo::demo {

TCommandLine ParseCommandLine(std::span<const char* const> args) {
  TCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i] != nullptr ? args[i] : "";
    if (arg == "--offscreen") {
      line.Offscreen = true;
    } else if (arg == "--smooth") {
      line.Smooth = true;
    } else if (arg == "--script") {
      if (i + 1 >= args.size() || args[i + 1] == nullptr) {
        line.Error = "option '--script' needs the script text";
        return line;
      }
      if (line.Script) {
        line.Error = "option '--script' given twice";
        return line;
      }
      line.Script = args[++i];
    } else {
      line.Error = "unknown option '" + std::string(arg) + "'";
      return line;
    }
  }
  return line;
}

}  // namespace zevo::demo
