// A repaint with the shortcuts draws straight onto the control's surface, and the chart and data
// bitmaps take their pictures from there only when read or before one of the three changes.  Its
// reference is the repaint without shortcuts (data area drawn on the data bitmap, copied onto the
// chart bitmap, copied onto the surface).  Twin charts driven alike by random operations (scenes of
// every kind, quality and pixel ratio, layouts, grids, backgrounds, shadows, handlers, margins down to
// nothing, crosshairs, labels, mouse traces, rubber bands, animation steps, files, PaintTo and drawing
// on the surface) must show the same surface, host screen, presented rectangles and files after every
// operation, and the same bitmaps whenever these are read.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "chart/ChartProbe.h"
#include "chart/RandomScene.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

// One operation, made alike to both charts; `file` names a file of that chart's own.
using TOperation = std::function<void(TVexplot& chart, const std::string& file)>;

using testing::OnAxis;
using testing::TRandom;

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("zevo_inplace_" + std::to_string(getpid()) + "_" + name);
}

// Items of every kind on layers 1..3, now and then far outside or on the annotation list.
TOperation Append(TRandom& r) {
  const int count = 1 + r.Pick(r.Pick(4) == 0 ? 60 : 6);
  const int kind = r.Pick(14);
  const int layer = 1 + r.Pick(3);
  const TColor color = r.Color();
  const int width = r.Pick(5) == 0 ? r.Pick(5) : 1;
  const auto style = static_cast<TPenStyle>(r.Pick(5) == 0 ? r.Pick(7) : 0);
  const bool annotation = r.Pick(6) == 0;
  const auto seed = static_cast<unsigned>(r.Pick(1 << 30));
  return [=](TVexplot& c, const std::string&) {
    TRandom v(seed);
    c.SetAnnotationMode(annotation);
    c.SetCurrentLayer(layer);
    c.SetDataColor(color);
    c.SetFillColor(color ^ 0x808080);
    c.SetLineWidth(width);
    c.SetPenStyle(style);
    const auto x = [&] { return OnAxis(c.LayerXSettings(layer), v.Pick(20) == 0 ? v.Uniform(-50, 50) : v.Uniform(-0.1, 1.1)); };
    const auto y = [&] { return OnAxis(c.LayerYSettings(layer), v.Pick(20) == 0 ? v.Uniform(-50, 50) : v.Uniform(-0.1, 1.1)); };
    for (int i = 0; i < count; ++i) {
      switch (kind) {
        case 0: c.LineTo(x(), y()); break;
        case 1: c.Line(x(), y(), x(), y()); break;
        case 2: c.Text(x(), y(), i % 2 == 0 ? "t" : "a text longer than seventeen bytes", 6 + v.Pick(8)); break;
        case 3: c.Rectangle(x(), y(), x(), y(), v.Pick(2) == 0); break;
        case 4: c.Ellipse(x(), y(), std::fabs(x() - x()) / 3, std::fabs(y() - y()) / 3, v.Pick(2) == 0); break;
        case 5: c.Cross(x(), y(), 2 + v.Pick(9), 2 + v.Pick(9), 2); break;
        case 6: c.Arrow(x(), y(), x(), y(), 4 + v.Pick(8), v.Pick(2) == 0); break;
        case 7: c.ErrorBar(x(), y(), 0.1, 0.2, v.Pick(2) == 0, static_cast<std::uint8_t>(v.Pick(52))); break;
        case 8: c.VertLine(x()); c.HorizLine(y()); break;
        case 9: c.LineRel(v.Pick(60) - 30, v.Pick(60) - 30); c.MoveRel(v.Pick(60) - 30, v.Pick(60) - 30); break;
        case 10: c.Bar3D(x(), y(), x(), y(), 30, 4); break;
        case 11: c.TextOffset(x(), y(), 5, -5, "offset", 8); break;
        default: c.PlaceMark(x(), y(), static_cast<std::uint8_t>(v.Pick(52))); break;
      }
    }
    c.SetAnnotationMode(false);
  };
}

