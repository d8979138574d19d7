/*
 * Shows a caption as a Qt label. While AutoSize is on, the shown size comes from Qt's size hint
 * instead of the declared bounds, which stay as set.
 */
#include "zevo/platform/qt/Label.h"

namespace zevo {

TLabel::TLabel(TForm& owner) : TWidgetControl(owner, std::make_unique<QLabel>()) {
  // Captions are shown as written, never interpreted as markup.
  Text().setTextFormat(Qt::PlainText);
}

void TLabel::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  Place();
}

void TLabel::ShowCaption(const QString& caption) { Text().setText(caption); }

int TLabel::ShownWidth(int declared) const { return FAutoSize ? Text().sizeHint().width() : declared; }

int TLabel::ShownHeight(int declared) const { return FAutoSize ? Text().sizeHint().height() : declared; }

}  // namespace zevo
