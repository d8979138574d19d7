#include "zevo/interaction/Cursors.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zevo/host/CursorList.h"

namespace zevo {

namespace {

// '#' black, 'o' white, anything else transparent; rows shorter than 32 columns end transparent.
constexpr std::array<std::string_view, 20> HandRows = {
    "",
    "",
    "           ##  ##",
    "       ##  #oo##oo#",
    "      #oo# #oo##oo# ##",
    "      #oo# #oo##oo##oo#",
    "      #oo# #oo##oo##oo#",
    "      #oo##oo##oo##oo#",
    "  ##  #oooooooooooooo#",
    " #oo# #oooooooooooooo#",
    " #ooo##oooooooooooooo#",
    "  #oooooooooooooooooo#",
    "   #ooooooooooooooooo#",
    "   #oooooooooooooooo#",
    "    #ooooooooooooooo#",
    "     #ooooooooooooo#",
    "      #oooooooooooo#",
    "       #oooooooooo#",
    "       #oooooooooo#",
    "       ############",
};

void Paint(TCursorImage& image, std::span<const std::string_view> rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      if (c == '#' || c == 'o') image.SetPixel(x, y, c == '#');
    }
  }
}

// A black line with both ends included; only horizontal, vertical and 45-degree lines are used.
void Line(TCursorImage& image, int x0, int y0, int x1, int y1) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  const int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
  const int dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
  for (int i = 0; i <= steps; ++i) image.SetPixel(x0 + i * dx, y0 + i * dy, true);
}

// A frame of dashes two pixels long with two-pixel gaps, from the corner (left, top) on.
void DashedFrame(TCursorImage& image, int left, int top, int right, int bottom) {
  for (int x = left; x <= right; ++x)
    if ((x - left) % 4 < 2) {
      image.SetPixel(x, top, true);
      image.SetPixel(x, bottom, true);
    }
  for (int y = top; y <= bottom; ++y)
    if ((y - top) % 4 < 2) {
      image.SetPixel(left, y, true);
      image.SetPixel(right, y, true);
    }
}

// An arrow from (x0, y0) along the diagonal (dx, dy = +-1) for `length` pixels, head at the far end.
void DiagonalArrow(TCursorImage& image, int x0, int y0, int dx, int dy, int length) {
  const int x1 = x0 + dx * length;
  const int y1 = y0 + dy * length;
  Line(image, x0, y0, x1, y1);
  Line(image, x1, y1, x1 - dx * 4, y1);
  Line(image, x1, y1, x1, y1 - dy * 4);
}

// A white rim around the black strokes keeps the cursor visible on dark charts.
void AddWhiteRim(TCursorImage& image) {
  const TCursorImage strokes = image;
  for (int y = 0; y < TCursorImage::Size; ++y)
    for (int x = 0; x < TCursorImage::Size; ++x) {
      if (strokes.Opaque(x, y)) continue;
      bool besideStroke = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) besideStroke = besideStroke || strokes.IsBlack(x + dx, y + dy);
      if (besideStroke) image.SetPixel(x, y, false);
    }
}

TCursorImage ZoomWindow(std::string name, int hotX, int hotY) {
  TCursorImage image;
  image.Name = std::move(name);
  image.HotX = hotX;
  image.HotY = hotY;
  DashedFrame(image, hotX, hotY, hotX + 17, hotY + 15);
  DiagonalArrow(image, hotX + 3, hotY + 3, 1, 1, 10);
  return image;
}

}  // namespace

TCursorImage ChartCursorImage(TCursor id) {
  switch (id) {
    case crChartZoomWindow: {
      TCursorImage image = ZoomWindow("CURZOOMW", 7, 9);
      AddWhiteRim(image);
      return image;
    }
    case crChartZoomWindowPos: {
      TCursorImage image = ZoomWindow("CURZOOMP", 7, 8);
      Line(image, 26, 4, 30, 4);  // plus
      Line(image, 28, 2, 28, 6);
      Line(image, 1, 28, 5, 28);  // minus
      AddWhiteRim(image);
      return image;
    }
    case crChartZoomDrag: {
      TCursorImage image;
      image.Name = "CURZOOMD";
      image.HotX = 15;
      image.HotY = 15;
      Line(image, 13, 13, 17, 13);
      Line(image, 17, 13, 17, 17);
      Line(image, 17, 17, 13, 17);
      Line(image, 13, 17, 13, 13);
      image.SetPixel(15, 15, true);  // the hot spot in the middle of the square
      for (const int dx : {-1, 1})
        for (const int dy : {-1, 1}) DiagonalArrow(image, 15 + 3 * dx, 15 + 3 * dy, dx, dy, 9);
      AddWhiteRim(image);
      return image;
    }
    default: {
      TCursorImage image;
      image.Name = "CURHAND";
      image.HotX = 12;
      image.HotY = 3;
      Paint(image, HandRows);
      return image;
    }
  }
}

void RegisterChartCursors() {
  for (const TCursor id : {crChartHand, crChartZoomWindow, crChartZoomDrag, crChartZoomWindowPos})
    if (Cursors().Find(id) == nullptr) Cursors().Register(id, ChartCursorImage(id));
}

}  // namespace zevo
