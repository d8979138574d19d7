// Elapsed-time and calendar ticks of the scale control.  Positions and texts come from
// DateTimeTicks.h; this file draws them with the scale's tick, label and event steps, and writes a
// message on the scale for a calendar range it cannot show.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/scales/AxisName.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/DateTimeTicks.h"
#include "zevo/scales/Scale.h"

namespace zevo {

namespace {

// "layer 3 y axis:" as "layer 3" and "y axis:".
std::vector<std::string> TwoWordsALine(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t firstSpace = text.find(' ', start);
    const std::size_t end = firstSpace == std::string_view::npos ? firstSpace : text.find(' ', firstSpace + 1);
    lines.emplace_back(text.substr(start, end - start));
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

// A message in place of the ticks, around the pixel p along the scale: one centred line on a
// horizontal scale, a stack of short lines beside a vertical one (starting one line above p).  A chart's
// axis puts its name first, two words a line in the stack.  Returns how far the stack reaches from the
// line (0 on a horizontal scale).
int DrawScaleMessage(TCanvas& canvas, TScaleType type, int line, int p, std::string_view axisName,
                     std::string_view oneLine, std::initializer_list<std::string_view> words) {
  if (type == TScaleType::sctXB || type == TScaleType::sctXT) {
    const std::string text = AxisMessage(axisName, oneLine);
    canvas.TextOut(p - canvas.TextWidth(text) / 2, line + 7, text);
    return 0;
  }
  std::vector<std::string> lines = TwoWordsALine(axisName.empty() ? std::string() : std::string(axisName) + ":");
  lines.insert(lines.end(), words.begin(), words.end());
  const int h = canvas.TextHeight("T");
  int top = p - h;
  int widest = 0;
  for (const std::string& text : lines) {
    const int width = canvas.TextWidth(text);
    const int left = type == TScaleType::sctYR ? line - width - 2 : line + 2;
    canvas.TextOut(left, top, text);
    top += h;
    widest = std::max(widest, width);
  }
  return widest + 2;
}

}  // namespace

bool TScale::DrawTimeTicks(TCanvas& canvas, int line) {
  const std::optional<TTimeTicks> ticks = TimeTicks(FRangeLow, FRangeHigh, FMinTicks);
  if (!ticks) return false;
  const bool horizontal = IsHorizontal();
  if (FShortTicks) {
    for (const double v : ticks->Short) {
      RecordTick(v);
      DrawTick(canvas, line, v, ShortTickLength);
      FireTickDrawn(canvas, line, v);
    }
  }
  const int zeroHeight = horizontal ? 0 : canvas.TextHeight("0");
  for (const TDateTick& tick : ticks->Long) {
    // Horizontal scales with short ticks have already recorded every long position among them.
    if (!horizontal || !FShortTicks) RecordTick(tick.Value);
    DrawTick(canvas, line, tick.Value, LongTickLength());
    const std::string text = FireBeforeTickLabel(tick.Value, tick.Text);
    DrawTickLabel(canvas, line, tick.Value, text, zeroHeight);
    FireTickDrawn(canvas, line, tick.Value);
  }
  return true;
}

void TScale::DrawDateTimeTicks(TCanvas& canvas, int line) {
  const TDateTimeUnit unit = ChooseDateTimeUnit(FRangeLow, FRangeHigh, FMinTicks);
  if (unit == TDateTimeUnit::Invalid || unit == TDateTimeUnit::BelowSecond) {
    const int middle = ValueToPixel((FRangeLow + FRangeHigh) / 2);
    const std::string& name = OwnerAxisName();
    if (unit == TDateTimeUnit::Invalid)
      NoteLabelReach(DrawScaleMessage(canvas, FScaleType, line, middle, name, "invalid DateTime scale",
                                      {"invalid", "DateTime", "scale"}));
    else
      NoteLabelReach(DrawScaleMessage(canvas, FScaleType, line, middle, name, "DateTime range is below 1 second",
                                      {"DateTime", "range is", "below 1", "second"}));
    return;
  }

  const TDTLabel& format = *FDateFormat;
  const bool horizontal = IsHorizontal();
  // The date beside a time-of-day label stands one text line further from the axis.
  auto drawDateLine = [&](double value) {
    const std::string text = FireBeforeTickLabel(value, DateText(value, format));
    const int height = canvas.TextHeight(text);
    if (horizontal) {
      DrawTickLabel(canvas, FScaleType == TScaleType::sctXT ? line + height : line - height, value, text, 0);
    } else {
      // Its top lies at y - 3 (height div 2): the label step centres on half the height it is given.
      DrawTickLabel(canvas, line, value, text, 6 * (height / 2));
    }
  };

  const bool clock = ClockLevelOf(unit) > 0;
  TDateLineRule dateLine(format.DateForTime());
  for (const TDateTick& tick : CalendarTicks(unit, {FRangeLow, FRangeHigh, FMinTicks, FShortTicks}, format)) {
    RecordTick(tick.Value);
    if (!tick.Long) {
      DrawTick(canvas, line, tick.Value, ShortTickLength);
      FireTickDrawn(canvas, line, tick.Value);
      continue;
    }
    DrawTick(canvas, line, tick.Value, LongTickLength());
    const std::string text = FireBeforeTickLabel(tick.Value, tick.Text);
    DrawTickLabel(canvas, line, tick.Value, text, canvas.TextHeight(text));
    if (clock && dateLine.WriteAt(tick.Value)) drawDateLine(tick.Value);
    FireTickDrawn(canvas, line, tick.Value);
  }
}

}  // namespace zevo
