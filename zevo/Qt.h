#pragma once
// The chart in Qt 6 Widgets programs: TControlWidget shows a chart (or any of our controls) in a
// QWidget and hands it the mouse, ShowValueTooltips shows the value under the mouse; with the chart's
// own header.
#include "zevo/Zevo.h"
#include "zevo/qt/ControlWidget.h"
#include "zevo/qt/ValueTooltip.h"
