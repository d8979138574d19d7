/*
 * Turns the demo's arguments into a TCommandLine and builds the short usage and the full help
 * text. ParseCommandLine reads the arguments left to right and stops at the first help flag or the
 * first error, which it leaves as a message in Error. HelpText lists the options and then each
 * verb from ScriptVerbs, and AppendEntry pads every entry so the summaries line up in one column.
 */
#include "demo/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "demo/ScriptParser.h"

namespace zevo::demo {

TCommandLine ParseCommandLine(std::span<const char* const> args) {
  TCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A null entry is read as an empty string, so it ends in the unknown-option error below.
    const std::string_view arg = args[i] != nullptr ? args[i] : "";
    // Returns at once: anything after the help flag, even a bad option, is never checked.
    if (arg == "--help" || arg == "-h") {
      line.Help = true;
      return line;
    } else if (arg == "--offscreen") {
      line.Offscreen = true;
    } else if (arg == "--smooth") {
      line.Smooth = true;
    } else if (arg == "--script") {
      // The script must be a following argument that exists and is not null.
      if (i + 1 >= args.size() || args[i + 1] == nullptr) {
        line.Error = "option '--script' needs the script text";
        return line;
      }
      // A second --script is an error rather than replacing the first.
      if (line.Script) {
        line.Error = "option '--script' given twice";
        return line;
      }
      // The pre-increment uses up the script text, so the loop does not read it as an option.
      line.Script = args[++i];
    } else {
      line.Error = "unknown option '" + std::string(arg) + "'";
      return line;
    }
  }
  return line;
}

namespace {

constexpr std::string_view Usage = "usage: moving_objects [--offscreen] [--smooth] [--script \"CMD; CMD; ...\"] [--help]\n";

// "  name ARGS" padded to `width`, then the summary.
void AppendEntry(std::string& text, std::string_view head, std::string_view summary, std::size_t width) {
  text += "  ";
  text += head;
  // For "--offscreen" (11 characters) at width 16 this adds 5 + 2 = 7 spaces, so the summary
  // starts at column 20. The min keeps a head longer than the width from underflowing; such a head
  // gets just two spaces.
  text.append(width - std::min(width, head.size()) + 2, ' ');
  text += summary;
  text += '\n';
}

}  // namespace

std::string UsageText() { return std::string(Usage) + "Try 'moving_objects --help' for the options and script commands.\n"; }

std::string HelpText() {
  std::string text(Usage);
  text += "\nShows the Moving objects window.  With --script it runs the commands instead of waiting for the\n"
          "user, then exits with 0 when all went well, 1 when a file could not be saved or loaded (the\n"
          "other commands still run) and 2 for a bad command line or script, checked before anything runs.\n"
          "\nOptions:\n";
  constexpr std::size_t OptionWidth = 16;
  AppendEntry(text, "--offscreen", "draw without a screen (the offscreen Qt platform)", OptionWidth);
  AppendEntry(text, "--smooth", "draw the chart antialiased (rqSmooth) instead of exactly", OptionWidth);
  AppendEntry(text, "--script TEXT", "run the commands of TEXT, separated by ';'", OptionWidth);
  AppendEntry(text, "--help, -h", "print this text and exit", OptionWidth);
  text += "\nScript commands:\n";
  constexpr std::size_t CommandWidth = 22;
  for (const TScriptVerbInfo& verb : ScriptVerbs()) {
    std::string head(verb.Name);
    // A verb without arguments shows only its name, with no trailing space.
    if (!verb.Arguments.empty()) {
      head += ' ';
      head += verb.Arguments;
    }
    AppendEntry(text, head, verb.Summary, CommandWidth);
  }
  text += "\nExample: moving_objects --offscreen --script \"start; step 100; save-window demo.png\"\n";
  return text;
}

}  // namespace zevo::demo
