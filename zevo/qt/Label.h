#pragma once
// The stand-in for the framework's label: one line of plain text.  Like the framework's label, which
// sizes itself to its caption, it widens where the face shows the caption wider than declared, as far
// as the form allows.
#include <QLabel>

#include "zevo/QtExport.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

// A line of text on a form: its caption, shown as written (never read as markup).  A form's
// TForm::TextLines and its modal hook read the labels.
class ZEVO_QT_EXPORT TLabel : public TWidgetControl {
 public:
  // Puts an empty label on `owner`'s window.
  explicit TLabel(TForm& owner);
  std::string_view ClassName() const override { return "TLabel"; }

 protected:
  void ShowCaption(const QString& caption) override;
  int ShownWidth(int declared) const override;
};

}  // namespace zevo
