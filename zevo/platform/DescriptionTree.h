#pragma once
// A form description as read from its text or about to be written: objects with their property
// settings and nested objects, each with the place it came from.
#include <cstdint>
#include <string>
#include <vector>

#include "zevo/platform/FilerErrors.h"

namespace zevo {

enum class TValueKind : std::uint8_t {
  vkInteger,  // Text: decimal digits with an optional '-'
  vkFloat,    // Text: the number as written, without a leading '+'
  vkString,   // Text: the characters, UTF-8
  vkIdent,    // Text: the name
  vkSet,      // Elements: the member names
};

struct TDescriptionValue {
  TValueKind Kind = TValueKind::vkIdent;
  std::string Text;
  std::vector<std::string> Elements;
  TTextPosition At;
};

// `Name = Value`; the name may be dotted ("Scale1X.RangeHigh").
struct TDescriptionProperty {
  std::string Name;
  TDescriptionValue Value;
  TTextPosition At;
};

// `object Name: ClassName` ... `end`; the name may be empty.
struct TDescriptionObject {
  std::string Name;
  std::string ClassName;
  TTextPosition At;
  std::vector<TDescriptionProperty> Properties;
  std::vector<TDescriptionObject> Children;
};

}  // namespace zevo
