#include "zevo/graphics/CairoDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/CairoFonts.h"
#include "zevo/graphics/TextTurn.h"
#include "zevo/graphics/detail/RasterLine.h"

namespace zevo {

namespace {

using TPointD = TCairoDevice::TPointD;

// Cairo keeps coordinates in 24.8 fixed point.  Geometry is cut to this many canvas units around the
// origin before it is handed over, which leaves room for the largest scale.
constexpr double FarLimit = 1 << 18;
// Points of an ellipse drawn as a polygon when its box lies beyond the limit.
constexpr int FlatEllipsePoints = 720;

// A page's edge in the units of a placed picture, held where a rectangle's width still fits an int
// whatever the zoom.
int PictureUnit(double unit) { return static_cast<int>(std::clamp(unit, -1e9, 1e9)); }

bool IsNear(const TPointD& p) { return std::abs(p.X) <= FarLimit && std::abs(p.Y) <= FarLimit; }

// The part of the segment inside the square of the limit (Liang-Barsky); false when none is.
bool ClipToNear(TPointD& a, TPointD& b) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.X + FarLimit, FarLimit - a.X, a.Y + FarLimit, FarLimit - a.Y};
  for (std::size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const TPointD from = a;
  a = {from.X + t0 * dx, from.Y + t0 * dy};
  b = {from.X + t1 * dx, from.Y + t1 * dy};
  return true;
}

// The polygon cut to the square of the limit (Sutherland-Hodgman), one edge of the square at a time.
std::vector<TPointD> ClipPolygonToNear(std::vector<TPointD> polygon) {
  const auto cut = [&polygon](auto inside, auto cross) {
    std::vector<TPointD> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const TPointD a = polygon[i];
      const TPointD b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    polygon = std::move(out);
  };
  const auto atX = [](double x) {
    return [x](TPointD a, TPointD b) { return TPointD{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)}; };
  };
  const auto atY = [](double y) {
    return [y](TPointD a, TPointD b) { return TPointD{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y}; };
  };
  cut([](TPointD p) { return p.X >= -FarLimit; }, atX(-FarLimit));
  cut([](TPointD p) { return p.X <= FarLimit; }, atX(FarLimit));
  cut([](TPointD p) { return p.Y >= -FarLimit; }, atY(-FarLimit));
  cut([](TPointD p) { return p.Y <= FarLimit; }, atY(FarLimit));
  return polygon;
}

// A polygon through the centres of its pixels, cut to the square of the limit.
std::vector<TPointD> NearPolygon(std::span<const TPoint> points) {
  std::vector<TPointD> path(points.size());
  std::transform(points.begin(), points.end(), path.begin(), [](TPoint p) { return TPointD{p.X + 0.5, p.Y + 0.5}; });
  if (!std::all_of(path.begin(), path.end(), IsNear)) path = ClipPolygonToNear(std::move(path));
  return path;
}

void AddClosedPath(cairo_t* cr, const std::vector<TPointD>& path) {
  cairo_move_to(cr, path[0].X, path[0].Y);
  for (std::size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].X, path[i].Y);
  cairo_close_path(cr);
}

TPointD UnitStep(TPointD from, TPointD to) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double length = std::hypot(dx, dy);
  return {dx / length, dy / length};
}

// Centre, radii and parametric angle of an ellipse in a box.
struct TEllipse {
  double CX;
  double CY;
  double RX;
  double RY;
  double AngleOf(TPoint p) const { return std::atan2((p.Y - CY) / std::max(RY, 1e-9), (p.X - CX) / std::max(RX, 1e-9)); }
};

TEllipse EllipseIn(const TRect& box, double inset) {
  return {(static_cast<double>(box.Left) + box.Right) / 2, (static_cast<double>(box.Top) + box.Bottom) / 2,
          (static_cast<double>(box.Right) - box.Left) / 2 - inset, (static_cast<double>(box.Bottom) - box.Top) / 2 - inset};
}

bool BoxIsNear(const TRect& box) { return IsNear({double(box.Left), double(box.Top)}) && IsNear({double(box.Right), double(box.Bottom)}); }

