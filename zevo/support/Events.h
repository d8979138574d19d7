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

// A mouse drag has changed the displayed range; the handler reads the new range from the sender.
using TZoomPanEvent = std::function<void(TObject* Sender)>;
// A rectangle dragged with the mouse on layer Layer, in its world units: (LoX, LoY) and (HiX, HiY) are
// the corners where the drag began and ended, unless the event orders each pair like its axis.
using TSelectRectEvent = std::function<void(TObject* Sender, int Layer, double LoX, double LoY, double HiX, double HiY)>;
// A tick of the scale of type ScaleType has just been drawn on Canvas: CurrentTickPos is its value
// (world units, or a date-time for date scales), (ChartX, ChartY) its pixel on the axis line.
using TScaleTickDrawnEvent =
    std::function<void(TObject* Sender, TCanvas& Canvas, TScaleType ScaleType, double CurrentTickPos, int ChartX, int ChartY)>;
// A tick label is about to be written: TickLabel holds its text, which the handler may change;
// CurrentTickPos is the tick's value.
using TBeforeTickLabelEvent =
    std::function<void(TObject* Sender, TScaleType ScaleType, double CurrentTickPos, std::string& TickLabel)>;
// Drawing hook of the scale control: Canvas is the one the scale is drawn on.
using TScaleRenderedEvent = std::function<void(TObject* Sender, TCanvas& Canvas)>;
// The mouse has moved over the chart: InChart tells whether it is inside the data area, Shift holds
// the buttons and keys down, (rMousePosX, rMousePosY) its position in world units of the current layer.
using TMouseMoveInChartEvent =
    std::function<void(TObject* Sender, bool InChart, TShiftState Shift, double rMousePosX, double rMousePosY)>;
// A text item is about to be drawn: Text is what will be written, and the handler may change it; Index
// is the item's position in its list, IsAnnotation tells whether that list is the annotations'.
using TBeforeRenderTextEvent = std::function<void(TObject* Sender, std::string& Text, int Index, bool IsAnnotation)>;
// Drawing hook of the chart: Canvas is the one being painted; Top and Left are the pixel position of the
// data area's top left corner on it, or 0 and 0 for events about the whole chart.
using TRenderEvent = std::function<void(TObject* Sender, TCanvas& Canvas, int Top, int Left)>;
// The user is about to drag crosshair WhichCrossHair: (dx, dy) is the mouse position minus the
// crosshair's pixel; setting AllowMove to false refuses the drag.
using TBeforeCrossHMoveEvent =
    std::function<void(TObject* Sender, TCrossHair* WhichCrossHair, int dx, int dy, bool& AllowMove)>;
// Crosshair WhichCrossHair has been moved by a mouse drag (after each step, once repainted).
using TCrossHairMoveEvent = std::function<void(TObject* Sender, TCrossHair* WhichCrossHair)>;
// Text label WhichTextLabel has been moved by a mouse drag (after each step, once repainted).
using TTextLabelMoveEvent = std::function<void(TObject* Sender, TTextLabel* WhichTextLabel)>;
// An item is about to be drawn: ChartItem is a copy that the handler may change, and the copy is drawn
// (the stored item stays as it was); Index is its position in its list, IsAnnotation tells whether that
// list is the annotations'.
using TBeforeRenderCItemEvent =
    std::function<void(TObject* Sender, TvxChartItem& ChartItem, int Index, bool IsAnnotation)>;

}  // namespace zevo
