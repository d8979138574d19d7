// Feeds arbitrary "name=value" lines to the published properties of a chart, as a form description
// would: dotted names reach the settings objects.  Every line must either be applied or be refused
// with one of the system's own exceptions, and a value refused as bad text must leave the property as
// it was.  Then the chart paints once, as it would when its form is shown: a configuration the chart
// refuses may raise its own error there, nothing else.  Any other exception escapes and counts as a
// crash.
//
// Run it with fuzz/property_text.dict (scripts/fuzz.sh does).  Besides libFuzzer's byte mutations,
// the mutator below works on whole lines: it gives a line another published name, gives it one of the
// dictionary's values (its entries named value_...) as a whole, or adds such a line, so that every
// setter meets the extreme values of the dictionary soon.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/host/HeadlessHost.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Published.h"
#include "zevo/support/Errors.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Every value property of a chart, by its dotted name.
std::vector<std::string> PropertyPaths() {
  std::vector<std::string> paths;
  zevo::TVexplot chart;
  const auto walk = [&paths](const auto& self, zevo::TPersistent& object, const std::string& prefix) -> void {
    for (const zevo::TPropertyInfo& info : object.PublishedProperties()) {
      const std::string name = prefix + std::string(info.Name);
      if (info.Object != nullptr)
        self(self, *info.Object(object), name + ".");
      else
        paths.push_back(name);
    }
  };
  walk(walk, chart, "");
  return paths;
}

// The values of the dictionary given with -dict=, read once at start-up.
std::vector<std::string>& DictionaryValues() {
  static std::vector<std::string> values;
  return values;
}

// A token as the dictionary writes it between quotes: \\, \" and \xNN escapes.
std::string Unescaped(std::string_view quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      text += quoted[i];
    } else if (quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
      text += static_cast<char>(std::stoi(std::string(quoted.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      text += quoted[++i];
    }
  }
  return text;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (!argument.starts_with("-dict=")) continue;
    std::ifstream file{std::string(argument.substr(6))};
    for (std::string line; std::getline(file, line);) {
      const std::size_t open = line.find('"');
      const std::size_t close = line.rfind('"');
      if (!line.starts_with("value_") || open == std::string::npos || close <= open) continue;
      DictionaryValues().push_back(Unescaped(std::string_view(line).substr(open + 1, close - open - 1)));
    }
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  static const std::vector<std::string> paths = PropertyPaths();
  const std::vector<std::string>& values = DictionaryValues();
  std::minstd_rand random(seed);
  const auto pick = [&random](const std::vector<std::string>& list) -> const std::string& {
    return list[random() % list.size()];
  };
  std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string& line = lines[random() % lines.size()];
  const std::size_t equals = line.find('=');
  switch (random() % 5) {
    case 0:  // another published name
      line = pick(paths) + (equals == std::string::npos ? "=" : line.substr(equals));
      break;
    case 1:  // a dictionary value as the value
      if (values.empty()) return LLVMFuzzerMutate(data, size, maxSize);
      line = (equals == std::string::npos ? line : line.substr(0, equals)) + "=" + pick(values);
      break;
    case 2:  // a new line of both
      if (values.empty()) return LLVMFuzzerMutate(data, size, maxSize);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(random() % (lines.size() + 1)),
                   pick(paths) + "=" + pick(values));
      break;
    default:
      return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zevo::TVexplot chart;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    std::optional<std::string> before;
    try {
      before = zevo::ReadPropertyText(chart, name);
    } catch (const zevo::EConvertError&) {
    }
    try {
      zevo::WritePropertyText(chart, name, value);
    } catch (const zevo::EConvertError&) {
      if (before && zevo::ReadPropertyText(chart, name) != *before) __builtin_trap();
    } catch (const zevo::Exception&) {
    }
  }
  zevo::THeadlessHost host;
  chart.AttachHost(&host);
  try {
    chart.Paint();
  } catch (const zevo::EZevoError&) {
  }
  chart.AttachHost(nullptr);
  return 0;
}