// Pages blend XOR and NOT pens by difference: a white pen then inverts what lies under it, as XOR with
// white does on pixels.  NOT is that white pen.
class TPageBlend {
 public:
  TPageBlend(cairo_t* cairo, const TPaint& paint)
      : FCairo(cairo), FPen(paint.Pen), FBrush(paint.Brush), FPaint{FPen, FBrush, paint.Clip} {
    if (paint.Pen.Mode == TPenMode::pmCopy) return;
    if (paint.Pen.Mode == TPenMode::pmNot) FPen.Color = FBrush.Color = clWhite;
    cairo_set_operator(FCairo, CAIRO_OPERATOR_DIFFERENCE);
  }
  ~TPageBlend() { cairo_set_operator(FCairo, CAIRO_OPERATOR_OVER); }
  TPageBlend(const TPageBlend&) = delete;
  TPageBlend& operator=(const TPageBlend&) = delete;
  const TPaint& Paint() const { return FPaint; }

 private:
  cairo_t* FCairo;
  TPen FPen;
  TBrush FBrush;
  TPaint FPaint;
};

}  // namespace

// ---- construction and state --------------------------------------------------------------------------

TCairoDevice::TCairoDevice(TBitmap& target) : FBitmap(&target), FScale(target.Scale()) {
  FExact.emplace(target);
  PixelsMoved();
}

TCairoDevice::TCairoDevice(cairo_surface_t* surface, const TRect& bounds, double pageUnits)
    : FSurface(cairo_surface_reference(surface)), FScale(pageUnits), FPage(bounds) {
  SetBounds(bounds);
}

TCairoDevice::~TCairoDevice() {
  if (FCairo) cairo_destroy(FCairo);
  if (FPageImage) cairo_surface_destroy(FPageImage);
  if (FSurface) cairo_surface_destroy(FSurface);
}

void TCairoDevice::PixelsMoved() {
  if (FCairo) cairo_destroy(FCairo);
  if (FSurface) cairo_surface_destroy(FSurface);
  FCairo = nullptr;
  FSurface = nullptr;
  FScale = FBitmap->Scale();
  SetBounds({0, 0, FBitmap->Width(), FBitmap->Height()});
  FExact->TargetResized();
}

void TCairoDevice::SetPlacement(double originX, double originY, double zoom) {
  FOriginX = originX;
  FOriginY = originY;
  FZoom = zoom > 0 && std::isfinite(zoom) ? zoom : 1;
  if (FBitmap == nullptr) {
    const auto inPicture = [this](int page, double origin, bool up) {
      const double unit = (page - origin) / FZoom;
      return PictureUnit(up ? std::ceil(unit) : std::floor(unit));
    };
    SetBounds(TRect{inPicture(FPage.Left, FOriginX, false), inPicture(FPage.Top, FOriginY, false),
                    inPicture(FPage.Right, FOriginX, true), inPicture(FPage.Bottom, FOriginY, true)});
  }
  if (FCairo) ApplyTransform();
}

cairo_t* TCairoDevice::Context() {
  if (FCairo) return FCairo;
  if (!FSurface) {
    const int width = FBitmap->PixelWidth();
    FSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(FBitmap->ScanLine(0)),
                                                   CAIRO_FORMAT_ARGB32, width, FBitmap->PixelHeight(), width * 4);
  }
  FCairo = cairo_create(FSurface);
  ApplyTransform();
  return FCairo;
}

void TCairoDevice::ApplyTransform() {
  cairo_identity_matrix(FCairo);
  cairo_scale(FCairo, FScale, FScale);
  cairo_translate(FCairo, FOriginX, FOriginY);
  cairo_scale(FCairo, FZoom, FZoom);
  cairo_reset_clip(FCairo);
  FClipSet = false;
}

void TCairoDevice::SetClip(const TRect& clip) {
  cairo_t* cr = Context();
  if (FClipSet && clip == FClip) return;
  cairo_reset_clip(cr);
  cairo_rectangle(cr, clip.Left, clip.Top, clip.Width(), clip.Height());
  cairo_clip(cr);
  FClip = clip;
  FClipSet = true;
}

bool TCairoDevice::IsStyled(const TPaint& paint) {
  return !DashOf(paint.Pen.Style, false).Lengths.empty();
}

