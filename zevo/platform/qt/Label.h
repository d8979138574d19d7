#pragma once
// The stand-in for the framework's label: one line of plain text.  Like the framework's labels it
// sizes itself to its caption unless AutoSize is switched off, so a caption set in a wider substitute
// font is shown whole; the declared bounds stay what the form description says.
#include <QLabel>

#include "zevo/platform/qt/WidgetControl.h"

namespace zevo {

class TLabel : public TWidgetControl {
 public:
  explicit TLabel(TForm& owner);
  std::string_view ClassName() const override { return "TLabel"; }

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);

 protected:
  void ShowCaption(const QString& caption) override;
  int ShownWidth(int declared) const override;
  int ShownHeight(int declared) const override;

 private:
  QLabel& Text() const { return static_cast<QLabel&>(Widget()); }

  bool FAutoSize = true;
};

}  // namespace zevo
