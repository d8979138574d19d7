// Numeric ticks of the scale control and the drawing steps they share with the date/time ticks.
// The horizontal and vertical scales differ in small, deliberate ways (tick lengths, the order of
// label and tick event, which ticks are recorded); each difference is marked where it happens.
#include <algorithm>

#include "zevo/graphics/FontEngine.h"
#include "zevo/scales/Scale.h"
#include "zevo/scales/TickEngine.h"

namespace zevo {

void TScale::RecordTick(double value) {
  if (FNumTicks >= MaxRecordedTicks) return;
  FTickList[static_cast<std::size_t>(FNumTicks)] = value;
  ++FNumTicks;
}

void TScale::DrawTickAt(TCanvas& canvas, int line, int p, int length) {
  switch (FScaleType) {
    case TScaleType::sctXB:
      canvas.MoveTo(p, line);
      canvas.LineTo(p, ClampedPixel(0LL + line - length));
      break;
    case TScaleType::sctXT:
      canvas.MoveTo(p, line);
      canvas.LineTo(p, ClampedPixel(0LL + line + length));
      break;
    case TScaleType::sctYL:
      canvas.MoveTo(line, p);
      canvas.LineTo(ClampedPixel(0LL + line + length), p);
      break;
    case TScaleType::sctYR:
      canvas.MoveTo(line, p);
      canvas.LineTo(ClampedPixel(0LL + line - length), p);
      break;
  }
}

void TScale::FireTickDrawnAt(TCanvas& canvas, int line, double value, int p) {
  const int x = IsHorizontal() ? p : line;
  const int y = IsHorizontal() ? line : p;
  if (OnScaleTickDrawn) OnScaleTickDrawn(this, canvas, FScaleType, value, x, y);
  if (FOwnerTickDrawn) FOwnerTickDrawn.Get()(this, canvas, FScaleType, value, x, y);
}

std::string TScale::FireBeforeTickLabel(double value, std::string text) {
  if (OnBeforeTickLabel) OnBeforeTickLabel(this, FScaleType, value, text);
  if (FOwnerBeforeTickLabel) FOwnerBeforeTickLabel.Get()(this, FScaleType, value, text);
  return text;
}

void TScale::DrawTickLabelAt(TCanvas& canvas, int line, int pixel, std::string_view text, int verticalHeight) {
  const long long p = pixel;
  // Measured as the canvas draws it: a printed page converts the printer's font to its own resolution.
  const TTextExtent extent = canvas.TextExtent(text);
  const long long w = extent.Width;
  if (!IsHorizontal()) {
    const long long top = p - verticalHeight / 2;
    const long long left = FScaleType == TScaleType::sctYR ? line - 6LL - w - 2 : line + 6LL + 2;
    canvas.TextOut(ClampedPixel(left), ClampedPixel(top), text);
    NoteLabelReach(6LL + 2 + w);
    return;
  }
  const long long w2 = w / 2;
  const long long h = extent.Height;
  // Centred under the tick, pushed inside the right edge and kept 2 pixels off the left edge.
  const long long left = p + w2 >= Width() - 2LL ? Width() - 2 * w2 - 2 : p - std::min(w2, p - 2);
  const long long top = FScaleType == TScaleType::sctXT ? line + 7LL : line - 7LL - h;
  canvas.TextOut(ClampedPixel(left), ClampedPixel(top), text);
}

void TScale::DrawLinearTicks(TCanvas& canvas, int line) {
  const TLinearTicks ticks = LinearTicks(FMinTicks, FRangeLow, FRangeHigh, FShortTicks);
  if (ticks.Step.Step == 0) return;
  for (const long double v : ticks.Short) {
    const double value = static_cast<double>(v);
    const int p = ValueToPixel(value);
    DrawTickAt(canvas, line, p, ShortTickLength);
    RecordTick(value);
    FireTickDrawnAt(canvas, line, value, p);
  }
  const int decimals = AutoDecPlaces(FDecPlaces, FRangeHigh, FRangeLow);
  const bool horizontal = IsHorizontal();
  const int zeroHeight = horizontal ? 0 : canvas.TextHeight("0");
  const TLabelSettings settings{FDecPlaces, FLabelType, FUserTickText, FScaleInscript, FRangeLow, FRangeHigh, FTrimZeros};
  const bool labelled = FLabelType != TFigType::ftNoFigs;
  auto drawLabel = [&](long double v, int index, int p) {
    TTickLabel label = LinearTickLabel(settings, decimals, v, index);
    const std::string text = FireBeforeTickLabel(label.Value, std::move(label.Text));
    DrawTickLabelAt(canvas, line, p, text, zeroHeight);
  };
  for (std::size_t i = 0; i < ticks.Long.size(); ++i) {
    const long double v = ticks.Long[i];
    const double value = static_cast<double>(v);
    const int p = ValueToPixel(value);
    // Horizontal scales with short ticks have already recorded every long position among them.
    if (!horizontal || !FShortTicks) RecordTick(value);
    DrawTickAt(canvas, line, p, LongTickLength());
    if (horizontal) {
      if (labelled) drawLabel(v, static_cast<int>(i), p);
      FireTickDrawnAt(canvas, line, value, p);
    } else {
      FireTickDrawnAt(canvas, line, value, p);
      if (labelled) drawLabel(v, static_cast<int>(i), p);
    }
  }
}

void TScale::DrawLogTicks(TCanvas& canvas, int line) {
  // A logarithmic range that is not entirely positive has no ticks; painting goes on without them.
  if (!(FRangeLow > 0 && FRangeHigh > 0)) return;
  if (LogRangeBelowDecade(FRangeLow, FRangeHigh)) {
    DrawLinearTicks(canvas, line);
    return;
  }
  const double lower = std::min(FRangeLow, FRangeHigh);
  const double upper = std::max(FRangeLow, FRangeHigh);
  const int decimals = AutoLogDecPlaces(FDecPlaces, upper, lower);
  const bool horizontal = IsHorizontal();
  const int zeroHeight = horizontal ? 0 : canvas.TextHeight("0");
  const TLabelSettings settings{FDecPlaces, FLabelType, FUserTickText, FScaleInscript, FRangeLow, FRangeHigh, FTrimZeros};
  int labelNumber = 0;
  const TDecadePixels decadePixel(FMap);
  for (const TLogTick& tick : LogTicks(FMinTicks, FRangeLow, FRangeHigh)) {
    const double value = static_cast<double>(tick.Value);
    const int p = decadePixel(tick.Mantissa, tick.Decade, value);
    if (!tick.Labelled()) {
      // Vertical scales show unlabelled mantissas as long ticks, and only with short ticks on;
      // horizontal scales draw them short with short ticks on and report them in any case.
      if (horizontal) {
        if (FShortTicks) {
          RecordTick(value);
          DrawTickAt(canvas, line, p, ShortTickLength);
        }
        FireTickDrawnAt(canvas, line, value, p);
      } else if (FShortTicks) {
        RecordTick(value);
        DrawTickAt(canvas, line, p, LongTickLength());
        FireTickDrawnAt(canvas, line, value, p);
      }
      continue;
    }
    RecordTick(value);
    DrawTickAt(canvas, line, p, LongTickLength());
    FireTickDrawnAt(canvas, line, value, p);
    if (FLabelType == TFigType::ftNoFigs) continue;
    ++labelNumber;
    const std::string text = FireBeforeTickLabel(value, LogTickLabel(settings, decimals, tick, labelNumber));
    DrawTickLabelAt(canvas, line, p, text, zeroHeight);
  }
}

}  // namespace zevo
