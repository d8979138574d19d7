// ShowItems after an animation step (marks taken from the end of the data list and appended) redraws
// only the boxes of the marks that went and came.  Its reference is the full redraw of the data area
// (shortcuts off): twin charts driven alike must show the same surface and keep the same data bitmap
// after every show, whatever changed in between: settings, ranges, visibility, the list before the
// changed marks, shared lists, handlers, labels, crosshairs, drawing on the surface, repaints.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "chart/ChartProbe.h"
#include "chart/RandomScene.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Published.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// One change, made alike to a chart and to the partner it may share its data list with.
using TChange = std::function<void(TVexplot& chart, TVexplot& partner)>;

using testing::OnAxis;
using testing::TRandom;

// Where the red mark of the demo's step `step` lies, as fractions of layer 1's axes.
double DemoX(int step) { return (step % 50) / 50.0; }
double DemoY(int step) { return 0.5 + 0.45 * std::sin(step * 0.3); }

// A world value on an axis: mostly inside the range, some far outside (clamped), a few not finite.
double WorldValue(TRandom& r, const TScaleProps& axis) {
  const int kind = r.Pick(30);
  if (kind == 0) return std::nan("");
  if (kind == 1) return r.Pick(2) == 0 ? HUGE_VAL : -HUGE_VAL;
  return OnAxis(axis, kind == 2 ? r.Uniform(-1e6, 1e6) : r.Uniform(-0.1, 1.1));
}

// Appends one item with fresh attributes: mostly a shape mark (what a step redraws), sometimes an
// item only the full redraw draws.
TChange Append(TRandom& r) {
  const int layer = 1 + r.Pick(3);
  const TColor color = r.Color();
  const int width = r.Pick(6) == 0 ? 1 + r.Pick(4) : 1;
  const auto penStyle = static_cast<TPenStyle>(r.Pick(8) == 0 ? r.Pick(7) : 0);
  const int itemClass = r.Pick(4);
  const int kind = r.Pick(12);
  const auto shape = static_cast<std::uint8_t>(r.Pick(52));
  const std::array<double, 4> t{r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1)};
  const auto seed = static_cast<unsigned>(r.Pick(1 << 30));
  return [=](TVexplot& chart, TVexplot&) {
    TRandom values(seed);
    chart.SetCurrentLayer(layer);
    chart.SetDataColor(color);
    chart.SetLineWidth(width);
    chart.SetPenStyle(penStyle);
    chart.SetClassDefault(itemClass);
    const double x = WorldValue(values, chart.LayerXSettings(layer));
    const double y = WorldValue(values, chart.LayerYSettings(layer));
    switch (kind) {
      case 0: chart.LineTo(x, y); break;
      case 1: chart.Line(x, y, WorldValue(values, chart.LayerXSettings(layer)), y); break;
      case 2: chart.Text(x, y, t[0] < 0.5 ? "t" : "a text longer than seventeen bytes", 8); break;
      case 3: chart.PlaceMark(x, y, static_cast<std::uint8_t>(65 + shape % 20)); break;
      case 4: chart.Rectangle(t[0] * 50, t[1] * 50, t[2] * 50, t[3] * 50, false, 1); break;
      default: chart.PlaceMark(x, y, shape); break;
    }
  };
}

// Ranges of layers 1..3: linear or logarithmic, normal or reversed, some very narrow.
TChange Ranges(TRandom& r) {
  std::array<double, 12> ends{};
  std::array<bool, 6> logarithmic{};
  for (std::size_t i = 0; i < 6; ++i) {
    logarithmic[i] = r.Pick(3) == 0;
    double lo = logarithmic[i] ? std::exp(r.Uniform(-10, 3)) : r.Uniform(-100, 100);
    double hi = logarithmic[i] ? lo * std::exp(r.Uniform(0.5, 10))
                               : lo + r.Uniform(1e-3, 300) * (r.Pick(8) == 0 ? 1e-9 : 1);
    if (r.Pick(3) == 0) std::swap(lo, hi);
    ends[2 * i] = lo;
    ends[2 * i + 1] = hi;
  }
  return [=](TVexplot& chart, TVexplot&) {
    for (int layer = 1; layer <= 3; ++layer) {
      for (int axis = 0; axis < 2; ++axis) {
        const auto i = static_cast<std::size_t>(2 * (layer - 1) + axis);
        TScaleProps& props = axis == 0 ? static_cast<TScaleProps&>(chart.LayerXSettings(layer))
                                       : static_cast<TScaleProps&>(chart.LayerYSettings(layer));
        props.SetLogarithmic(false);
        props.SetRangeLow(std::min(ends[2 * i], ends[2 * i + 1]) - 1);
        props.SetRangeHigh(ends[2 * i + 1]);
        props.SetRangeLow(ends[2 * i]);
        props.SetLogarithmic(logarithmic[i]);
      }
    }
  };
}

