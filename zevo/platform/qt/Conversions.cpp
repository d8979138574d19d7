/*
 * Converts the library's colours, fonts and input states into Qt's: colours through their RGB
 * value, fonts by name, pixel size and style flags, and Qt's modifier and button masks into one
 * shift-state set.
 */
#include "zevo/platform/qt/Conversions.h"

#include <algorithm>
#include <cstdlib>

namespace zevo {

QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  // Red is taken from bits 16 to 23 and blue from the low byte.
  return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name()));
  // The height's sign is dropped: -12 and 12 both give a pixel size of 12, and 0 gives 1.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  const TFontStyles style = font.Style();
  result.setBold((style & fsBold) != 0);
  result.setItalic((style & fsItalic) != 0);
  result.setUnderline((style & fsUnderline) != 0);
  result.setStrikeOut((style & fsStrikeOut) != 0);
  return result;
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    // Any other Qt button has no TMouseButton, so the caller gets no value.
    default: return std::nullopt;
  }
}

}  // namespace zevo
