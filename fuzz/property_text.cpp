// Feeds arbitrary "name=value" lines to the published properties of a chart, as a form description
// would: dotted names reach the settings objects.  Every line must either be applied or be refused
// with one of the system's own exceptions, and a value refused as bad text must leave the property as
// it was.  Then the chart paints once, as it would when its form is shown: a configuration the chart
// refuses may raise its own error there, nothing else.  Any other exception escapes and counts as a
// crash.  Run it with fuzz/property_text.dict (scripts/fuzz.sh does), whose names and extreme values
// let it reach every setter's edges.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zevo/interaction/Vexplot.h"
#include "zevo/platform/HeadlessHost.h"
#include "zevo/platform/Published.h"
#include "zevo/support/Errors.h"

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
