#pragma once
// Draws a path of a solid pen point by point, with the pixels of drawing every segment on its own
// (thin pens: start covered, end not; wide pens: round ends), while writing runs of segments along one
// column or one row only once.  Those runs are what long, dense lines are made of: many points per
// pixel column of the data area.
//
// A writer also takes points it is only told lie inside the run's column, strictly between the run's
// covered rows (LineToInsideColumn): such a point cannot change what the run covers, so a caller that
// can tell this cheaply need not compute the point.
#include <cstdint>

#include "zevo/graphics/Geometry.h"
#include "zevo/graphics/Pen.h"
#include "zevo/graphics/detail/RasterSpans.h"
#include "zevo/graphics/WideSteps.h"

namespace zevo {

class TSolidPathWriter {
 public:
  // Hands the pixels to `out` as pen ink; `width` is the pen's (its style is taken as solid).
  TSolidPathWriter(TRasterSpans& out, int width) : FSpans(out), FWidth(width), FSteps(width) {}
  TSolidPathWriter(const TSolidPathWriter&) = delete;
  TSolidPathWriter& operator=(const TSolidPathWriter&) = delete;

  // Starts a new path at p (what was open is written first).
  void MoveTo(TPoint p);
  // The segment from the current point to p.  While the current point is unknown (after
  // LineToInsideColumn), p must lie in the run's column.
  void LineTo(TPoint p);
  // While CanSkipInside(): a segment to a point in the open column run's column whose row lies strictly
  // between CoveredLo() and CoveredHi(); the current point becomes unknown until the next LineTo or
  // SetCurrent.
  void LineToInsideColumn() { FCurrentKnown = false; }
  // Tells an unknown current point (it must be the point that LineToInsideColumn stood for).
  void SetCurrent(TPoint p) {
    FCurrent = p;
    FCurrentKnown = true;
  }
  bool CurrentKnown() const { return FCurrentKnown; }
  TPoint Current() const { return FCurrent; }

  // Whether LineToInsideColumn may be used now: a column run is open and the current point is unknown
  // or among the rows the run covers (a thin segment covers its start, which might lie outside).
  bool CanSkipInside() const {
    return FRun == TRun::Column && (!FCurrentKnown || (FCurrent.Y >= FLo && FCurrent.Y <= FHi));
  }
  // The open run along a column: its column and the rows it covers so far.
  int RunLine() const { return static_cast<int>(FLine); }
  std::int64_t CoveredLo() const { return FLo; }
  std::int64_t CoveredHi() const { return FHi; }

  // Writes what is open (the caller then finishes the spans).
  void Finish() { FlushRun(); }

 private:
  enum class TRun : std::uint8_t { None, Column, Row };
  void Extend(TRun run, std::int64_t line, std::int64_t from, std::int64_t to);
  void FlushRun();
  void Segment(TPoint a, TPoint b);

  TRasterSpans& FSpans;
  int FWidth;  // above 1: wide pen
  TWideSteps FSteps;
  TPoint FCurrent;
  bool FCurrentKnown = false;
  TRun FRun = TRun::None;
  std::int64_t FLine = 0;
  // Thin pens: the pixels the run covers (empty while FLo > FHi).  Wide pens: the least and the
  // greatest coordinate of the run's points, whose round-ended segment covers what they cover.
  std::int64_t FLo = 1;
  std::int64_t FHi = 0;
};

}  // namespace zevo
