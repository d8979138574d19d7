/*
 * Converts property values to and from the text that form descriptions use, and resolves names.
 * Dotted property paths lead through settings objects, component names are searched across the
 * whole owner tree, and handler names are looked up through the owner chain. Every parser reads
 * the whole text and refuses bad input with EConvertError. ReadPropertyText and WritePropertyText
 * pair FindPropertyPath with the Get or Set hook of the entry it finds. Colour names come from one
 * table that is searched in the same order in both directions, so when two names share a value the
 * earlier one is written.
 */
#include "zevo/persistence/Published.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zevo {

namespace {
// One row of the colour-name table: a colour value and the identifier that descriptions write for
// it.
struct TColorName {
  TColor Value;
  std::string_view Name;
};

// The names form descriptions use for colours; plain colours first so a value finds its usual name.
constexpr TColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// The shared refusal of the scalar parsers, which quotes the text and names the expected type, as
// in: 'abc' is not a valid Integer value.
[[noreturn]] void NotA(std::string_view kind, std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid " + std::string(kind) + " value");
}

// Whole-text conversion with std::from_chars: anything left over is an error, not a partial parse.
template <class V>
bool ParseWhole(std::string_view text, V& value, int base = 10) {
  if (text.empty()) return false;
  const char* const end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<V>)
    result = std::from_chars(text.data(), end, value);
  else
    result = std::from_chars(text.data(), end, value, base);
  // Both tests are needed: ec catches text with no digits and values out of range, while the ptr
  // test catches trailing characters such as the x in 12x.
  return result.ec == std::errc{} && result.ptr == end;
}
}  // namespace

std::string PropertyText(bool value) { return value ? "True" : "False"; }

std::string PropertyText(int value) { return std::to_string(value); }

std::string PropertyText(double value) {
  // The shortest round-trip form of a double is far shorter than 64 characters, so to_chars never
  // runs out of room here.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Strings as form descriptions quote them: printable runs in quotes with doubled quotes, other bytes
// as #code.
std::string PropertyText(const std::string& value) {
  std::string out;
  // Tracks whether a quoted run is open, so that consecutive printable bytes share one pair of
  // quotes.
  bool quoted = false;
  for (const char c : value) {
    const auto code = static_cast<unsigned char>(c);
    // Control bytes and DEL close any open run: the text a followed by a newline becomes 'a'#10.
    if (code < 0x20 || code == 0x7F) {
      if (quoted) out += '\'';
      quoted = false;
      out += '#' + std::to_string(code);
      continue;
    }
    // Bytes 0x80 and above count as printable here and are copied raw inside the quotes.
    if (!quoted) out += '\'';
    quoted = true;
    out += c;
    if (c == '\'') out += '\'';
  }
  // Closes a run that is still open; an empty input gets '' so that it still has a text.
  if (quoted || out.empty()) out += out.empty() ? "''" : "'";
  return out;
}

bool ParseBool(std::string_view text) {
  // Any text other than these two reaches NotA, which throws, so control never falls off the end
  // of the function.
  if (SameName(text, "True")) return true;
  if (SameName(text, "False")) return false;
  NotA("Boolean", text);
}

int ParseInt(std::string_view text) {
  int value = 0;
  // A number outside int range fails in from_chars with result_out_of_range and is refused like
  // malformed text.
  if (!ParseWhole(text, value)) NotA("Integer", text);
  return value;
}

double ParseDouble(std::string_view text) {
  double value = 0;
  // Non-finite values would poison every computation downstream; form descriptions never hold them.
  if (!ParseWhole(text, value) || !std::isfinite(value)) NotA("Double", text);
  return value;
}

TColor ParseColor(std::string_view text) {
  // Names are tried before numbers, so a text that matches a table entry never reaches the numeric
  // branches.
  for (const auto& entry : kColorNames)
    if (SameName(entry.Name, text)) return entry.Value;
  if (!text.empty() && text.front() == '$') {
    std::uint32_t bits = 0;
    // At most eight digits after the dollar sign, so $000000FF reads as 255 and a ninth digit,
    // even a leading zero, is refused.
    if (text.size() <= 9 && ParseWhole(text.substr(1), bits, 16)) return static_cast<TColor>(bits);
    NotA("TColor", text);
  }
  // Without a dollar sign the text is a decimal int, and a minus sign is allowed.
  int value = 0;
  if (!ParseWhole(text, value)) NotA("TColor", text);
  return value;
}

std::string ColorText(TColor color) {
  // The first entry with this value wins, the same order in which ParseColor searches the names.
  for (const auto& entry : kColorNames)
    if (entry.Value == color) return std::string(entry.Name);
  std::array<char, 16> buffer{};
  // Pads to eight hexadecimal digits, the form the dollar branch of ParseColor reads back: 255
  // becomes $000000FF.
  std::snprintf(buffer.data(), buffer.size(), "$%08X", static_cast<std::uint32_t>(color));
  return buffer.data();
}

std::vector<TPropertyInfo> JoinedTables(std::initializer_list<std::span<const TPropertyInfo>> tables) {
  std::vector<TPropertyInfo> joined;
  // Entries are copied in argument order, and FindProperty takes the first match, so an entry from
  // an earlier table shadows a later one with the same name.
  for (const std::span<const TPropertyInfo> table : tables) joined.insert(joined.end(), table.begin(), table.end());
  return joined;
}

const TPropertyInfo* FindProperty(std::span<const TPropertyInfo> table, std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [name](const TPropertyInfo& info) { return SameName(info.Name, name); });
  return found == table.end() ? nullptr : &*found;
}

