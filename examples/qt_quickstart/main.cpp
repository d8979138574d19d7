// qt_quickstart: a window with a chart that follows the window's size, a curve through the values of a
// std::vector, captions on both axes, a text in the data, and a button that exports the chart as PNG.
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <zevo/Qt.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // One value every 0.1 s: a damped oscillation.
  std::vector<double> values;
  for (int i = 0; i <= 100; ++i) values.push_back(std::exp(-0.03 * i) * std::cos(0.3 * i));

  zevo::TVexplot chart;
  chart.SetCaption("Damped oscillation");
  chart.SetMarginRight(20);  // room for the last label of the x axis
  chart.Scale1X().SetRangeHigh(10);
  chart.Scale1X().SetCaption("time [s]");
  chart.Scale1Y().SetRangeLow(-1);
  chart.Scale1Y().SetRangeHigh(1);
  chart.Scale1Y().SetCaption("amplitude");

  chart.SetDataColor(zevo::clBlue);  // items take the current colour when appended
  chart.MoveTo(0, values[0]);
  for (std::size_t i = 1; i < values.size(); ++i) chart.LineTo(0.1 * i, values[i]);
  chart.SetDataColor(zevo::clMaroon);
  chart.Text(6, 0.6, "1/e after 3.3 s", 10);

  // The window: the chart takes all room the button leaves, and follows the window's size.
  QWidget window;
  zevo::TControlWidget chartWidget(chart);
  QPushButton exportButton("Export PNG...");
  QVBoxLayout layout(&window);
  layout.addWidget(&chartWidget, 1);
  layout.addWidget(&exportButton, 0, Qt::AlignRight);

  QObject::connect(&exportButton, &QPushButton::clicked, [&] {
    const QString file = QFileDialog::getSaveFileName(&window, "Export chart", "chart.png", "PNG images (*.png)");
    if (file.isEmpty()) return;
    const zevo::TImageResult result = chart.SavePngFile(file.toStdString());
    if (!result.Ok) QMessageBox::warning(&window, "Export chart", QString::fromStdString(result.Error));
  });

  window.setWindowTitle("Zevo chart quick start");
  window.resize(640, 480);
  window.show();
  return app.exec();
}
