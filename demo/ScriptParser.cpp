/*
 * Turns a script string into checked commands. The text is split at ';' and each piece is trimmed.
 * Its first word is looked up in the verb table, and the rest is read by that verb's argument
 * rules. An unknown name or a bad argument stops parsing and empties the command list, so a result
 * holds either every command or only an error. The same table feeds ScriptVerbs for the help text.
 */
#include "demo/ScriptParser.h"

#include <charconv>
#include <optional>

namespace zevo::demo {

namespace {

// Bounds that keep scripted input sane: a step count a run can finish, and drag points the chart's
// pixel arithmetic accepts.
constexpr int MaxSteps = 1'000'000;
constexpr int MaxCoordinate = 30000;

// An all-blank or empty s gives an empty view; for "  ab " first is 2 and last is 3, so the length
// is 2 and the result is "ab".
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Each pass trims, takes the word up to the next blank and keeps the tail for the next pass, so "
// a  bc " gives "a" and "bc".
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (!(s = Trim(s)).empty()) {
    const auto end = s.find_first_of(" \t\r\n");
    words.push_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return words;
}

// Accepts the text only when from_chars consumed all of it and the value lies in low..high. So
// "12x", "", "+5" and out-of-range or overflowing numbers all give nullopt.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Holds each command's name, verb, argument pattern and help summary, in the order --help lists
// them; each verb listed here needs a case in ReadArguments.
constexpr TScriptVerbInfo Verbs[] = {
    {"start", TScriptVerb::svStart, "", "clicks Start: the curve and the two moving marks"},
    {"stop", TScriptVerb::svStop, "", "clicks Stop"},
    {"done", TScriptVerb::svDone, "", "clicks Done, which ends the run"},
    {"step", TScriptVerb::svStep, "N", "delivers N timer steps"},
    {"check", TScriptVerb::svCheck, "logx|logy", "ticks a logarithmic-axis box (a refusal prints the dialog)"},
    {"uncheck", TScriptVerb::svUncheck, "logx|logy", "clears a logarithmic-axis box"},
    {"drag", TScriptVerb::svDrag, "X1 Y1 X2 Y2", "drags with the left button from X1 Y1 to X2 Y2, in chart pixels"},
    {"save-chart", TScriptVerb::svSaveChart, "FILE", "writes the chart as PNG"},
    {"save-window", TScriptVerb::svSaveWindow, "FILE", "writes the whole window as PNG"},
    {"print-state", TScriptVerb::svPrintState, "", "prints layer 1's axis ranges and log switches, the items and counters"},
    {"save-svg", TScriptVerb::svSaveSvg, "FILE", "writes the chart as SVG"},
    {"save-pdf", TScriptVerb::svSavePdf, "FILE", "writes the chart as PDF"},
    {"save-form", TScriptVerb::svSaveForm, "FILE", "writes the main form's description"},
    {"load-form", TScriptVerb::svLoadForm, "FILE", "loads the main form from a description"},
};

// A word as messages quote it.
std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  quoted += word;
  quoted += '\'';
  return quoted;
}

// Reads one command's arguments; returns an error text or nothing.
std::optional<std::string> ReadArguments(TScriptCommand& command, std::string_view name, std::string_view rest) {
  const std::vector<std::string_view> args = Words(rest);
  // Names the command as typed, for example: bad argument for 'step': expects one count.
  const auto bad = [&](std::string_view why) {
    return "bad argument for '" + std::string(name) + "': " + std::string(why);
  };
  switch (command.Verb) {
    case TScriptVerb::svStart:
    case TScriptVerb::svStop:
    case TScriptVerb::svDone:
    case TScriptVerb::svPrintState:
      if (!args.empty()) return bad("takes none, got '" + std::string(Trim(rest)) + "'");
      return std::nullopt;
    case TScriptVerb::svStep: {
      if (args.size() != 1) return bad("expects one count");
      const auto count = ParseInt(args[0], 0, MaxSteps);
      // The range starts at 0, so "step 0" is accepted.
      if (!count) return bad(Quoted(args[0]).append(" is not a count from 0 to ").append(std::to_string(MaxSteps)));
      command.Numbers = {*count};
      return std::nullopt;
    }
    case TScriptVerb::svCheck:
    case TScriptVerb::svUncheck:
      if (args.size() != 1 || (args[0] != "logx" && args[0] != "logy")) return bad("expects logx or logy");
      command.Text = std::string(args[0]);
      return std::nullopt;
    case TScriptVerb::svDrag:
      if (args.size() != 4) return bad("expects X1 Y1 X2 Y2");
      for (const std::string_view arg : args) {
        // Negative values pass; Numbers collects them in X1 Y1 X2 Y2 order, starting from the
        // empty list of a fresh command.
        const auto value = ParseInt(arg, -MaxCoordinate, MaxCoordinate);
        if (!value) return bad(Quoted(arg) + " is not a pixel coordinate");
        command.Numbers.push_back(*value);
      }
      return std::nullopt;
    case TScriptVerb::svSaveChart:
    case TScriptVerb::svSaveWindow:
    case TScriptVerb::svSaveSvg:
    case TScriptVerb::svSavePdf:
    case TScriptVerb::svSaveForm:
    case TScriptVerb::svLoadForm:
      // The rest of the command is the file name, so names may hold spaces.
      command.Text = std::string(Trim(rest));
      if (command.Text.empty()) return bad("expects a file name");
      return std::nullopt;
  }
  // Reached only for a verb value outside the enumerators, since every case above returns.
  return bad("unknown");
}

}  // namespace

std::span<const TScriptVerbInfo> ScriptVerbs() { return Verbs; }

TScriptParseResult ParseScript(std::string_view script) {
  TScriptParseResult result;
  while (!script.empty()) {
    // With no ';' left, find gives npos, substr takes the whole rest, and the script is emptied to
    // end the loop.
    const auto end = script.find(';');
    const std::string_view text = Trim(script.substr(0, end));
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    // Empty pieces, as in "start;;stop" or after a trailing ';', are skipped.
    if (text.empty()) continue;
    const auto nameEnd = text.find_first_of(" \t\r\n");
    const std::string_view name = text.substr(0, nameEnd);
    // rest keeps its leading blank; ReadArguments trims it.
    const std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : text.substr(nameEnd);
    const TScriptVerbInfo* verb = nullptr;
    for (const TScriptVerbInfo& info : Verbs)
      if (info.Name == name) verb = &info;
    if (verb == nullptr) {
      result.Error = "unknown command '" + std::string(name) + "'";
      // Dropping the commands already parsed keeps a failed result from carrying part of a script.
      result.Commands.clear();
      return result;
    }
    TScriptCommand command;
    command.Verb = verb->Verb;
    if (auto error = ReadArguments(command, name, rest)) {
      result.Error = std::move(*error);
      result.Commands.clear();
      return result;
    }
    result.Commands.push_back(std::move(command));
  }
  // A script of only blanks and semicolons also ends here.
  if (result.Commands.empty()) result.Error = "the script holds no commands";
  return result;
}

}  // namespace zevo::demo
