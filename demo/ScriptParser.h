#pragma once
// Scripted runs of the demo: `moving_objects --script "start; step 10; print-state"`.  The whole
// script is checked before anything runs, so a mistake anywhere changes nothing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zevo::demo {

enum class TScriptVerb : std::uint8_t {
  svStart, svStop, svDone, svStep, svCheck, svUncheck, svDrag, svSaveChart, svSaveWindow, svPrintState, svSaveSvg,
  svSavePdf, svSaveForm, svLoadForm
};

struct TScriptCommand {
  TScriptVerb Verb = TScriptVerb::svStart;
  std::string Text;          // check/uncheck: "logx" or "logy"; save-*/load-form: the file name
  std::vector<int> Numbers;  // step: the count; drag: X1 Y1 X2 Y2
  friend bool operator==(const TScriptCommand&, const TScriptCommand&) = default;
};

// A command as the script spells it, with what --help says of it.
struct TScriptVerbInfo {
  std::string_view Name;
  TScriptVerb Verb;
  std::string_view Arguments;  // as written after the name, empty when it takes none
  std::string_view Summary;
};
// Every command, in the order --help lists them.
std::span<const TScriptVerbInfo> ScriptVerbs();

struct TScriptParseResult {
  std::vector<TScriptCommand> Commands;
  std::string Error;  // empty when the whole script is valid; otherwise names the offending command
  bool Ok() const { return Error.empty(); }
};

// Commands are separated by ';'; empty ones are skipped.  A script without any command is refused:
// a run that would do nothing is a mistake in how it was called.
TScriptParseResult ParseScript(std::string_view script);

}  // namespace zevo::demo