void TCairoDevice::SetColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  cairo_set_source_rgb(Context(), (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// ---- the exact pens on the device pixels ----------------------------------------------------------------

int TCairoDevice::DeviceCoordinate(int v) const {
  const double d = std::floor((v + 0.5) * FScale);
  return static_cast<int>(std::clamp(d, -2147483647.0, 2147483647.0));
}

TPoint TCairoDevice::DevicePoint(TPoint p) const { return {DeviceCoordinate(p.X), DeviceCoordinate(p.Y)}; }

std::vector<TPoint> TCairoDevice::DevicePoints(std::span<const TPoint> points) const {
  std::vector<TPoint> device(points.size());
  std::transform(points.begin(), points.end(), device.begin(), [this](TPoint p) { return DevicePoint(p); });
  return device;
}

TRect TCairoDevice::DeviceBox(const TRect& box) const {
  const int left = DeviceCoordinate(box.Left);
  const int top = DeviceCoordinate(box.Top);
  return {left, top, box.Right > box.Left ? DeviceCoordinate(box.Right - 1) + 1 : left,
          box.Bottom > box.Top ? DeviceCoordinate(box.Bottom - 1) + 1 : top};
}

TRect TCairoDevice::DeviceClip(const TRect& clip) const {
  const auto floorOf = [this](int v) { return static_cast<int>(std::floor(v * FScale)); };
  const auto ceilOf = [this](int v) { return static_cast<int>(std::ceil(v * FScale - 1e-9)); };
  const TRect r{std::max(floorOf(clip.Left), 0), std::max(floorOf(clip.Top), 0),
                std::min(ceilOf(clip.Right), FBitmap->PixelWidth()), std::min(ceilOf(clip.Bottom), FBitmap->PixelHeight())};
  return r.IsEmpty() ? TRect{} : r;
}

TPen TCairoDevice::DevicePen(const TPen& pen) const {
  TPen scaled = pen;
  if (pen.Width > 1) scaled.Width = std::max(1, static_cast<int>(std::lround(pen.Width * FScale)));
  return scaled;
}

void TCairoDevice::BeginPixels() {
  if (FSurface) cairo_surface_flush(FSurface);
}

void TCairoDevice::EndPixels() {
  if (FSurface) cairo_surface_mark_dirty(FSurface);
}

// ---- paths and strokes ----------------------------------------------------------------------------------

namespace {

// The path of a one-pixel polyline (see CairoDevice.h), or of a wide one through the pixel centres.
void AddOpenPath(cairo_t* cr, std::span<const TPointD> points, bool thin) {
  const std::size_t n = points.size();
  if (!thin) {
    cairo_move_to(cr, points[0].X + 0.5, points[0].Y + 0.5);
    for (std::size_t i = 1; i < n; ++i) cairo_line_to(cr, points[i].X + 0.5, points[i].Y + 0.5);
    if (n == 1) cairo_line_to(cr, points[0].X + 0.5, points[0].Y + 0.5);
    return;
  }
  // A one-pixel line covers its first pixel and not its last: the path starts half a pixel before
  // the first centre and ends half a pixel before the last one.
  std::size_t first = 1;
  while (first < n && points[first].X == points[0].X && points[first].Y == points[0].Y) ++first;
  if (first >= n) return;
  std::size_t last = n - 2;
  while (points[last].X == points[n - 1].X && points[last].Y == points[n - 1].Y) --last;
  const TPointD in = UnitStep(points[0], points[first]);
  const TPointD out = UnitStep(points[last], points[n - 1]);
  cairo_move_to(cr, points[0].X + 0.5 - in.X / 2, points[0].Y + 0.5 - in.Y / 2);
  // Repeats of the end point stay out: going on to its centre would cover half of it.
  for (std::size_t i = 1; i <= last; ++i) cairo_line_to(cr, points[i].X + 0.5, points[i].Y + 0.5);
  cairo_line_to(cr, points[n - 1].X + 0.5 - out.X / 2, points[n - 1].Y + 0.5 - out.Y / 2);
}

// Copies `points` into `path` without repeated points, each run of points on one vertical or horizontal
// line shortened to its first two, its two extremes and its last two, in their order.  A solid stroke
// covers the same area either way: inside a run the path only turns back on its own line, and the
// kept points carry the run's ends, its reach and the joins with its neighbours.  A dense series has
// thousands of such points in every pixel column.
void CopyMergingRuns(std::span<const TPoint> points, std::vector<TCairoDevice::TPointD>& path) {
  path.clear();
  const auto keep = [&path](TPoint p) { path.push_back({double(p.X), double(p.Y)}); };
  std::size_t i = 0;
  const std::size_t n = points.size();
  while (i < n) {
    // The run starting at i: the points after it on its line, repeats skipped.
    std::size_t next = i + 1;
    while (next < n && points[next] == points[i]) ++next;
    if (next == n) {
      keep(points[i]);
      break;
    }
    const bool vertical = points[next].X == points[i].X;
    const bool horizontal = points[next].Y == points[i].Y;
    if (!vertical && !horizontal) {
      keep(points[i]);
      i = next;
      continue;
    }
    const auto along = [vertical](TPoint p) { return vertical ? p.Y : p.X; };
    const auto across = [vertical](TPoint p) { return vertical ? p.X : p.Y; };
    // One pass for the run's end, its extremes, its last two points and how many differ from their
    // predecessor; the points kept are then taken in their order.
    std::size_t low = i, high = i, last = next, beforeLast = i, distinct = 2;
    std::size_t j = next + 1;
    for (; j < n && across(points[j]) == across(points[i]); ++j) {
      if (points[j] == points[last]) continue;
      beforeLast = last;
      last = j;
      ++distinct;
      if (along(points[j]) < along(points[low])) low = j;
      if (along(points[j]) > along(points[high])) high = j;
    }
    if (along(points[next]) < along(points[low])) low = next;
    if (along(points[next]) > along(points[high])) high = next;
    const bool all = distinct <= 6;
    for (std::size_t k = i; k < j; ++k) {
      const bool repeat = k > i && points[k] == points[k - 1];
      if (repeat) continue;
      if (all || k == i || k == next || k == low || k == high || k == beforeLast || k == last) keep(points[k]);
    }
    i = j;
  }
}

void AddEllipsePath(cairo_t* cr, const TRect& box, double inset) {
  const TEllipse e = EllipseIn(box, inset);
  cairo_save(cr);
  cairo_translate(cr, e.CX, e.CY);
  cairo_scale(cr, std::max(e.RX, 1e-3), std::max(e.RY, 1e-3));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

}  // namespace

void TCairoDevice::StrokePath(const TPaint& paint, double dashOffset, double stretch) {
  cairo_t* cr = Context();
  const TPen& pen = paint.Pen;
  if (pen.Width > 1) {
    cairo_set_line_width(cr, pen.Width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(pen.Color);
    cairo_stroke(cr);
    return;
  }
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  const TDash dash = DashOf(pen.Style, paint.Brush.Style == TBrushStyle::bsSolid);
  if (dash.Lengths.empty()) {
    SetColor(pen.Color);
    cairo_stroke(cr);
    return;
  }
  if (dash.PaintGaps) {
    SetColor(paint.Brush.Color);
    cairo_stroke_preserve(cr);
  }
  std::array<double, 8> lengths{};
  const std::size_t count = std::min(dash.Lengths.size(), lengths.size());
  for (std::size_t i = 0; i < count; ++i) lengths[i] = dash.Lengths[i] * stretch;
  cairo_set_dash(cr, lengths.data(), static_cast<int>(count), dashOffset * stretch);
  SetColor(pen.Color);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// ---- primitives -------------------------------------------------------------------------------------------

void TCairoDevice::Line(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) {
  if (paint.Clip.IsEmpty()) {
    dashPhase += std::max(std::llabs(std::int64_t{b.X} - a.X), std::llabs(std::int64_t{b.Y} - a.Y));
    return;
  }
  if (DrawsExactly(paint)) {
    std::int64_t devicePhase = std::llround(static_cast<double>(dashPhase) * FScale);
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) {
      exact.Line(DevicePoint(a), DevicePoint(b), device, devicePhase);
    });
    dashPhase += std::max(std::llabs(std::int64_t{b.X} - a.X), std::llabs(std::int64_t{b.Y} - a.Y));
    return;
  }
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  StrokeLine(a, b, blend.Paint(), dashPhase);
}

void TCairoDevice::StrokeLine(TPoint a, TPoint b, const TPaint& paint, std::int64_t& dashPhase) {
  const std::int64_t steps = std::max(std::llabs(std::int64_t{b.X} - a.X), std::llabs(std::int64_t{b.Y} - a.Y));
  const std::int64_t startPhase = dashPhase;
  dashPhase += steps;
  const bool thin = paint.Pen.Width <= 1;
  if (thin && a == b) return;
  TPointD from{double(a.X), double(a.Y)};
  TPointD to{double(b.X), double(b.Y)};
  // The exact pattern counts steps along the longer axis: along a slope its dashes are longer.
  const double stretch = a == b ? 1 : std::hypot(to.X - from.X, to.Y - from.Y) / static_cast<double>(steps);
  if (IsNear(from) && IsNear(to)) {
    const std::array<TPointD, 2> points = {from, to};
    AddOpenPath(Context(), points, thin);
    StrokePath(paint, static_cast<double>(startPhase), stretch);
    return;
  }
  // The direction of the whole line decides the half-pixel shift, not that of its visible part, and
  // the pattern keeps its place.
  const TPointD unit = a == b ? TPointD{0, 0} : UnitStep(from, to);
  const TPointD whole = from;
  if (!ClipToNear(from, to)) return;
  const double skipped = std::hypot(from.X - whole.X, from.Y - whole.Y) / stretch;
  const double shift = thin ? 0.5 : 0;
  cairo_move_to(Context(), from.X + 0.5 - unit.X * shift, from.Y + 0.5 - unit.Y * shift);
  cairo_line_to(Context(), to.X + 0.5 - unit.X * shift, to.Y + 0.5 - unit.Y * shift);
  StrokePath(paint, static_cast<double>(startPhase) + skipped, stretch);
}

void TCairoDevice::Polyline(std::span<const TPoint> points, const TPaint& paint) {
  if (DrawsExactly(paint)) {
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) { exact.Polyline(DevicePoints(points), device); });
    return;
  }
  if (points.size() < 2) return;
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  const bool thin = paint.Pen.Width <= 1;
  const bool styled = thin && IsStyled(paint);
  if (FMergeRuns && !styled) {
    CopyMergingRuns(points, FPath);
  } else {
    FPath.resize(points.size());
    std::transform(points.begin(), points.end(), FPath.begin(), [](TPoint p) { return TPointD{double(p.X), double(p.Y)}; });
  }
  if (!styled && std::all_of(FPath.begin(), FPath.end(), IsNear)) {
    AddOpenPath(Context(), FPath, thin);
    StrokePath(blend.Paint(), 0, 1);
    return;
  }
  // Styled thin pens and far points: segment by segment, the pattern running on.
  std::int64_t phase = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) StrokeLine(points[i], points[i + 1], blend.Paint(), phase);
}

