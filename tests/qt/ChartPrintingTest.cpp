// Printing through Qt's print support onto a PDF printer: a chart larger than the printable area
// comes out whole, reduced to fit it.
#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <string>

#include "ToolOutput.h"
#include "qt/QtTestSupport.h"
#include "zevo/host/Printer.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/ChartPrinting.h"

namespace zevo {
namespace {

// A 600 dpi printer (a bitmap of the whole chart at that resolution would exceed what a bitmap holds),
// A4 with margins of 10 mm; the chart is twice the sheet's size on the screen, its control silver.
TEST(ChartPrinting, AChartLargerThanThePaperIsPrintedWholeReducedToFit) {
  testing::QtApp();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zevo_qt_print_fit_" + std::to_string(::getpid()) + ".pdf");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

  TVexplot chart;
  chart.SetAutoRedraw(false);
  const double screen = ScreenPixelsPerInch();
  chart.SetBounds(0, 0, static_cast<int>(2 * 210 / 25.4 * screen), static_cast<int>(2 * 297 / 25.4 * screen));
  chart.SetWindColor(clSilver);
  chart.SetCaption("Twice the page");
  ASSERT_TRUE(PrintChart(chart, printer));
  EXPECT_FALSE(Printer().Printing());

  // Rendered at 50 dpi: the printable area is 190 x 277 mm from (10, 10) mm.
  constexpr int Dpi = 50;
  const auto dots = [](double mm) { return mm / 25.4 * Dpi; };
  const testing::TGrayImage page = testing::PdfPageGray(file, Dpi);
  std::filesystem::remove(file);
  ASSERT_GT(page.Width, 0);
  const testing::TInkBox box = testing::InkBox(page);
  EXPECT_NEAR(box.Left, dots(10), 1);
  EXPECT_NEAR(box.Top, dots(10), 1);
  const double zoom = std::min(dots(190) / chart.Width(), dots(277) / chart.Height());
  EXPECT_NEAR(box.Right - box.Left, chart.Width() * zoom, 2);
  EXPECT_NEAR(box.Bottom - box.Top, chart.Height() * zoom, 2);
}

}  // namespace
}  // namespace zevo
