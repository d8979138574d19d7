/*
 * Process-wide printer and screen resolution, each held in a function-local static.
 */
#include "zevo/platform/Printer.h"

namespace zevo {

namespace {
int& ScreenResolution() {
  static int ppi = 96;
  return ppi;
}
}  // namespace

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

int ScreenPixelsPerInch() { return ScreenResolution(); }

// A non-positive value puts the screen resolution back to 96.
void SetScreenPixelsPerInch(int ppi) { ScreenResolution() = ppi > 0 ? ppi : 96; }

}  // namespace zevo
