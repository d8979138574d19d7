/*
 * Tests dragging crosshairs in maDragCrossH and text labels in maDragLabel with held-button moves.
 * The first held move picks the overlay: the crosshair whose line is nearest, the lower number on
 * a tie, or the first one when none is on. Later moves place the overlay at the mouse's world
 * position and report it through OnCrossHairMove or OnTextLabelMove. OnBeforeCrossHairMove can
 * refuse a crosshair drag, and a label's attachment decides whether each coordinate is stored in
 * world units or in pixels.
 */
#include <vector>

#include "MouseChartFixture.h"

namespace zevo::testing {
namespace {

using MouseOverlayDrag = MouseChartFixture;

TEST_F(MouseOverlayDrag, NearestCrossHairFollowsTheMouse) {
  chart.SetMouseAction(TMouseActMode::maDragCrossH);
  // Crosshair 1 vertical at x = 40 (pixel 90), crosshair 2 horizontal at y = 30 (pixel 86).
  chart.CrossHair1().SetMode(TCrossHMode::chVert);
  chart.CrossHair1().SetPosX(40);
  chart.CrossHair2().SetMode(TCrossHMode::chHoriz);
  chart.CrossHair2().SetLayer(1);
  chart.CrossHair2().SetPosY(30);
  std::vector<TCrossHair*> moved;
  chart.OnCrossHairMove = [&](TObject* sender, TCrossHair* which) {
    EXPECT_EQ(sender, &chart);
    moved.push_back(which);
  };
  // 20 pixels from crosshair 1's line, 4 from crosshair 2's.
  Press(110, 90);
  // The first held move only picks the target: no move is reported yet.
  MoveHeld(110, 90);
  EXPECT_EQ(chart.Mouse().DragCrossHair(), 2);
  EXPECT_TRUE(moved.empty());
  // Pixel (150, 66) is world (100, 50). The horizontal crosshair takes both coordinates, and
  // crosshair 1 is left where it was.
  MoveHeld(150, 66);
  EXPECT_DOUBLE_EQ(chart.CrossHair2().PosX(), 100);
  EXPECT_DOUBLE_EQ(chart.CrossHair2().PosY(), 50);
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosX(), 40);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], &chart.CrossHair2());
  // Outside the data area the crosshair stays.
  MoveHeld(300, 66);
  EXPECT_DOUBLE_EQ(chart.CrossHair2().PosX(), 100);
  Release(300, 66);
}

TEST_F(MouseOverlayDrag, CrossHairSelectionTieGoesToTheLowerNumber) {
  chart.SetMouseAction(TMouseActMode::maDragCrossH);
  for (int n : {3, 4}) {
    // Both crosshairs sit on the same point, so their distances to the press are equal.
    chart.CrossHair(n)->SetMode(TCrossHMode::chBoth);
    chart.CrossHair(n)->SetLayer(1);
    chart.CrossHair(n)->SetPosX(100);
    chart.CrossHair(n)->SetPosY(50);
  }
  Press(140, 60);
  MoveHeld(140, 60);
  EXPECT_EQ(chart.Mouse().DragCrossHair(), 3);
}

TEST_F(MouseOverlayDrag, WithAllCrossHairsOffTheFirstOneMovesAndStaysOff) {
  chart.SetMouseAction(TMouseActMode::maDragCrossH);
  // No crosshair is on, so the first one is dragged, yet its mode is left off.
  DragThrough({{100, 60}, {100, 60}, {150, 66}});
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosX(), 100);
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosY(), 50);
  EXPECT_EQ(chart.CrossHair1().Mode(), TCrossHMode::chOff);
}

TEST_F(MouseOverlayDrag, RefusedCrossHairMoveIsAskedAgainAtEveryMove) {
  chart.SetMouseAction(TMouseActMode::maDragCrossH);
  chart.CrossHair1().SetMode(TCrossHMode::chBoth);
  chart.CrossHair1().SetPosX(40);
  chart.CrossHair1().SetPosY(30);  // pixel (90, 86)
  struct TAsked {
    TCrossHair* which;
    int dx, dy;
  };
  std::vector<TAsked> asked;
  bool allow = false;
  // dx and dy are the mouse's offset from the crosshair's pixel: the press at (100, 80) against
  // (90, 86) gives 10 and -6, and (110, 70) gives 20 and -16.
  chart.OnBeforeCrossHairMove = [&](TObject*, TCrossHair* which, int dx, int dy, bool& allowMove) {
    asked.push_back({which, dx, dy});
    allowMove = allow;
  };
  Press(100, 80);
  MoveHeld(100, 80);
  MoveHeld(110, 70);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].which, &chart.CrossHair1());
  EXPECT_EQ(asked[0].dx, 10);
  EXPECT_EQ(asked[0].dy, -6);
  EXPECT_EQ(asked[1].dx, 20);
  EXPECT_EQ(asked[1].dy, -16);
  // A refused drag leaves the crosshair in place, and the next move asks again.
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosX(), 40);
  allow = true;
  MoveHeld(110, 70);  // asked again, allowed: the drag starts
  MoveHeld(120, 60);
  // Once the drag is allowed, it is not asked again on the move that follows.
  EXPECT_EQ(asked.size(), 3u);
  // The crosshair jumps to the mouse, not by an offset: pixel (120, 60) is world (70, 56).
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosX(), 70);
  EXPECT_DOUBLE_EQ(chart.CrossHair1().PosY(), 56);
}