// The changes after which a step must draw what the full redraw draws.
enum class TCause {
  ChartColor, FrameColor, LayerRange, LayerRangeUnnotified, LayerVisibility, ClassVisibility,
  BackgroundArea, CurrentLayer, Grid, Margin, Resize, DuplicateMarks, MinDupDistance, ItemHandler,
  DataHandler, XorHandler, TextHandler, TextLabel, CrossHair, Legend, Annotations, Series, LongText,
  TextFont, TextFontCopied, JoinShared, PartnerAppends, LeaveShared, SurfaceDrawing, Repaint, PaintSuppressed,
  NoAutoRedraw, LineWidth, Smooth, Hidden, RemoveMany, Clear, AllocSize, HostPaints, BackgroundImage,
  Count
};

// An image file of this process that the background reads; each write may give it other pixels.
std::filesystem::path BackgroundFile() {
  return std::filesystem::temp_directory_path() / ("zevo_step_background_" + std::to_string(getpid()) + ".bmp");
}

void WriteBackgroundFile(int number) {
  const std::array<const char*, 4> seeds{"24bit.bmp", "8bit.bmp", "4bit-core.bmp", "32bit-v5-masks.bmp"};
  const std::filesystem::path from = std::filesystem::path(ZEVO_SOURCE_DIR) / "fuzz/seeds/bmp_reader" /
                                     seeds[static_cast<std::size_t>(number) % seeds.size()];
  std::filesystem::copy_file(from, BackgroundFile(), std::filesystem::copy_options::overwrite_existing);
}

