#pragma once
// Everything a program needs of the toolkit-free chart: the chart control (TVexplot) with its axes,
// crosshairs and text labels, groups of linked charts, the stand-alone scale (TScale), bitmaps and
// their canvas, image files, mark shapes and frames, date numbers, the printer, the component's errors
// and the version.  A toolkit shows a chart through a host (Control.h); the Qt 6 Widgets host is <zevo/Qt.h>.
#include "zevo/Version.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/ImageFile.h"
#include "zevo/host/HeadlessHost.h"
#include "zevo/host/Printer.h"
#include "zevo/interaction/ChartGroup.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Utf8.h"
#include "zevo/scales/DateTimeText.h"
#include "zevo/scales/Scale.h"
#include "zevo/support/ColorLevels.h"
#include "zevo/support/Errors.h"
#include "zevo/support/MarkShape.h"
#include "zevo/support/StyledFrame.h"