void TCairoDevice::Polygon(std::span<const TPoint> points, const TPaint& paint) {
  if (DrawsExactly(paint)) {
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) { exact.Polygon(DevicePoints(points), device); });
    return;
  }
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  const std::vector<TPointD> path = NearPolygon(points);
  if (path.empty()) return;
  cairo_t* cr = Context();
  if (paint.Brush.Style == TBrushStyle::bsSolid) {
    AddClosedPath(cr, path);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(blend.Paint().Brush.Color);
    cairo_fill(cr);
  }
  if (paint.Pen.Style == TPenStyle::psClear) return;
  if (paint.Pen.Width <= 1 && IsStyled(paint)) {
    std::int64_t phase = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      StrokeLine(points[i], points[(i + 1) % points.size()], blend.Paint(), phase);
    return;
  }
  AddClosedPath(cr, path);
  StrokePath(blend.Paint(), 0, 1);
}

void TCairoDevice::FillPolygon(std::span<const TPoint> points, TColor color, std::uint8_t opacity, const TRect& clip) {
  if (opacity == 0 || clip.IsEmpty()) return;
  const std::vector<TPointD> path = NearPolygon(points);
  if (path.empty()) return;
  SetClip(clip);
  cairo_t* cr = Context();
  AddClosedPath(cr, path);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  const std::uint32_t rgb = ColorToRGB(color);
  cairo_set_source_rgba(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        opacity / 255.0);
  cairo_fill(cr);
}

