#pragma once
// Event types shared by the chart and the scale control.  Every event receives its sender first;
// parameters the handler may change are passed by reference.
#include <functional>
#include <string>

#include "zevo/graphics/Canvas.h"
#include "zevo/host/Control.h"
#include "zevo/support/Enums.h"

namespace zevo {

struct TvxChartItem;
class TCrossHair;
class TTextLabel;

using TZoomPanEvent = std::function<void(TObject* Sender)>;
using TSelectRectEvent = std::function<void(TObject* Sender, int Layer, double LoX, double LoY, double HiX, double HiY)>;
using TScaleTickDrawnEvent =
    std::function<void(TObject* Sender, TCanvas& Canvas, TScaleType ScaleType, double CurrentTickPos, int ChartX, int ChartY)>;
using TBeforeTickLabelEvent =
    std::function<void(TObject* Sender, TScaleType ScaleType, double CurrentTickPos, std::string& TickLabel)>;
using TScaleRenderedEvent = std::function<void(TObject* Sender, TCanvas& Canvas)>;
using TMouseMoveInChartEvent =
    std::function<void(TObject* Sender, bool InChart, TShiftState Shift, double rMousePosX, double rMousePosY)>;
using TBeforeRenderTextEvent = std::function<void(TObject* Sender, std::string& Text, int Index, bool IsAnnotation)>;
using TRenderEvent = std::function<void(TObject* Sender, TCanvas& Canvas, int Top, int Left)>;
using TBeforeCrossHMoveEvent =
    std::function<void(TObject* Sender, TCrossHair* WhichCrossHair, int dx, int dy, bool& AllowMove)>;
using TCrossHairMoveEvent = std::function<void(TObject* Sender, TCrossHair* WhichCrossHair)>;
using TTextLabelMoveEvent = std::function<void(TObject* Sender, TTextLabel* WhichTextLabel)>;
using TBeforeRenderCItemEvent =
    std::function<void(TObject* Sender, TvxChartItem& ChartItem, int Index, bool IsAnnotation)>;

}  // namespace zevo
