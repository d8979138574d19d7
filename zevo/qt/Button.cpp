/*
 * Wraps a Qt push button as a form control whose Qt clicks run Click, which hands any modal result
 * other than mrNone to the owning form before OnClick runs. It also publishes the common control
 * properties, ModalResult and the events for form descriptions.
 */
#include "zevo/qt/Button.h"

#include <array>
#include <vector>

#include "zevo/qt/Form.h"
#include "zevo/qt/GuardedCall.h"

namespace zevo {

TButton::TButton(TForm& owner) : TWidgetControl(owner, std::make_unique<QPushButton>()) {
  QObject::connect(&PushButton(), &QPushButton::clicked, &PushButton(), [this] { GuardedCall(&PushButton(), [this] { Click(); }); });
}

void TButton::Click() {
  if (FModalResult != mrNone) Owner().SetModalResult(FModalResult);
  TWidgetControl::Click();
}

std::span<const TPropertyInfo> TButton::PublishedProperties() const {
  static const auto own = std::to_array<TPropertyInfo>({
      Property<&TButton::ModalResult, &TButton::SetModalResult>("ModalResult", "0"),
  });
  // The tables are joined once, on the first call, in this order.
  static const std::vector<TPropertyInfo> table = JoinedTables({ControlProperties(), own, ControlEvents()});
  return table;
}

void TButton::ShowCaption(const QString& caption) { PushButton().setText(caption); }

}  // namespace zevo
