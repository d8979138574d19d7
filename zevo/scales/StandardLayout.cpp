/*
 * Builds the seven standard layouts at compile time and returns one by TvxLayout value. Frame sets
 * the margins and the chart caption and hides every axis of layers 1..4. Each layout function
 * starts from Frame and makes only the axes it shows visible, giving their positions and captions.
 * StandardLayoutOf looks the result up in a table.
 */
#include "zevo/scales/StandardLayout.h"

namespace zevo {

namespace {

using A = TAlignment;
using U = TScaleUnitAnchor;

// Hidden axes: x axes centre their caption, y axes right-justify it at the top.
constexpr TLayoutAxis HiddenX{false, false, 0, 10, 100, A::taCenter, U::uaSclCenter};
constexpr TLayoutAxis HiddenY{false, false, 0, 10, 100, A::taRightJustify, U::uaSclTopLft};

constexpr TLayoutAxis BottomX{true, false, 0, 0, 22, A::taCenter, U::uaSclCenter};
// A visible y axis left of the data area, pushed out by pos pixels, with its caption
// right-justified 23 pixels above its top-left anchor (CaptionPosY grows downwards).
constexpr TLayoutAxis LeftY(int pos) { return {true, false, pos, 0, -23, A::taRightJustify, U::uaSclTopLft}; }
// Two of these stack bottom x axes, 30 pixels apart for the second, with captions 20 pixels left
// of and 7 below the anchor.
constexpr TLayoutAxis PairedBottomX(int pos) { return {true, false, pos, -20, 7, A::taRightJustify, U::uaSclTopLft}; }

// CaptionAnchorVert stays at its default cavChartTop and CaptionPosX at 0 for every layout.
constexpr TStandardLayout Frame(int left, int right, int top, int bottom, int captionY, A alignment,
                                TCaptionAnchorHoriz anchor) {
  TStandardLayout layout;
  layout.MarginLeft = left;
  layout.MarginRight = right;
  layout.MarginTop = top;
  layout.MarginBottom = bottom;
  layout.CaptionPosX = 0;
  layout.CaptionPosY = captionY;
  layout.CaptionAlignment = alignment;
  layout.CaptionAnchorHoriz = anchor;
  // All axes start hidden, so a layout only lists the ones it shows.
  layout.X = {HiddenX, HiddenX, HiddenX, HiddenX};
  layout.Y = {HiddenY, HiddenY, HiddenY, HiddenY};
  return layout;
}

constexpr TStandardLayout LeftAxes(int left, int yAxes) {
  TStandardLayout layout = Frame(left, 20, 24, 40, -16, A::taRightJustify, TCaptionAnchorHoriz::cahChartRight);
  layout.X[0] = BottomX;
  // LeftAxes(150, 3) places the y axes of layers 1..3 at ScalePos 0, 50 and 100; the left margin
  // of 150 leaves room for them.
  for (int i = 0; i < yAxes; ++i) layout.Y[static_cast<std::size_t>(i)] = LeftY(50 * i);
  return layout;
}

constexpr TStandardLayout X1BottomY1Left() {
  TStandardLayout layout = Frame(50, 20, 20, 40, -16, A::taRightJustify, TCaptionAnchorHoriz::cahChartRight);
  layout.X[0] = BottomX;
  layout.Y[0] = {true, false, 0, 0, -16, A::taLeftJustify, U::uaSclTopLft};
  return layout;
}

constexpr TStandardLayout X1BottomY2Both() {
  TStandardLayout layout = Frame(50, 50, 24, 40, -20, A::taCenter, TCaptionAnchorHoriz::cahChartCenter);
  layout.X[0] = BottomX;
  layout.Y[0] = LeftY(0);
  // Far puts layer 2's y axis right of the data area, with its caption left-justified.
  layout.Y[1] = {true, true, 0, 0, -23, A::taLeftJustify, U::uaSclTopLft};
  return layout;
}

constexpr TStandardLayout X2BottomY2Left() {
  TStandardLayout layout = Frame(100, 20, 24, 70, -16, A::taRightJustify, TCaptionAnchorHoriz::cahChartRight);
  layout.X[0] = PairedBottomX(0);
  layout.X[1] = PairedBottomX(30);
  layout.Y[0] = LeftY(0);
  layout.Y[1] = LeftY(50);
  return layout;
}

constexpr TStandardLayout X2BothY2Both() {
  TStandardLayout layout = Frame(50, 50, 64, 40, -60, A::taCenter, TCaptionAnchorHoriz::cahChartCenter);
  layout.X[0] = {true, false, 0, 0, 20, A::taCenter, U::uaSclCenter};
  // Layer 2's x axis lies above the data area, so its caption sits 40 pixels above it.
  layout.X[1] = {true, true, 0, 0, -40, A::taCenter, U::uaSclCenter};
  layout.Y[0] = {true, false, 0, 0, -40, A::taRightJustify, U::uaSclTopLft};
  layout.Y[1] = {true, true, 0, 0, -40, A::taLeftJustify, U::uaSclTopLft};
  // The hidden y axes of this layout keep their caption close to the axis.
  layout.Y[2].CaptionPosX = layout.Y[3].CaptionPosX = 0;
  layout.Y[2].CaptionPosY = layout.Y[3].CaptionPosY = -23;
  return layout;
}

// In the order of TvxLayout.
constexpr std::array<TStandardLayout, 7> Layouts = {
    X1BottomY1Left(), LeftAxes(100, 2), LeftAxes(150, 3), LeftAxes(200, 4),
    X1BottomY2Both(), X2BottomY2Left(), X2BothY2Both(),
};

}  // namespace

const TStandardLayout& StandardLayoutOf(TvxLayout layout) {
  const auto index = static_cast<std::size_t>(layout);
  // Values outside the table fall back to index 0, X1BottomY1Left.
  return Layouts[index < Layouts.size() ? index : 0];
}

}  // namespace zevo
