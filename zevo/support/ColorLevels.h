#pragma once
// Grey level of a colour and the black-or-white colour that stands out on it.
#include "zevo/platform/Color.h"

namespace zevo {

// 0.3 red + 0.59 green + 0.11 blue, rounded to the nearest integer (halves to even).
int GrayLevel(int red, int green, int blue);
// GrayLevel of the colour's low three bytes (red lowest).  A system colour is judged by those raw
// bytes, not by the colour it stands for.
int ColorGrayLevel(TColor color);
// Black on colours of grey level 140 and above, white below.
TColor ContrastColor(TColor color);

}  // namespace zevo
