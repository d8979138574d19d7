#pragma once
// A font description.  Glyphs come from the installed face found by name; an unknown name falls back
// to a sans-serif face, so every font renders.
#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace zevo {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;  // bit set of TFontStyle

class TFont {
 public:
  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }

  // Size in points at PixelsPerInch; Height < 0 is the character height in pixels (without internal
  // leading), Height > 0 the cell height.  Setting one recomputes the other.
  int Size() const;
  void SetSize(int points);
  int Height() const { return FHeight; }
  void SetHeight(int height) { FHeight = height; }

  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style) { FStyle = style; }

  // Changing the resolution keeps the height in pixels, as the framework does.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi > 0 ? ppi : 96; }

  void Assign(const TFont& source) { *this = source; }
  friend bool operator==(const TFont&, const TFont&) = default;

 private:
  std::string FName = "MS Sans Serif";
  int FHeight = -11;  // 8 points at 96 pixels per inch
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
  int FPixelsPerInch = 96;
};

}  // namespace zevo
