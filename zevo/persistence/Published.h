#pragma once
// Published properties: each class lists its properties (name, type, getter, setter and declared
// default) so that form descriptions can read and write them by name, with enumeration members
// written by their names.  Besides values there are settings objects (reached by dotted names),
// references to other components (written as their names) and events (bound to handlers by name).
#include <array>
#include <charconv>
#include <initializer_list>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "zevo/Export.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/Component.h"
#include "zevo/persistence/EventHandlers.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/PropertyValues.h"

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

// The name of `value`; empty for a value beyond the names.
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
ZEVO_EXPORT std::string PropertyText(int value);     // decimal, with '-' when negative
ZEVO_EXPORT std::string PropertyText(double value);  // shortest form that reads back exactly
// Quoted printable runs, a quote doubled inside them, and control characters as # and their code:
// 'It''s'#13#10'next'.  The empty string is ''.
ZEVO_EXPORT std::string PropertyText(const std::string& value);
// True or False, in any case; any other text raises EConvertError.
ZEVO_EXPORT bool ParseBool(std::string_view text);
// A decimal integer that fits an int, the whole text; anything else raises EConvertError.
ZEVO_EXPORT int ParseInt(std::string_view text);
// A finite decimal number (1.5, -2E-10), the whole text; anything else raises EConvertError.
ZEVO_EXPORT double ParseDouble(std::string_view text);
// A colour by name ("clRed", "clBtnFace") or as a number (decimal or $hex).
ZEVO_EXPORT TColor ParseColor(std::string_view text);
// The colour's name where it has one ("clRed"), else a dollar sign and eight hexadecimal digits.
ZEVO_EXPORT std::string ColorText(TColor color);

// How a property's value is written in a form description.
enum class TValueSyntax : std::uint8_t {
  vsNone,       // a settings object: its properties are written by dotted names
  vsInteger,    // 42, -7
  vsFloat,      // 250.000000000000000000, 1.5E-10
  vsString,     // 'It''s' #13, pieces joined by +
  vsChar,       // a string of one character
  vsIdent,      // True, False, enumeration members
  vsColor,      // a colour name or an integer
  vsSet,        // [fsBold, fsItalic]
  vsReference,  // the name of another component
  vsEvent,      // the name of a registered handler
};

// One published property of a class: its name, how its value is read and written as text, and the
// hooks for settings objects, references and events.  Made by Property and its siblings below; a
// class returns its table from PublishedProperties.
struct ZEVO_EXPORT TPropertyInfo {
  std::string_view Name;      // as form descriptions write it; looked up ignoring case
  std::string_view TypeName;  // the value's type, named in error messages ("Integer", "TColor")
  // The value as text, as form descriptions write it; null for a settings object.
  std::string (*Get)(const TPersistent& object) = nullptr;
  void (*Set)(TPersistent& object, std::string_view text) = nullptr;  // raises EConvertError on bad text
  std::optional<std::string_view> Default = std::nullopt;             // the declared stream default, if any
  // A property holding a settings object (an axis, a font) has no text of its own; its properties are
  // reached through it by a dotted name, "Scale1X.RangeLow".  Get and Set are null for it.  The held
  // object reports a change made inside it to its owner itself (SettingsObject.h).
  TPersistent* (*Object)(TPersistent& owner) = nullptr;
  TValueSyntax Syntax = TValueSyntax::vsNone;  // how the value is written
  // Raises EConvertError for a text that Set would refuse, without storing anything.
  void (*Check)(std::string_view text) = nullptr;
  // False while the value is not written into form descriptions (a value derived from others, a font
  // that follows its parent's); null: written whenever it differs from its default.
  bool (*Stored)(const TPersistent& object) = nullptr;
  // Component references (their text is the component's name): whether a component is of a class
  // the property takes; writing one the property takes, or null for none.
  bool (*Accepts)(const TComponent& component) = nullptr;
  // Sets the reference to `component`, which Accepts took, or to none for null.
  void (*SetReference)(TPersistent& object, TComponent* component) = nullptr;
  // The component a reference refers to now, or null for none.
  TComponent* (*Reference)(const TPersistent& object) = nullptr;
  // A reference that chains (the component referred to holds the same property) and may not come
  // back to where it started: reading a description refuses a chain that loops.
  bool RefusesCycles = false;
  // Events: whether a registered handler has the event's type; assigning one that has.
  bool (*Fits)(const TEventHandler& handler) = nullptr;
  // Assigns `handler`, which Fits, to the event.
  void (*Bind)(TPersistent& object, const TEventHandler& handler) = nullptr;
  // Float properties: the setter called with a number, as code calls it (non-finite numbers included,
  // which the setter refuses); null for the others.
  void (*SetNumber)(TPersistent& object, double value) = nullptr;
  // Enumerations: the names of the members in their order; empty for the others.
  std::span<const std::string_view> Members = {};
};

