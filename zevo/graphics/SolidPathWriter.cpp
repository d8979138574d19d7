#include "zevo/graphics/SolidPathWriter.h"

#include <algorithm>

#include "zevo/graphics/detail/RasterLine.h"

namespace zevo {

void TSolidPathWriter::MoveTo(TPoint p) {
  FlushRun();
  SetCurrent(p);
}

void TSolidPathWriter::LineTo(TPoint p) {
  if (FCurrentKnown) {
    Segment(FCurrent, p);
  } else if (FWidth > 1) {
    // From somewhere inside the column run: the run now reaches p as well.
    FLo = std::min<std::int64_t>(FLo, p.Y);
    FHi = std::max<std::int64_t>(FHi, p.Y);
  } else if (p.Y >= FHi) {
    // From a row strictly inside the covered rows: up to p, without p.
    FHi = std::max<std::int64_t>(FHi, std::int64_t{p.Y} - 1);
  } else if (p.Y <= FLo) {
    FLo = std::min<std::int64_t>(FLo, std::int64_t{p.Y} + 1);
  }
  SetCurrent(p);
}

void TSolidPathWriter::Segment(TPoint a, TPoint b) {
  if (a.X == b.X && (a.Y != b.Y || FWidth > 1)) {
    Extend(TRun::Column, a.X, a.Y, b.Y);
  } else if (a.Y == b.Y && a.X != b.X) {
    Extend(TRun::Row, a.Y, a.X, b.X);
  } else if (a.X != b.X) {
    FlushRun();
    if (FWidth > 1) {
      FSteps.Draw(FSpans, a, b);
    } else {
      TDash solid;
      RasterThinLine(FSpans, a, b, solid);
    }
  }
  // A thin segment of no length covers nothing.
}

// Adds the segment from `from` to `to` along a column or row `line` to the open run, or writes the run
// and opens a new one when the segment does not continue it.
void TSolidPathWriter::Extend(TRun run, std::int64_t line, std::int64_t from, std::int64_t to) {
  std::int64_t lo, hi;
  if (FWidth > 1) {
    lo = std::min(from, to);
    hi = std::max(from, to);
  } else {
    lo = to > from ? from : to + 1;
    hi = to > from ? to - 1 : from;
  }
  // Thin runs join pixel runs that meet; wide runs join segments that share a point.
  const std::int64_t reach = FWidth > 1 ? 0 : 1;
  if (FRun == run && FLine == line && lo <= FHi + reach && hi >= FLo - reach) {
    FLo = std::min(FLo, lo);
    FHi = std::max(FHi, hi);
    return;
  }
  FlushRun();
  FRun = run;
  FLine = line;
  FLo = lo;
  FHi = hi;
}

void TSolidPathWriter::FlushRun() {
  if (FRun == TRun::None) return;
  if (FWidth > 1) {
    const auto line = static_cast<int>(FLine);
    const auto lo = static_cast<int>(FLo);
    const auto hi = static_cast<int>(FHi);
    if (FRun == TRun::Column)
      FSteps.Draw(FSpans, {line, lo}, {line, hi});
    else
      FSteps.Draw(FSpans, {lo, line}, {hi, line});
  } else if (FLo <= FHi) {
    if (FRun == TRun::Column)
      FSpans.AddColumn(FLine, FLo, FHi + 1, TInk::Pen);
    else
      FSpans.Add(FLine, FLo, FHi + 1, TInk::Pen);
  }
  FRun = TRun::None;
  FLo = 1;
  FHi = 0;
}

}  // namespace zevo
