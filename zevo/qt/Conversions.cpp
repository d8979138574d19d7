#include "zevo/qt/Conversions.h"

#include <algorithm>
#include <cstdlib>

#include "zevo/graphics/FontEngine.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

QString ToQString(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  return QString::fromUtf8(valid.data(), static_cast<qsizetype>(valid.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont ToQFont(const TFont& font) {
  const std::string family = FaceFamily(font);
  QFont result(ToQString(family.empty() ? font.Name() : family));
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
    default: return std::nullopt;
  }
}

std::optional<TVirtualKey> ToVirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return TVirtualKey::vkBack;
    case Qt::Key_Back: return TVirtualKey::vkBrowserBack;
    case Qt::Key_Forward: return TVirtualKey::vkBrowserForward;
    default: return std::nullopt;
  }
}

std::optional<TVirtualKey> BrowserKeyOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::BackButton: return TVirtualKey::vkBrowserBack;
    case Qt::ForwardButton: return TVirtualKey::vkBrowserForward;
    default: return std::nullopt;
  }
}

}  // namespace zevo