TChange MakeCause(TCause cause, TRandom& r) {
  const TColor color = r.Color();
  const int layer = 1 + r.Pick(3);
  const bool on = r.Pick(2) == 0;
  const int number = r.Pick(1000);
  const std::array<double, 4> t{r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1)};
  // A point of the chart's current layer, now and then right where the next step draws.
  const auto x = [=](const TVexplot& c) {
    return OnAxis(c.LayerXSettings(c.CurrentLayer()), number % 2 == 0 ? DemoX(2) : t[0]);
  };
  const auto y = [=](const TVexplot& c) {
    return OnAxis(c.LayerYSettings(c.CurrentLayer()), number % 2 == 0 ? DemoY(2) : t[1]);
  };
  switch (cause) {
    case TCause::ChartColor: return [=](TVexplot& c, TVexplot&) { c.SetChartColor(color); };
    case TCause::FrameColor: return [=](TVexplot& c, TVexplot&) { c.SetChartFrameColor(color); };
    case TCause::LayerRange:
      return [=](TVexplot& c, TVexplot&) { c.SetLayerRange(layer, -t[0] * 10, 10 + t[1] * 300, 0.1, 1 + t[2] * 5); };
    case TCause::LayerRangeUnnotified:
      return [=](TVexplot& c, TVexplot&) { c.ApplyLayerRange(layer, -t[0] * 10, 10 + t[1] * 300, 0.1, 1 + t[2] * 5); };
    case TCause::LayerVisibility:
      return [=](TVexplot& c, TVexplot&) { c.SetLayerVisible(layer, !c.LayerVisible(layer)); };
    case TCause::ClassVisibility:
      return [=](TVexplot& c, TVexplot&) { c.SetDataClassVisible(number % 4, !c.DataClassVisible(number % 4)); };
    case TCause::BackgroundArea:
      return [=](TVexplot& c, TVexplot&) {
        TBakGndImg& b = c.BackGroundImg();
        const int current = c.CurrentLayer();
        b.SetAreaMode(static_cast<TBGAreaMode>(number % 9));
        b.SetAreaColor(color);
        b.SetAreaLeft(OnAxis(c.LayerXSettings(current), t[0]));
        b.SetAreaRight(OnAxis(c.LayerXSettings(current), t[1]));
        b.SetAreaBottom(OnAxis(c.LayerYSettings(current), t[2]));
        b.SetAreaTop(OnAxis(c.LayerYSettings(current), t[3]));
      };
    case TCause::CurrentLayer:
      // The background's areas lie on the current layer, which changes without a repaint.
      return [=](TVexplot& c, TVexplot&) {
        c.SetCurrentLayer(layer);
        c.PlaceMark(x(c), y(c), static_cast<std::uint8_t>(number % 52));
      };
    case TCause::Grid: return [=](TVexplot& c, TVexplot&) { c.SetGridStyle(static_cast<GridStyleType>(number % 4)); };
    case TCause::Margin: return [=](TVexplot& c, TVexplot&) { c.SetMarginLeft(5 + number % 40); };
    case TCause::Resize:
      return [=](TVexplot& c, TVexplot&) { c.SetBounds(0, 0, 120 + number % 200, 90 + number % 150); };
    case TCause::DuplicateMarks:
      return [=](TVexplot& c, TVexplot&) { c.SetAvoidDuplicateMarks(!c.AvoidDuplicateMarks()); };
    case TCause::MinDupDistance:
      return [=](TVexplot& c, TVexplot&) {
        c.SetAvoidDuplicateMarks(true);
        c.SetMinDupMarkDist(1 + number % 3);
      };
    case TCause::ItemHandler:
      return [=](TVexplot& c, TVexplot&) {
        if (c.OnBeforeRenderChartItem)
          c.OnBeforeRenderChartItem = nullptr;
        else
          c.OnBeforeRenderChartItem = [color](TObject*, TvxChartItem& item, int, bool) { item.Color = color; };
      };
    case TCause::DataHandler:
      return [=](TVexplot& c, TVexplot&) {
        if (c.OnDataRendered)
          c.OnDataRendered = nullptr;
        else
          c.OnDataRendered = [](TObject*, TCanvas& canvas, int, int) { canvas.FillRect({3, 3, 40, 30}); };
      };
    case TCause::XorHandler:
      return [=](TVexplot& c, TVexplot&) {
        if (c.OnBeforeRenderData)
          c.OnBeforeRenderData = nullptr;
        else
          c.OnBeforeRenderData = [](TObject*, TCanvas& canvas, int, int) { canvas.Pen().Mode = TPenMode::pmXor; };
      };
    case TCause::TextHandler:
      return [=](TVexplot& c, TVexplot&) {
        c.OnBeforeRenderText = [number](TObject*, std::string& text, int, bool) { text = std::to_string(number); };
      };
    case TCause::TextLabel:
      return [=](TVexplot& c, TVexplot&) {
        TTextLabel& label = *c.TextLabel(1 + number % 3);
        label.SetCaption("label");
        label.SetLayer(c.CurrentLayer());
        label.SetPosX(x(c));
        label.SetPosY(y(c));
        label.SetMode(on ? TTxtLblMode::tlBox : TTxtLblMode::tlOff);
      };
    case TCause::CrossHair:
      return [=](TVexplot& c, TVexplot&) {
        TCrossHair& hair = *c.CrossHair(1);
        hair.SetLayer(c.CurrentLayer());
        hair.SetPosX(x(c));
        hair.SetPosY(y(c));
        hair.SetMode(static_cast<TCrossHMode>(1 + number % 5));
      };
    case TCause::Legend: return [=](TVexplot& c, TVexplot&) { c.Legend().SetVisible(!c.Legend().Visible()); };
    case TCause::Annotations:
      // Appends to the annotation list draw nothing until the next show.
      return [=](TVexplot& c, TVexplot&) {
        if (!on) {
          c.ClearAnnotations();
          return;
        }
        c.SetAnnotationMode(true);
        c.PlaceMark(number % 100, number % 60, static_cast<std::uint8_t>(number % 52));
        c.SetAnnotationMode(false);
      };
    case TCause::Series:
      return [=](TVexplot& c, TVexplot&) {
        if (!on) {
          c.RemoveAllSeries();
          return;
        }
        const TScaleProps& xs = c.LayerXSettings(1);
        const TScaleProps& ys = c.LayerYSettings(1);
        const std::vector<double> xv{OnAxis(xs, 0), OnAxis(xs, t[0]), OnAxis(xs, t[1])};
        const std::vector<double> yv{OnAxis(ys, t[2]), OnAxis(ys, t[3]), OnAxis(ys, 0.5)};
        c.AddSeries(xv, yv);
      };
    case TCause::LongText:
      // Items that refer to long text 1 show the new text at the next show.
      return [=](TVexplot& c, TVexplot&) { c.SetLongText(1, "long text " + std::to_string(number)); };
    case TCause::TextFont:
      return [=](TVexplot& c, TVexplot&) {
        c.TextFont().SetSize(6 + number % 10);
        c.Text(x(c), y(c), "font", 0);
      };
    case TCause::TextFontCopied:
      // A font copied in takes the values silently.
      return [=](TVexplot& c, TVexplot&) {
        TFont font = c.TextFont();
        font.SetSize(6 + number % 10);
        font.SetStyle(static_cast<TFontStyles>(number % 4));
        c.TextFont() = font;
      };
    case TCause::JoinShared:
      return [=](TVexplot& c, TVexplot& partner) {
        if (on)
          partner.SetUseDataOf(&c);
        else
          c.SetUseDataOf(&partner);
      };
    case TCause::PartnerAppends:
      // The partner's items reach a chart that shares its list (joined first, if not yet).
      return [=](TVexplot& c, TVexplot& partner) {
        if (c.UseDataOf() != &partner && partner.UseDataOf() != &c) partner.SetUseDataOf(&c);
        partner.RemoveLastToken();
        partner.PlaceMark(OnAxis(partner.LayerXSettings(1), t[0]), OnAxis(partner.LayerYSettings(1), t[1]),
                          static_cast<std::uint8_t>(number % 52));
        if (on) partner.ShowItems();
      };
    case TCause::LeaveShared:
      return [=](TVexplot& c, TVexplot& partner) {
        partner.SetUseDataOf(nullptr);
        c.SetUseDataOf(nullptr);
      };
    case TCause::SurfaceDrawing:
      // Somebody draws on the control's surface (a rubber band): the next show covers it.
      return [=](TVexplot& c, TVexplot&) {
        c.Canvas().Brush().Color = color;
        c.Canvas().FillRect({number % 100, number % 60, number % 100 + 30, number % 60 + 20});
      };
    case TCause::Repaint: return [=](TVexplot& c, TVexplot&) { c.Paint(); };
    case TCause::PaintSuppressed:
      return [=](TVexplot& c, TVexplot&) {
        c.SetPaintSuppressed(true);
        c.SetChartColor(color);
        c.PlaceMark(x(c), y(c), 3);
        if (on) c.SetPaintSuppressed(false);
      };
    case TCause::NoAutoRedraw:
      return [=](TVexplot& c, TVexplot&) {
        c.SetAutoRedraw(false);
        c.SetChartColor(color);
        c.SetMarginTop(5 + number % 20);
        c.SetAutoRedraw(true);
      };
    case TCause::LineWidth:
      // The chart's pen width is where every walk over the lists starts.
      return [=](TVexplot& c, TVexplot&) { c.SetLineWidth(1 + number % 4); };
    case TCause::Smooth:
      return [=](TVexplot& c, TVexplot&) {
        c.SetRenderQuality(c.RenderQuality() == TRenderQuality::rqExact ? TRenderQuality::rqSmooth
                                                                         : TRenderQuality::rqExact);
      };
    case TCause::Hidden:
      return [=](TVexplot& c, TVexplot&) {
        c.SetVisible(false);
        c.RemoveLastToken();
        c.PlaceMark(x(c), y(c), 5);
        c.ShowItems();
        c.SetVisible(true);
      };
    case TCause::RemoveMany:
      return [=](TVexplot& c, TVexplot&) {
        for (int i = 0; i < number % 50; ++i) c.RemoveLastToken();
      };
    case TCause::Clear:
      return [=](TVexplot& c, TVexplot&) {
        c.ClearItems();
        c.PlaceMark(x(c), y(c), 7);
      };
    case TCause::AllocSize: return [=](TVexplot& c, TVexplot&) { c.SetAllocSize(1 + number % 5); };
    case TCause::BackgroundImage:
      // The chart takes the image; after that its file is written again (which only the next fill
      // reads), now and then the image is dropped.
      return [=](TVexplot& c, TVexplot&) {
        TBakGndImg& b = c.BackGroundImg();
        if (!b.Name().empty() && number % 5 == 0) {
          b.SetName("");
          return;
        }
        WriteBackgroundFile(number);
        if (!b.Name().empty()) return;
        b.SetIncludePath(true);
        b.SetFillMode(static_cast<TBkgFill>(number % 3));
        b.SetName(BackgroundFile().string());
      };
    case TCause::HostPaints:  // the host paints what was invalidated (TTwins::Apply's caller)
    case TCause::Count: break;
  }
  return [](TVexplot&, TVexplot&) {};
}

