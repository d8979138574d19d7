#pragma once
// Tooltips with the value under the mouse, for a chart shown by a widget of the Qt host.
#include <string>

#include "zevo/QtExport.h"

class QWidget;

namespace zevo {

class TVexplot;
struct THitResult;

// What the tooltip says of a point: the series' name (or "Series N", counting from 1, for a series
// without one) or "Item N" (its index in the data list), then its world values with up to six
// significant digits: "temperature: x = 12.5, y = 3".  Empty when the result found nothing.
ZEVO_QT_EXPORT std::string ValueTooltipText(const THitResult& hit);

// Switches the tooltips on with one call: the chart tracks the point under the mouse (HitTracking)
// and, as the mouse enters a point, shows its ValueTooltipText at the point over `widget`; leaving the
// point hides it.  Handlers already set on OnPointEnter and OnPointLeave are kept and called first; a
// handler set afterwards replaces the tooltips.  Nothing is shown once the widget has gone.
ZEVO_QT_EXPORT void ShowValueTooltips(TVexplot& chart, QWidget& widget);

}  // namespace zevo
