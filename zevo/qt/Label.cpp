#include "zevo/qt/Label.h"

namespace zevo {

TLabel::TLabel(TForm& owner) : TWidgetControl(owner, std::make_unique<QLabel>()) {
  // Captions are shown as written, never interpreted as markup.
  static_cast<QLabel&>(Widget()).setTextFormat(Qt::PlainText);
}

void TLabel::ShowCaption(const QString& caption) { static_cast<QLabel&>(Widget()).setText(caption); }

int TLabel::ShownWidth(int declared) const { return WidenedWidth(declared, Widget().sizeHint().width()); }

}  // namespace zevo
