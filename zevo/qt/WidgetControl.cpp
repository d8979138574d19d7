#include "zevo/qt/WidgetControl.h"

#include <algorithm>
#include <array>
#include <vector>

#include "zevo/qt/Conversions.h"
#include "zevo/qt/Form.h"

namespace zevo {

TWidgetControl::TWidgetControl(TForm& owner, std::unique_ptr<QWidget> widget)
    : FOwner(owner), FWidget(std::move(widget)) {
  FWidget->setParent(&owner.Window());
  FWidget->setGeometry(0, 0, 0, 0);
  FWidget->show();
  // A font written in place (dotted names) becomes the control's own and is shown.
  FFont.SetOnChange([this](TObject*) { ShowFont(); });
}

// Destroying the widget takes it off the form's window.
TWidgetControl::~TWidgetControl() = default;

void TWidgetControl::SetBounds(int left, int top, int width, int height) {
  FBounds = {left, top, left + std::max(0, width), top + std::max(0, height)};
  Place();
}

void TWidgetControl::Place() {
  FWidget->setGeometry(FBounds.Left, FBounds.Top, ShownWidth(FBounds.Width()), FBounds.Height());
}

int TWidgetControl::WidenedWidth(int declared, int needed) const {
  const int room = std::max(declared, FOwner.Width() - Left());
  return std::clamp(needed, declared, room);
}

void TWidgetControl::SetCaption(std::string caption) {
  CheckTextLength(caption, "Caption");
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

void TWidgetControl::SetParentFont(bool parentFont) {
  if (parentFont == !FOwnFont) return;
  if (!parentFont) return SetFont(FOwner.Font());
  // Default fonts and palettes resolve nothing of their own: the widget follows its window again.
  FOwnFont = false;
  FWidget->setFont(QFont());
  FWidget->setPalette(QPalette());
  Place();
}

// Reaching the font changes nothing one can see (while the form's font is shown, the own one is not
// used), so that looking into it, as checking a description does, leaves the control as it was.
TFont& TWidgetControl::EditableFont() {
  if (!FOwnFont) FFont = FOwner.Font();
  return FFont;
}

std::span<const TPropertyInfo> TWidgetControl::ControlProperties() {
  using C = TWidgetControl;
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&C::Left, &C::SetLeft>("Left"),
      Property<&C::Top, &C::SetTop>("Top"),
      Property<&C::Width, &C::SetWidth>("Width"),
      Property<&C::Height, &C::SetHeight>("Height"),
      Property<&C::Caption, &C::SetCaption>("Caption", ""),
      Property<&C::Enabled, &C::SetEnabled>("Enabled", "True"),
      StoredWhen<C, &C::OwnFont>(ObjectProperty<C, TFont, &C::EditableFont>("Font", "TFont")),
      Property<&C::ParentFont, &C::SetParentFont>("ParentFont", "True"),
      Property<&C::TabOrder, &C::SetTabOrder>("TabOrder", "0"),
      Property<&C::Visible, &C::SetVisible>("Visible", "True"),
  });
  return table;
}

std::span<const TPropertyInfo> TWidgetControl::ControlEvents() {
  static const auto table = std::to_array<TPropertyInfo>({
      EventField<TWidgetControl, TNotifyEvent, &TWidgetControl::OnClick>("OnClick", "TNotifyEvent"),
  });
  return table;
}

std::span<const TPropertyInfo> TWidgetControl::PublishedProperties() const {
  static const std::vector<TPropertyInfo> table = JoinedTables({ControlProperties(), ControlEvents()});
  return table;
}

void TWidgetControl::Click() {
  if (OnClick) OnClick(this);
}

bool TWidgetControl::Loading() const { return IsLoading() || FOwner.IsLoading(); }

}  // namespace zevo