void TCairoDevice::Rectangle(const TRect& box, const TPaint& paint) {
  if (DrawsExactly(paint)) {
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) { exact.Rectangle(DeviceBox(box), device); });
    return;
  }
  if (box.IsEmpty()) return;
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  cairo_t* cr = Context();
  const double left = std::max<double>(box.Left, -FarLimit);
  const double top = std::max<double>(box.Top, -FarLimit);
  const double right = std::min<double>(box.Right, FarLimit);
  const double bottom = std::min<double>(box.Bottom, FarLimit);
  if (left >= right || top >= bottom) return;
  if (paint.Brush.Style == TBrushStyle::bsSolid) {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    SetColor(blend.Paint().Brush.Color);
    cairo_fill(cr);
  }
  if (paint.Pen.Style == TPenStyle::psClear) return;
  const int width = std::max(1, paint.Pen.Width);
  const bool inside = paint.Pen.Style == TPenStyle::psInsideFrame && width > 1;
  // The outline runs through the centres of the border pixels, or half a pen inside the box.
  const double inset = inside ? width / 2.0 : 0.5;
  if (right - left <= 2 * inset + 1 || bottom - top <= 2 * inset + 1) {
    // All border: the outline covers the whole box.
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    SetColor(blend.Paint().Pen.Color);
    cairo_fill(cr);
    return;
  }
  cairo_rectangle(cr, left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset);
  if (inside) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetColor(blend.Paint().Pen.Color);
    cairo_stroke(cr);
    return;
  }
  StrokePath(blend.Paint(), 0, 1);
}