// The component of that name in the tree of components that `from` belongs to (its topmost owner,
// that owner's components and theirs); null when there is none.
ZEVO_EXPORT TComponent* FindComponentInTree(const TComponent& from, std::string_view name);
// The handler of that name registered with `from` or the nearest of its owners that knows the name.
ZEVO_EXPORT const TEventHandler* FindEventHandler(const TComponent& from, std::string_view name);

// The machinery of the property makers below; not meant to be used directly.
namespace published_detail {
// How Property turns a value of type V into text and back: its TypeName and Syntax (those of
// TPropertyInfo), Text (value to text) and Parse (text to value, raising EConvertError).
template <class V>
struct Codec;
// Booleans: True or False.
template <>
struct Codec<bool> {
  static constexpr std::string_view TypeName = "Boolean";        // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsIdent;  // TPropertyInfo::Syntax
  // The value's text (PropertyText).
  static std::string Text(bool v) { return PropertyText(v); }
  // The text's value (ParseBool).
  static bool Parse(std::string_view t) { return ParseBool(t); }
};
// Integers, in decimal.
template <>
struct Codec<int> {
  static constexpr std::string_view TypeName = "Integer";          // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsInteger;  // TPropertyInfo::Syntax
  // The value's text (PropertyText).
  static std::string Text(int v) { return PropertyText(v); }
  // The text's value (ParseInt).
  static int Parse(std::string_view t) { return ParseInt(t); }
};
// Floats, in the shortest form that reads back exactly.
template <>
struct Codec<double> {
  static constexpr std::string_view TypeName = "Double";         // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsFloat;  // TPropertyInfo::Syntax
  // The value's text (PropertyText).
  static std::string Text(double v) { return PropertyText(v); }
  // The text's value (ParseDouble).
  static double Parse(std::string_view t) { return ParseDouble(t); }
};
// A Char is written as itself when printable, otherwise as # and its code (#0 for the null character);
// a single character always reads as itself, so "#" alone is the hash sign.
template <>
struct Codec<char> {
  static constexpr std::string_view TypeName = "Char";          // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsChar;  // TPropertyInfo::Syntax
  // The character itself from '!' to '~', else # and its code.
  static std::string Text(char v) {
    const auto code = static_cast<unsigned char>(v);
    if (code > 32 && code < 127) return std::string(1, v);
    std::string text = "#";
    text += std::to_string(code);
    return text;
  }
  // One character, or # and a code 0..255; anything else raises EConvertError.
  static char Parse(std::string_view t) {
    if (t.size() == 1) return t[0];
    if (t.size() > 1 && t[0] == '#') {
      const int code = ParseInt(t.substr(1));
      if (code >= 0 && code <= 255) return static_cast<char>(static_cast<unsigned char>(code));
    }
    throw EConvertError("'" + std::string(t) + "' is not a valid Char value");
  }
};
// Strings: the text is the string itself (the description's writer quotes it).
template <>
struct Codec<std::string> {
  static constexpr std::string_view TypeName = "String";          // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsString;  // TPropertyInfo::Syntax
  // The string unchanged.
  static std::string Text(const std::string& v) { return v; }
  // The text unchanged.
  static std::string Parse(std::string_view t) { return std::string(t); }
};
// Published enumerations: the members' names from TEnumInfo.
template <PublishedEnum E>
struct Codec<E> {
  static constexpr std::string_view TypeName = TEnumInfo<E>::TypeName;  // TPropertyInfo::TypeName
  static constexpr TValueSyntax Syntax = TValueSyntax::vsIdent;         // TPropertyInfo::Syntax
  // The member's name (EnumToText).
  static std::string Text(E v) { return std::string(EnumToText(v)); }
  // The member of that exact name (EnumFromText).
  static E Parse(std::string_view t) { return EnumFromText<E>(t); }
};

// Refusals of reference and event texts; CheckName accepts any name an identifier may be.
[[noreturn]] ZEVO_EXPORT void NoComponent(std::string_view name);
// Raises EConvertError: no handler `name` is registered, or (`ofOtherType`) it does not fit the event.
[[noreturn]] ZEVO_EXPORT void NoHandler(std::string_view name, bool ofOtherType);
// Raises EConvertError unless `text` is a letter or '_' followed by letters, digits and '_'.
ZEVO_EXPORT void CheckName(std::string_view text);

// The class and the value type of a getter G.
template <class G>
struct GetterTraits;
// A const member function of C returning R.
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
  using Class = C;                       // the class it belongs to
  using Value = std::remove_cvref_t<R>;  // the type it returns, without const and reference
};
}  // namespace published_detail

