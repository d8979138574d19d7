// Feeds arbitrary bytes as text to the decoder and the text engine.  Decoding always advances and
// stays inside the text, the helpers agree with each other, and text is measured and drawn exactly
// as its repaired form (each malformed sequence as U+FFFD), without reading past its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/chart/ChartItem.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/FontEngine.h"
#include "zevo/persistence/Utf8.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so that a read past the end is caught.
  const std::vector<char> bytes(data, data + size);
  const std::string_view text(bytes.data(), bytes.size());

  std::size_t chars = 0;
  for (std::size_t pos = 0; pos < text.size(); ++chars) {
    const std::size_t next = zevo::DecodeUtf8At(text, pos).Next;
    Check(next > pos && next <= text.size());
    pos = next;
  }
  const std::string valid = zevo::ValidUtf8(text);
  Check(zevo::ValidUtf8(valid) == valid);
  Check(zevo::CharCount(text) == chars && zevo::CharCount(valid) == chars);
  Check(zevo::FirstChars(text, chars) == text);
  const std::string_view cut = zevo::CutAtCharBoundary(text, zevo::TShortText::MaxLength);
  Check(cut.size() <= zevo::TShortText::MaxLength && text.substr(0, cut.size()) == cut);
  Check(zevo::TShortText(text).View() == cut);

  zevo::TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(-12);
  Check(zevo::MeasureText(font, text).Width == zevo::MeasureText(font, valid).Width);
  zevo::TBitmap drawn(120, 20), repaired(120, 20);
  zevo::RenderText(drawn, {0, 0, 120, 20}, 1, 1, font, 0, text);
  zevo::RenderText(repaired, {0, 0, 120, 20}, 1, 1, font, 0, valid);
  Check(drawn.Pixels() == repaired.Pixels());
  return 0;
}
