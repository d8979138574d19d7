// headless_quickstart [FILE]: the chart without any toolkit: a curve of marks and a line, rendered and
// written as a PNG file (chart.png unless named).
#include <cmath>
#include <iostream>

#include <zevo/Zevo.h>

int main(int argc, char** argv) {
  zevo::TVexplot chart;  // every setting at its default
  chart.SetBounds(0, 0, 495, 335);
  chart.Scale1X().SetRangeHigh(250);  // layer 1 axes
  chart.Scale1Y().SetRangeLow(10);
  chart.Scale1Y().SetRangeHigh(600);

  chart.SetDataColor(zevo::clBlue);
  for (int i = 1; i <= 250; ++i) chart.PlaceMark(double(i), std::sin(0.1 * i) * i + 250, 0);  // nothing drawn yet
  chart.SetDataColor(zevo::clRed);
  chart.MoveTo(1, 250);  // every item kind has an append operation
  chart.LineTo(250, 500);

  const zevo::TImageResult result = chart.SavePngFile(argc > 1 ? argv[1] : "chart.png");  // renders and writes
  if (!result.Ok) std::cerr << result.Error << "\n";
  return result.Ok ? 0 : 1;
}