// A step of any size: a few items taken from the end, a few of any kind appended.
TChange Step(TRandom& r) {
  const int removals = r.Pick(4);
  std::vector<TChange> appends;
  for (int i = r.Pick(4); i > 0; --i) appends.push_back(Append(r));
  return [=](TVexplot& chart, TVexplot& partner) {
    for (int i = 0; i < removals; ++i) chart.RemoveLastToken();
    for (const TChange& append : appends) append(chart, partner);
  };
}

// The demo's own step on layer 1: two marks out, two in, inside the data area.
TChange DemoStep(int step) {
  return [step](TVexplot& c, TVexplot&) {
    c.RemoveLastToken();
    c.RemoveLastToken();
    c.SetCurrentLayer(1);
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetLineWidth(1);
    c.SetClassDefault(0);
    const TScaleProps& x = c.LayerXSettings(1);
    const TScaleProps& y = c.LayerYSettings(1);
    c.SetDataColor(clRed);
    c.PlaceMark(OnAxis(x, DemoX(step)), OnAxis(y, DemoY(step)), 12);
    c.SetDataColor(clBlue);
    c.PlaceMark(OnAxis(x, ((step * 7) % 50) / 50.0), OnAxis(y, 0.5 + 0.45 * std::cos(step * 0.2)), 12);
  };
}