TEST_F(MouseOverlayDrag, DraggedCrossHairIsDrawnAtItsNewPlace) {
  chart.SetMouseAction(TMouseActMode::maDragCrossH);
  chart.CrossHair1().SetMode(TCrossHMode::chVert);
  chart.CrossHair1().SetColor(clRed);
  chart.CrossHair1().SetLineType(TPenStyle::psSolid);
  chart.CrossHair1().SetPosX(40);
  DragThrough({{95, 60}, {95, 60}, {150, 60}});
  ASSERT_NE(host.Screen(chart), nullptr);
  // The red line is drawn at its new pixel column, and nothing red remains at its old column 90.
  EXPECT_EQ(host.Screen(chart)->PixelColor(150, 60), clRed);
  EXPECT_NE(host.Screen(chart)->PixelColor(90, 60), clRed);
}

TEST_F(MouseOverlayDrag, LabelDragMovesTheNearestShownAnchorByItsAttachment) {
  struct Case {
    TTxtLblAttachMode attach;
    double posX, posY;  // after dragging to pixel (150, 66), world (100, 50)
  };
  const Case cases[] = {
      {TTxtLblAttachMode::tlamNone, 150, 66},
      {TTxtLblAttachMode::tlamXOnly, 100, 66},
      {TTxtLblAttachMode::tlamYOnly, 150, 50},
      {TTxtLblAttachMode::tlamBoth, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToText(c.attach));
    chart.SetMouseAction(TMouseActMode::maDragLabel);
    // Label 7 near the press; label 2 nearer but hidden, label 3 nearer but off.
    TTextLabel& near = *chart.TextLabel(7);
    near.SetAttachToData(TTxtLblAttachMode::tlamNone);
    near.SetPosX(80);
    near.SetPosY(40);
    near.SetMode(TTxtLblMode::tlBox);
    near.SetVisible(true);
    near.SetAttachToData(c.attach);
    if (c.attach != TTxtLblAttachMode::tlamNone) {
      // Put the anchor back on pixel (80, 40) in the attached coordinates.
      const bool wx = c.attach != TTxtLblAttachMode::tlamYOnly;
      const bool wy = c.attach != TTxtLblAttachMode::tlamXOnly;
      near.SetPosX(wx ? 30 : 80);
      near.SetPosY(wy ? 76 : 40);
    }
    TTextLabel& hidden = *chart.TextLabel(2);
    hidden.SetAttachToData(TTxtLblAttachMode::tlamNone);
    hidden.SetPosX(82);
    hidden.SetPosY(42);
    hidden.SetMode(TTxtLblMode::tlBox);
    TTextLabel& off = *chart.TextLabel(3);
    off.SetAttachToData(TTxtLblAttachMode::tlamNone);
    off.SetPosX(82);
    off.SetPosY(42);
    off.SetVisible(true);
    std::vector<TTextLabel*> moved;
    chart.OnTextLabelMove = [&](TObject*, TTextLabel* which) { moved.push_back(which); };
    DragThrough({{84, 44}, {150, 66}});
    EXPECT_EQ(chart.Mouse().DragLabel(), 7);
    // Each coordinate lands on pixel (150, 66) in its own units: an attached x becomes world 100,
    // an attached y world 50, and an unattached one keeps the pixel value.
    EXPECT_DOUBLE_EQ(near.PosX(), c.posX);
    EXPECT_DOUBLE_EQ(near.PosY(), c.posY);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], &near);
    // The hidden label lies nearer to the press but is never picked or moved.
    EXPECT_DOUBLE_EQ(hidden.PosX(), 82);
  }
}

TEST_F(MouseOverlayDrag, LabelDragWithoutCandidatesMovesLabelOne) {
  chart.SetMouseAction(TMouseActMode::maDragLabel);
  // No label is shown, so label 1 is moved in world units and stays invisible.
  DragThrough({{84, 44}, {84, 44}, {150, 66}});
  EXPECT_EQ(chart.Mouse().DragLabel(), 1);
  EXPECT_DOUBLE_EQ(chart.TextLabel(1)->PosX(), 100);
  EXPECT_DOUBLE_EQ(chart.TextLabel(1)->PosY(), 50);
  EXPECT_FALSE(chart.TextLabel(1)->Visible());
}

}  // namespace
}  // namespace zevo::testing
