/*
 * Turns a bitmap into the button's icon at its own size, making every pixel that matches the
 * bottom-left pixel's colour transparent.
 */
#include "zevo/qt/BitBtn.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zevo {

void TBitBtn::SetGlyph(const TBitmap& glyph) {
  FGlyph.Assign(glyph);
  const int w = FGlyph.Width();
  const int h = FGlyph.Height();
  if (w == 0 || h == 0) {
    PushButton().setIcon(QIcon());
    return;
  }
  QImage image(w, h, QImage::Format_ARGB32);
  // The bottom-left pixel is the last row's first; a pixel must match all 32 bits of it to become
  // transparent.
  const std::uint32_t transparent = FGlyph.ScanLine(h - 1)[0];
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = FGlyph.ScanLine(y);
    auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    // Every other pixel is made opaque by setting its alpha byte.
    for (int x = 0; x < w; ++x) out[x] = row[x] == transparent ? 0u : (row[x] | 0xFF000000u);
  }
  PushButton().setIcon(QIcon(QPixmap::fromImage(image)));
  PushButton().setIconSize(QSize(w, h));
}

}  // namespace zevo
