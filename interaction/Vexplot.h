#pragma once
// The chart as placed on forms: the chart core with its four crosshairs and its 50 text labels, which
// it draws over the data and keeps repainting as they change.
#include <array>
#include <string_view>

#include "chart/Vexplot.h"
#include "interaction/CrossHair.h"
#include "interaction/TextLabel.h"
#include "support/Events.h"

namespace zevo {

class TVexplot : public TCustomVexplot {
 public:
  static constexpr int CrossHairCount = 4;
  static constexpr int TextLabelCount = 50;

  TVexplot();
  std::string_view ClassName() const override { return "TVexplot"; }

  // The published crosshairs.  Setting copies the given crosshair (with its change notification) into
  // the owned one, which is never replaced, then repaints if automatic.
  TCrossHair& CrossHair1() { return FCrossHairs[0]; }
  TCrossHair& CrossHair2() { return FCrossHairs[1]; }
  TCrossHair& CrossHair3() { return FCrossHairs[2]; }
  TCrossHair& CrossHair4() { return FCrossHairs[3]; }
  void SetCrossHair1(const TCrossHair& value) { SetCrossHair(1, value); }
  void SetCrossHair2(const TCrossHair& value) { SetCrossHair(2, value); }
  void SetCrossHair3(const TCrossHair& value) { SetCrossHair(3, value); }
  void SetCrossHair4(const TCrossHair& value) { SetCrossHair(4, value); }
  // Crosshair 1..4 and text label 1..50 by number; nullptr for any other number.
  TCrossHair* CrossHair(int index);
  const TCrossHair* CrossHair(int index) const;
  TTextLabel* TextLabel(int index);
  const TTextLabel* TextLabel(int index) const;

  // Fired by the mouse code while a crosshair or a label is dragged.
  TBeforeCrossHMoveEvent OnBeforeCrossHairMove;
  TCrossHairMoveEvent OnCrossHairMove;
  TTextLabelMoveEvent OnTextLabelMove;

 protected:
  // The window's creation ends the suppression of painting.
  void CreateWnd() override;
  void DrawTextLabels(TCanvas& canvas, int x0, int y0) override;
  void DrawCrossHairs(TBitmap& bitmap, int x, int y) override;

 private:
  void SetCrossHair(int index, const TCrossHair& value);
  void ResetOverlays();

  std::array<TCrossHair, CrossHairCount> FCrossHairs;
  std::array<TTextLabel, TextLabelCount> FTextLabels;
};

}  // namespace zevo
