/*
 * Wraps a Qt push button as a form control: each Qt click runs Click, which hands any modal result
 * other than mrNone to the owning form before the generic click handling.
 */
#include "zevo/platform/qt/Button.h"

#include "zevo/platform/qt/Form.h"
#include "zevo/platform/qt/GuardedCall.h"

namespace zevo {

TButton::TButton(TForm& owner) : TWidgetControl(owner, std::make_unique<QPushButton>()) {
  QObject::connect(&PushButton(), &QPushButton::clicked, &PushButton(), [this] { GuardedCall(&PushButton(), [this] { Click(); }); });
}

void TButton::Click() {
  if (FModalResult != mrNone) Owner().SetModalResult(FModalResult);
  TWidgetControl::Click();
}

void TButton::ShowCaption(const QString& caption) { PushButton().setText(caption); }

}  // namespace zevo