void TCairoDevice::Ellipse(const TRect& box, const TPaint& paint) {
  if (DrawsExactly(paint)) {
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) { exact.Ellipse(DeviceBox(box), device); });
    return;
  }
  if (box.IsEmpty()) return;
  if (!BoxIsNear(box)) {
    // Far beyond the canvas: the ellipse as a polygon of its points, cut to the limit.
    const TEllipse e = EllipseIn(box, 0);
    std::vector<TPoint> points(FlatEllipsePoints);
    for (int i = 0; i < FlatEllipsePoints; ++i) {
      const double t = 2 * std::numbers::pi * i / FlatEllipsePoints;
      const double x = std::clamp(e.CX + e.RX * std::cos(t), -2147483647.0, 2147483647.0);
      const double y = std::clamp(e.CY + e.RY * std::sin(t), -2147483647.0, 2147483647.0);
      points[static_cast<std::size_t>(i)] = {static_cast<int>(x), static_cast<int>(y)};
    }
    TPen solid = paint.Pen;
    if (solid.Width <= 1 && solid.Style != TPenStyle::psClear) solid.Style = TPenStyle::psSolid;
    Polygon(points, {solid, paint.Brush, paint.Clip});
    return;
  }
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  cairo_t* cr = Context();
  if (paint.Brush.Style == TBrushStyle::bsSolid) {
    AddEllipsePath(cr, box, 0);
    SetColor(blend.Paint().Brush.Color);
    cairo_fill(cr);
  }
  if (paint.Pen.Style == TPenStyle::psClear) return;
  const int width = std::max(1, paint.Pen.Width);
  const double inset = paint.Pen.Style == TPenStyle::psInsideFrame || width == 1 ? width / 2.0 : 0.5;
  const TEllipse e = EllipseIn(box, inset);
  SetColor(blend.Paint().Pen.Color);
  if (e.RX <= 0.5 || e.RY <= 0.5) {
    AddEllipsePath(cr, box, 0);
    cairo_fill(cr);
    return;
  }
  AddEllipsePath(cr, box, inset);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void TCairoDevice::Arc(const TRect& box, TPoint from, TPoint to, const TPaint& paint) {
  if (DrawsExactly(paint)) {
    DrawExactly(paint, [&](TRasterDevice& exact, const TPaint& device) {
      exact.Arc(DeviceBox(box), DevicePoint(from), DevicePoint(to), device);
    });
    return;
  }
  if (box.IsEmpty()) return;
  SetClip(paint.Clip);
  const TPageBlend blend(Context(), paint);
  cairo_t* cr = Context();
  const int width = std::max(1, paint.Pen.Width);
  const TEllipse e = EllipseIn(box, 0.5);
  const double start = e.AngleOf(from);
  double end = e.AngleOf(to);
  // Counter-clockwise on the screen is towards smaller angles with y pointing down; equal rays give
  // the whole outline.
  if (end >= start) end -= 2 * std::numbers::pi;
  if (!BoxIsNear(box)) {
    const int steps = FlatEllipsePoints;
    std::vector<TPoint> points(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
      const double t = start + (end - start) * i / steps;
      points[static_cast<std::size_t>(i)] = {
          static_cast<int>(std::clamp(e.CX + e.RX * std::cos(t) - 0.5, -2147483647.0, 2147483647.0)),
          static_cast<int>(std::clamp(e.CY + e.RY * std::sin(t) - 0.5, -2147483647.0, 2147483647.0))};
    }
    TPen solid = paint.Pen;
    solid.Style = TPenStyle::psSolid;
    Polyline(points, {solid, paint.Brush, paint.Clip});
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, e.CX, e.CY);
  cairo_scale(cr, std::max(e.RX, 1e-3), std::max(e.RY, 1e-3));
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 1, start, end);
  cairo_restore(cr);
  // The arc ends on its rays, also with a wide pen.
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetColor(blend.Paint().Pen.Color);
  cairo_stroke(cr);
}