// Two charts with partners: Quick takes the step's shortcut, Plain always draws everything.
class TTwins {
 public:
  TTwins() {
    for (TVexplot* chart : {&Quick, &Plain, &QuickPartner, &PlainPartner}) {
      chart->SetAutoRedraw(false);
      chart->SetBounds(0, 0, 240, 160);
      chart->SetMarginLeft(30);
      chart->SetMarginRight(10);
      chart->SetMarginTop(12);
      chart->SetMarginBottom(20);
      chart->SetAutoRedraw(true);
      Show(*chart, Host);
    }
    Plain.SetRenderShortcuts(false);
    PlainPartner.SetRenderShortcuts(false);
  }

  // A change that raises (a logarithmic axis over a non-positive range) raises on both.
  void Apply(const TChange& change) {
    const bool quickRaised = Raises(change, Quick, QuickPartner);
    const bool plainRaised = Raises(change, Plain, PlainPartner);
    EXPECT_EQ(quickRaised, plainRaised);
  }

  void ProcessPaints() { Host.ProcessPaints(); }

  // Shows both data lists; true when the quick chart presented only boxes smaller than its data area.
  bool ShowBoth() {
    Host.ClearRecords();
    Quick.ShowItems();
    Plain.ShowItems();
    const TRect data = Quick.DataArea();
    bool partial = true;
    for (const TRecordingHost::TPresentRecord& p : Host.Presented())
      if (p.Control == &Quick && p.Rect.Width() >= data.Width() && p.Rect.Height() >= data.Height()) partial = false;
    return partial;
  }

  ::testing::AssertionResult Same() const {
    if (Quick.Surface().Pixels() != Plain.Surface().Pixels()) return Differ("surface", Quick.Surface(), Plain.Surface());
    if (Quick.DataBitmap().Pixels() != Plain.DataBitmap().Pixels())
      return Differ("data bitmap", Quick.DataBitmap(), Plain.DataBitmap());
    return ::testing::AssertionSuccess();
  }

  TRecordingHost Host;
  TVexplot Quick;
  TVexplot Plain;
  TVexplot QuickPartner;
  TVexplot PlainPartner;

