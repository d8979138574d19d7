#include "platform/FontEngine.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Bitmap.h"

namespace zevo {

namespace {
// Box model used while no face can be loaded: every character is a cell of fixed proportions.
constexpr int kBoxCellPerEm100 = 117;    // cell height per em height, in hundredths
constexpr int kBoxAdvancePerEm100 = 60;  // advance per em height, in hundredths

int EmPixels(const TFont& font) {
  const int h = font.Height();
  if (h < 0) return h == INT32_MIN ? INT32_MAX : -h;
  return std::max(1, h * 100 / kBoxCellPerEm100);
}
}  // namespace

TTextExtent MeasureText(const TFont& font, std::string_view text) {
  const long long em = std::min(EmPixels(font), 30000);
  const long long width = em * kBoxAdvancePerEm100 / 100 * static_cast<long long>(text.size());
  const long long cell = (em * kBoxCellPerEm100 + 99) / 100;
  return {static_cast<int>(std::min<long long>(width, INT32_MAX)), static_cast<int>(cell)};
}

int CharacterHeightForCell(const TFont& font) { return EmPixels(font); }

void RenderText(TBitmap&, const TRect&, int, int, const TFont&, unsigned, std::string_view) {}

}  // namespace zevo
