// The component under test, through its public headers and prebuilt libraries.
#include "ours.h"

#include <cmath>

#include "zevo/host/HeadlessHost.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/support/MarkShape.h"

namespace side::ours {
namespace {

using namespace zevo;

// The project's bench geometry: 495 x 335, data area 446 x 291 at (30, 20).
constexpr int W = 495, H = 335, ML = 30, MR = 19, MT = 20, MB = 24;

struct Fixture {
  THeadlessHost host;
  TVexplot chart;
  explicit Fixture(bool demoGeometry = true, bool smooth = false) {
    chart.AttachHost(&host);
    chart.SetAutoRedraw(false);
    if (smooth) chart.SetRenderQuality(TRenderQuality::rqSmooth);
    if (demoGeometry) {
      chart.SetMarginLeft(ML);
      chart.SetMarginRight(MR);
      chart.SetMarginTop(MT);
      chart.SetMarginBottom(MB);
    }
    chart.SetBounds(0, 0, W, H);
    chart.Scale1X().SetRangeLow(0);
    chart.Scale1X().SetRangeHigh(250);
    chart.Scale1Y().SetRangeLow(10);
    chart.Scale1Y().SetRangeHigh(600);
    chart.SetAutoRedraw(true);
    chart.Paint();
  }
};

Image ToImage(const TBitmap& b) {
  Image im;
  im.w = b.Width();
  im.h = b.Height();
  im.px = b.Pixels();
  return im;
}

double CurveY(int i) {
  const long double x = static_cast<long double>(i);
  return static_cast<double>(std::sin(0.1L * x) * x + 250.0L);
}

}  // namespace

int record_size() { return static_cast<int>(sizeof(TvxChartItem)); }

Cand demo_step(Image* first, bool smooth) {
  auto f = std::make_shared<Fixture>(true, smooth);
  TVexplot& c = f->chart;
  c.SetDataColor(clBlack);
  for (int i = 1; i <= 250; ++i) c.PlaceMark(static_cast<double>(i), CurveY(i), 0);
  c.ShowItems();
  c.SetDataColor(clBlue);
  c.PlaceMark(0.0, 0.0, 18);
  c.SetDataColor(clRed);
  c.PlaceMark(0.0, 0.0, 18);
  c.ShowItems();
  auto red = std::make_shared<int>(0), blue = std::make_shared<int>(0);
  auto step = [f, red, blue](int) {
    TVexplot& c = f->chart;
    *blue += 2;
    if (*blue > 250) *blue = 1;
    *red += 1;
    if (*red > 250) *red = 1;
    c.RemoveLastToken();
    c.RemoveLastToken();
    c.SetDataColor(clRed);
    c.PlaceMark(static_cast<double>(*red), CurveY(*red), 18);
    c.SetDataColor(clBlue);
    c.PlaceMark(static_cast<double>(*blue), CurveY(*blue), 18);
    c.ShowItems();
  };
  if (first) {
    for (int k = 0; k < 40; ++k) step(k);
    *first = ToImage(f->chart.DataBitmap());
  }
  return {std::string("ours step (2 Remove, 2 PlaceMark, ShowItems)") + (smooth ? ", smooth" : ""), step, {}, f};
}

Cand empty_show() {
  auto f = std::make_shared<Fixture>();
  f->chart.SetPartialRedraw(false);  // as every repeated show below: the whole list, as after a change
  return {"ours ShowItems, empty list", [f](int) { f->chart.ShowItems(); }, {}, f};
}

Cand bench_baseline() {
  auto f = std::make_shared<Fixture>();
  auto data = std::make_shared<TBitmap>(W - ML - MR + 1, H - MT - MB + 1);
  auto shade = std::make_shared<int>(0);
  auto run = [f, data, shade](int) {
    data->Canvas().Brush().Color = RGB(255, 255, ++*shade & 0xFF);
    data->Canvas().FillRect({0, 0, data->Width(), data->Height()});
    f->chart.Canvas().Draw(ML, MT, *data);
    f->chart.Present({ML, MT, ML + data->Width(), MT + data->Height()});
  };
  return {"ours bench baseline: FillRect + Draw + Present", run, {}, f};
}

Cand straight_segments(const Series& s) {
  struct S {
    Fixture f;
    TBitmap b{W - ML - MR + 1, H - MT - MB + 1};
    std::vector<TPoint> pts;
  };
  auto st = std::make_shared<S>();
  for (std::size_t i = 0; i < s.x.size(); ++i) {
    const TPoint p = st->f.chart.WorldToPixel(1, s.x[i], s.y[i]);
    st->pts.push_back({p.X - ML, p.Y - MT});
  }
  auto run = [st](int) {
    TCanvas& cv = st->b.Canvas();
    cv.MoveTo(st->pts[0].X, st->pts[0].Y);
    for (std::size_t i = 1; i < st->pts.size(); ++i) cv.LineTo(st->pts[i].X, st->pts[i].Y);
  };
  return {"ours canvas LineTo straight (premapped points)", run, {}, st};
}

namespace {
// Draws what the chart drew, straight on a bitmap of the data area's size with the chart's own
// mapping: the reference for "every segment / every mark drawn".
void Reference(Fixture& f, const Series& s, int width, int shape, Image* reference) {
  const TBitmap& data = f.chart.DataBitmap();
  TBitmap b(data.Width(), data.Height());
  TCanvas& cv = b.Canvas();
  cv.Brush().Color = clWhite;
  cv.Pen().Color = clBlack;
  cv.Rectangle(0, 0, b.Width(), b.Height());  // the data background: white fill, black outline
  cv.Pen().Width = width;
  auto px = [&](std::size_t i) {
    TPoint p = f.chart.WorldToPixel(1, s.x[i], s.y[i]);
    return TPoint{p.X - f.chart.MarginLeft(), p.Y - f.chart.MarginTop()};
  };
  if (shape < 0) {
    const TPoint p0 = px(0);
    cv.MoveTo(p0.X, p0.Y);
    for (std::size_t i = 1; i < s.x.size(); ++i) {
      const TPoint p = px(i);
      cv.LineTo(p.X, p.Y);
    }
  } else {
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      const TPoint p = px(i);
      DrawMarkShape(cv, static_cast<std::uint8_t>(shape), p.X, p.Y);
    }
  }
  *reference = ToImage(b);
}
}  // namespace

