#pragma once
// Grey level of a colour and the black-or-white colour that stands out on it.
#include "zevo/Export.h"
#include "zevo/persistence/Color.h"

namespace zevo {

// 0.3 red + 0.59 green + 0.11 blue, rounded to the nearest integer (halves to even).
ZEVO_EXPORT int GrayLevel(int red, int green, int blue);
// GrayLevel of the colour's low three bytes (red lowest).  A system colour is judged by those raw
// bytes, not by the colour it stands for.
ZEVO_EXPORT int ColorGrayLevel(TColor color);
// Black on colours of grey level 140 and above, white below.
ZEVO_EXPORT TColor ContrastColor(TColor color);

}  // namespace zevo
