/*
 * Tests a custom control against a recording host: how its bounds size its surface, its loading
 * and designing flags, attaching to hosts, paint rounds, presenting rectangles to the host's copy
 * of the screen, cursor and message forwarding, mouse capture, and how mouse messages reach
 * overridable handlers and then framework events. TProbeControl records each handler call in Log
 * and fills its surface with one colour, so tests compare logs and pixel art. The fixture sizes a
 * probe to 6x4 and attaches it. It then runs the paint that attaching asks for and clears every
 * record, so each test counts only its own invalidations, presents and handler calls. Destruction
 * in either order, host first or control first, is checked to leave no dangling reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PixelArt.h"
#include "RecordingHost.h"
#include "zevo/host/Control.h"

namespace zevo {
namespace {

// Logs every handler the framework calls, and paints its surface in one colour.
class TProbeControl : public TCustomControl {
 public:
  // Handler names in call order; tests clear it between cases so each case sees only its own
  // calls.
  std::vector<std::string> Log;
  TColor PaintColor = clRed;
  // Runs inside Paint after the fill, letting a test invalidate controls while the host is in the
  // middle of a paint round.
  std::function<void()> DuringPaint;

  // Fills the whole client area, so every presented pixel is PaintColor; the 6x4 fixture yields 24
  // red pixels.
  void Paint() override {
    Log.push_back("Paint");
    Canvas().Brush().Color = PaintColor;
    Canvas().FillRect({0, 0, Width(), Height()});
    if (DuringPaint) DuringPaint();
  }

 protected:
  void CreateWnd() override { Log.push_back("CreateWnd"); }
  // Logging the flag here shows whether EndLoading cleared csLoading before calling Loaded.
  void Loaded() override { Log.push_back(IsLoading() ? "Loaded while loading" : "Loaded"); }
  // Calls the base after logging so the default handler still runs and fires OnMouseDown; the
  // framework event test depends on this.
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    Log.push_back("MouseDown " + Describe(b, s, x, y));
    TCustomControl::MouseDown(b, s, x, y);
  }
  void MouseMove(TShiftState s, int x, int y) override {
    Log.push_back("MouseMove " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
    TCustomControl::MouseMove(s, x, y);
  }
  // The base MouseUp is where Click and OnMouseUp come from, so skipping it would silence both.
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Log.push_back("MouseUp " + Describe(b, s, x, y));
    TCustomControl::MouseUp(b, s, x, y);
  }
  void Click() override {
    Log.push_back("Click");
    TCustomControl::Click();
  }
  void DblClick() override {
    Log.push_back("DblClick");
    TCustomControl::DblClick();
  }
  void MouseEnter() override { Log.push_back("MouseEnter"); }
  void MouseLeave() override { Log.push_back("MouseLeave"); }

 private:
  // Button and shift state appear as their integer values; for example, mbMiddle with ssMiddle |
  // ssCtrl at 2,3 gives the expected "2 36 2,3".
  static std::string Describe(TMouseButton b, TShiftState s, int x, int y) {
    return std::to_string(static_cast<int>(b)) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
           std::to_string(y);
  }
};

class ControlTest : public ::testing::Test {
 protected:
  // Bounds come before attaching, so the surface is already 6x4 when attaching asks for the first
  // paint.
  void SetUp() override {
    control.SetBounds(0, 0, 6, 4);
    control.AttachHost(&host);
    host.ProcessPaints();
    host.ClearRecords();
    control.Log.clear();
  }
  // Members are destroyed in reverse order, so the control goes before the host it is attached to.
  TRecordingHost host;
  TProbeControl control;
};

TEST(ControlWithoutHost, DefaultObjectIsEmptyAndSafeToUse) {
  TProbeControl c;
  EXPECT_EQ(c.Width(), 0);
  EXPECT_EQ(c.Height(), 0);
  EXPECT_EQ(c.Surface().Width(), 0);
  EXPECT_TRUE(c.Surface().Pixels().empty());
  EXPECT_FALSE(c.HandleAllocated());
  EXPECT_EQ(c.Host(), nullptr);
  // Nothing to tell: none of these may reach anything.
  c.Invalidate();
  // Without a host none of these calls may reach anything, and the probe's log must stay empty.
  c.PresentAll();
  // Capture is only held through a host, so asking for it here leaves it off.
  c.SetMouseCapture(true);
  EXPECT_FALSE(c.MouseCapture());
  // The cursor is still stored so that it can be reported once the control is attached.
  c.SetCursor(crCross);
  EXPECT_EQ(c.Cursor(), crCross);
  EXPECT_TRUE(c.Log.empty());
}

TEST(ControlWithoutHost, MessageGoesToStandardError) {
  TProbeControl c;
  ::testing::internal::CaptureStderr();
  // With no host to show it, the text goes to standard error followed by a newline.
  c.ShowMessage("No host here");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "No host here\n");
}

// Sizes beyond MaxControlSide are clamped, so that no setting makes a control's surface exceed what a
// bitmap may hold.
TEST(ControlWithoutHost, BoundsResizeTheSurfaceAndNegativeSizesCountAsZero) {
  struct Case {
    int width, height, expectWidth, expectHeight;
  };
  // Negative sizes become zero and sizes above MaxControlSide are clamped; {INT_MIN, INT_MAX}
  // exercises both limits at once.
  for (const Case k : {Case{7, 3, 7, 3}, Case{-5, 2, 0, 2}, Case{4, -1, 4, 0}, Case{0, 0, 0, 0},
                       Case{30000, 2, MaxControlSide, 2}, Case{3, INT_MAX, 3, MaxControlSide},
                       Case{INT_MIN, INT_MAX, 0, MaxControlSide}}) {
    TProbeControl c;
    c.SetBounds(10, 20, k.width, k.height);
    EXPECT_EQ(c.Left(), 10);
    EXPECT_EQ(c.Top(), 20);
    EXPECT_EQ(c.Width(), k.expectWidth);
    EXPECT_EQ(c.Height(), k.expectHeight);
    // The surface follows the clamped size, not the requested one.
    EXPECT_EQ(c.Surface().Width(), k.expectWidth);
    EXPECT_EQ(c.Surface().Height(), k.expectHeight);
  }
}

// A smooth surface takes the screen's ratio while its device pixels fit a bitmap; a very large control
// takes the largest scale that fits instead of failing to paint.
TEST(ControlWithoutHost, SmoothSurfacesOfVeryLargeControlsTakeTheLargestScaleThatFits) {
  struct Case {
    int width, height;
    double ratio;
    bool lowered;
  };
  // 5000x3000 at 2 keeps its ratio while 6000x4000 at 2 is lowered; 8192x8192 fits at 1 but not at
  // 3.
  for (const Case k : {Case{800, 600, 2, false}, Case{5000, 3000, 2, false}, Case{8192, 8192, 1, false},
                       Case{6000, 4000, 2, true}, Case{4100, 4100, 2, true}, Case{8192, 8192, 3, true}}) {
    SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height) + " at " + std::to_string(k.ratio));
    TProbeControl c;
    c.SetRenderQuality(TRenderQuality::rqSmooth);
    c.SetDevicePixelRatio(k.ratio);
    c.SetBounds(0, 0, k.width, k.height);
    const double scale = c.SurfaceScale();
    if (!k.lowered) {
      EXPECT_EQ(scale, k.ratio);
      continue;
    }
    // A lowered scale lies in [1, ratio), so it never drops below one device pixel per control
    // pixel.
    EXPECT_LT(scale, k.ratio);
    EXPECT_GE(scale, 1);
    // The next step up would not fit (refused before anything is allocated).
    TBitmap larger;
    // Raising the scale by 1/64 must fail, so the chosen scale is within 1/64 of the largest that
    // fits.
    larger.SetQuality(TRenderQuality::rqSmooth, scale + 1.0 / 64);
    EXPECT_THROW(larger.SetSize(k.width, k.height), EOutOfResources);
  }
  // The lowered surface can be made and painted.
  TProbeControl c;
  c.SetRenderQuality(TRenderQuality::rqSmooth);
  c.SetDevicePixelRatio(2);
  c.SetBounds(0, 0, 6000, 4000);
  // Paint is called directly with no host; the red corner pixel shows the whole lowered surface
  // was filled.
  c.Paint();
  EXPECT_EQ(c.Surface().Scale(), c.SurfaceScale());
  EXPECT_EQ(c.Surface().PixelColor(5999, 3999), clRed);
}

TEST(ControlWithoutHost, EndLoadingClearsTheFlagBeforeLoaded) {
  TProbeControl c;
  c.BeginLoading();
  EXPECT_TRUE(c.IsLoading());
  // EndLoading clears the flag and then calls Loaded exactly once.
  c.EndLoading();
  EXPECT_FALSE(c.IsLoading());
  EXPECT_EQ(c.Log, std::vector<std::string>{"Loaded"});
}

TEST(ControlWithoutHost, DesigningFlagSetsAndClearsOnlyItself) {
  TProbeControl c;
  c.BeginLoading();
  c.SetDesigning(true);
  EXPECT_TRUE(c.IsDesigning());
  // The component state is a bit set; designing toggles its own bit and leaves csLoading set.
  EXPECT_EQ(c.ComponentState(), csLoading | csDesigning);
  c.SetDesigning(false);
  EXPECT_FALSE(c.IsDesigning());
  EXPECT_TRUE(c.IsLoading());
}

TEST_F(ControlTest, FirstAttachCreatesTheWindowOnce) {
  TProbeControl c;
  TRecordingHost other;
  c.AttachHost(&host);
  EXPECT_TRUE(c.HandleAllocated());
  // Moving to another host and back must not create the window again, since it already exists
  // after the first attach.
  c.AttachHost(&other);
  c.AttachHost(&host);
  EXPECT_EQ(std::count(c.Log.begin(), c.Log.end(), "CreateWnd"), 1);
}

TEST_F(ControlTest, MovingToAnotherHostLeavesNothingBehindInTheOld) {
  TRecordingHost other;
  control.Invalidate();
  control.SetMouseCapture(true);
  ASSERT_TRUE(host.PaintPending(control));
  // Moving drops everything the old host held: the pending paint, the capture and its copy of the
  // screen.
  control.AttachHost(&other);
  EXPECT_FALSE(host.PaintPending(control));
  EXPECT_EQ(host.CaptureControl(), nullptr);
  EXPECT_EQ(host.Screen(control), nullptr);
  EXPECT_FALSE(control.MouseCapture());
  EXPECT_TRUE(other.PaintPending(control));
  // The old host paints nothing of it any more.
  EXPECT_EQ(host.ProcessPaints(), 0);
  // Detaching with nullptr also cancels the paint the new host had pending.
  control.AttachHost(nullptr);
  EXPECT_EQ(control.Host(), nullptr);
  EXPECT_FALSE(other.PaintPending(control));
}

TEST_F(ControlTest, AttachTellsTheCursorAndAsksForAPaint) {
  TProbeControl c;
  c.SetCursor(crHandPoint);
  // A cursor set before attaching is reported once, on attach.
  c.AttachHost(&host);
  ASSERT_EQ(host.CursorChanges().size(), 1u);
  EXPECT_EQ(host.CursorChanges()[0].Control, &c);
  EXPECT_EQ(host.CursorChanges()[0].Cursor, crHandPoint);
  EXPECT_TRUE(host.PaintPending(c));
}

TEST_F(ControlTest, InvalidatePaintsOnceAndPresentsTheWholeSurface) {
  control.Invalidate();
  // Two requests are counted, but they merge into one paint, which presents the full 0,0,6,4
  // rectangle.
  control.Invalidate();
  EXPECT_EQ(host.InvalidationCount(), 2);
  EXPECT_TRUE(control.Log.empty());  // nothing paints before the host runs the paint
  EXPECT_EQ(host.ProcessPaints(), 1);
  EXPECT_EQ(control.Log, std::vector<std::string>{"Paint"});
  ASSERT_EQ(host.Presented().size(), 1u);
  EXPECT_EQ(host.Presented()[0].Control, &control);
  EXPECT_EQ(host.Presented()[0].Rect, (TRect{0, 0, 6, 4}));
  EXPECT_EQ(testing::PixelArt(*host.Screen(control), {{clRed, 'r'}}), testing::Art({"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}));
  EXPECT_EQ(host.ProcessPaints(), 0);
}

TEST_F(ControlTest, ScreenChangesOnlyWherePresented) {
  control.Invalidate();
  host.ProcessPaints();
  // Drawn on the canvas without Invalidate, so only Present can carry the blue to the screen copy.
  control.Canvas().Brush().Color = clBlue;
  control.Canvas().FillRect({0, 0, 6, 4});
  // Partly outside the surface: clipped, not refused.
  control.Present({4, 2, 9, 9});
  ASSERT_EQ(host.Presented().size(), 2u);
  // {4,2,9,9} is clipped to {4,2,6,4}, so only the bottom right 2x2 block turns blue.
  EXPECT_EQ(host.Presented()[1].Rect, (TRect{4, 2, 6, 4}));
  EXPECT_EQ(testing::PixelArt(*host.Screen(control), {{clRed, 'r'}, {clBlue, 'b'}}),
            testing::Art({"rrrrrr", "rrrrrr", "rrrrbb", "rrrrbb"}));
  // Right edges are exclusive, so x from 6 lies entirely outside a width of 6; the clip is empty
  // and nothing is recorded.
  control.Present({6, 0, 10, 4});  // nothing of it on the surface
  EXPECT_EQ(host.Presented().size(), 2u);
}

TEST_F(ControlTest, ResizingAsksForAPaintAndMovingDoesNot) {
  // Moving at the same size asks for no paint.
  control.SetBounds(5, 5, 6, 4);
  EXPECT_EQ(host.InvalidationCount(), 0);
  // A width change asks for exactly one paint, and the screen copy takes the new width of 8.
  control.SetWidth(8);
  EXPECT_EQ(host.InvalidationCount(), 1);
  host.ProcessPaints();
  EXPECT_EQ(host.Screen(control)->Width(), 8);
  EXPECT_EQ(host.Presented().back().Rect, (TRect{0, 0, 8, 4}));
}

TEST_F(ControlTest, HiddenControlNeitherPaintsNorPresents) {
  // While hidden, both painting and presenting are held back.
  control.SetVisible(false);
  control.Invalidate();
  control.PresentAll();
  EXPECT_EQ(host.ProcessPaints(), 0);
  EXPECT_TRUE(host.Presented().empty());
  // Showing again leads to exactly one paint and one present.
  control.SetVisible(true);
  EXPECT_EQ(host.ProcessPaints(), 1);
  EXPECT_EQ(host.Presented().size(), 1u);
}

TEST_F(ControlTest, HiddenWhilePendingIsDroppedUnpainted) {
  control.Invalidate();
  // Hiding with a paint pending drops it, so Paint is never called.
  control.SetVisible(false);
  EXPECT_EQ(host.ProcessPaints(), 0);
  EXPECT_TRUE(control.Log.empty());
}

TEST_F(ControlTest, PaintThatInvalidatesItselfWaitsForTheNextRound) {
  // A control that invalidates itself during its own paint is served in the next ProcessPaints
  // call, so one round always ends.
  control.DuringPaint = [this] { control.Invalidate(); };
  control.Invalidate();
  EXPECT_EQ(host.ProcessPaints(), 1);
  EXPECT_TRUE(host.PaintPending(control));
  EXPECT_EQ(host.ProcessPaints(), 1);
}

TEST_F(ControlTest, PaintMayInvalidateAnotherControlWhichIsPaintedInTheSameRound) {
  TProbeControl second;
  second.SetBounds(0, 0, 2, 2);
  second.AttachHost(&host);
  host.ProcessPaints();
  // Another control invalidated during a paint joins the same round: two paints, and nothing left
  // pending afterwards.
  control.DuringPaint = [&second] { second.Invalidate(); };
  control.Invalidate();
  EXPECT_EQ(host.ProcessPaints(), 2);
  EXPECT_FALSE(host.PaintPending(second));
}

TEST_F(ControlTest, CursorIsStoredAndEveryChangeReported) {
  control.SetCursor(crCross);
  // Every change is reported, including a change back to the default cursor.
  control.SetCursor(crDefault);
  EXPECT_EQ(control.Cursor(), crDefault);
  ASSERT_EQ(host.CursorChanges().size(), 2u);
  EXPECT_EQ(host.CursorChanges()[0].Cursor, crCross);
  EXPECT_EQ(host.CursorChanges()[1].Cursor, crDefault);
}

TEST_F(ControlTest, MessagesGoToTheHost) {
  ::testing::internal::CaptureStderr();
  control.ShowMessage("first");
  control.ShowMessage("second");
  // With a host attached, messages go to the host in order and nothing is written to standard
  // error.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(host.Messages(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ControlTest, MouseIsCapturedFromPressToRelease) {
  // Pressing takes capture, so moves outside the bounds, such as 40,-3, still come to this control
  // until release.
  control.WMMouseDown(TMouseButton::mbRight, ssRight, 1, 1);
  EXPECT_EQ(host.CaptureControl(), &control);
  EXPECT_TRUE(control.MouseCapture());
  control.WMMouseMove(ssRight, 40, -3);  // outside, still ours
  EXPECT_EQ(host.CaptureControl(), &control);
  control.WMMouseUp(TMouseButton::mbRight, 0, 40, -3);
  EXPECT_EQ(host.CaptureControl(), nullptr);
  EXPECT_FALSE(control.MouseCapture());
  // SetMouseCapture sets and clears the host's capture directly, outside any press.
  control.SetMouseCapture(true);
  EXPECT_EQ(host.CaptureControl(), &control);
  control.SetMouseCapture(false);
  EXPECT_EQ(host.CaptureControl(), nullptr);
}

TEST_F(ControlTest, MessagesReachTheirHandlersWithTheirArguments) {
  struct Case {
    const char* name;
    std::function<void(TCustomControl&)> send;
    std::vector<std::string> expected;
  };
  // Each message must reach its matching handler with its arguments unchanged; the numbers are the
  // enum and shift values as integers.
  const Case cases[] = {
      {"down", [](TCustomControl& c) { c.WMMouseDown(TMouseButton::mbMiddle, ssMiddle | ssCtrl, 2, 3); },
       {"MouseDown 2 36 2,3"}},
      {"move", [](TCustomControl& c) { c.WMMouseMove(ssShift, -4, 9); }, {"MouseMove 1 -4,9"}},
      {"up", [](TCustomControl& c) { c.WMMouseUp(TMouseButton::mbRight, ssAlt, 5, 0); }, {"MouseUp 1 2 5,0"}},
      {"double click", [](TCustomControl& c) { c.WMDblClick(ssLeft | ssDouble, 1, 1); }, {"DblClick"}},
      {"enter", [](TCustomControl& c) { c.WMMouseEnter(); }, {"MouseEnter"}},
      {"leave", [](TCustomControl& c) { c.WMMouseLeave(); }, {"MouseLeave"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    control.Log.clear();
    k.send(control);
    EXPECT_EQ(control.Log, k.expected);
  }
}

TEST_F(ControlTest, FrameworkEventsFireFromTheDefaultHandlers) {
  std::vector<std::string> events;
  control.OnMouseDown = [&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    EXPECT_EQ(s, &control);
    events.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(sh) + " " +
                     std::to_string(x) + "," + std::to_string(y));
  };
  control.OnMouseMove = [&](TObject*, TShiftState sh, int x, int y) {
    events.push_back("move " + std::to_string(sh) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  control.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  control.OnClick = [&](TObject* s) {
    EXPECT_EQ(s, &control);
    events.push_back("click");
  };
  control.OnDblClick = [&](TObject*) { events.push_back("dblclick"); };
  // The events show the order from the default handlers: down, the moves, then click before up, so
  // Click fires ahead of OnMouseUp.
  host.Drag(control, {1, 1}, {3, 2}, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 0 8 1,1", "move 8 2,1", "move 8 3,2", "click", "up 3,2"}));
  events.clear();
  // The double click is a full press, click and release, then dblclick, then a second press
  // carrying shift 72 instead of 8 and producing no click.
  host.DoubleClick(control, 2, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 0 8 2,2", "click", "up 2,2", "dblclick", "down 0 72 2,2",
                                              "up 2,2"}));
}

TEST_F(ControlTest, ClickNeedsPressAndReleaseOfTheLeftButtonInside) {
  struct Case {
    const char* name;
    TMouseButton button;
    TPoint press, release;
    bool clicks;
  };
  // A click needs the left button both pressed and released inside 0..5 x 0..3; x 6 and x -1 fall
  // outside the 6x4 control.
  const Case cases[] = {
      {"inside", TMouseButton::mbLeft, {0, 0}, {5, 3}, true},
      {"released outside", TMouseButton::mbLeft, {1, 1}, {6, 1}, false},
      {"pressed outside", TMouseButton::mbLeft, {-1, 1}, {1, 1}, false},
      {"right button", TMouseButton::mbRight, {1, 1}, {1, 1}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    control.Log.clear();
    control.WMMouseDown(k.button, 0, k.press.X, k.press.Y);
    control.WMMouseUp(k.button, 0, k.release.X, k.release.Y);
    EXPECT_EQ(std::count(control.Log.begin(), control.Log.end(), "Click"), k.clicks ? 1 : 0);
  }
}

TEST_F(ControlTest, WheelGoesToTheGeneralEventFirstThenByDirection) {
  struct Case {
    const char* name;
    int delta;
    bool generalHandles;
    bool expectHandled;
    std::vector<std::string> expected;
  };
  // OnMouseWheel sees every event first; if it sets handled, the direction events are skipped.
  // Otherwise a negative delta goes down and a positive one up, and zero goes nowhere and returns
  // false.
  const Case cases[] = {
      {"general handles", -120, true, true, {"wheel -120 3,1"}},
      {"down", -120, false, true, {"wheel -120 3,1", "wheel down"}},
      {"up", 240, false, true, {"wheel 240 3,1", "wheel up"}},
      {"zero", 0, false, false, {"wheel 0 3,1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::string> events;
    control.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint p, bool& handled) {
      events.push_back("wheel " + std::to_string(delta) + " " + std::to_string(p.X) + "," + std::to_string(p.Y));
      handled = k.generalHandles;
    };
    control.OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
      events.push_back("wheel down");
      handled = true;
    };
    control.OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
      events.push_back("wheel up");
      handled = true;
    };
    // The return value tells whether any handler set handled.
    EXPECT_EQ(control.WMMouseWheel(0, k.delta, 3, 1), k.expectHandled);
    EXPECT_EQ(events, k.expected);
  }
}

// With no handlers at all, the wheel is reported as not handled.
TEST_F(ControlTest, WheelWithoutHandlersIsNotHandled) { EXPECT_FALSE(control.WMMouseWheel(0, 120, 0, 0)); }

// A host that goes first detaches its controls: they never call into it again.
TEST(ControlWithoutHost, ADestroyedHostIsForgottenByItsControls) {
  TProbeControl first;
  TProbeControl second;
  auto host = std::make_unique<TRecordingHost>();
  first.AttachHost(host.get());
  second.AttachHost(host.get());
  // Detaching and attaching again before the host goes covers a control that the host registered
  // twice.
  second.AttachHost(nullptr);
  second.AttachHost(host.get());
  // Gives the host a capture held by first, so its destruction also has to drop a capture.
  first.WMMouseDown(TMouseButton::mbLeft, ssLeft, 0, 0);
  // Destroying the host detaches both controls; every call after this must stay inside the
  // control.
  host.reset();
  EXPECT_EQ(first.Host(), nullptr);
  EXPECT_EQ(second.Host(), nullptr);
  EXPECT_FALSE(first.MouseCapture());
  first.SetBounds(0, 0, 5, 5);
  first.PresentAll();
  first.Invalidate();
  first.SetCursor(crCross);
  first.WMMouseUp(TMouseButton::mbLeft, ssLeft, 0, 0);
}

TEST_F(ControlTest, DestroyedControlIsForgottenByItsHost) {
  auto doomed = std::make_unique<TProbeControl>();
  doomed->SetBounds(0, 0, 3, 3);
  doomed->AttachHost(&host);
  host.ProcessPaints();
  doomed->Invalidate();
  doomed->WMMouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
  ASSERT_EQ(host.CaptureControl(), doomed.get());
  // Destroying the control clears the host's capture and its pending paint, so the next round
  // paints nothing.
  doomed.reset();
  EXPECT_EQ(host.CaptureControl(), nullptr);
  // Painting now must not reach the destroyed control (the sanitizers watch this).
  EXPECT_EQ(host.ProcessPaints(), 0);
}

}  // namespace
}  // namespace zevo
