#include "zevo/quick/QuickChart.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QUrl>
#include <QWheelEvent>
#include <QtQml/qqml.h>
#include <cmath>
#include <exception>
#include <optional>
#include <span>

#include "zevo/qt/detail/GuiConversions.h"
#include "zevo/support/Enums.h"

namespace zevo {

namespace {

TColor ToTColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return RGB(rgb.red(), rgb.green(), rgb.blue());
}

std::span<const double> Span(const QList<double>& values) { return {values.constData(), static_cast<std::size_t>(values.size())}; }

}  // namespace

TQuickChart::TQuickChart(QQuickItem* parent) : QQuickPaintedItem(parent), TChartProperties("zevo Chart") {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton | Qt::ForwardButton);
  setAcceptHoverEvents(true);  // the chart hears moves without a button held (crosshairs, cursors)
  setActiveFocusOnTab(false);
  // The picture is already the chart's pixels: no blending of neighbours, no antialiasing of the edge.
  setAntialiasing(false);
  setSmooth(false);
  setOpaquePainting(true);
  StartReporting();
}

TQuickChart::~TQuickChart() {
  if (FChart.Host() == this) FChart.AttachHost(nullptr);
}

template <class Action>
void TQuickChart::Deliver(Action&& action) {
  if (!FAttached) return;
  try {
    action();
  } catch (const std::exception& failure) {
    qWarning("zevo Chart: %s", failure.what());
  }
  ReportRanges();
}

double TQuickChart::WindowRatio() const { return window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0; }

// ---- Properties ----------------------------------------------------------------------------------

void TQuickChart::setRange(int layer, double xLow, double xHigh, double yLow, double yHigh) {
  SetLayerRange(layer, xLow, xHigh, yLow, yHigh);
}

// ---- Series --------------------------------------------------------------------------------------

int TQuickChart::addSeries(const QList<double>& xs, const QList<double>& ys, const QColor& color) {
  TSeriesStyle style;
  style.Color = ToTColor(color);
  try {
    TSeriesHandle handle = FChart.AddSeries(Span(xs), Span(ys), style);
    const int id = FNextSeriesId++;
    FSeries.emplace(id, std::move(handle));
    FChart.ShowItems();
    return id;
  } catch (const std::exception& failure) {
    qWarning("zevo Chart: addSeries: %s", failure.what());
    return -1;
  }
}

bool TQuickChart::setSeriesData(int id, const QList<double>& xs, const QList<double>& ys) {
  const auto it = FSeries.find(id);
  if (it == FSeries.end()) return false;
  try {
    if (!it->second.SetData(Span(xs), Span(ys))) return false;
    FChart.ShowItems();
    return true;
  } catch (const std::exception& failure) {
    qWarning("zevo Chart: setSeriesData: %s", failure.what());
    return false;
  }
}

bool TQuickChart::appendToSeries(int id, double x, double y) {
  const auto it = FSeries.find(id);
  if (it == FSeries.end() || !it->second.Append(x, y)) return false;
  FChart.ShowItems();
  return true;
}

bool TQuickChart::removeSeries(int id) {
  const auto it = FSeries.find(id);
  if (it == FSeries.end()) return false;
  const bool removed = it->second.Remove();
  FSeries.erase(it);
  if (removed) FChart.ShowItems();
  return removed;
}

bool TQuickChart::savePng(const QString& fileName) {
  const QUrl url(fileName);
  const QString path = url.isLocalFile() ? url.toLocalFile() : fileName;
  const TImageResult result = FChart.SavePngFile(path.toStdString());
  if (!result.Ok) qWarning("zevo Chart: %s", result.Error.c_str());
  return result.Ok;
}

// ---- Hosting -------------------------------------------------------------------------------------

void TQuickChart::Present(const TCustomControl&, const TRect&) { update(); }

void TQuickChart::Invalidate(TCustomControl&) {
  FPaintPending = true;
  if (!FInPolish) polish();
}

void TQuickChart::SetCursor(TCustomControl&, TCursor cursor) {
  if (cursor == crDefault) {
    unsetCursor();
  } else {
    setCursor(QtCursorOf(cursor));
  }
}

void TQuickChart::SetMouseCapture(TCustomControl&, bool capture) {
  // While the chart drags, no enclosing item (a flickable) may take the mouse from it; Qt ends the grab
  // itself when the button comes up.
  if (capture && isVisible()) grabMouse();
  setKeepMouseGrab(capture);
}

void TQuickChart::ShowMessage(const std::string& text) { qWarning("zevo Chart: %s", text.c_str()); }

void TQuickChart::ControlDetached(TCustomControl& control) {
  if (&control == &FChart) FAttached = false;
}

void TQuickChart::VisibleChanged(TCustomControl& control, bool visible) {
  if (&control == &FChart) setVisible(visible);
}

void TQuickChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() == oldGeometry.size() && FAttached) return;
  const int width = static_cast<int>(std::lround(newGeometry.width()));
  const int height = static_cast<int>(std::lround(newGeometry.height()));
  if (!FAttached && width > 0 && height > 0) {
    // The chart comes to the screen once it has a size: attaching creates its window, which starts
    // its painting.
    FChart.SetBounds(0, 0, width, height);
    FAttached = true;
    FChart.AttachHost(this);
    return;
  }
  Deliver([&] { FChart.SetBounds(0, 0, width, height); });
}

void TQuickChart::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickPaintedItem::itemChange(change, value);
  if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) polish();
}

// The chart draws on the GUI thread, before the scene graph is synchronised: paint() may run on the
// render thread and only copies the surface.
void TQuickChart::updatePolish() {
  FInPolish = true;
  // A smooth chart draws at the window's pixel ratio (a change asks for a paint).
  const double ratio = WindowRatio();
  Deliver([&] { FChart.SetDevicePixelRatio(ratio); });
  if (FPaintPending) {
    FPaintPending = false;
    Deliver([&] { FChart.Paint(); });
  }
  FInPolish = false;
  update();
}

void TQuickChart::paint(QPainter* painter) {
  const TBitmap& surface = FChart.Surface();
  if (!FAttached || surface.Width() <= 0 || surface.Height() <= 0) {
    painter->fillRect(QRectF(0, 0, width(), height()), Qt::white);
    return;
  }
  // A smooth surface has the window's pixel ratio; an exact one is enlarged without smoothing.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->drawImage(QRectF(0, 0, surface.Width(), surface.Height()), SurfaceImage(surface));
}

// ---- Input ---------------------------------------------------------------------------------------

void TQuickChart::mousePressEvent(QMouseEvent* event) {
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  if (const auto key = BrowserKeyOf(event->button())) {
    bool used = false;
    Deliver([&] { used = FChart.WMKeyDown(*key, shift); });
    event->setAccepted(used);
    return;
  }
  const auto button = ToMouseButton(event->button());
  if (!button) return event->ignore();
  if (FChart.TakesKeyboard()) forceActiveFocus(Qt::MouseFocusReason);  // it takes the keyboard when clicked
  const QPoint p = PixelOf(event->position());
  Deliver([&] { FChart.WMMouseDown(*button, shift, p.x(), p.y()); });
  event->accept();
}

void TQuickChart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] { FChart.WMMouseMove(shift, p.x(), p.y()); });
}

void TQuickChart::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!button) return event->ignore();
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] { FChart.WMMouseUp(*button, shift, p.x(), p.y()); });
}

// Qt sends press, release, double-click, release; the chart expects the double-click message and then
// a press marked ssDouble in place of the second press.
void TQuickChart::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!button) return event->ignore();
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  Deliver([&] {
    FChart.WMDblClick(shift, p.x(), p.y());
    FChart.WMMouseDown(*button, shift | ssDouble, p.x(), p.y());
  });
  event->accept();
}

// Another item took the mouse (a flickable, a popup) in the middle of a drag: the chart hears the
// button come up where the mouse was last, so that it leaves its drag.
void TQuickChart::mouseUngrabEvent() {
  if (!FChart.MouseCapture()) return;
  const QPoint p = PixelOf(mapFromScene(window() != nullptr ? window()->mapFromGlobal(QCursor::pos()) : QPointF()));
  Deliver([&] { FChart.WMMouseUp(TMouseButton::mbLeft, 0, p.x(), p.y()); });
}

// Qt Quick reports the first position with the enter alone; a widget hears it as a move after the
// enter, and so does the chart here.
void TQuickChart::hoverEnterEvent(QHoverEvent* event) {
  Deliver([&] { FChart.WMMouseEnter(); });
  hoverMoveEvent(event);
}

void TQuickChart::hoverMoveEvent(QHoverEvent* event) {
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), Qt::NoButton);
  Deliver([&] { FChart.WMMouseMove(shift, p.x(), p.y()); });
}

void TQuickChart::hoverLeaveEvent(QHoverEvent*) {
  Deliver([&] { FChart.WMMouseLeave(); });
}

void TQuickChart::wheelEvent(QWheelEvent* event) {
  const QPoint p = PixelOf(event->position());
  const TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
  const QPoint angle = event->angleDelta();
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  bool handled = false;
  Deliver([&] { handled = FChart.WMMouseWheel(shift, delta, p.x(), p.y()); });
  event->setAccepted(handled);
}

void TQuickChart::keyPressEvent(QKeyEvent* event) {
  bool used = false;
  if (const auto key = ToVirtualKey(event->key()))
    Deliver([&] { used = FChart.WMKeyDown(*key, ToShiftState(event->modifiers(), QGuiApplication::mouseButtons())); });
  event->setAccepted(used);
}

void RegisterQuickTypes() {
  static const bool registered = [] {
    qmlRegisterType<TQuickChart>("Zevo", 1, 0, "Chart");
    return true;
  }();
  (void)registered;
}

}  // namespace zevo
