#pragma once
// Colours as the chart stores them: 0x00BBGGRR for plain colours, negative values for system colours.
#include <cstdint>

#include "zevo/Export.h"

namespace zevo {

// A colour: 0x00BBGGRR (red in the low byte) for a plain colour, 0xFF0000nn for system colour nn, or
// one of the markers clNone and clDefault.  Form descriptions write it by its cl name where it has one,
// else as eight hexadecimal digits after a dollar sign.
using TColor = std::int32_t;

// The 0x00RRGGBB value of a plain colour (any TColor; system colours resolved through the palette).
ZEVO_EXPORT std::uint32_t ColorToRGB(TColor color);

// Builds 0x00BBGGRR from components 0..255.
constexpr TColor RGB(int r, int g, int b) { return (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF); }

inline constexpr TColor clBlack = 0x000000;       // RGB 0,0,0
inline constexpr TColor clMaroon = 0x000080;      // RGB 128,0,0
inline constexpr TColor clGreen = 0x008000;       // RGB 0,128,0
inline constexpr TColor clOlive = 0x008080;       // RGB 128,128,0
inline constexpr TColor clNavy = 0x800000;        // RGB 0,0,128
inline constexpr TColor clPurple = 0x800080;      // RGB 128,0,128
inline constexpr TColor clTeal = 0x808000;        // RGB 0,128,128
inline constexpr TColor clGray = 0x808080;        // RGB 128,128,128
inline constexpr TColor clSilver = 0xC0C0C0;      // RGB 192,192,192
inline constexpr TColor clRed = 0x0000FF;         // RGB 255,0,0
inline constexpr TColor clLime = 0x00FF00;        // RGB 0,255,0
inline constexpr TColor clYellow = 0x00FFFF;      // RGB 255,255,0
inline constexpr TColor clBlue = 0xFF0000;        // RGB 0,0,255
inline constexpr TColor clFuchsia = 0xFF00FF;     // RGB 255,0,255
inline constexpr TColor clAqua = 0xFFFF00;        // RGB 0,255,255
inline constexpr TColor clWhite = 0xFFFFFF;       // RGB 255,255,255
inline constexpr TColor clMoneyGreen = 0xC0DCC0;  // RGB 192,220,192
inline constexpr TColor clSkyBlue = 0xF0CAA6;     // RGB 166,202,240
inline constexpr TColor clCream = 0xF0FBFF;       // RGB 255,251,240
inline constexpr TColor clMedGray = 0xA4A0A0;     // RGB 160,160,164

// System colours: the high byte marks them, the low byte is the index into the system palette.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clScrollBar = clSystemColor | 0;             // scroll bar: RGB 200,200,200
inline constexpr TColor clBackground = clSystemColor | 1;            // desktop background: RGB 0,0,0
inline constexpr TColor clActiveCaption = clSystemColor | 2;         // title bar of the active window: RGB 153,180,209
inline constexpr TColor clInactiveCaption = clSystemColor | 3;       // title bar of inactive windows: RGB 191,205,219
inline constexpr TColor clMenu = clSystemColor | 4;                  // menu background: RGB 240,240,240
inline constexpr TColor clWindow = clSystemColor | 5;                // window background: RGB 255,255,255
inline constexpr TColor clWindowFrame = clSystemColor | 6;           // window frame: RGB 100,100,100
inline constexpr TColor clMenuText = clSystemColor | 7;              // menu text: RGB 0,0,0
inline constexpr TColor clWindowText = clSystemColor | 8;            // window text: RGB 0,0,0
inline constexpr TColor clCaptionText = clSystemColor | 9;           // text of the active title bar: RGB 0,0,0
inline constexpr TColor clActiveBorder = clSystemColor | 10;         // border of the active window: RGB 180,180,180
inline constexpr TColor clInactiveBorder = clSystemColor | 11;       // border of inactive windows: RGB 244,247,252
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;         // background of MDI windows: RGB 171,171,171
inline constexpr TColor clHighlight = clSystemColor | 13;            // selected items: RGB 0,120,215
inline constexpr TColor clHighlightText = clSystemColor | 14;        // text of selected items: RGB 255,255,255
inline constexpr TColor clBtnFace = clSystemColor | 15;              // button face: RGB 240,240,240
inline constexpr TColor clBtnShadow = clSystemColor | 16;            // button shadow: RGB 160,160,160
inline constexpr TColor clGrayText = clSystemColor | 17;             // disabled text: RGB 109,109,109
inline constexpr TColor clBtnText = clSystemColor | 18;              // button text: RGB 0,0,0
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;  // text of inactive title bars: RGB 0,0,0
inline constexpr TColor clBtnHighlight = clSystemColor | 20;         // button highlight: RGB 255,255,255
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;           // dark 3D shadow: RGB 105,105,105
inline constexpr TColor cl3DLight = clSystemColor | 22;              // light 3D edge: RGB 227,227,227
inline constexpr TColor clInfoText = clSystemColor | 23;             // tooltip text: RGB 0,0,0
inline constexpr TColor clInfoBk = clSystemColor | 24;               // tooltip background: RGB 255,255,225

// "No colour" and "the default colour" markers of the framework.
inline constexpr TColor clNone = 0x1FFFFFFF;     // no colour (read outside a bitmap); ColorToRGB gives white
inline constexpr TColor clDefault = 0x20000000;  // the default colour; ColorToRGB gives black

}  // namespace zevo