void TCairoDevice::FillRect(const TRect& r, TColor color, const TRect& clip) {
  const TRect area{std::max(r.Left, clip.Left), std::max(r.Top, clip.Top), std::min(r.Right, clip.Right),
                   std::min(r.Bottom, clip.Bottom)};
  if (area.IsEmpty()) return;
  cairo_t* cr = Context();
  cairo_rectangle(cr, area.Left, area.Top, area.Width(), area.Height());
  SetColor(color);
  cairo_fill(cr);
}

void TCairoDevice::Text(TTextPlacement at, const TFont& font, std::string_view text, const TRect& clip) {
  TCairoFonts& fonts = TCairoFonts::Instance();
  const TCairoFont face = fonts.Font(font);
  if (face.Face == nullptr) return;
  SetClip(clip);
  cairo_t* cr = Context();
  cairo_set_font_size(cr, face.EmPixels);
  cairo_set_font_options(cr, fonts.Options());
  SetColor(font.Color());
  // The glyphs keep their unhinted, fractional places, spread over the width the exact device gives
  // the text, so that both qualities lay text out alike.
  const double width = zevo::MeasureText(font, text).Width;
  if (!at.Turned && at.Angle != 0) {
    // Upright text in a space turned about where the cell's top-left corner lands in the box.
    const TTextTurn turn = TurnText(zevo::MeasureText(font, text).Width, face.Cell.Cell, at.Angle);
    cairo_save(cr);
    cairo_translate(cr, at.X + turn.OriginX, at.Y + turn.OriginY);
    cairo_rotate(cr, -at.Angle * std::numbers::pi / 180);
    Text({}, font, text, clip);
    cairo_restore(cr);
    return;
  }
  if (at.Turned) {
    // Upright text in a space turned a quarter about the turned box's bottom-left corner.
    cairo_save(cr);
    cairo_translate(cr, at.X, at.Y + width);
    cairo_rotate(cr, -std::numbers::pi / 2);
    Text({}, font, text, clip);
    cairo_restore(cr);
    return;
  }
  const TCairoText& laid = fonts.Layout(font, text, at.X, static_cast<double>(at.Y) + face.Cell.Baseline, width);
  for (const TCairoGlyphRun& run : laid.Runs) {
    cairo_set_font_face(cr, run.Face);
    cairo_show_glyphs(cr, laid.Glyphs.data() + run.First, static_cast<int>(run.Count));
  }
  const auto bar = [&](int top) {
    cairo_rectangle(cr, at.X, static_cast<double>(at.Y) + top, width, face.Cell.LineThickness);
    cairo_fill(cr);
  };
  if (font.Style() & fsUnderline) bar(face.Cell.UnderlineTop);
  if (font.Style() & fsStrikeOut) bar(face.Cell.StrikeOutTop);
}

TTextExtent TCairoDevice::MeasureText(const TFont& font, std::string_view text) { return zevo::MeasureText(font, text); }

TColor TCairoDevice::Pixel(int x, int y) {
  if (FBitmap == nullptr) return clNone;
  BeginPixels();
  return FBitmap->PixelColor(x, y);
}

