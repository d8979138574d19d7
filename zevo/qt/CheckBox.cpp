/*
 * Wraps a QCheckBox as a form control: the Qt box holds the checked state, and its toggled signal
 * drives the control's Click notification.
 */
#include "zevo/qt/CheckBox.h"

#include <algorithm>
#include <array>
#include <vector>

#include "zevo/qt/Form.h"
#include "zevo/qt/GuardedCall.h"

namespace zevo {

TCheckBox::TCheckBox(TForm& owner) : TWidgetControl(owner, std::make_unique<QCheckBox>()) {
  // toggled is emitted for user clicks and for setChecked alike, only when the state changes.
  QObject::connect(&Box(), &QCheckBox::toggled, &Box(), [this] {
    // Click is skipped while a form description is being applied, and it runs guarded with the box
    // as context.
    if (!Loading()) GuardedCall(&Box(), [this] { Click(); });
  });
}

bool TCheckBox::Checked() const { return Box().isChecked(); }

void TCheckBox::SetChecked(bool checked) { Box().setChecked(checked); }

std::span<const TPropertyInfo> TCheckBox::PublishedProperties() const {
  static const auto own = std::to_array<TPropertyInfo>({
      Property<&TCheckBox::Checked, &TCheckBox::SetChecked>("Checked", "False"),
  });
  // Built once, on the first call, in this order: the control's properties, then Checked, then the
  // control's events; every instance shares the static table.
  static const std::vector<TPropertyInfo> table = JoinedTables({ControlProperties(), own, ControlEvents()});
  return table;
}

void TCheckBox::ShowCaption(const QString& caption) { Box().setText(caption); }

int TCheckBox::ShownWidth(int declared) const { return WidenedWidth(declared, Box().sizeHint().width()); }

}  // namespace zevo
