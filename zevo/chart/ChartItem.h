#pragma once
// One display-list entry: a fixed-size record in world (or pixel) coordinates, stamped with the
// chart's drawing attributes when it is appended.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "zevo/Export.h"
#include "zevo/graphics/Pen.h"
#include "zevo/persistence/Color.h"
#include "zevo/persistence/Utf8.h"
#include "zevo/support/Enums.h"

namespace zevo {

enum class TvxItemKind : std::uint8_t {
  ikNone, ikMark, ikLine, ikLineTo, ikRect, ikFramedRect, ikBar3D, ikText, ikMoveTo, ikEllipse,
  ikReserved10, ikReserved11, ikMoveRel, ikLineRel, ikArrow, ikDoubleArrow, ikTextOffset, ikCenteredRect,
  ikErrorBar, ikShiftedLine, ikArc, ikLineOffset, ikVertLine, ikHorizLine, ikCross
};
inline constexpr int ItemKindCount = 25;

// Inline text of text items: at most 17 bytes of UTF-8.
class ZEVO_EXPORT TShortText {
 public:
  static constexpr std::size_t MaxLength = 17;
  TShortText() = default;
  TShortText(std::string_view text) { Assign(text); }  // NOLINT: converts like the string it holds
  // Longer texts are cut to their longest prefix of at most 17 bytes that ends between characters.
  void Assign(std::string_view text) {
    text = CutAtCharBoundary(text, MaxLength);
    FLength = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < FLength; ++i) FChars[i] = text[i];
  }
  std::string_view View() const { return {FChars.data(), FLength}; }
  std::string Str() const { return std::string(View()); }
  friend bool operator==(const TShortText& a, const TShortText& b) { return a.View() == b.View(); }

 private:
  std::uint8_t FLength = 0;
  std::array<char, MaxLength> FChars{};
};

struct ZEVO_EXPORT TvxChartItem {
  double X = 0;
  double Y = 0;
  double X2 = 0;
  double Y2 = 0;
  TColor Color = clBlack;
  TColor FillColor = clBlack;
  TColor FrameColor1 = clBlack;
  TColor FrameColor2 = clBlack;
  TPenStyle PenStyle = TPenStyle::psSolid;
  std::int32_t Reserved = 0;
  std::int32_t LineWidth = 0;
  std::uint8_t ItemClass = 0;
  TvxItemKind Kind = TvxItemKind::ikNone;
  std::int32_t Layer = 1;
  bool Transparent = false;
  TFrameStyle FrameStyle = TFrameStyle::fsNone;
  TShortText ShortText;
  std::int32_t Param1 = 0;
  std::int32_t Param2 = 0;
  std::int32_t Param3 = 0;
  std::uint8_t CoordMode = 0;
};

// Long texts that text items refer to by number 1..50 (index 0 unused).
inline constexpr int LongTextCount = 50;
using TLongTextArray = std::array<std::string, LongTextCount + 1>;

}  // namespace zevo
