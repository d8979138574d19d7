/*
 * Fills the kind table with one entry per TvxItemKind, in enum order: its name, its flags, the
 * highest CoordMode an append accepts, its extent rule and its drawer. KindTraits indexes the
 * table by the kind's numeric code, so the entry at position k must describe kind k. Entries use
 * designated initializers, so any field left out keeps its default from TItemKindTraits: TakesFill
 * true, HighestCoordMode 0 and every other flag false. Several kinds share a rule or a drawer; for
 * example, ikArrow and ikDoubleArrow both draw through DrawArrow, which tells them apart by the
 * kind.
 */
#include "zevo/chart/ItemKindTraits.h"

namespace zevo {

namespace {

using TK = TvxItemKind;
using R = TItemRenderer;

}  // namespace

// Codes are persisted: a new kind is appended at the end, in the enum and here.
constexpr std::array<TItemKindTraits, ItemKindCount> TItemKindTraits::Table = {{
    {.Kind = TK::ikNone, .Name = "ikNone", .Extent = &ExtentRule::None, .Draw = &R::DrawNothing},
    {.Kind = TK::ikMark, .Name = "ikMark", .TakesFill = false, .HighestCoordMode = 1, .Extent = &ExtentRule::Mark,
     .Draw = &R::DrawMark},
    {.Kind = TK::ikLine, .Name = "ikLine", .HighestCoordMode = 3, .Extent = &ExtentRule::TwoPoints,
     .Draw = &R::DrawLine},
    {.Kind = TK::ikLineTo, .Name = "ikLineTo", .HighestCoordMode = 5, .Extent = &ExtentRule::OnePoint,
     .Draw = &R::DrawLineTo},
    {.Kind = TK::ikRect, .Name = "ikRect", .HighestCoordMode = 3, .Extent = &ExtentRule::TwoPoints,
     .Draw = &R::DrawRect},
    {.Kind = TK::ikFramedRect, .Name = "ikFramedRect", .HighestCoordMode = 3, .Extent = &ExtentRule::TwoPoints,
     .Draw = &R::DrawFramedRect},
    {.Kind = TK::ikBar3D, .Name = "ikBar3D", .Extent = &ExtentRule::BothPoints, .Draw = &R::DrawBar3D},
    {.Kind = TK::ikText, .Name = "ikText", .Text = true, .HighestCoordMode = 5, .Extent = &ExtentRule::OnePoint,
     .Draw = &R::DrawTextItem},
    {.Kind = TK::ikMoveTo, .Name = "ikMoveTo", .HighestCoordMode = 5, .Extent = &ExtentRule::OnePoint,
     .Draw = &R::DrawMoveTo},
    {.Kind = TK::ikEllipse, .Name = "ikEllipse", .Extent = &ExtentRule::Radii, .Draw = &R::DrawEllipse},
    {.Kind = TK::ikReserved10, .Name = "ikReserved10", .Reserved = true, .Extent = &ExtentRule::None,
     .Draw = &R::DrawNothing},
    {.Kind = TK::ikReserved11, .Name = "ikReserved11", .Reserved = true, .Extent = &ExtentRule::None,
     .Draw = &R::DrawNothing},
    {.Kind = TK::ikMoveRel, .Name = "ikMoveRel", .PenRelative = true, .Extent = &ExtentRule::None,
     .Draw = &R::DrawMoveRel},
    {.Kind = TK::ikLineRel, .Name = "ikLineRel", .PenRelative = true, .Extent = &ExtentRule::None,
     .Draw = &R::DrawLineRel},
    {.Kind = TK::ikArrow, .Name = "ikArrow", .HighestCoordMode = 5, .Extent = &ExtentRule::TwoPoints,
     .Draw = &R::DrawArrow},
    {.Kind = TK::ikDoubleArrow, .Name = "ikDoubleArrow", .HighestCoordMode = 5, .Extent = &ExtentRule::TwoPoints,
     .Draw = &R::DrawArrow},
    {.Kind = TK::ikTextOffset, .Name = "ikTextOffset", .Text = true, .Extent = &ExtentRule::Anchor,
     .Draw = &R::DrawTextOffset},
    {.Kind = TK::ikCenteredRect, .Name = "ikCenteredRect", .Extent = &ExtentRule::Anchor,
     .Draw = &R::DrawCenteredRect},
    {.Kind = TK::ikErrorBar, .Name = "ikErrorBar", .Extent = &ExtentRule::ErrorBar, .Draw = &R::DrawErrorBar},
    {.Kind = TK::ikShiftedLine, .Name = "ikShiftedLine", .Extent = &ExtentRule::BothPoints,
     .Draw = &R::DrawShiftedLine},
    {.Kind = TK::ikArc, .Name = "ikArc", .Extent = &ExtentRule::Radii, .Draw = &R::DrawArc},
    {.Kind = TK::ikLineOffset, .Name = "ikLineOffset", .Extent = &ExtentRule::Anchor, .Draw = &R::DrawLineOffset},
    {.Kind = TK::ikVertLine, .Name = "ikVertLine", .HighestCoordMode = 3, .Extent = &ExtentRule::VertLine,
     .Draw = &R::DrawVertLine},
    {.Kind = TK::ikHorizLine, .Name = "ikHorizLine", .HighestCoordMode = 3, .Extent = &ExtentRule::HorizLine,
     .Draw = &R::DrawHorizLine},
    {.Kind = TK::ikCross, .Name = "ikCross", .HighestCoordMode = 2, .Extent = &ExtentRule::Cross,
     .Draw = &R::DrawCross},
}};

namespace {

// A kind left out leaves a default entry (kind ikNone, no name) in its slot or after it.
constexpr bool InEnumOrder() {
  // Walks every slot of the array, including any past the last written entry, because slots nobody
  // wrote hold a default entry whose empty name fails the test.
  for (std::size_t k = 0; k < TItemKindTraits::Table.size(); ++k)
    if (static_cast<std::size_t>(TItemKindTraits::Table[k].Kind) != k || TItemKindTraits::Table[k].Name.empty())
      return false;
  return true;
}
// Table is constexpr, so this runs at compile time. An entry that is left out or out of order
// stops the build instead of letting KindTraits return the wrong drawer or extent rule.
static_assert(InEnumOrder(), "TItemKindTraits::Table needs one entry per TvxItemKind, in enum order");

}  // namespace

}  // namespace zevo
