#pragma once
// Readable names for parametrised tests.  A table's case prints itself with PrintTo (what a failure
// shows as GetParam()); PrintedName makes the test name from that text, NamedCase takes the case's
// own Name.
#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zevo::testing {

// Letters and digits stay, a minus sign before a digit becomes "minus", every other run of characters
// one underscore ("8 pt at 96 ppi: -11" gives "8_pt_at_96_ppi_minus11").
inline std::string TestNameOf(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      if (!name.empty() && name.back() != '_') name += '_';
      name += "minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

struct PrintedName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestNameOf(::testing::PrintToString(info.param));
  }
};

struct NamedCase {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.Name);
  }
};

}  // namespace zevo::testing