Cand line(const Series& s, int width, Image* image, Image* reference, bool smooth) {
  auto f = std::make_shared<Fixture>(true, smooth);
  TVexplot& c = f->chart;
  c.SetAllocSize(1000000);
  c.SetPartialRedraw(false);
  c.SetDataColor(clBlack);
  c.SetLineWidth(width);
  c.MoveTo(s.x[0], s.y[0]);
  for (std::size_t i = 1; i < s.x.size(); ++i) c.LineTo(s.x[i], s.y[i]);
  c.ShowItems();
  if (image) *image = ToImage(c.DataBitmap());
  if (reference) Reference(*f, s, width, -1, reference);
  return {"ours line w" + std::to_string(width) + (smooth ? " smooth" : ""), [f](int) { f->chart.ShowItems(); },
          {}, f};
}

Cand marks(const Series& s, int shape, Image* image, Image* reference) {
  auto f = std::make_shared<Fixture>();
  TVexplot& c = f->chart;
  c.SetAllocSize(1000000);
  c.SetPartialRedraw(false);
  c.SetDataColor(clBlack);
  for (std::size_t i = 0; i < s.x.size(); ++i) c.PlaceMark(s.x[i], s.y[i], static_cast<std::uint8_t>(shape));
  c.ShowItems();
  if (image) *image = ToImage(c.DataBitmap());
  if (reference) Reference(*f, s, 1, shape, reference);
  return {"ours marks shape " + std::to_string(shape), [f](int) { f->chart.ShowItems(); },
          {}, f};
}

Cand append(const Series& s) {
  auto f = std::make_shared<Fixture>();
  auto data = std::make_shared<Series>(s);
  auto run = [f, data](int) {
    TVexplot& c = f->chart;
    const std::size_t n = data->x.size();
    for (std::size_t i = 0; i < n; ++i) c.PlaceMark(data->x[i], data->y[i], 0);
  };
  // Emptying frees the list, so every run grows it from nothing as a fresh chart does.
  auto prep = [f](int) { f->chart.ClearItems(); };
  return {"ours PlaceMark append", run, prep, f};
}

Memory append_memory(const Series& s) {
  auto f = std::make_unique<Fixture>();
  const std::size_t heap0 = heap_in_use(), rss0 = rss_bytes();
  for (std::size_t i = 0; i < s.x.size(); ++i) f->chart.PlaceMark(s.x[i], s.y[i], 0);
  const std::size_t heap1 = heap_in_use(), rss1 = rss_bytes();
  const double n = static_cast<double>(s.x.size());
  return {(static_cast<double>(heap1) - heap0) / n, (static_cast<double>(rss1) - rss0) / n,
          static_cast<double>(sizeof(TvxChartItem)), static_cast<long>(f->chart.DataCapacity())};
}

Cand full_paint(Image* image) {
  auto f = std::make_shared<Fixture>(false);  // the default layout: x axis below, y axis left, labelled
  TVexplot& c = f->chart;
  c.SetGridStyle(GridStyleType::gsLines);
  c.Paint();
  if (image) *image = ToImage(c.ChartBitmap());
  return {"ours Paint (axes, labels, grid)", [f](int) { f->chart.Paint(); }, {}, f};
}

Cand construct() {
  auto slot = std::make_shared<std::unique_ptr<TVexplot>>();
  return {"ours construct TVexplot", [slot](int) { *slot = std::make_unique<TVexplot>(); },
          [slot](int) { slot->reset(); }, slot};
}

Cand destruct() {
  auto slot = std::make_shared<std::unique_ptr<TVexplot>>();
  return {"ours destroy TVexplot", [slot](int) { slot->reset(); },
          [slot](int) { *slot = std::make_unique<TVexplot>(); }, slot};
}

}  // namespace side::ours