// The demo's step on layer 1: two marks out, two in, shown.
TOperation DemoStep(int step) {
  return [step](TVexplot& c, const std::string&) {
    c.RemoveLastToken();
    c.RemoveLastToken();
    c.SetCurrentLayer(1);
    c.SetPenStyle(TPenStyle::psSolid);
    c.SetLineWidth(1);
    c.SetDataColor(clRed);
    c.PlaceMark(OnAxis(c.LayerXSettings(1), (step % 40) / 40.0), OnAxis(c.LayerYSettings(1), 0.5 + 0.4 * std::sin(step)), 12);
    c.SetDataColor(clBlue);
    c.PlaceMark(OnAxis(c.LayerXSettings(1), (step * 3 % 40) / 40.0), OnAxis(c.LayerYSettings(1), 0.5), 12);
    c.ShowItems();
  };
}

void WriteBackgroundImage(int number, const std::string& file) {
  const std::array<const char*, 3> seeds{"24bit.bmp", "8bit.bmp", "4bit-core.bmp"};
  const std::filesystem::path from = std::filesystem::path(ZEVO_SOURCE_DIR) / "fuzz/seeds/bmp_reader" /
                                     seeds[static_cast<std::size_t>(number) % seeds.size()];
  std::filesystem::copy_file(from, file + ".bmp", std::filesystem::copy_options::overwrite_existing);
}

