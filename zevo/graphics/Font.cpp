/*
 * Converts between a font's point size and its pixel height, stores setter values with a change
 * report only when they differ, and writes and reads style sets as text. Size and SetSize go
 * through a rounding MulDiv at PixelsPerInch. A positive (cell) height first asks the font engine
 * which character height fills that cell. Style sets round-trip as bracketed, comma-separated
 * names in bit order. The published table ties these accessors to form descriptions.
 */
#include "zevo/graphics/Font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "zevo/graphics/FontEngine.h"

namespace zevo {

namespace {
// a * b / c (c > 0: a resolution) rounded to the nearest integer, halves away from zero, as the
// platform's MulDiv; results beyond the int range saturate instead of wrapping.
int MulDiv(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  // Rounding works on the magnitude and then restores the sign, so halves go away from zero: -11 *
  // 72 / 96 gives (792 + 48) / 96 = 8, returned as -8.
  const std::int64_t magnitude = (std::llabs(product) + c / 2) / c;
  const std::int64_t bounded = std::min<std::int64_t>(magnitude, INT32_MAX);
  return static_cast<int>(product < 0 ? -bounded : bounded);
}
}  // namespace

int TFont::Size() const {
  // Height 0 gives 0 points. The default -11 at 96 pixels per inch gives -MulDiv(-11, 72, 96) = 8
  // points.
  if (FHeight <= 0) return -MulDiv(FHeight, 72, FPixelsPerInch);
  // A cell height: the size is that of the character height the face gives that cell.
  return MulDiv(CharacterHeightForCell(*this), 72, FPixelsPerInch);
}

// 8 points at 96 pixels per inch gives (768 + 36) / 72 = 11, stored as Height -11, a character
// height.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, FPixelsPerInch, 72)); }
void TFont::SetName(std::string name) {
  CheckTextLength(name, "Name");
  Store(FName, std::move(name));
}
void TFont::SetHeight(int height) { Store(FHeight, height); }
void TFont::SetColor(TColor color) { Store(FColor, color); }
void TFont::SetStyle(TFontStyles style) { Store(FStyle, style); }
// A resolution of zero or below becomes 96, which keeps the divisor that MulDiv rounds with
// positive.
void TFont::SetPixelsPerInch(int ppi) { Store(FPixelsPerInch, ppi > 0 ? ppi : 96); }

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (font == nullptr) AssignError(&source, *this);
  Assign(*font);
}

namespace {
constexpr std::array<std::string_view, 4> StyleNames = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
}  // namespace

std::string FontStylesText(TFontStyles styles) {
  std::string text = "[";
  // Bit i is named by StyleNames[i], matching the values 1, 2, 4 and 8, so styles 5 gives
  // "[fsBold,fsUnderline]".
  for (std::size_t bit = 0; bit < StyleNames.size(); ++bit) {
    if ((styles & (1u << bit)) == 0) continue;
    if (text.size() > 1) text += ',';
    text += StyleNames[bit];
  }
  return text + "]";
}

TFontStyles ParseFontStyles(std::string_view text) {
  const std::string_view whole = Trimmed(text);
  if (whole.size() < 2 || whole.front() != '[' || whole.back() != ']')
    throw EConvertError("'" + std::string(text) + "' is not a valid TFontStyles value");
  std::string_view rest = Trimmed(whole.substr(1, whole.size() - 2));
  TFontStyles styles = 0;
  if (rest.empty()) return styles;
  // Each comma-separated piece must be a known name once trimmed. An empty piece, as in
  // "[fsBold,]", throws. A repeated name only sets its bit again.
  for (;;) {
    const auto comma = rest.find(',');
    const std::string_view name = Trimmed(rest.substr(0, comma));
    const auto found = std::find(StyleNames.begin(), StyleNames.end(), name);
    if (found == StyleNames.end()) throw EConvertError("'" + std::string(name) + "' is not a valid TFontStyle value");
    styles |= static_cast<TFontStyles>(1u << (found - StyleNames.begin()));
    if (comma == std::string_view::npos) return styles;
    rest.remove_prefix(comma + 1);
  }
}

std::span<const TPropertyInfo> TFont::PublishedProperties() const {
  // Built on the first call and shared by every font afterwards.
  static const std::array table = {
      ColorProperty<&TFont::Color, &TFont::SetColor>("Color"),
      Property<&TFont::Height, &TFont::SetHeight>("Height"),
      Property<&TFont::Name, &TFont::SetName>("Name"),
      // The size follows from the height, which descriptions store.
      NotStored(Property<&TFont::Size, &TFont::SetSize>("Size")),
      FontStylesProperty<&TFont::Style, &TFont::SetStyle>("Style"),
  };
  return table;
}

}  // namespace zevo
