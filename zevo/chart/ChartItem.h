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

// The kind of a display-list item: which append of TCustomVexplot made it and how it is drawn.  The
// codes stay fixed: a new kind is added at the end.
enum class TvxItemKind : std::uint8_t {
  ikNone,          // no item: draws nothing
  ikMark,          // a mark of shape Param3 (PlaceMark)
  ikLine,          // a line between two points (Line)
  ikLineTo,        // a line from the pen position (LineTo); consecutive ones join into one polyline
  ikRect,          // a rectangle between two corners (Rectangle)
  ikFramedRect,    // a filled rectangle with a two-colour frame (FramedRect)
  ikBar3D,         // a bar with a top and a side face (Bar3D)
  ikText,          // a text at a point (Text, TextLong)
  ikMoveTo,        // moves the pen without drawing (MoveTo)
  ikEllipse,       // an ellipse about a centre (Ellipse)
  ikReserved10,    // kept free so that the later codes stay put: never appended, draws nothing
  ikReserved11,    // kept free like ikReserved10
  ikMoveRel,       // moves the pen by a pixel offset (MoveRel)
  ikLineRel,       // a line from the pen position to a pixel offset from it (LineRel)
  ikArrow,         // an arrow with a head at its second point (Arrow)
  ikDoubleArrow,   // an arrow with heads at both ends (DoubleArrow)
  ikTextOffset,    // a text a pixel offset away from a point (TextOffset, TextOffsetLong)
  ikCenteredRect,  // a rectangle of pixel size about a point (CenteredRect)
  ikErrorBar,      // an error bar with a mark (ErrorBar)
  ikShiftedLine,   // a line moved by a pixel offset (ShiftedLine)
  ikArc,           // an arc of an ellipse (Arc)
  ikLineOffset,    // a line from a point to a pixel offset from it (LineOffset)
  ikVertLine,      // a vertical line across the data area (VertLine)
  ikHorizLine,     // a horizontal line across the data area (HorizLine)
  ikCross,         // a cross about a point (Cross)
};
// Number of item kinds: the codes 0..ItemKindCount-1 of TvxItemKind.
inline constexpr int ItemKindCount = 25;

// Inline text of text items: at most 17 bytes of UTF-8.
class ZEVO_EXPORT TShortText {
 public:
  static constexpr std::size_t MaxLength = 17;  // the most bytes held
  TShortText() = default;
  // Holds `text`, cut as Assign cuts it.
  TShortText(std::string_view text) { Assign(text); }  // NOLINT: converts like the string it holds
  // Longer texts are cut to their longest prefix of at most 17 bytes that ends between characters.
  void Assign(std::string_view text) {
    text = CutAtCharBoundary(text, MaxLength);
    FLength = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < FLength; ++i) FChars[i] = text[i];
  }
  // The text held, valid while this object is unchanged.
  std::string_view View() const { return {FChars.data(), FLength}; }
  // A copy of the text held.
  std::string Str() const { return std::string(View()); }
  // Equal when both hold the same bytes.
  friend bool operator==(const TShortText& a, const TShortText& b) { return a.View() == b.View(); }

 private:
  std::uint8_t FLength = 0;
  std::array<char, MaxLength> FChars{};
};

// One display-list item, as an append of TCustomVexplot makes it and as the list gives it back; what a
// field means depends on Kind.  OnBeforeRenderChartItem gets a copy to change before it is drawn.
struct ZEVO_EXPORT TvxChartItem {
  // The first point: world values, or data-area pixels as CoordMode says; the pixel offset of
  // relative moves and lines.
  double X = 0;
  double Y = 0;  // the first point's y (see X)
  // The second point of two-point kinds; the radii of ellipses and arcs, the half sizes of crosses,
  // the pixel offset of texts and lines placed from a point, the lower and upper error of error bars.
  double X2 = 0;
  double Y2 = 0;  // the y of the second point or value (see X2)
  // Pen colour; the colour of texts and of character marks.
  TColor Color = clBlack;
  // Fill of shapes and arrow heads, gaps of styled lines, background of texts with a solid one.
  TColor FillColor = clBlack;
  // The frame of a framed rectangle: lowered and engraved frames have FrameColor1 at the top and
  // left and FrameColor2 at the bottom and right, raised and embossed ones the other way round.
  TColor FrameColor1 = clBlack;
  TColor FrameColor2 = clBlack;             // the frame's other colour (see FrameColor1)
  TPenStyle PenStyle = TPenStyle::psSolid;  // pen style of lines and outlines
  std::int32_t Reserved = 0;                // not used; kept so that records keep their layout
  // Pen width in pixels (0..255).  Text items keep their long text's number (1..50) here instead, 0
  // for the inline text.
  std::int32_t LineWidth = 0;
  // Class 0..255, which the chart's class tables show or hide (DataClassVisible, AnnotClassVisible).
  std::uint8_t ItemClass = 0;
  TvxItemKind Kind = TvxItemKind::ikNone;  // what the other fields describe
  std::int32_t Layer = 1;                  // the layer, 1..16, whose mapping places the item
  // Rectangles, ellipses and centred rectangles: outline only, no fill.  Arrows: open heads.
  bool Transparent = false;
  TFrameStyle FrameStyle = TFrameStyle::fsNone;  // the frame of a framed rectangle
  TShortText ShortText;                          // the inline text of text items
  // Font size in points (texts), half width in pixels (centred rectangles), angle in degrees (bars),
  // head length in pixels (arrows), x shift in pixels (shifted lines), start angle in radians x 1e8
  // (arcs), 1 for a horizontal error bar.
  std::int32_t Param1 = 0;
  // 1 for a solid background (texts), half height in pixels (centred rectangles), depth in pixels
  // (bars), y shift in pixels (shifted lines), end angle in radians x 1e8 (arcs).
  std::int32_t Param2 = 0;
  // Mark shape (marks, error bars); alignment about the point (texts: 0 left, 1 right, 2 centred).
  std::int32_t Param3 = 0;
  // Which values are data-area pixels instead of world values: 0 none, 1 all, 2 the second point's
  // (a cross's half sizes), 3 the first point's, 4 the x values, 5 the y values.  Each append accepts
  // only the modes its kind can draw.
  std::uint8_t CoordMode = 0;
};

// Long texts that text items refer to by number 1..50 (index 0 unused).
inline constexpr int LongTextCount = 50;
// The long texts of one display list: entries 1..LongTextCount, entry 0 unused.
using TLongTextArray = std::array<std::string, LongTextCount + 1>;

}  // namespace zevo
