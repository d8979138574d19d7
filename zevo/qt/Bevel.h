#pragma once
// The stand-in for the framework's bevel: a frame drawn on the form beneath the other controls,
// transparent to the mouse.
#include <array>
#include <cstdint>

#include <QFrame>

#include "zevo/QtExport.h"
#include "zevo/qt/WidgetControl.h"

namespace zevo {

enum class TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle : std::uint8_t { bsLowered, bsRaised };

template <>
struct TEnumInfo<TBevelShape> {
  static constexpr std::string_view TypeName = "TBevelShape";
  static constexpr std::array<std::string_view, 7> Names = {"bsBox",       "bsFrame",      "bsTopLine", "bsBottomLine",
                                                            "bsLeftLine", "bsRightLine", "bsSpacer"};
};
template <>
struct TEnumInfo<TBevelStyle> {
  static constexpr std::string_view TypeName = "TBevelStyle";
  static constexpr std::array<std::string_view, 2> Names = {"bsLowered", "bsRaised"};
};

class ZEVO_QT_EXPORT TBevel : public TWidgetControl {
 public:
  explicit TBevel(TForm& owner);
  std::string_view ClassName() const override { return "TBevel"; }

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape shape);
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
