#pragma once
// The stand-in for the framework's bevel: a frame drawn on the form beneath the other controls,
// transparent to the mouse.
#include <array>
#include <cstdint>

#include <QFrame>

#include "zevo/QtExport.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

// What a bevel draws: bsBox a panel over its whole bounds, bsFrame an outlined box, bsTopLine and
// bsBottomLine a horizontal line, bsLeftLine and bsRightLine a vertical one (Qt draws either line
// across the middle of the bounds), bsSpacer nothing.
enum class TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
// How a bevel's panel, box or line looks: bsLowered sunken into the form, bsRaised standing out.
enum class TBevelStyle : std::uint8_t { bsLowered, bsRaised };

// Names of TBevelShape in form descriptions.
template <>
struct TEnumInfo<TBevelShape> {
  static constexpr std::string_view TypeName = "TBevelShape";  // the type's name
  // The enumerators' names, in their order.
  static constexpr std::array<std::string_view, 7> Names = {"bsBox",       "bsFrame",      "bsTopLine", "bsBottomLine",
                                                            "bsLeftLine", "bsRightLine", "bsSpacer"};
};
// Names of TBevelStyle in form descriptions.
template <>
struct TEnumInfo<TBevelStyle> {
  static constexpr std::string_view TypeName = "TBevelStyle";  // the type's name
  static constexpr std::array<std::string_view, 2> Names = {"bsLowered", "bsRaised"};  // the enumerators' names
};

// A frame, panel or line on a form that groups other controls visually: drawn beneath them and
// transparent to the mouse.
class ZEVO_QT_EXPORT TBevel : public TWidgetControl {
 public:
  // Puts the bevel on `owner`'s window, beneath the controls already there, as a lowered box.
  explicit TBevel(TForm& owner);
  std::string_view ClassName() const override { return "TBevel"; }

  // What the bevel draws, bsBox by default; redrawn at once, stored in form descriptions.
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape shape);
  // Lowered (the default) or raised; bsSpacer ignores it.  Redrawn at once, stored in form descriptions.
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle style);

  // Bounds, Shape, Style and Visible: a bevel has no caption, font or focus.
  std::span<const TPropertyInfo> PublishedProperties() const override;

 protected:
  void ShowCaption(const QString&) override {}

 private:
  void ShowFrame();

  TBevelShape FShape = TBevelShape::bsBox;
  TBevelStyle FStyle = TBevelStyle::bsLowered;
};

}  // namespace zevo