std::vector<char> FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A change of settings, a drawing or a use of the chart's pictures.
TOperation Change(TRandom& r) {
  const TColor color = r.Color();
  const int number = r.Pick(1000);
  const bool on = r.Pick(2) == 0;
  const std::array<double, 4> t{r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1), r.Uniform(0, 1)};
  switch (r.Pick(27)) {
    case 0: return [=](TVexplot& c, const std::string&) { c.Paint(); };
    case 1:
      return [=](TVexplot& c, const std::string&) {
        c.SetRenderQuality(on ? TRenderQuality::rqSmooth : TRenderQuality::rqExact);
        c.SetDevicePixelRatio(number % 3 == 0 ? 1.5 : number % 3 == 1 ? 2 : 1);
      };
    case 2: return [=](TVexplot& c, const std::string&) { c.SetGridStyle(static_cast<GridStyleType>(number % 4)); };
    case 3: return [=](TVexplot& c, const std::string&) { c.SetStandardLayout(static_cast<TvxLayout>(number % 9)); };
    case 4:
      return [=](TVexplot& c, const std::string&) {
        TScaleProps& axis = on ? static_cast<TScaleProps&>(c.LayerXSettings(1)) : c.LayerYSettings(1);
        axis.SetLabelType(static_cast<TFigType>(number % 3));
        axis.SetCaption(number % 2 == 0 ? "" : "caption");
        axis.SetShortTicks(number % 4 < 2);
      };
    case 5:
      return [=](TVexplot& c, const std::string&) {
        c.SetMarginLeft(number % 7 == 0 ? 400 : number % 60);
        c.SetMarginTop(number % 11 == 0 ? 300 : number % 30);
        c.SetMarginRight(number % 25);
        c.SetMarginBottom(number % 35);
      };
    case 6: return [=](TVexplot& c, const std::string&) { c.SetBounds(0, 0, 40 + number % 200, 30 + number % 150); };
    case 7:
      return [=](TVexplot& c, const std::string&) {
        c.SetShadowWidth(number % 3 == 0 ? 0 : number % 9);
        c.SetShadowStyle(on ? TShadowStyle::ssFlying : TShadowStyle::ssBox);
      };
    case 8:
      return [=](TVexplot& c, const std::string&) {
        c.SetChartColor(color);
        c.SetWindColor(color ^ 0xFFFFFF);
        c.SetChartFrameColor(color ^ 0x00FF00);
      };
    case 9:
      return [=](TVexplot& c, const std::string& file) {
        TBakGndImg& b = c.BackGroundImg();
        if (!on) {
          b.SetName("");
          b.SetAreaMode(static_cast<TBGAreaMode>(number % 10));
          b.SetAreaColor(color);
          b.SetAreaLeft(OnAxis(c.LayerXSettings(1), t[0]));
          b.SetAreaRight(OnAxis(c.LayerXSettings(1), t[1]));
          b.SetAreaTop(OnAxis(c.LayerYSettings(1), t[2]));
          b.SetAreaBottom(OnAxis(c.LayerYSettings(1), t[3]));
          return;
        }
        WriteBackgroundImage(number, file);
        b.SetIncludePath(true);
        b.SetFillMode(static_cast<TBkgFill>(number % 3));
        b.SetName(file + ".bmp");
      };
    case 10:
      return [=](TVexplot& c, const std::string&) {
        TCrossHair& hair = *c.CrossHair(1 + number % 2);
        hair.SetPosX(OnAxis(c.LayerXSettings(1), t[0]));
        hair.SetPosY(OnAxis(c.LayerYSettings(1), t[1]));
        hair.SetMode(on ? static_cast<TCrossHMode>(1 + number % 5) : TCrossHMode::chOff);
      };
    case 11:
      return [=](TVexplot& c, const std::string&) {
        TTextLabel& label = *c.TextLabel(1);
        label.SetCaption("label");
        label.SetPosX(OnAxis(c.LayerXSettings(1), t[0]));
        label.SetPosY(OnAxis(c.LayerYSettings(1), t[1]));
        label.SetMode(on ? TTxtLblMode::tlBox : TTxtLblMode::tlOff);
      };
    case 12: return [=](TVexplot& c, const std::string&) { c.Legend().SetVisible(on); };
    case 13:
      // Handlers that draw, change the pen or only look: each rules the drawing in place out.
      return [=](TVexplot& c, const std::string&) {
        c.OnBeforeRenderData = nullptr;
        c.OnDataRendered = nullptr;
        c.OnScalesRendered = nullptr;
        c.OnBeforeRenderChartItem = nullptr;
        if (!on) return;
        switch (number % 5) {
          case 0: c.OnBeforeRenderData = [](TObject*, TCanvas& canvas, int, int) { canvas.Pen().Mode = TPenMode::pmXor; }; break;
          case 4:
            // Shows where the last drawing left the pen.
            c.OnBeforeRenderData = [](TObject*, TCanvas& canvas, int, int) {
              canvas.LineTo(canvas.PenPos().X + 7, canvas.PenPos().Y + 5);
            };
            break;
          case 1: c.OnDataRendered = [](TObject*, TCanvas& canvas, int top, int left) { canvas.FillRect({left + 2, top + 2, left + 9, top + 7}); }; break;
          case 2: c.OnScalesRendered = [](TObject*, TCanvas& canvas, int, int) { canvas.FillRect({0, 0, 500, 500}); }; break;
          default: c.OnBeforeRenderChartItem = [](TObject*, TvxChartItem& item, int, bool) { item.Color ^= 0xFF; }; break;
        }
      };
    case 14: return [=](TVexplot& c, const std::string&) { c.RemoveLastToken(); c.RemoveLastToken(); c.ShowItems(); };
    case 15: return [=](TVexplot& c, const std::string&) { c.ShowItems(); };
    case 16: return [=](TVexplot& c, const std::string&) { c.ClearItems(); };
    case 17:
      // A mouse trace drawn live, then kept by the repaints.
      return [=](TVexplot& c, const std::string&) {
        c.SetMouseAction(TMouseActMode::maDrawMTrace);
        c.SetMouseTraceColor(color);
        c.SetMouseTraceInvert(on);
        const TRect a = c.DataArea();
        const int x0 = a.Left + static_cast<int>(t[0] * a.Width()), y0 = a.Top + static_cast<int>(t[1] * a.Height());
        c.WMMouseDown(TMouseButton::mbLeft, 0, x0, y0);
        c.WMMouseMove(ssLeft, x0 + 7, y0 + 3);
        c.WMMouseMove(ssLeft, x0 + 12, y0 - 4);
        c.WMMouseUp(TMouseButton::mbLeft, 0, x0 + 12, y0 - 4);
        c.SetMouseAction(TMouseActMode::maNone);
      };
    case 18:
      // A rubber band drawn and taken back (XOR on the surface).
      return [=](TVexplot& c, const std::string&) {
        c.SetMouseAction(TMouseActMode::maRubberBand);
        const TRect a = c.DataArea();
        const int x0 = a.Left + static_cast<int>(t[0] * a.Width()), y0 = a.Top + static_cast<int>(t[1] * a.Height());
        c.WMMouseDown(TMouseButton::mbLeft, 0, x0, y0);
        c.WMMouseMove(ssLeft, x0 + 15, y0 + 10);
        if (on) c.WMMouseUp(TMouseButton::mbLeft, 0, x0 + 15, y0 + 10);
        c.SetMouseAction(TMouseActMode::maNone);
      };
    case 19:
      return [=](TVexplot& c, const std::string& file) {
        const TImageResult saved = on ? c.SavePngFile(file + ".png") : c.SavePngFile(file + ".png", 1.5);
        if (saved.Ok) {
          EXPECT_FALSE(FileBytes(file + ".png").empty());
        }
      };
    case 20:
      return [=](TVexplot& c, const std::string& file) {
        TBitmap copy;
        copy.SetSize(c.Width(), c.Height());
        c.PaintTo(copy.Canvas());
        std::ofstream(file + ".paintto", std::ios::binary)
            .write(reinterpret_cast<const char*>(copy.Pixels().data()),
                   static_cast<std::streamsize>(copy.Pixels().size() * sizeof(std::uint32_t)));
      };
    case 21:
      return [=](TVexplot& c, const std::string&) {
        c.SetLayerRange(1 + number % 3, -t[0] * 10, 10 + t[1] * 300, t[2], 1 + t[3] * 5);
      };
    case 22: return [=](TVexplot& c, const std::string&) { c.SetLayerVisible(1 + number % 3, on); };
    case 23:
      return [=](TVexplot& c, const std::string&) {
        c.Canvas().Brush().Color = color;
        c.Canvas().FillRect({number % 90, number % 70, number % 90 + 20, number % 70 + 15});
      };
    case 24: return [=](TVexplot& c, const std::string&) { c.SetCaption(on ? "a chart" : ""); };
    case 25:
      return [=](TVexplot& c, const std::string&) {
        c.SetAutoRedraw(on);
        c.SetChartColor(color);
      };
    default: return [=](TVexplot& c, const std::string&) { c.SetPaintSuppressed(on && number % 3 == 0); };
  }
}

