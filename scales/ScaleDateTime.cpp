// placeholder until the date/time drawing lands
#include "scales/Scale.h"

namespace zevo {

bool TScale::DrawTimeTicks(TCanvas&, int) { return false; }

void TScale::DrawDateTimeTicks(TCanvas& canvas, int line) { DrawLinearTicks(canvas, line); }

}  // namespace zevo
