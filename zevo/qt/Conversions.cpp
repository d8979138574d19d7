/*
 * Converts between the library's UTF-8 strings, colours and fonts and Qt's QString, QColor and
 * QFont.
 */
#include "zevo/qt/Conversions.h"

#include <algorithm>
#include <cstdlib>

#include "zevo/graphics/FontEngine.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {

QString ToQString(std::string_view text) {
  // The text is repaired with ValidUtf8 first, so fromUtf8 only ever sees well-formed input.
  const std::string valid = ValidUtf8(text);
  return QString::fromUtf8(valid.data(), static_cast<qsizetype>(valid.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x336699 gives red 0x33, green
  // 0x66 and blue 0x99.
  return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont ToQFont(const TFont& font) {
  const std::string family = FaceFamily(font);
  QFont result(ToQString(family.empty() ? font.Name() : family));
  // Only the height's magnitude is used, at least 1 pixel: -13 and 13 both give 13, and 0 gives 1.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  const TFontStyles style = font.Style();
  result.setBold((style & fsBold) != 0);
  result.setItalic((style & fsItalic) != 0);
  result.setUnderline((style & fsUnderline) != 0);
  result.setStrikeOut((style & fsStrikeOut) != 0);
  return result;
}

}  // namespace zevo
