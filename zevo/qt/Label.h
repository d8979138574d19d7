#pragma once
// The stand-in for the framework's label: one line of plain text.  Like the framework's label, which
// sizes itself to its caption, it widens where the face shows the caption wider than declared, as far
// as the form allows.
#include <QLabel>

#include "zevo/QtExport.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

class ZEVO_QT_EXPORT TLabel : public TWidgetControl {
 public:
  explicit TLabel(TForm& owner);
  std::string_view ClassName() const override { return "TLabel"; }

 protected:
  void ShowCaption(const QString& caption) override;
  int ShownWidth(int declared) const override;
};

}  // namespace zevo
