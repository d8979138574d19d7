/*
 * Base for controls backed by one Qt widget, which the control owns and parents to its form's
 * window. The control keeps its declared bounds, caption, font and state. Changes that can alter
 * the shown size call Place, which asks the derived class through ShownWidth for the width to give
 * the widget. The font falls back to the form's until the control is given its own.
 */
#include "zevo/platform/qt/WidgetControl.h"

#include <algorithm>

#include "zevo/platform/qt/Conversions.h"
#include "zevo/platform/qt/Form.h"

namespace zevo {

TWidgetControl::TWidgetControl(TForm& owner, std::unique_ptr<QWidget> widget)
    : FOwner(owner), FWidget(std::move(widget)) {
  FWidget->setParent(&owner.Window());
  // The widget stays empty until SetBounds places it.
  FWidget->setGeometry(0, 0, 0, 0);
  FWidget->show();
}

// Destroying the widget takes it off the form's window.
TWidgetControl::~TWidgetControl() = default;

void TWidgetControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become zero, so the right and bottom edges never lie before the left and top
  // ones.
  FBounds = {left, top, left + std::max(0, width), top + std::max(0, height)};
  Place();
}

void TWidgetControl::Place() {
  FWidget->setGeometry(FBounds.Left, FBounds.Top, ShownWidth(FBounds.Width()), FBounds.Height());
}

int TWidgetControl::WidenedWidth(int declared, int needed) const {
  const int room = std::max(declared, FOwner.Width() - Left());
  // Grows to the needed width, but no further than the form's right edge and never below the
  // declared width: declared 80, needed 120, form 400 wide, Left 300 gives room 100 and a width of
  // 100.
  return std::clamp(needed, declared, room);
}

void TWidgetControl::SetCaption(std::string caption) {
  FCaption = std::move(caption);
  ShowCaption(ToQString(FCaption));
  Place();
}

void TWidgetControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  FWidget->setEnabled(enabled);
}

void TWidgetControl::SetVisible(bool visible) {
  FVisible = visible;
  FWidget->setVisible(visible);
}

const TFont& TWidgetControl::Font() const { return FOwnFont ? FFont : FOwner.Font(); }

void TWidgetControl::SetFont(const TFont& font) {
  FFont = font;
  FOwnFont = true;
  FWidget->setFont(ToQFont(font));
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.Color()));
  palette.setColor(QPalette::ButtonText, ToQColor(font.Color()));
  palette.setColor(QPalette::Text, ToQColor(font.Color()));
  FWidget->setPalette(palette);
  Place();
}

void TWidgetControl::Click() {
  if (OnClick) OnClick(this);
}

bool TWidgetControl::Loading() const { return IsLoading() || FOwner.IsLoading(); }

}  // namespace zevo