class TTwins {
 public:
  TTwins() {
    for (TVexplot* chart : {&Quick, &Plain}) {
      chart->SetAutoRedraw(false);
      chart->SetBounds(0, 0, 180, 130);
      chart->SetAutoRedraw(true);
      Show(*chart, Host);
    }
    Plain.SetRenderShortcuts(false);
  }
  ~TTwins() {
    for (const char* name : {"quick", "plain"}) {
      for (const char* ext : {".png", ".bmp", ".paintto"}) std::filesystem::remove(TempFile(std::string(name) + ext));
    }
  }

  void Apply(const TOperation& op) {
    const bool quickRaised = Raises(op, Quick, TempFile("quick").string());
    const bool plainRaised = Raises(op, Plain, TempFile("plain").string());
    EXPECT_EQ(quickRaised, plainRaised);
  }

  // Reading a bitmap makes a chart that repainted on its surface take the bitmaps' pictures from there,
  // so the bitmaps are read only now and then: in between, whatever changes the surface or a bitmap
  // must make the chart take them first.
  ::testing::AssertionResult Same(bool readChart, bool readData) {
    if (!SamePixels(Quick.Surface(), Plain.Surface())) return Differ("surface");
    const TBitmap* quickScreen = Host.Screen(Quick);
    const TBitmap* plainScreen = Host.Screen(Plain);
    if ((quickScreen == nullptr) != (plainScreen == nullptr) ||
        (quickScreen != nullptr && !SamePixels(*quickScreen, *plainScreen)))
      return Differ("host screen");
    // The animation step's own shortcut presents only the boxes it redrew.
    if (!Quick.PartialRedraw() && Presented(Quick) != Presented(Plain)) return Differ("presented rectangles");
    if (FileBytes(TempFile("quick.png").string()) != FileBytes(TempFile("plain.png").string())) return Differ("PNG file");
    if (FileBytes(TempFile("quick.paintto").string()) != FileBytes(TempFile("plain.paintto").string()))
      return Differ("PaintTo");
    if (readChart && !SamePixels(Quick.ChartBitmap(), Plain.ChartBitmap())) return Differ("chart bitmap");
    if (readData && !SamePixels(Quick.DataBitmap(), Plain.DataBitmap())) return Differ("data bitmap");
    Host.ClearRecords();
    return ::testing::AssertionSuccess();
  }

