#pragma once
// The stand-in for the framework's push button: a click notification and a modal result that a
// click hands to its form (ending the form's modal run).
#include <QPushButton>

#include "zevo/QtExport.h"
#include "zevo/qt/ModalHook.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

class ZEVO_QT_EXPORT TButton : public TWidgetControl {
 public:
  explicit TButton(TForm& owner);
  std::string_view ClassName() const override { return "TButton"; }

  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }

  // Clicks the button as the user would (the framework's Click method).
  void Click() override;

  // The control's properties and ModalResult.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  QPushButton& PushButton() const { return static_cast<QPushButton&>(Widget()); }
  void ShowCaption(const QString& caption) override;

 private:
  TModalResult FModalResult = mrNone;
};

}  // namespace zevo
