#pragma once
// Published properties: each class lists its properties (name, type, getter, setter and declared
// default) so that form descriptions can read and write them by name, with enumeration members
// written by their names.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "zevo/Export.h"
#include "zevo/platform/Color.h"
#include "zevo/platform/Object.h"

namespace zevo {

// Specialised next to each persisted enumeration:
//   template <> struct TEnumInfo<TFigType> {
//     static constexpr std::string_view TypeName = "TFigType";
//     static constexpr std::array<std::string_view, 5> Names = {"ftNoFigs", ...};
//   };
template <class E>
struct TEnumInfo;

template <class E>
concept PublishedEnum = std::is_enum_v<E> && requires { TEnumInfo<E>::Names; };

template <PublishedEnum E>
std::string_view EnumToText(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < TEnumInfo<E>::Names.size() ? TEnumInfo<E>::Names[index] : std::string_view{};
}

// The member named exactly `text`; any other text raises EConvertError naming the type.
template <PublishedEnum E>
E EnumFromText(std::string_view text) {
  const auto& names = TEnumInfo<E>::Names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<E>(i);
  throw EConvertError("'" + std::string(text) + "' is not a valid " + std::string(TEnumInfo<E>::TypeName) +
                      " value");
}

// Text forms of property values, as form descriptions write them.
ZEVO_EXPORT std::string PropertyText(bool value);
ZEVO_EXPORT std::string PropertyText(int value);
ZEVO_EXPORT std::string PropertyText(double value);  // shortest form that reads back exactly
ZEVO_EXPORT std::string PropertyText(const std::string& value);
ZEVO_EXPORT bool ParseBool(std::string_view text);
ZEVO_EXPORT int ParseInt(std::string_view text);
ZEVO_EXPORT double ParseDouble(std::string_view text);
// A colour by name ("clRed", "clBtnFace") or as a number (decimal or $hex).
ZEVO_EXPORT TColor ParseColor(std::string_view text);
ZEVO_EXPORT std::string ColorText(TColor color);

struct ZEVO_EXPORT TPropertyInfo {
  std::string_view Name;
  std::string_view TypeName;
  std::string (*Get)(const TPersistent& object);
  void (*Set)(TPersistent& object, std::string_view text);  // raises EConvertError on bad text
  std::optional<std::string_view> Default;                  // the declared stream default, if any
  // A property holding a settings object (an axis, a font) has no text of its own; its properties are
  // reached through it by a dotted name, "Scale1X.RangeLow".  Get and Set are null for it.  The held
  // object reports a change made inside it to its owner itself (SettingsObject.h).
  TPersistent* (*Object)(TPersistent& owner) = nullptr;
};

namespace published_detail {
template <class V>
struct Codec;
template <>
struct Codec<bool> {
  static constexpr std::string_view TypeName = "Boolean";
  static std::string Text(bool v) { return PropertyText(v); }
  static bool Parse(std::string_view t) { return ParseBool(t); }
};
template <>
struct Codec<int> {
  static constexpr std::string_view TypeName = "Integer";
  static std::string Text(int v) { return PropertyText(v); }
  static int Parse(std::string_view t) { return ParseInt(t); }
};
template <>
struct Codec<double> {
  static constexpr std::string_view TypeName = "Double";
  static std::string Text(double v) { return PropertyText(v); }
  static double Parse(std::string_view t) { return ParseDouble(t); }
};
// A Char is written as itself when printable, otherwise as # and its code (#0 for the null character);
// a single character always reads as itself, so "#" alone is the hash sign.
template <>
struct Codec<char> {
  static constexpr std::string_view TypeName = "Char";
  static std::string Text(char v) {
    const auto code = static_cast<unsigned char>(v);
    if (code > 32 && code < 127) return std::string(1, v);
    return "#" + std::to_string(code);
  }
  static char Parse(std::string_view t) {
    if (t.size() == 1) return t[0];
    if (t.size() > 1 && t[0] == '#') {
      const int code = ParseInt(t.substr(1));
      if (code >= 0 && code <= 255) return static_cast<char>(static_cast<unsigned char>(code));
    }
    throw EConvertError("'" + std::string(t) + "' is not a valid Char value");
  }
};
template <>
struct Codec<std::string> {
  static constexpr std::string_view TypeName = "String";
  static std::string Text(const std::string& v) { return v; }
  static std::string Parse(std::string_view t) { return std::string(t); }
};
template <PublishedEnum E>
struct Codec<E> {
  static constexpr std::string_view TypeName = TEnumInfo<E>::TypeName;
  static std::string Text(E v) { return std::string(EnumToText(v)); }
  static E Parse(std::string_view t) { return EnumFromText<E>(t); }
};

template <class G>
struct GetterTraits;
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
  using Class = C;
  using Value = std::remove_cvref_t<R>;
};
}  // namespace published_detail

// A property read through `Getter` and written through `Setter` (a member taking the value).
template <auto Getter, auto Setter>
constexpr TPropertyInfo Property(std::string_view name, std::optional<std::string_view> defaultText = {}) {
  using Traits = published_detail::GetterTraits<decltype(Getter)>;
  using C = typename Traits::Class;
  using V = typename Traits::Value;
  using Codec = published_detail::Codec<V>;
  return TPropertyInfo{
      name, Codec::TypeName,
      [](const TPersistent& o) { return Codec::Text((static_cast<const C&>(o).*Getter)()); },
      [](TPersistent& o, std::string_view t) { (static_cast<C&>(o).*Setter)(Codec::Parse(t)); }, defaultText};
}

// The same for a TColor property, written by colour name or number.
template <auto Getter, auto Setter>
constexpr TPropertyInfo ColorProperty(std::string_view name, std::optional<std::string_view> defaultText = {}) {
  using C = typename published_detail::GetterTraits<decltype(Getter)>::Class;
  return TPropertyInfo{
      name, "TColor", [](const TPersistent& o) { return ColorText((static_cast<const C&>(o).*Getter)()); },
      [](TPersistent& o, std::string_view t) { (static_cast<C&>(o).*Setter)(ParseColor(t)); }, defaultText};
}

// A property holding the settings object of type T that `Getter` returns.
template <class C, class T, T& (C::*Getter)()>
constexpr TPropertyInfo ObjectProperty(std::string_view name, std::string_view typeName) {
  return TPropertyInfo{name, typeName, nullptr, nullptr, std::nullopt,
                       [](TPersistent& o) -> TPersistent* { return &(static_cast<C&>(o).*Getter)(); }};
}

// Finds a property by name in a class's table; nullptr when there is none.
ZEVO_EXPORT const TPropertyInfo* FindProperty(std::span<const TPropertyInfo> table, std::string_view name);

// Where a dotted name ("Scale1X.RangeLow", "Font.Style") leads from `root`: the object holding the
// property and its entry; both null when some part of the name does not exist.
struct ZEVO_EXPORT TPropertyPath {
  TPersistent* Object = nullptr;
  const TPropertyInfo* Info = nullptr;
};
ZEVO_EXPORT TPropertyPath FindPropertyPath(TPersistent& root, std::string_view path);

// The text of the value property a dotted name leads to, and writing it through its setter.  A name
// that leads nowhere, or to a settings object rather than a value, raises EConvertError.
ZEVO_EXPORT std::string ReadPropertyText(TPersistent& root, std::string_view path);
ZEVO_EXPORT void WritePropertyText(TPersistent& root, std::string_view path, std::string_view text);

}  // namespace zevo