void TCairoDevice::SetPixel(int x, int y, TColor color, const TRect& clip) {
  FillRect({x, y, x + 1, y + 1}, color, clip);
}

void TCairoDevice::CopyPixels(const TRect& dest, const TBitmap& source, const TRect& clip) {
  // Device pixel for device pixel, at the nearest device position.
  const long long left = std::llround(dest.Left * FScale);
  const long long top = std::llround(dest.Top * FScale);
  const TRect within = DeviceClip(clip);
  const long long fromX = std::max<long long>(within.Left, left);
  const long long toX = std::min<long long>(within.Right, left + source.PixelWidth());
  const long long fromY = std::max<long long>(within.Top, top);
  const long long toY = std::min<long long>(within.Bottom, top + source.PixelHeight());
  if (fromX >= toX || fromY >= toY) return;
  std::vector<std::uint32_t> copy;
  const std::uint32_t* pixels = source.ScanLine(0);
  if (&source == FBitmap) {
    copy = source.Pixels();
    pixels = copy.data();
  }
  BeginPixels();
  for (long long y = fromY; y < toY; ++y) {
    const std::uint32_t* in = pixels + (y - top) * source.PixelWidth() + (fromX - left);
    std::memcpy(FBitmap->ScanLine(static_cast<int>(y)) + fromX, in, sizeof(std::uint32_t) * static_cast<std::size_t>(toX - fromX));
  }
  EndPixels();
}

void TCairoDevice::StretchDraw(const TRect& dest, const TBitmap& source, const TRect& clip) {
  const double destWidth = static_cast<double>(dest.Right) - dest.Left;
  const double destHeight = static_cast<double>(dest.Bottom) - dest.Top;
  const bool oneToOne = destWidth == source.Width() && destHeight == source.Height();
  if (FBitmap != nullptr && oneToOne && source.Scale() == FScale) return CopyPixels(dest, source, clip);
  const int width = source.PixelWidth();
  const int height = source.PixelHeight();
  // A bitmap draws straight from the source's pixels (from a copy of its own); a page keeps what it is
  // given until it ends, so it gets a copy, kept for the next drawing of the same picture (a tiled
  // image then goes into the file once).
  const bool borrow = FBitmap != nullptr && &source != FBitmap;
  cairo_surface_t* image = borrow ? cairo_image_surface_create_for_data(
                                        const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(source.ScanLine(0))),
                                        CAIRO_FORMAT_RGB24, width, height, width * 4)
                           : FBitmap != nullptr ? ImageCopy(source)
                                                : PageImage(source);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, width / destWidth, height / destHeight);
  cairo_matrix_translate(&matrix, -dest.Left, -dest.Top);
  cairo_pattern_set_matrix(pattern, &matrix);
  // Pixels drawn at their own size stay sharp; enlarged or reduced ones are filtered.
  cairo_pattern_set_filter(pattern, oneToOne ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  SetClip(clip);
  cairo_t* cr = Context();
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, std::max<double>(dest.Left, clip.Left), std::max<double>(dest.Top, clip.Top),
                  std::min<double>(dest.Right, clip.Right) - std::max<double>(dest.Left, clip.Left),
                  std::min<double>(dest.Bottom, clip.Bottom) - std::max<double>(dest.Top, clip.Top));
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_pattern_destroy(pattern);
  if (image == FPageImage) return;
  cairo_surface_finish(image);
  cairo_surface_destroy(image);
}

cairo_surface_t* TCairoDevice::ImageCopy(const TBitmap& source) {
  const int width = source.PixelWidth();
  const int height = source.PixelHeight();
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < height; ++y)
    std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, source.ScanLine(y),
                sizeof(std::uint32_t) * static_cast<std::size_t>(width));
  cairo_surface_mark_dirty(image);
  return image;
}

cairo_surface_t* TCairoDevice::PageImage(const TBitmap& source) {
  const bool same = FPageImage != nullptr && FPageImageWidth == source.PixelWidth() && FPageImagePixels == source.Pixels();
  if (same) return FPageImage;
  if (FPageImage) cairo_surface_destroy(FPageImage);
  FPageImage = ImageCopy(source);
  FPageImageWidth = source.PixelWidth();
  FPageImagePixels = source.Pixels();
  return FPageImage;
}

}  // namespace zevo