// A property read through `Getter` and written through `Setter` (a member taking the value).
template <auto Getter, auto Setter>
constexpr TPropertyInfo Property(std::string_view name, std::optional<std::string_view> defaultText = {}) {
  using Traits = published_detail::GetterTraits<decltype(Getter)>;
  using C = typename Traits::Class;
  using V = typename Traits::Value;
  using Codec = published_detail::Codec<V>;
  TPropertyInfo info{.Name = name,
                     .TypeName = Codec::TypeName,
                     .Get = [](const TPersistent& o) { return Codec::Text((static_cast<const C&>(o).*Getter)()); },
                     .Set = [](TPersistent& o, std::string_view t) { (static_cast<C&>(o).*Setter)(Codec::Parse(t)); },
                     .Default = defaultText,
                     .Syntax = Codec::Syntax,
                     .Check = [](std::string_view t) { static_cast<void>(Codec::Parse(t)); }};
  if constexpr (std::is_same_v<V, double>)
    info.SetNumber = [](TPersistent& o, double v) { (static_cast<C&>(o).*Setter)(v); };
  if constexpr (PublishedEnum<V>) info.Members = TEnumInfo<V>::Names;
  return info;
}

// The same for a TColor property, written by colour name or number.
template <auto Getter, auto Setter>
constexpr TPropertyInfo ColorProperty(std::string_view name, std::optional<std::string_view> defaultText = {}) {
  using C = typename published_detail::GetterTraits<decltype(Getter)>::Class;
  return TPropertyInfo{
      .Name = name,
      .TypeName = "TColor",
      .Get = [](const TPersistent& o) { return ColorText((static_cast<const C&>(o).*Getter)()); },
      .Set = [](TPersistent& o, std::string_view t) { (static_cast<C&>(o).*Setter)(ParseColor(t)); },
      .Default = defaultText,
      .Syntax = TValueSyntax::vsColor,
      .Check = [](std::string_view t) { static_cast<void>(ParseColor(t)); }};
}

// A property holding the settings object of type T that `Getter` returns.
template <class C, class T, T& (C::*Getter)()>
constexpr TPropertyInfo ObjectProperty(std::string_view name, std::string_view typeName) {
  return TPropertyInfo{.Name = name,
                       .TypeName = typeName,
                       .Get = nullptr,
                       .Set = nullptr,
                       .Default = std::nullopt,
                       .Object = [](TPersistent& o) -> TPersistent* { return &(static_cast<C&>(o).*Getter)(); }};
}

// `info` with `Stored` deciding whether it is written into form descriptions.
template <class C, bool (C::*Stored)() const>
constexpr TPropertyInfo StoredWhen(TPropertyInfo info) {
  info.Stored = [](const TPersistent& o) { return (static_cast<const C&>(o).*Stored)(); };
  return info;
}

// `info`, a value derived from others, which form descriptions read but never write.
constexpr TPropertyInfo NotStored(TPropertyInfo info) {
  info.Stored = [](const TPersistent&) { return false; };
  return info;
}

// A reference to another component of class T, read through `Getter` (returning T*) and written
// through `Setter` (taking T*, null for none).  Its text is the component's name, empty for none;
// written as text, the name is looked up in the tree of components the holder belongs to.
template <auto Getter, auto Setter>
constexpr TPropertyInfo ReferenceProperty(std::string_view name, std::string_view typeName) {
  using Traits = published_detail::GetterTraits<decltype(Getter)>;
  using C = typename Traits::Class;
  using T = std::remove_pointer_t<typename Traits::Value>;
  static_assert(std::is_base_of_v<TComponent, C> && std::is_base_of_v<TComponent, T>);
  return TPropertyInfo{
      .Name = name,
      .TypeName = typeName,
      .Get =
          [](const TPersistent& o) {
            const T* target = (static_cast<const C&>(o).*Getter)();
            return target != nullptr ? target->Name() : std::string();
          },
      .Set =
          [](TPersistent& o, std::string_view t) {
            auto& holder = static_cast<C&>(o);
            T* target = nullptr;
            if (!t.empty()) {
              target = dynamic_cast<T*>(FindComponentInTree(holder, t));
              if (target == nullptr) published_detail::NoComponent(t);
            }
            (holder.*Setter)(target);
          },
      .Syntax = TValueSyntax::vsReference,
      .Check = published_detail::CheckName,
      .Accepts = [](const TComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; },
      .SetReference = [](TPersistent& o, TComponent* c) { (static_cast<C&>(o).*Setter)(dynamic_cast<T*>(c)); },
      .Reference = [](const TPersistent& o) -> TComponent* { return (static_cast<const C&>(o).*Getter)(); }};
}

// The same for a reference whose chains may not loop (a chart using the data of a chart that uses
// the data of the first).
template <auto Getter, auto Setter>
constexpr TPropertyInfo AcyclicReferenceProperty(std::string_view name, std::string_view typeName) {
  TPropertyInfo info = ReferenceProperty<Getter, Setter>(name, typeName);
  info.RefusesCycles = true;
  return info;
}

