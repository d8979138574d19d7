#pragma once
// Translations between our platform types and Qt's: strings, colours, fonts, mouse buttons and shift
// states.
#include <optional>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include "zevo/graphics/Font.h"
#include "zevo/host/Control.h"
#include "zevo/persistence/Color.h"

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

// The keys and the buttons held, as the framework's shift state.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The framework knows three buttons; any other gives no value.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);

// The keys controls may use (Backspace and the browser keys); any other gives no value.
std::optional<TVirtualKey> ToVirtualKey(int qtKey);
// The mouse's back and forward buttons as the browser keys; any other button gives no value.
std::optional<TVirtualKey> BrowserKeyOf(Qt::MouseButton button);

}  // namespace zevo
