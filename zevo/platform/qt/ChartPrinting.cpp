/*
 * Prints a chart through the shared printer object. The chart is painted into that printer's page
 * bitmap at the Qt printer's resolution, and the bitmap is then drawn onto the Qt printer with a
 * painter. A session object holds the shared printer's resolution change and its document open for
 * the span of one print. The dialog variant asks the user for a printer first.
 */
#include "zevo/platform/qt/ChartPrinting.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <new>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/platform/Printer.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// Puts the printer's resolution back and closes its document however printing ends.
class TPrinterSession {
 public:
  // The old resolution is read before it is changed, so the destructor can restore it.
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
  // Without a painter on the printer nothing could reach the paper, so the chart is not rendered
  // at all.
  if (!painter.begin(&printer)) return false;
  TPrinter& target = Printer();
  const TPrinterSession session(target, printer.resolution());
  bool drawn = target.BeginImage(chart.Width(), chart.Height()).Ok;
  // These three failures count as not drawn instead of escaping; the session's destructor still
  // ends the document.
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
  // Wraps the page's pixels without copying them: each row holds PixelWidth 32-bit values, so the
  // stride is four bytes per pixel.
  const QImage image(reinterpret_cast<const uchar*>(page.ScanLine(0)), page.PixelWidth(), page.PixelHeight(),
                     static_cast<qsizetype>(page.PixelWidth()) * 4, QImage::Format_RGB32);
  // The painter measures in the printer's pixels from the corner of the printable area.
  const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
  // Only scales down: a 4000-pixel-wide image on a 3000-pixel printable width gives fit 0.75,
  // drawn smoothed; a smaller image keeps fit 1.
  const double fit = std::min({1.0, printable.width() / static_cast<double>(image.width()),
                               printable.height() / static_cast<double>(image.height())});
  painter.setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
  painter.drawImage(QRectF(0, 0, image.width() * fit, image.height() * fit), image);
  // The result is whether the painter ended the print job.
  return painter.end();
}

bool PrintChartWithDialog(TCustomVexplot& chart, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintChart(chart, printer);
}

}  // namespace zevo