 private:
  static bool Raises(const TChange& change, TVexplot& chart, TVexplot& partner) {
    try {
      change(chart, partner);
    } catch (const EZevoError&) {
      return true;
    }
    return false;
  }

  static ::testing::AssertionResult Differ(const char* what, const TBitmap& a, const TBitmap& b) {
    if (a.PixelWidth() != b.PixelWidth() || a.PixelHeight() != b.PixelHeight())
      return ::testing::AssertionFailure() << what << " sizes differ";
    for (int y = 0; y < a.PixelHeight(); ++y)
      for (int x = 0; x < a.PixelWidth(); ++x)
        if (a.ScanLine(y)[x] != b.ScanLine(y)[x])
          return ::testing::AssertionFailure() << what << " differs first at (" << x << ", " << y << ")";
    return ::testing::AssertionFailure() << what << " differs";
  }
};

// A scene the step can work on: items of every kind before a tail of marks, shown once, then a step
// shown, which keeps the data area for the steps that follow.
void BuildScene(TTwins& twins, TRandom& r) {
  twins.Apply(Ranges(r));
  twins.Apply([](TVexplot& c, TVexplot&) {
    c.TextLong(OnAxis(c.LayerXSettings(1), 0.3), OnAxis(c.LayerYSettings(1), 0.5), 1, 8);
  });
  for (int i = 0; i < 40; ++i) twins.Apply(Append(r));
  twins.ShowBoth();
  twins.Apply(DemoStep(0));
  twins.ShowBoth();
}

TEST(StepRedraw, DemoStepsRedrawOnlyTheChangedMarksWithTheFullRedrawsPixels) {
  TTwins twins;
  twins.Apply([](TVexplot& c, TVexplot&) {
    c.SetLayerRange(1, 0, 100, 0, 1);
    for (int i = 0; i < 100; ++i) c.PlaceMark(static_cast<double>(i), 0.5 + 0.4 * std::sin(i * 0.1), 3);
    c.PlaceMark(0.0, 0.5, 12);
    c.PlaceMark(0.0, 0.5, 12);
  });
  twins.ShowBoth();
  int partial = 0;
  for (int step = 1; step <= 60; ++step) {
    twins.Apply(DemoStep(step));
    partial += twins.ShowBoth() ? 1 : 0;
    ASSERT_TRUE(twins.Same()) << "step " << step;
  }
  // Only the first step after the show of the whole list draws the whole data area again.
  EXPECT_EQ(partial, 59);
}

// With the partial redraw switched off every show draws and presents the whole data area, also a
// show that changes nothing; the renderer's other shortcuts stay on.
TEST(StepRedraw, SwitchedOffEveryShowDrawsTheWholeDataArea) {
  TTwins twins;
  twins.Quick.SetPartialRedraw(false);
  EXPECT_TRUE(twins.Quick.RenderShortcuts());
  twins.Apply([](TVexplot& c, TVexplot&) {
    c.SetLayerRange(1, 0, 100, 0, 1);
    for (int i = 0; i < 100; ++i) c.PlaceMark(static_cast<double>(i), 0.5, 3);
    c.PlaceMark(0.0, 0.5, 12);
    c.PlaceMark(0.0, 0.5, 12);
  });
  twins.ShowBoth();
  for (int step = 1; step <= 3; ++step) {
    twins.Apply(DemoStep(step));
    EXPECT_FALSE(twins.ShowBoth()) << "step " << step;
    ASSERT_TRUE(twins.Same()) << "step " << step;
  }
  EXPECT_FALSE(twins.ShowBoth());
  twins.Quick.SetPartialRedraw(true);
  twins.ShowBoth();  // keeps the data area again
  EXPECT_TRUE(twins.ShowBoth());
  EXPECT_TRUE(twins.Same());
}

