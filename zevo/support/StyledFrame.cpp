/*
 * Draws rectangle borders in the styles of TFrameStyle. fsSimple is one closed path in the line
 * colour. The four three-dimensional styles go through DrawRings, which paints an outer ring on
 * the rectangle and an inner ring one pixel inside it, each ring with a top-left and a
 * bottom-right colour. The styles differ only in which shade colour they pass for each of those
 * four roles.
 */
#include "zevo/support/StyledFrame.h"

namespace zevo {

namespace {

// Colours of the top and left edges and of the bottom and right edges, for the outer ring and for
// the inner ring.
struct TRingColors {
  TColor OuterTopLeft, OuterBottomRight, InnerTopLeft, InnerBottomRight;
};

void DrawRings(TCanvas& canvas, int left, int top, int right, int bottom, const TRingColors& c) {
  // Lines stop one pixel short of their end point, so the corners go to the colour named first.
  canvas.Pen().Color = c.OuterTopLeft;
  canvas.MoveTo(left, bottom);
  canvas.LineTo(left, top);
  // The top edge runs to right + 1 so that, stopping one pixel short, it still covers column
  // right.
  canvas.LineTo(right + 1, top);
  canvas.MoveTo(right, top + 1);
  canvas.Pen().Color = c.OuterBottomRight;
  canvas.LineTo(right, bottom);
  // Ends at left - 1 so that the bottom edge still covers column left.
  canvas.LineTo(left - 1, bottom);
  canvas.Pen().Color = c.InnerTopLeft;
  // The inner ring repeats the same steps, inset by one pixel on every side.
  canvas.MoveTo(left + 1, bottom - 1);
  canvas.LineTo(left + 1, top + 1);
  canvas.LineTo(right, top + 1);
  canvas.MoveTo(right - 1, top + 2);
  canvas.Pen().Color = c.InnerBottomRight;
  canvas.LineTo(right - 1, bottom - 1);
  canvas.LineTo(left, bottom - 1);
}

}  // namespace

void DrawStyledFrame(TCanvas& canvas, TFrameStyle style, int left, int top, int right, int bottom, TColor light,
                     TColor halfLight, TColor shadow, TColor dark, TColor line) {
  switch (style) {
    case TFrameStyle::fsSimple:
      canvas.Pen().Color = line;
      canvas.MoveTo(left, top);
      canvas.LineTo(left, bottom);
      canvas.LineTo(right, bottom);
      canvas.LineTo(right, top);
      // Returns to the start point to close the outline.
      canvas.LineTo(left, top);
      return;
    case TFrameStyle::fsLowered:
      // Lowered puts shadow over dark on the top-left and light over halfLight on the
      // bottom-right; raised uses light and halfLight on the top-left instead, with dark and
      // shadow on the bottom-right. Embossed and engraved use only light and shadow, with the
      // inner ring reversing the outer.
      DrawRings(canvas, left, top, right, bottom, {shadow, light, dark, halfLight});
      return;
    case TFrameStyle::fsRaised:
      DrawRings(canvas, left, top, right, bottom, {light, dark, halfLight, shadow});
      return;
    case TFrameStyle::fsEmbossed:
      DrawRings(canvas, left, top, right, bottom, {light, shadow, shadow, light});
      return;
    case TFrameStyle::fsEngraved:
      DrawRings(canvas, left, top, right, bottom, {shadow, light, light, shadow});
      return;
    case TFrameStyle::fsNone:
      return;
  }
}

}  // namespace zevo
