#pragma once
// Printing a chart on a real printer through Qt's print support.  The chart is drawn through the
// printer's canvas (Printer.h), so marks and fonts take their printer forms, smoothly at the printer's
// resolution, at its size on the screen and in the screen's layout, from the top-left corner of the
// printable area; a chart larger than that area is reduced to fit it whole, keeping its aspect ratio.
#include "zevo/QtExport.h"

class QPrinter;
class QWidget;

namespace zevo {

class TCustomVexplot;

// Prints one page; false when the printer cannot start or the chart cannot be drawn (its axes map to
// nothing, as for a logarithmic axis over a non-positive range, or its page at the printer's
// resolution would exceed TBitmap::MaxPixels device pixels: TPrinter::BeginImage).
ZEVO_QT_EXPORT bool PrintChart(TCustomVexplot& chart, QPrinter& printer);
// Asks for a printer with Qt's print dialog, then prints; false when the user cancels or printing fails.
ZEVO_QT_EXPORT bool PrintChartWithDialog(TCustomVexplot& chart, QWidget* parent);

}  // namespace zevo
