// mark_sheet FILE.png: every mark shape 0..51 and a few character marks, each drawn on a small
// bitmap, enlarged so single pixels show, and labelled with its number.
#include <cstdio>
#include <string>
#include <vector>

#include <zevo/Zevo.h>

using namespace zevo;

namespace {

// Each small bitmap pixel becomes a Zoom by Zoom block on the sheet, so the 15-pixel bitmap fills
// a 60-pixel square.
constexpr int Zoom = 4;
constexpr int SmallSize = 15;                  // room for shape 37, which reaches 7 pixels up
// The mark is drawn centred on pixel (7, 9) of the small bitmap, which lands 28 pixels right and
// 36 down inside the enlarged picture.
constexpr int CentreX = 7, CentreY = 9;
constexpr int PictureSize = SmallSize * Zoom;  // 60
constexpr int CellWidth = 84, CellHeight = 92;
constexpr int Columns = 8;
constexpr int TitleHeight = 34, Margin = 12;

// The 52 numbered shapes come first, then four character marks, 56 entries in all, which fill
// seven rows of eight.
std::vector<int> SheetMarks() {
  std::vector<int> marks;
  for (int mark = 0; mark < 52; ++mark) marks.push_back(mark);
  for (int mark : {52, 65, 200, 209}) marks.push_back(mark);
  return marks;
}

void DrawCell(TCanvas& sheet, TBitmap& small, int mark, int left, int top) {
  TCanvas& c = small.Canvas();
  // The one small bitmap is reused for every cell, so it is cleared first or the previous mark
  // would show through.
  c.Brush() = TBrush{};
  c.FillRect({0, 0, SmallSize, SmallSize});
  c.Pen() = TPen{};
  c.Pen().Color = clNavy;
  DrawMarkShape(c, static_cast<std::uint8_t>(mark), CentreX, CentreY);

  const int pictureLeft = left + (CellWidth - PictureSize) / 2;
  sheet.StretchDraw({pictureLeft, top, pictureLeft + PictureSize, top + PictureSize}, small);
  // A tick on each side marks the centre pixel's row and column.
  sheet.Brush().Color = clRed;
  // Each tick is Zoom pixels wide, so it covers exactly one enlarged pixel, and sits one to four
  // pixels outside the picture.
  const int cx = pictureLeft + CentreX * Zoom, cy = top + CentreY * Zoom;
  sheet.FillRect({cx, top - 4, cx + Zoom, top - 1});
  sheet.FillRect({pictureLeft - 4, cy, pictureLeft - 1, cy + Zoom});
  DrawStyledFrame(sheet, TFrameStyle::fsSimple, pictureLeft - 1, top - 1, pictureLeft + PictureSize,
                  top + PictureSize, clWhite, clSilver, clGray, clBlack, clSilver);

  std::string label = std::to_string(mark);
  if (mark >= 52) {
    // Marks 200..209 are labelled with the digits 0..9 (209 gives '9'); any other mark from 52 up
    // shows the character whose code is the mark.
    const char shown = mark >= 200 && mark <= 209 ? static_cast<char>('0' + mark - 200) : static_cast<char>(mark);
    label += std::string(" '") + shown + "'";
  }
  // The label is drawn with a clear brush, and the brush goes back to solid because the next
  // cell's ticks are filled with it.
  sheet.Brush().Style = TBrushStyle::bsClear;
  sheet.Font().SetColor(clBlack);
  sheet.TextOut(left + (CellWidth - sheet.TextWidth(label)) / 2, top + PictureSize + 4, label);
  sheet.Brush().Style = TBrushStyle::bsSolid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  const std::vector<int> marks = SheetMarks();
  // Rounds up: 56 marks give (56 + 7) / 8 = 7 rows, so the sheet is 696 by 690 pixels.
  const int rows = (static_cast<int>(marks.size()) + Columns - 1) / Columns;
  TBitmap sheet(2 * Margin + Columns * CellWidth, TitleHeight + Margin + rows * CellHeight);
  TCanvas& canvas = sheet.Canvas();
  canvas.Brush().Color = clWhite;
  canvas.FillRect({0, 0, sheet.Width(), sheet.Height()});

  canvas.Font().SetSize(11);
  canvas.Font().SetStyle(fsBold);
  canvas.Brush().Style = TBrushStyle::bsClear;
  canvas.TextOut(Margin, 8, "Marks 0..51 and character marks, " + std::to_string(Zoom) + "x enlarged");
  canvas.Font().SetSize(8);
  canvas.Font().SetStyle(0);
  canvas.Brush().Style = TBrushStyle::bsSolid;

  TBitmap small(SmallSize, SmallSize);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const int column = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
    DrawCell(canvas, small, marks[i], Margin + column * CellWidth, TitleHeight + Margin + row * CellHeight);
  }

  const TImageResult saved = SavePngFile(sheet, argv[1]);
  if (!saved.Ok) {
    std::fprintf(stderr, "%s: %s\n", argv[1], saved.Error.c_str());
    return 1;
  }
  return 0;
}
