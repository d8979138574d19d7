#pragma once
// The printer stand-in.  Drawing code recognises the printer by comparing a target canvas with the
// printer's canvas (identity), and asks it for its resolution.
#include "zevo/Export.h"
#include "zevo/platform/Bitmap.h"

namespace zevo {

class ZEVO_EXPORT TPrinter {
 public:
  TCanvas& Canvas() { return FPage.Canvas(); }
  TBitmap& Page() { return FPage; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi > 0 ? ppi : 600; }

 private:
  TBitmap FPage;
  int FPixelsPerInch = 600;
};

// The application's printer (one per process, as the framework has it).
ZEVO_EXPORT TPrinter& Printer();
inline bool IsPrinterCanvas(const TCanvas& canvas) { return &canvas == &Printer().Canvas(); }

// Resolution of the screen, in pixels per inch (96 unless told otherwise).
ZEVO_EXPORT int ScreenPixelsPerInch();
ZEVO_EXPORT void SetScreenPixelsPerInch(int ppi);

}  // namespace zevo