  TRecordingHost Host;
  TVexplot Quick;
  TVexplot Plain;

 private:
  static bool Raises(const TOperation& op, TVexplot& chart, const std::string& file) {
    try {
      op(chart, file);
    } catch (const EZevoError&) {
      return true;
    }
    return false;
  }
  static bool SamePixels(const TBitmap& a, const TBitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
  }
  std::vector<TRect> Presented(const TVexplot& chart) const {
    std::vector<TRect> rects;
    for (const TRecordingHost::TPresentRecord& p : Host.Presented())
      if (p.Control == &chart) rects.push_back(p.Rect);
    return rects;
  }
  static ::testing::AssertionResult Differ(const char* what) { return ::testing::AssertionFailure() << what << " differs"; }
};

TEST(RepaintInPlace, RandomOperationsMatchTheRepaintWithoutShortcuts) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandom r(seed);
    TTwins twins;
    twins.Quick.SetPartialRedraw(seed % 2 == 0);
    for (int op = 0; op < 80; ++op) {
      SCOPED_TRACE("operation " + std::to_string(op));
      const int pick = r.Pick(10);
      twins.Apply(pick < 3 ? Append(r) : pick < 5 ? DemoStep(op) : Change(r));
      ASSERT_TRUE(twins.Same(r.Pick(4) == 0, r.Pick(4) == 0));
    }
    ASSERT_TRUE(twins.Same(true, true));
    twins.Apply([](TVexplot& c, const std::string&) { c.Paint(); });
    ASSERT_TRUE(twins.Same(true, true));
  }
}

