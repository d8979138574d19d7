// The live scope in a window: a timer of 16 ms drives one frame each time.  The wheel zooms (over an
// axis only that axis), a double click fits the whole history, the legend can be dragged.
//   live_scope                         a window
//   live_scope --offscreen --frames N --save FILE.png
//                                      N frames without a screen, then the picture
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

#include "LiveScope.h"
#include "zevo/qt/ControlWidget.h"

int main(int argc, char** argv) {
  bool offscreen = false;
  int frames = 0;
  std::string save;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--offscreen") {
      offscreen = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (arg == "--save" && i + 1 < argc) {
      save = argv[++i];
    } else {
      std::cerr << "usage: live_scope [--offscreen] [--frames N] [--save FILE.png]\n";
      return 2;
    }
  }
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zevo::TVexplot chart;
  zevo::examples::TLiveScope scope(chart);
  zevo::TControlWidget widget(chart);
  widget.setWindowTitle("Live scope");
  widget.show();
  if (offscreen) {
    for (int i = 0; i < frames; ++i) scope.Frame();
    if (!save.empty()) {
      const zevo::TImageResult result = chart.SavePngFile(save);
      if (!result.Ok) {
        std::cerr << save << ": " << result.Error << "\n";
        return 1;
      }
    }
    return 0;
  }
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { scope.Frame(); });
  timer.start(16);
  return QApplication::exec();
}