TPropertyPath FindPropertyPath(TPersistent& root, std::string_view path) {
  TPersistent* object = &root;
  for (;;) {
    // With no dot, substr(0, npos) is the whole remaining path, which marks the last part.
    const auto dot = path.find('.');
    const TPropertyInfo* info = FindProperty(object->PublishedProperties(), path.substr(0, dot));
    // Any unknown part makes the whole lookup fail, with both fields left null.
    if (info == nullptr) return {};
    if (dot == std::string_view::npos) return {object, info};
    // A path that continues past a value property leads nowhere.
    if (info->Object == nullptr) return {};
    // Descends into the held settings object and goes on with the rest: for Scale1X.RangeLow,
    // RangeLow is looked up in the table of the object that Scale1X's Object hook returns.
    object = info->Object(*object);
    path.remove_prefix(dot + 1);
  }
}

namespace {
// Where a dotted name leads, which must be a value property.
TPropertyPath ValuePropertyPath(TPersistent& root, std::string_view path) {
  const TPropertyPath found = FindPropertyPath(root, path);
  // Settings-object entries are refused here, before ReadPropertyText or WritePropertyText could
  // call their null Get or Set.
  if (found.Info == nullptr || found.Info->Object != nullptr)
    throw EConvertError("'" + std::string(path) + "' is not a published value property of " +
                        std::string(root.ClassName()));
  return found;
}
}  // namespace

namespace {
// The topmost owner of `component`: the root of the tree of components it belongs to.
const TComponent& RootOf(const TComponent& component) {
  const TComponent* root = &component;
  while (root->ComponentOwner() != nullptr) root = root->ComponentOwner();
  return *root;
}

TComponent* FindBelow(const TComponent& owner, std::string_view name) {
  // Depth-first: each child is compared, then its own subtree is searched, before its next
  // sibling, so among duplicate names the first in that order wins.
  for (TComponent* child : owner.Components()) {
    if (SameName(child->Name(), name)) return child;
    if (TComponent* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

TComponent* FindComponentInTree(const TComponent& from, std::string_view name) {
  // An empty name finds nothing, even when some component's name is empty.
  if (name.empty()) return nullptr;
  const TComponent& root = RootOf(from);
  // The root is compared here because FindBelow only looks at owned components; const_cast hands
  // back a mutable pointer to a component that was reached through const references.
  if (SameName(root.Name(), name)) return const_cast<TComponent*>(&root);
  return FindBelow(root, name);
}

const TEventHandler* FindEventHandler(const TComponent& from, std::string_view name) {
  // The first component on the way up whose registry knows the name wins, so a registration nearer
  // the component hides an outer one of the same name.
  for (const TComponent* c = &from; c != nullptr; c = c->ComponentOwner()) {
    if (const TEventHandlers* handlers = c->EventHandlers())
      if (const TEventHandler* handler = handlers->Find(name)) return handler;
  }
  return nullptr;
}

namespace published_detail {
void NoComponent(std::string_view name) {
  throw EConvertError("'" + std::string(name) + "' does not name a component this property can refer to");
}

void NoHandler(std::string_view name, bool ofOtherType) {
  // Tells a name registered with an unsuitable type apart from a name that is not registered at
  // all.
  throw EConvertError(ofOtherType ? "The handler '" + std::string(name) + "' does not fit this event"
                                  : "No event handler '" + std::string(name) + "' is registered");
}

void CheckName(std::string_view text) {
  // Only ASCII letters and '_' count as letters, whatever the locale.
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Every character must be a letter or digit and the first must be a letter, so 1abc and the
  // empty text fail while _x1 passes.
  const bool ok = !text.empty() && letter(text.front()) &&
                  std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || digit(c); });
  if (!ok) throw EConvertError("'" + std::string(text) + "' is not a valid name");
}
}  // namespace published_detail

std::string ReadPropertyText(TPersistent& root, std::string_view path) {
  const TPropertyPath found = ValuePropertyPath(root, path);
  // Get runs on the object where the path ended, not on root, so a dotted name reads from the
  // nested settings object.
  return found.Info->Get(*found.Object);
}

void WritePropertyText(TPersistent& root, std::string_view path, std::string_view text) {
  const TPropertyPath found = ValuePropertyPath(root, path);
  // Set parses and stores in one step; a text it refuses raises EConvertError from inside the
  // setter.
  found.Info->Set(*found.Object, text);
}

}  // namespace zevo
