#include "zevo/qt/Screen.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>

#include "zevo/host/CursorList.h"

namespace zevo {

namespace {

Qt::CursorShape StockShape(TCursor id) {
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
QCursor FromImage(const TCursorImage& image) {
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

}  // namespace

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == FCursor) return;
  const bool wasOverriding = FCursor != crDefault;
  FCursor = cursor;
  if (QGuiApplication::instance() == nullptr) return;
  if (cursor == crDefault) {
    QGuiApplication::restoreOverrideCursor();
  } else if (wasOverriding) {
    QGuiApplication::changeOverrideCursor(QtCursor(cursor));
  } else {
    QGuiApplication::setOverrideCursor(QtCursor(cursor));
  }
}

void TScreen::RegisterCursor(TCursor id, const QCursor& cursor) {
  // Qt's cursors may not outlive the application object: the list empties when it goes.
  if (FRegistered.empty() && QCoreApplication::instance() != nullptr)
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [this] { FRegistered.clear(); });
  FRegistered.insert_or_assign(id, cursor);
}

bool TScreen::HasCursor(TCursor id) const { return FRegistered.contains(id); }

QCursor TScreen::QtCursor(TCursor id) const {
  if (const auto it = FRegistered.find(id); it != FRegistered.end()) return it->second;
  if (const TCursorImage* image = Cursors().Find(id)) return FromImage(*image);
  return QCursor(StockShape(id));
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace zevo