// Settings the next step itself changes before the show: the background's areas lie on the current
// layer; the chart's pen width is where a walk over the lists starts, but the step resumes the walk
// with the pen it had at the split.
TEST(StepRedraw, AStepOnAnotherLayerOrWithAnotherPenWidthMatchesTheFullRedraw) {
  struct TCase {
    const char* Name;
    int Layer;
    int Width;
  };
  const TCase cases[] = {{"another layer", 2, 1}, {"another pen width", 1, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTwins twins;
    twins.Apply([](TVexplot& chart, TVexplot&) {
      chart.SetLayerRange(1, 0, 100, 0, 1);
      chart.SetLayerRange(2, -50, 50, -1, 2);
      TBakGndImg& b = chart.BackGroundImg();
      b.SetAreaMode(TBGAreaMode::bamRect);
      b.SetAreaColor(clYellow);
      b.SetAreaLeft(10);
      b.SetAreaRight(40);
      b.SetAreaBottom(0.2);
      b.SetAreaTop(0.8);
      for (int i = 0; i < 20; ++i) chart.PlaceMark(static_cast<double>(i * 5), 0.5, 3);
      chart.PlaceMark(0.0, 0.5, 12);
      chart.PlaceMark(0.0, 0.5, 12);
    });
    twins.ShowBoth();
    twins.Apply(DemoStep(1));
    twins.ShowBoth();
    twins.Apply(DemoStep(2));
    ASSERT_TRUE(twins.ShowBoth()) << "the step before the change redraws only boxes";
    twins.Apply([&](TVexplot& chart, TVexplot&) {
      chart.RemoveLastToken();
      chart.RemoveLastToken();
      chart.SetCurrentLayer(c.Layer);
      chart.SetLineWidth(c.Width);
      chart.PlaceMark(10.0, 0.5, 12);
      chart.PlaceMark(20.0, 0.5, 12);
    });
    twins.ShowBoth();
    EXPECT_TRUE(twins.Same());
  }
}

class StepRedrawCause : public ::testing::TestWithParam<int> {};

// Each cause, made after a step that took the shortcut and again a few steps later: every show
// matches.
TEST_P(StepRedrawCause, MatchesTheFullRedrawAfterTheChange) {
  const auto cause = static_cast<TCause>(GetParam());
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandom r(seed * 7919u + static_cast<unsigned>(GetParam()));
    TTwins twins;
    BuildScene(twins, r);
    twins.Apply(DemoStep(1));
    ASSERT_TRUE(twins.ShowBoth()) << "the step before the change redraws only boxes";
    ASSERT_TRUE(twins.Same());
    // The change twice (what it turns on goes off again, a file is written again), with steps after each.
    for (int step = 2; step <= 9; ++step) {
      if (step == 2 || step == 5) {
        twins.Apply(MakeCause(cause, r));
        if (cause == TCause::HostPaints) twins.ProcessPaints();
      }
      twins.Apply(DemoStep(step));
      twins.ShowBoth();
      ASSERT_TRUE(twins.Same()) << "step " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCause, StepRedrawCause, ::testing::Range(0, static_cast<int>(TCause::Count)));

// A published property by its dotted path ("Scale1X.RangeLow") and the object that holds it.
struct TPropertyAt {
  std::string Path;
  const TPropertyInfo* Info = nullptr;
};

void CollectProperties(TPersistent& object, const std::string& prefix, std::vector<TPropertyAt>& out) {
  for (const TPropertyInfo& p : object.PublishedProperties()) {
    if (p.Object != nullptr)
      CollectProperties(*p.Object(object), prefix + std::string(p.Name) + ".", out);
    else
      out.push_back({prefix + std::string(p.Name), &p});
  }
}

TPersistent& HolderOf(TPersistent& root, const std::string& path) {
  TPersistent* object = &root;
  for (std::size_t from = 0, dot = path.find('.'); dot != std::string::npos; from = dot + 1, dot = path.find('.', from)) {
    const std::string_view name(path.data() + from, dot - from);
    for (const TPropertyInfo& p : object->PublishedProperties())
      if (p.Name == name && p.Object != nullptr) {
        object = p.Object(*object);
        break;
      }
  }
  return *object;
}

// Other texts for a value, in the order to try them: the neighbours of a number, the next member of
// an enumeration, the other truth value, another colour.  Texts, references and events are left out.
std::vector<std::string> OtherValues(const TPropertyInfo& p, const std::string& now) {
  switch (p.Syntax) {
    case TValueSyntax::vsInteger: {
      const long long v = std::stoll(now);
      return {std::to_string(v + 1), std::to_string(v - 1), std::to_string(v + 7)};
    }
    case TValueSyntax::vsFloat: {
      const double v = ParseDouble(now);
      return {PropertyText(v + 1.5), PropertyText(v * 2 + 1), PropertyText(v / 2 - 1)};
    }
    case TValueSyntax::vsIdent: {
      if (now == "True" || now == "False") return {now == "True" ? "False" : "True"};
      std::vector<std::string> others;
      for (std::size_t i = 0; i < p.Members.size(); ++i)
        if (p.Members[i] == now)
          for (std::size_t k = 1; k < p.Members.size(); ++k)
            others.emplace_back(p.Members[(i + k) % p.Members.size()]);
      return others;
    }
    case TValueSyntax::vsColor: {
      const TColor c = ParseColor(now);
      return {ColorText((c & 0xFF000000u) != 0 ? clRed : c ^ 0x3F7F1Fu)};
    }
    default: return {};
  }
}

// Every published setting of the chart and of its settings objects, changed between two steps: the
// next shows match the full redraw, whatever the setting is.  A setting that repaints draws everything
// anyway; one that only stores must not leave the step's kept picture in use when it changes that
// picture.  A setting added later is covered without being listed here.
TEST(StepRedraw, EveryPublishedSettingChangedBetweenStepsMatchesTheFullRedraw) {
  std::vector<TPropertyAt> properties;
  {
    TVexplot probe;
    CollectProperties(probe, "", properties);
  }
  int changed = 0;
  int stepsAfterAChange = 0;
  for (const TPropertyAt& property : properties) {
    SCOPED_TRACE(property.Path);
    const TPropertyInfo& info = *property.Info;
    std::string before;
    {
      TVexplot probe;
      before = info.Get(HolderOf(probe, property.Path));
    }
    // The first other value the chart takes and can draw with (a logarithmic axis over the default
    // range raises when drawn).
    for (const std::string& text : OtherValues(info, before)) {
      SCOPED_TRACE(text);
      TRandom r(17);
      TTwins twins;
      BuildScene(twins, r);
      twins.Apply(DemoStep(1));
      ASSERT_TRUE(twins.ShowBoth());
      const auto set = [&](TVexplot& chart) {
        try {
          info.Set(HolderOf(chart, property.Path), text);
        } catch (const Exception&) {
          return false;
        }
        return info.Get(HolderOf(chart, property.Path)) != before;
      };
      const bool quickTook = set(twins.Quick);
      ASSERT_EQ(quickTook, set(twins.Plain));
      if (!quickTook) continue;
      twins.Apply(DemoStep(2));
      try {
        if (twins.ShowBoth()) ++stepsAfterAChange;
      } catch (const EZevoError&) {
        continue;
      }
      ASSERT_TRUE(twins.Same()) << "the first show after the change";
      twins.Apply(DemoStep(3));
      twins.ShowBoth();
      ASSERT_TRUE(twins.Same()) << "the next show";
      ++changed;
      break;
    }
  }
  // Most settings take another value, and after those that only store the step is still taken: the
  // comparisons above include steps, not only full redraws.
  EXPECT_GT(changed, static_cast<int>(properties.size()) / 2);
  EXPECT_GT(stepsAfterAChange, 0);
}

// Random scenes and random sequences: steps of every size, items of every kind, and any of the
// causes between them, several at a time.
TEST(StepRedraw, RandomSequencesMatchTheFullRedrawAfterEveryShow) {
  int partial = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandom r(seed);
    TTwins twins;
    BuildScene(twins, r);
    for (int op = 0; op < 120; ++op) {
      SCOPED_TRACE("operation " + std::to_string(op));
      const int pick = r.Pick(100);
      if (pick < 60) {
        twins.Apply(r.Pick(3) == 0 ? Step(r) : DemoStep(op));
      } else if (pick < 95) {
        const auto cause = static_cast<TCause>(r.Pick(static_cast<int>(TCause::Count)));
        twins.Apply(MakeCause(cause, r));
        if (cause == TCause::HostPaints) twins.ProcessPaints();
        if (r.Pick(2) == 0) continue;
      } else {
        twins.Apply(Ranges(r));
      }
      partial += twins.ShowBoth() ? 1 : 0;
      ASSERT_TRUE(twins.Same());
    }
  }
  // The sequences exercise the shortcut, not only the full redraw.
  EXPECT_GT(partial, 100);
}

}  // namespace
}  // namespace zevo
