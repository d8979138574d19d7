#pragma once
// A font description.  Glyphs come from the installed face found by name; an unknown name falls back
// to a sans-serif face, so every font renders.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"

namespace zevo {

// The style bits of a font, combined into a TFontStyles set.
enum TFontStyle : std::uint8_t {
  fsBold = 1,       // heavier glyphs
  fsItalic = 2,     // slanted glyphs
  fsUnderline = 4,  // a line under the text
  fsStrikeOut = 8,  // a line through the text
};
using TFontStyles = std::uint8_t;  // bit set of TFontStyle

// A style set as form descriptions write it: "[fsBold,fsItalic]", "[]".  Reading accepts spaces
// around the names; an unknown name or a missing bracket raises EConvertError.
ZEVO_EXPORT std::string FontStylesText(TFontStyles styles);
// The set a text in that form names; raises EConvertError as said above.
ZEVO_EXPORT TFontStyles ParseFontStyles(std::string_view text);

// A published style set read through `Getter` and written through `Setter`.
template <auto Getter, auto Setter>
constexpr TPropertyInfo FontStylesProperty(std::string_view name) {
  using C = typename published_detail::GetterTraits<decltype(Getter)>::Class;
  return TPropertyInfo{
      .Name = name,
      .TypeName = "TFontStyles",
      .Get =
          [](const TPersistent& o) {
            return FontStylesText(static_cast<TFontStyles>((static_cast<const C&>(o).*Getter)()));
          },
      .Set = [](TPersistent& o, std::string_view t) { (static_cast<C&>(o).*Setter)(ParseFontStyles(t)); },
      .Default = std::nullopt,
      .Syntax = TValueSyntax::vsSet,
      .Check = [](std::string_view t) { static_cast<void>(ParseFontStyles(t)); }};
}

// A setter that changes a value reports it through OnChange, so that the font's owner (an axis, a
// scale, a chart, a text label) reacts to a font changed in place.  Assign and copies take the values
// only, silently: the owner that copies a font decides whether that is a change.
class ZEVO_EXPORT TFont : public TSettingsObject {
 public:
  std::string_view ClassName() const override { return "TFont"; }
  // Color, Height, Name, Size and Style, as form descriptions store a control's font.
  std::span<const TPropertyInfo> PublishedProperties() const override;

  // The family looked up by name (classic names go to their substitutes; an unknown one draws with a
  // sans-serif face).  Default "MS Sans Serif"; a name longer than MaxTextLength raises EConvertError.
  const std::string& Name() const { return FName; }
  void SetName(std::string name);

  // Size in points at PixelsPerInch; Height < 0 is the character height in pixels (without internal
  // leading), Height > 0 the cell height.  Setting one recomputes the other.
  int Size() const;
  void SetSize(int points);
  // Pixels: negative the character height, positive the cell height.  Default -11 (8 points at 96
  // pixels per inch).
  int Height() const { return FHeight; }
  void SetHeight(int height);

  // The colour of the glyphs, underline and strike-out.  Default clWindowText.
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // TFontStyle bits; default none.
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);

  // Changing the resolution keeps the height in pixels, as the framework does.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi);

  // Takes name, height, colour, style and resolution without reporting a change.
  void Assign(const TFont& source) { *this = source; }  // the values; the owner link stays
  void Assign(const TPersistent& source) override;
  // Equal name, height, colour, style and resolution; owners are not compared.
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.FName == b.FName && a.FHeight == b.FHeight && a.FColor == b.FColor && a.FStyle == b.FStyle &&
           a.FPixelsPerInch == b.FPixelsPerInch;
  }

 private:
  // Stores a new value and reports it; an unchanged value reports nothing.
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }

  std::string FName = "MS Sans Serif";
  int FHeight = -11;  // 8 points at 96 pixels per inch
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
  int FPixelsPerInch = 96;
};

}  // namespace zevo
