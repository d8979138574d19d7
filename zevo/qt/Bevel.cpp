/*
 * Draws a bevel as a Qt frame kept beneath the other controls and ignoring the mouse. Each change
 * of shape or style restyles the frame at once through ShowFrame. A fixed table publishes the
 * bevel's bounds, shape, style and visibility for form descriptions.
 */
#include "zevo/qt/Bevel.h"

namespace zevo {

TBevel::TBevel(TForm& owner) : TWidgetControl(owner, std::make_unique<QFrame>()) {
  Widget().setAttribute(Qt::WA_TransparentForMouseEvents);
  Widget().lower();  // a graphic control: the window controls lie above it
  ShowFrame();
}

void TBevel::SetShape(TBevelShape shape) {
  FShape = shape;
  ShowFrame();
}

void TBevel::SetStyle(TBevelStyle style) {
  FStyle = style;
  ShowFrame();
}

std::span<const TPropertyInfo> TBevel::PublishedProperties() const {
  // The table is built once and shared by every bevel.
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&TBevel::Left, &TBevel::SetLeft>("Left"),
      Property<&TBevel::Top, &TBevel::SetTop>("Top"),
      Property<&TBevel::Width, &TBevel::SetWidth>("Width"),
      Property<&TBevel::Height, &TBevel::SetHeight>("Height"),
      Property<&TBevel::Shape, &TBevel::SetShape>("Shape", "bsBox"),
      Property<&TBevel::Style, &TBevel::SetStyle>("Style", "bsLowered"),
      Property<&TBevel::Visible, &TBevel::SetVisible>("Visible", "True"),
  });
  return table;
}

void TBevel::ShowFrame() {
  auto& frame = static_cast<QFrame&>(Widget());
  // Any style other than raised draws sunken.
  const QFrame::Shadow shadow = FStyle == TBevelStyle::bsRaised ? QFrame::Raised : QFrame::Sunken;
  switch (FShape) {
    case TBevelShape::bsBox: frame.setFrameStyle(QFrame::Panel | shadow); break;
    case TBevelShape::bsFrame: frame.setFrameStyle(QFrame::Box | shadow); break;
    case TBevelShape::bsTopLine:
    // The top and bottom lines map to the same horizontal line, just as the left and right lines
    // share the vertical one.
    case TBevelShape::bsBottomLine: frame.setFrameStyle(QFrame::HLine | shadow); break;
    case TBevelShape::bsLeftLine:
    case TBevelShape::bsRightLine: frame.setFrameStyle(QFrame::VLine | shadow); break;
    // A spacer draws no frame, whatever its style.
    case TBevelShape::bsSpacer: frame.setFrameStyle(QFrame::NoFrame); break;
  }
}

}  // namespace zevo
