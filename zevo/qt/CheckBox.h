#pragma once
// The stand-in for the framework's check box.  Its click notification fires on every change of
// state, whether the user clicked or code set Checked, as the platform's does; handlers may set the
// state again from inside the notification.  Where the substitute for a form's font is wider than the
// one the form was laid out with, the box widens to show its whole caption, as far as the form allows.
#include <QCheckBox>

#include "zevo/QtExport.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

// A check box with its caption on a form; OnClick reports every change of state.
class ZEVO_QT_EXPORT TCheckBox : public TWidgetControl {
 public:
  // Puts an unchecked box on `owner`'s window.
  explicit TCheckBox(TForm& owner);
  std::string_view ClassName() const override { return "TCheckBox"; }

  // Whether the box is ticked, by the user or by SetChecked; false at first.  Stored in form
  // descriptions.
  bool Checked() const;
  // Fires OnClick when the state changes (not while loading).
  void SetChecked(bool checked);

  // The control's properties and Checked.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  void ShowCaption(const QString& caption) override;
  int ShownWidth(int declared) const override;

 private:
  QCheckBox& Box() const { return static_cast<QCheckBox&>(Widget()); }
};

}  // namespace zevo
