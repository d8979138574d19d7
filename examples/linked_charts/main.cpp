// linked_charts: two charts stacked in one window that share their time axis.  Pan either with the
// left button, zoom with the wheel, step back through the zooms with Backspace: the other follows, and
// both data areas stay aligned although their y labels differ in width.  Hovering a point shows its
// value.
//   linked_charts                          a window
//   linked_charts --offscreen --save FILE.png
//                                          the window's picture without a screen
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <zevo/Qt.h>

namespace {

// A chart for the window: captions, one series, pan with the left button and zoom with the wheel.
void SetUpChart(zevo::TVexplot& chart, const char* caption, const char* yCaption, double yLow, double yHigh,
                const std::vector<double>& t, const std::vector<double>& y, zevo::TColor color) {
  chart.SetCaption(caption);
  chart.Scale1X().SetCaption("time [s]");
  chart.Scale1Y().SetCaption(yCaption);
  chart.SetLayerRange(1, 0, 10, yLow, yHigh);
  chart.SetMouseAction(zevo::TMouseActMode::maPan);
  chart.SetWheelZoom(true);
  zevo::TSeriesHandle series = chart.AddSeries(t, y, {.Color = color});
  series.SetName(yCaption);
}

}  // namespace

int main(int argc, char** argv) {
  bool offscreen = false;
  std::string save;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--offscreen") {
      offscreen = true;
    } else if (arg == "--save" && i + 1 < argc) {
      save = argv[++i];
    } else {
      std::cerr << "usage: linked_charts [--offscreen] [--save FILE.png]\n";
      return 2;
    }
  }
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  // A damped oscillation and its energy, sampled every 10 ms.
  std::vector<double> t, position, energy;
  for (int i = 0; i <= 1000; ++i) {
    const double s = 0.01 * i;
    const double x = std::exp(-0.25 * s) * std::cos(2 * s);
    const double v = std::exp(-0.25 * s) * (-0.25 * std::cos(2 * s) - 2 * std::sin(2 * s));
    t.push_back(s);
    position.push_back(x);
    energy.push_back(1000 * (4 * x * x + v * v) / 2);
  }

  zevo::TVexplot top, bottom;
  SetUpChart(top, "Position", "x [m]", -1, 1, t, position, zevo::clBlue);
  SetUpChart(bottom, "Energy", "E [mJ]", 0, 2000, t, energy, zevo::clMaroon);
  // Room for the energy's wider labels: the group gives the top chart the same left margin, and both
  // the right margin that the last time label needs.
  bottom.SetMarginLeft(60);
  top.SetMarginRight(20);

  // The group aligns the left and right margins and links layer 1's x axes both ways.
  zevo::TChartGroup group(zevo::TLinkedAxes::laX);
  group.Add(top);
  group.Add(bottom);

  QWidget window;
  zevo::TControlWidget topWidget(top), bottomWidget(bottom);
  QVBoxLayout layout(&window);
  layout.addWidget(&topWidget);
  layout.addWidget(&bottomWidget);
  zevo::ShowValueTooltips(top, topWidget);
  zevo::ShowValueTooltips(bottom, bottomWidget);
  window.setWindowTitle("Linked charts");
  window.resize(640, 520);
  window.show();

  if (offscreen) {
    // The picture after a pan of the bottom chart, to show that the top one followed.
    bottom.SetLayerRange(1, 2, 8, 0, 2000);
    group.Follow(bottom);
    if (!save.empty() && !window.grab().save(QString::fromStdString(save))) {
      std::cerr << save << ": could not be written\n";
      return 1;
    }
    return 0;
  }
  return app.exec();
}
