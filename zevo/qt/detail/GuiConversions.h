#pragma once
// What both Qt hosts (the Widgets host and the Quick item) translate between Qt and our controls:
// input (buttons, shift states, keys, positions), cursors and the picture of a control's surface.
// Qt Gui only, so that the Quick host takes it without Qt Widgets; inline, because each host library
// compiles it for itself.
#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <Qt>
#include <cmath>
#include <optional>

#include "zevo/graphics/Bitmap.h"
#include "zevo/host/Control.h"
#include "zevo/host/CursorList.h"

namespace zevo {

// The keys and the buttons held, as the framework's shift state.
inline TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// The framework knows three buttons; any other gives no value.
inline std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
  }
}

// The keys controls may use (Backspace steps back through a chart's zoom history, and the browser
// keys); any other gives no value.
inline std::optional<TVirtualKey> ToVirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return TVirtualKey::vkBack;
    case Qt::Key_Back: return TVirtualKey::vkBrowserBack;
    case Qt::Key_Forward: return TVirtualKey::vkBrowserForward;
    default: return std::nullopt;
  }
}

// The mouse's back and forward buttons as the browser keys; any other button gives no value.
inline std::optional<TVirtualKey> BrowserKeyOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::BackButton: return TVirtualKey::vkBrowserBack;
    case Qt::ForwardButton: return TVirtualKey::vkBrowserForward;
    default: return std::nullopt;
  }
}

// Qt positions may be fractional (high-resolution screens); controls work in whole pixels.
inline QPoint PixelOf(const QPointF& position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

// The Qt shape of a stock cursor; unknown ids give the arrow.
inline Qt::CursorShape StockCursorShape(TCursor id) {
  switch (id) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// A monochrome image of the process's cursor list as a Qt cursor: bitmap bit set = black, mask bit
// set = drawn.
inline QCursor CursorFromImage(const TCursorImage& image) {
  QImage bits(TCursorImage::Size, TCursorImage::Size, QImage::Format_Mono);
  QImage mask(TCursorImage::Size, TCursorImage::Size, QImage::Format_Mono);
  for (QImage* plane : {&bits, &mask}) {
    plane->setColor(0, qRgb(255, 255, 255));
    plane->setColor(1, qRgb(0, 0, 0));
  }
  for (int y = 0; y < TCursorImage::Size; ++y)
    for (int x = 0; x < TCursorImage::Size; ++x) {
      bits.setPixel(x, y, image.IsBlack(x, y) ? 1 : 0);
      mask.setPixel(x, y, image.Opaque(x, y) ? 1 : 0);
    }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), image.HotX, image.HotY);
}

// The cursor for an id: drawn from the process's cursor list (the chart's hand and zooms), else the
// stock shape.
inline QCursor QtCursorOf(TCursor id) {
  if (const TCursorImage* image = Cursors().Find(id)) return CursorFromImage(*image);
  return QCursor(StockCursorShape(id));
}

// A control's surface as a Qt image, read in place (its rows are already 0xFFRRGGBB): valid while the
// surface is unchanged.  A smooth surface carries its pixel ratio; an exact one has one pixel per
// control pixel, for the painter to enlarge without smoothing.
inline QImage SurfaceImage(const TBitmap& surface) {
  QImage image(reinterpret_cast<const uchar*>(surface.ScanLine(0)), surface.PixelWidth(), surface.PixelHeight(),
               static_cast<qsizetype>(surface.PixelWidth()) * 4, QImage::Format_RGB32);
  image.setDevicePixelRatio(surface.Scale());
  return image;
}

}  // namespace zevo
