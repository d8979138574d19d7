// A gallery of the chart's item kinds: each function below shows one feature on a fresh chart and
// writes it as a PNG into the folder given on the command line (default: "gallery").  Copy any of them
// as a starting point.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>

#include <zevo/Zevo.h>

#include "Gallery.h"

using namespace zevo;
namespace fs = std::filesystem;
using gallery::MakeChart;
using gallery::Save;

namespace {

// Lays shapes out nine to a row from the top. Shape 10 goes to x 2, y 8, since 10 % 9 is 1 and 10
// / 9 is 1. The last shape, 51, lands on the row at y 4.
bool Marks(const fs::path& dir) {
  auto chart = MakeChart("Mark shapes 0..51 and characters");
  for (int shape = 0; shape < 52; ++shape) {
    // Colours alternate by parity, so neighbouring shapes differ.
    chart->SetDataColor(shape % 2 ? clNavy : clMaroon);
    chart->PlaceMark(1.0 + (shape % 9), 9.0 - (shape / 9), static_cast<std::uint8_t>(shape));
  }
  chart->SetDataColor(clGreen);
  // Codes 65 to 73 fill a row at y 2, below the lowest shape row at y 4.
  for (int c = 0; c < 9; ++c) chart->PlaceMark(1.0 + c, 2.0, static_cast<std::uint8_t>(65 + c));
  chart->PlaceMark(5.0, 1.0, 200);  // 200..209 are the digits
  return Save(*chart, dir, "marks");
}

bool Polylines(const fs::path& dir) {
  auto chart = MakeChart("MoveTo, LineTo, LineRel, LineOffset");
  chart->MoveTo(0, 5);
  // One MoveTo and 101 LineTo items trace the sine, x 0 to 10 in steps of 0.1.
  for (int i = 0; i <= 100; ++i) chart->LineTo(i / 10.0, 5 + 4 * std::sin(i / 8.0));
  chart->SetDataColor(clRed);
  chart->SetLineWidth(3);
  // Relative lines start from the canvas pen, which a run of line-to items moves only when the run is
  // drawn: both offsets below count from (1, 1).
  chart->MoveTo(1, 1);
  chart->LineRel(40, 0);
  chart->LineRel(0, -40);
  // Setting the width back keeps the thick pen for the two LineRel items only.
  chart->SetLineWidth(1);
  chart->SetDataColor(clBlue);
  chart->SetPenStyle(TPenStyle::psDash);
  chart->LineOffset(6, 2, 60, -30);
  chart->LineTo(9, 2);
  return Save(*chart, dir, "polylines");
}

bool Rectangles(const fs::path& dir) {
  auto chart = MakeChart("Rectangle, CenteredRect, FramedRect");
  chart->SetFillColor(clSkyBlue);
  chart->Rectangle(0.5, 9.5, 3, 7);
  chart->Rectangle(3.5, 9.5, 6, 7, true);
  chart->SetDataColor(clMaroon);
  chart->CenteredRect(8, 8.25, 20, 12);
  chart->SetFillColor(clSilver);
  const TFrameStyle styles[] = {TFrameStyle::fsNone, TFrameStyle::fsLowered, TFrameStyle::fsRaised,
                                TFrameStyle::fsEmbossed, TFrameStyle::fsEngraved};
  // Five frames 1.5 wide and 1.9 apart: the first spans x 0.5 to 2, the last 8.1 to 9.6, one per
  // frame style.
  for (int i = 0; i < 5; ++i) chart->FramedRect(0.5 + 1.9 * i, 5.5, 2 + 1.9 * i, 2, clWhite, clGray, styles[i]);
  return Save(*chart, dir, "rectangles");
}

bool Bars(const fs::path& dir) {
  auto chart = MakeChart("Bar3D at 30, 60 and 120 degrees");
  const TColor fills[] = {clRed, clLime, clBlue};
  const int angles[] = {30, 60, 120};
  for (int i = 0; i < 3; ++i) {
    chart->SetFillColor(fills[i]);
    // Bar i spans x 1+3i to 2.5+3i and rises to 3+2i, giving heights 3, 5 and 7.
    chart->Bar3D(1 + 3 * i, 0, 2.5 + 3 * i, 3 + 2 * i, angles[i], 12);
  }
  return Save(*chart, dir, "bars");
}

bool EllipsesAndArcs(const fs::path& dir) {
  auto chart = MakeChart("Ellipse and Arc");
  chart->SetFillColor(clYellow);
  chart->Ellipse(3, 7, 2, 2);
  chart->Ellipse(7, 7, 2.5, 1.5, true);
  chart->SetDataColor(clRed);
  chart->SetLineWidth(2);
  // Angles are in radians: this arc runs 0 to pi, the next pi/2 to 2 pi.
  chart->Arc(3, 3, 2, 2, 0, std::numbers::pi);
  chart->Arc(7, 3, 2, 2, std::numbers::pi / 2, 2 * std::numbers::pi);
  return Save(*chart, dir, "ellipses_arcs");
}

bool Texts(const fs::path& dir) {
  auto chart = MakeChart("Text, long text, offset text");
  chart->Text(5, 9, "centred", 10);
  chart->SetTextAlignment(TAlignment::taLeftJustify);
  chart->SetTextBkStyle(TTextBkg::tbSolid);
  chart->SetFillColor(clCream);
  chart->SetLongText(1, "several lines\nof long text\nin a box");
  chart->TextLong(1, 6, 1, 9);
  chart->SetTextBkStyle(TTextBkg::tbClear);
  chart->SetDataColor(clBlue);
  // The mark shows the point the offset text is shifted from.
  chart->PlaceMark(7, 3, 13);
  chart->TextOffset(7, 3, 8, -12, "offset", 8);
  return Save(*chart, dir, "texts");
}

bool Arrows(const fs::path& dir) {
  auto chart = MakeChart("Arrow, DoubleArrow: filled, open, dashed");
  chart->SetFillColor(clRed);
  chart->Arrow(1, 9, 9, 9, 12);
  chart->Arrow(1, 7, 9, 6, 12, true);
  chart->DoubleArrow(1, 4.5, 9, 4.5, 10);
  chart->DoubleArrow(1, 3, 9, 3, 10, true);
  // The dashed pen and black fill are set after the other arrows, so only the last one uses them.
  chart->SetPenStyle(TPenStyle::psDash);
  chart->SetFillColor(clBlack);
  chart->Arrow(5, 0.5, 5, 2, 8);
  return Save(*chart, dir, "arrows");
}

bool ErrorBars(const fs::path& dir) {
  auto chart = MakeChart("ErrorBar vertical and horizontal");
  // Odd x from 1 to 9: five navy bars around y 6 + 2 sin x and five maroon ones around y 2 + cos
  // x.
  for (int i = 1; i < 10; i += 2) {
    chart->SetDataColor(clNavy);
    chart->ErrorBar(i, 6 + std::sin(i) * 2, 1.0, 0.5 + i / 10.0, false, 24);
    chart->SetDataColor(clMaroon);
    chart->ErrorBar(i, 2 + std::cos(i), 0.4, 0.8, true, 7);
  }
  return Save(*chart, dir, "error_bars");
}

bool GuideLines(const fs::path& dir) {
  auto chart = MakeChart("VertLine, HorizLine, Cross, ShiftedLine");
  chart->SetDataColor(clGray);
  chart->SetPenStyle(TPenStyle::psDot);
  chart->VertLine(2.5);
  chart->HorizLine(7.5);
  // The dotted pen applied only to the two reference lines above.
  chart->SetPenStyle(TPenStyle::psSolid);
  chart->SetDataColor(clRed);
  chart->Cross(6, 4, 1, 1);
  chart->Cross(8, 4, 6, 6, 2);
  chart->SetDataColor(clBlue);
  chart->Line(1, 1, 9, 3);
  chart->ShiftedLine(1, 1, 9, 3, 0, -8);
  return Save(*chart, dir, "guide_lines");
}

bool BackgroundAreas(const fs::path& dir) {
  auto chart = MakeChart("Background area bamVStripe");
  TBakGndImg& background = chart->BackGroundImg();
  background.SetAreaMode(TBGAreaMode::bamVStripe);
  background.SetAreaLeft(3);
  background.SetAreaRight(6);
  background.SetAreaColor(clMoneyGreen);
  // 21 marks at x 0, 0.5, up to 10, some inside the stripe and some outside it.
  for (int i = 0; i <= 20; ++i) chart->PlaceMark(i / 2.0, 5 + 3 * std::cos(i / 3.0), 26);
  return Save(*chart, dir, "background_areas");
}

}  // namespace

int main(int argc, char** argv) {
  // Runs all ten pictures; a failed one still lets the rest be written, and the status is then 1.
  return gallery::RunGallery(argc, argv, "gallery",
                             {Marks, Polylines, Rectangles, Bars, EllipsesAndArcs, Texts, Arrows, ErrorBars,
                              GuideLines, BackgroundAreas});
}
