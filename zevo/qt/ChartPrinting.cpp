#include "zevo/qt/ChartPrinting.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <new>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/host/Printer.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// Puts the printer's resolution back and closes its document however printing ends.
class TPrinterSession {
 public:
  TPrinterSession(TPrinter& printer, int pixelsPerInch) : FPrinter(printer), FSaved(printer.PixelsPerInch()) {
    FPrinter.SetPixelsPerInch(pixelsPerInch);
  }
  ~TPrinterSession() {
    FPrinter.EndDoc();
    FPrinter.SetPixelsPerInch(FSaved);
  }
  TPrinterSession(const TPrinterSession&) = delete;
  TPrinterSession& operator=(const TPrinterSession&) = delete;

 private:
  TPrinter& FPrinter;
  int FSaved;
};

}  // namespace

bool PrintChart(TCustomVexplot& chart, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  TPrinter& target = Printer();
  const TPrinterSession session(target, printer.resolution());
  // The painter measures in the printer's pixels from the corner of the printable area.  A chart larger
  // than that area is drawn reduced, so the image holds no more pixels than the paper shows.
  const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
  const double printerPixels = static_cast<double>(printer.resolution()) / ScreenPixelsPerInch();
  const double width = std::max(1, chart.Width()) * printerPixels;
  const double height = std::max(1, chart.Height()) * printerPixels;
  const double zoom = FitOnPageZoom(width, height, printable.width(), printable.height());
  bool drawn = target.BeginImage(chart.Width(), chart.Height(), zoom).Ok;
  try {
    if (drawn) chart.PaintTo(target.Canvas());
  } catch (const EZevoVexplotError&) {
    drawn = false;
  } catch (const EOutOfResources&) {
    drawn = false;
  } catch (const std::bad_alloc&) {
    drawn = false;
  }
  if (!drawn) {
    painter.end();
    return false;
  }
  const TBitmap& page = target.Page();
  const QImage image(reinterpret_cast<const uchar*>(page.ScanLine(0)), page.PixelWidth(), page.PixelHeight(),
                     static_cast<qsizetype>(page.PixelWidth()) * 4, QImage::Format_RGB32);
  // An image with fewer pixels than its place (a bitmap's limit) is enlarged smoothly.
  const QRectF place(0, 0, width * zoom, height * zoom);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, image.width() < std::floor(place.width()));
  painter.drawImage(place, image);
  return painter.end();
}

bool PrintChartWithDialog(TCustomVexplot& chart, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintChart(chart, printer);
}

}  // namespace zevo
