#pragma once
// The stand-in for the framework's push button: a click notification and a modal result that a
// click hands to its form (ending the form's modal run).
#include <QPushButton>

#include "zevo/QtExport.h"
#include "zevo/qt/ModalHook.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

// A push button on a form: a click hands its ModalResult to the form, then runs OnClick.
class ZEVO_QT_EXPORT TButton : public TWidgetControl {
 public:
  // Puts the button on `owner`'s window.
  explicit TButton(TForm& owner);
  std::string_view ClassName() const override { return "TButton"; }

  // What a click sets as its form's modal result, ending a modal run (TForm::ShowModal); mrNone, the
  // default, sets nothing.  Stored in form descriptions.
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }

  // Clicks the button as the user would (the framework's Click method).
  void Click() override;

  // The control's properties and ModalResult.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  // The Qt button behind the control, for the kinds derived from it.
  QPushButton& PushButton() const { return static_cast<QPushButton&>(Widget()); }
  void ShowCaption(const QString& caption) override;

 private:
  TModalResult FModalResult = mrNone;
};

}  // namespace zevo
