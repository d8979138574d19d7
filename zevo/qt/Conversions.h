#pragma once
// Translations between our platform types and Qt's: strings, colours and fonts here; mouse buttons,
// shift states, keys and cursors in detail/GuiConversions.h, which the Quick host shares.
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

#include "zevo/graphics/Font.h"
#include "zevo/host/Control.h"
#include "zevo/persistence/Color.h"
#include "zevo/qt/detail/GuiConversions.h"

namespace zevo {

// Our strings are UTF-8.  Malformed sequences become U+FFFD exactly as the canvas draws them.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// Any TColor, system colours resolved through our palette.
QColor ToQColor(TColor color);

// Face, pixel size and style of a font description.  The face is the family our text engine draws
// the name with (classic names find their substitutes), so widgets show what the chart shows.  A
// negative height is the character height, a positive one the cell height; Qt takes both as a pixel
// size.
QFont ToQFont(const TFont& font);

}  // namespace zevo
