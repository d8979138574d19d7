/*
 * Formats a hit as tooltip text and connects a chart's point enter and leave notifications to Qt
 * tooltips over a widget, chaining any handlers already set.
 */
#include "zevo/qt/ValueTooltip.h"

#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "zevo/interaction/Vexplot.h"
#include "zevo/qt/Conversions.h"

namespace zevo {

namespace {

std::string Number(double v) {
  char text[32];
  // %.6g keeps six significant digits and drops trailing zeros: 12.5 gives "12.5", 3.0 gives "3",
  // and 1234567 gives "1.23457e+06".
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

}  // namespace

std::string ValueTooltipText(const THitResult& hit) {
  if (!hit.Found) return {};
  std::string text;
  if (hit.Kind == THitKind::hkSeriesPoint) {
    const TSeries* series = hit.Series.Get();
    if (series != nullptr && !series->Name().empty()) {
      text = series->Name();
    } else {
      text = "Series ";
      // SeriesIndex counts from 0, so index 0 reads "Series 1".
      text += std::to_string(hit.SeriesIndex + 1);
    }
  } else {
    text = "Item ";
    text += std::to_string(hit.ItemIndex);
  }
  text += ": x = ";
  text += Number(hit.X);
  text += ", y = ";
  text += Number(hit.Y);
  return text;
}

void ShowValueTooltips(TVexplot& chart, QWidget& widget) {
  chart.SetHitTracking(true);
  QPointer<QWidget> target(&widget);
  // Moving the old handler into the capture keeps it running first; the QPointer turns null once
  // the widget is destroyed.
  chart.OnPointEnter = [target, before = std::move(chart.OnPointEnter)](TObject* sender, const THitResult& hit) {
    if (before) before(sender, hit);
    if (target.isNull()) return;
    const QPoint at = target->mapToGlobal(QPoint(hit.Pixel.X, hit.Pixel.Y));
    QToolTip::showText(at, ToQString(ValueTooltipText(hit)), target.data());
  };
  chart.OnPointLeave = [target, before = std::move(chart.OnPointLeave)](TObject* sender, const THitResult& hit) {
    if (before) before(sender, hit);
    if (!target.isNull()) QToolTip::hideText();
  };
}

}  // namespace zevo