// After a repaint on the surface, one of the three pictures changes alone, then another: each bitmap
// must have taken its picture before the first change, and none may take a stale one afterwards.
TEST(RepaintInPlace, EachPictureIsTakenBeforeItsFirstChange) {
  const TOperation paint = [](TVexplot& c, const std::string&) { c.Paint(); };
  const TOperation recolourQuietly = [](TVexplot& c, const std::string&) {
    c.SetAutoRedraw(false);
    c.SetWindColor(clYellow);
    c.SetChartColor(clAqua);
  };
  const TOperation savePng = [](TVexplot& c, const std::string& file) { c.SavePngFile(file + ".png"); };
  const TOperation showItems = [](TVexplot& c, const std::string&) { c.ShowItems(); };
  const TOperation drawOnSurface = [](TVexplot& c, const std::string&) {
    c.Canvas().Brush().Color = clLime;
    c.Canvas().FillRect({5, 5, 90, 70});
  };
  const TOperation resizeQuietly = [](TVexplot& c, const std::string&) {
    c.SetAutoRedraw(false);
    c.SetBounds(0, 0, 150, 100);
  };
  struct TCase {
    const char* Name;
    std::vector<TOperation> Steps;
  };
  const std::vector<TCase> cases = {
      {"the chart bitmap redrawn for a file, then the surface drawn on", {paint, recolourQuietly, savePng, drawOnSurface}},
      {"the data bitmap redrawn and shown, then the surface drawn on", {paint, recolourQuietly, showItems, drawOnSurface}},
      {"the surface drawn on, then the bitmaps redrawn for a file", {paint, drawOnSurface, recolourQuietly, savePng}},
      {"the surface resized, then drawn on", {paint, resizeQuietly, drawOnSurface}},
      {"a repaint on the surface after a quiet change", {paint, recolourQuietly, paint, drawOnSurface}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTwins twins;
    for (TVexplot* chart : {&twins.Quick, &twins.Plain}) {
      chart->SetGridStyle(GridStyleType::gsLines);
      chart->LineTo(OnAxis(chart->LayerXSettings(1), 0.9), OnAxis(chart->LayerYSettings(1), 0.8));
      chart->PlaceMark(OnAxis(chart->LayerXSettings(1), 0.5), OnAxis(chart->LayerYSettings(1), 0.5), 12);
    }
    for (const TOperation& step : c.Steps) {
      twins.Apply(step);
      ASSERT_TRUE(twins.Same(false, false));
    }
    ASSERT_TRUE(twins.Same(true, true));
  }
}

// The surface's canvas belongs to whoever draws on the control: a repaint drawn on it leaves its pen,
// brush, font, pen position and clip as they were.
TEST(RepaintInPlace, TheSurfaceKeepsItsOwnDrawingState) {
  TTwins twins;
  const TRect clip{-5, -5, 1000, 1000};
  twins.Apply([&](TVexplot& c, const std::string&) {
    TCanvas& surface = c.Canvas();
    surface.Pen().Color = clFuchsia;
    surface.Pen().Width = 3;
    surface.Brush().Style = TBrushStyle::bsClear;
    surface.Font().SetHeight(31);
    surface.MoveTo(17, 9);
    surface.SetClipRect(clip);
    c.SetGridStyle(GridStyleType::gsLines);
    c.Paint();
  });
  ASSERT_TRUE(twins.Same(true, true));
  const TCanvas& surface = twins.Quick.Canvas();
  EXPECT_EQ(surface.Pen().Color, clFuchsia);
  EXPECT_EQ(surface.Pen().Width, 3);
  EXPECT_EQ(surface.Brush().Style, TBrushStyle::bsClear);
  EXPECT_EQ(surface.Font().Height(), 31);
  EXPECT_EQ(surface.PenPos(), (TPoint{17, 9}));
  EXPECT_EQ(surface.ClipSetting(), clip);
}

// The default chart with labelled axes and a grid, repainted without anything that rules the drawing
// in place out: the pictures match also when nothing reads the data bitmap between repaints, and the
// data bitmap holds the data area without the crosshairs drawn over the chart bitmap.
TEST(RepaintInPlace, DataBitmapKeepsTheDataAreaUnderTheCrossHairs) {
  TTwins twins;
  for (TVexplot* c : {&twins.Quick, &twins.Plain}) {
    c->SetGridStyle(GridStyleType::gsLines);
    c->PlaceMark(OnAxis(c->LayerXSettings(1), 0.5), OnAxis(c->LayerYSettings(1), 0.5), 12);
    c->Paint();
    c->Paint();
    c->CrossHair(1)->SetPosX(OnAxis(c->LayerXSettings(1), 0.25));
    c->CrossHair(1)->SetPosY(OnAxis(c->LayerYSettings(1), 0.25));
    c->CrossHair(1)->SetMode(TCrossHMode::chBoth);
  }
  ASSERT_TRUE(twins.Same(true, true));
  const TRect data = twins.Quick.DataArea();
  const TColor hair = twins.Quick.CrossHair(1)->Color();
  int covered = 0;
  for (int y = data.Top; y < data.Bottom; ++y) {
    for (int x = data.Left; x < data.Right; ++x) {
      if (twins.Quick.ChartBitmap().PixelColor(x, y) != hair) continue;
      ++covered;
      ASSERT_NE(twins.Quick.DataBitmap().PixelColor(x - data.Left, y - data.Top), hair) << x << ", " << y;
    }
  }
  EXPECT_GT(covered, data.Width());
}

}  // namespace
}  // namespace zevo