namespace published_detail {
// Reads and writes an event held in a public field of C.
template <class C, class Event, Event C::*Field>
struct TEventFieldAccess {
  // The event the field holds.
  static const Event& Read(const C& holder) { return holder.*Field; }
  // Stores `event` in the field.
  static void Write(C& holder, const Event& event) { holder.*Field = event; }
};
// Reads and writes an event through a getter and a setter of C.
template <auto Getter, auto Setter>
struct TEventMethodAccess {
  using C = typename GetterTraits<decltype(Getter)>::Class;  // the class holding the event
  // The event the getter returns.
  static const auto& Read(const C& holder) { return (holder.*Getter)(); }
  // Passes `event` to the setter.
  template <class Event>
  static void Write(C& holder, const Event& event) {
    (holder.*Setter)(event);
  }
};

// The registered handler `name` as an event of type Event; raises EConvertError when there is none
// of that name or it has another type.
template <class Event>
const Event& HandlerFor(const TComponent& from, std::string_view name) {
  const TEventHandler* handler = FindEventHandler(from, name);
  const Event* event = handler != nullptr ? handler->As<Event>() : nullptr;
  if (event == nullptr) NoHandler(name, handler != nullptr);
  return *event;
}

// The entry of an event of component class C, reached through Access (one of the two above).
template <class C, class Event, class Access>
constexpr TPropertyInfo EventInfo(std::string_view name, std::string_view typeName) {
  static_assert(std::is_base_of_v<TComponent, C>);
  return TPropertyInfo{
      .Name = name,
      .TypeName = typeName,
      .Get = [](const TPersistent& o) { return HandlerName(Access::Read(static_cast<const C&>(o))); },
      .Set =
          [](TPersistent& o, std::string_view t) {
            auto& holder = static_cast<C&>(o);
            Access::Write(holder, t.empty() ? Event() : HandlerFor<Event>(holder, t));
          },
      .Syntax = TValueSyntax::vsEvent,
      .Check = CheckName,
      .Fits = [](const TEventHandler& h) { return h.As<Event>() != nullptr; },
      .Bind = [](TPersistent& o, const TEventHandler& h) { Access::Write(static_cast<C&>(o), *h.As<Event>()); }};
}
}  // namespace published_detail

// An event held in the public field `Field` of the component class C, of type `typeName`.  Its text
// is the name of the handler it was bound to by name (empty for none or a handler assigned in code);
// written as text, the name is looked up among the handlers registered with the component or its
// owners, and empty text clears the event.
template <class C, class Event, Event C::*Field>
constexpr TPropertyInfo EventField(std::string_view name, std::string_view typeName) {
  return published_detail::EventInfo<C, Event, published_detail::TEventFieldAccess<C, Event, Field>>(name, typeName);
}

// The same for an event read through `Getter` and written through `Setter`.
template <auto Getter, auto Setter>
constexpr TPropertyInfo EventProperty(std::string_view name, std::string_view typeName) {
  using Access = published_detail::TEventMethodAccess<Getter, Setter>;
  using Event = std::remove_cvref_t<decltype(Access::Read(std::declval<const typename Access::C&>()))>;
  return published_detail::EventInfo<typename Access::C, Event, Access>(name, typeName);
}

// The tables one after another, for a class that extends the table of its base.
ZEVO_EXPORT std::vector<TPropertyInfo> JoinedTables(std::initializer_list<std::span<const TPropertyInfo>> tables);

// Finds a property by name in a class's table; nullptr when there is none.
ZEVO_EXPORT const TPropertyInfo* FindProperty(std::span<const TPropertyInfo> table, std::string_view name);

// Where a dotted name ("Scale1X.RangeLow", "Font.Style") leads from `root`: the object holding the
// property and its entry; both null when some part of the name does not exist.
struct ZEVO_EXPORT TPropertyPath {
  TPersistent* Object = nullptr;        // the object whose table holds the last part of the name
  const TPropertyInfo* Info = nullptr;  // that part's entry
};
// Follows `path` part by part from `root`, each part compared ignoring case; every part but the last
// must name a settings object.
ZEVO_EXPORT TPropertyPath FindPropertyPath(TPersistent& root, std::string_view path);

// The text of the value property a dotted name leads to, and writing it through its setter.  A name
// that leads nowhere, or to a settings object rather than a value, raises EConvertError.
ZEVO_EXPORT std::string ReadPropertyText(TPersistent& root, std::string_view path);
// Writes `text` through that property's setter; a text of the wrong form raises EConvertError too.
ZEVO_EXPORT void WritePropertyText(TPersistent& root, std::string_view path, std::string_view text);

}  // namespace zevo
