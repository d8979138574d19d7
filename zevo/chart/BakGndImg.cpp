/*
 * Keeps the settings of the data-area background, and each setter reports a change through
 * Changed. Fill paints either the plain chart colour with an optional area over it, or an image.
 * LoadImage caches the decoded image, keyed by path, size and modification time, and bumps a read
 * count on each real read. A file that cannot be read clears Name. BeginReading and EndReading
 * delay cutting Name down to its file name until IncludePath has been read.
 */
#include "zevo/chart/BakGndImg.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/ImageFile.h"

namespace zevo {

namespace {

// What follows the last directory or drive separator.
std::string FileNamePart(const std::string& path) {
  // Both Windows and POSIX separators and a drive colon count: "C:\pics\a.bmp" gives "a.bmp". A
  // name with no separator is returned whole.
  const std::size_t cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A filled rectangle between two corners given in either order, covering the lower bounds and not
// the upper ones, as the canvas's own rectangles do.
void FillBetween(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  // Sorting the corners lets callers pass mapped bounds whatever the axis direction.
  canvas.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

}  // namespace

// The decoded image and the identity of the file it came from: a file replaced on disk differs in
// size or modification time and is read again.
struct TBakGndImg::TImageCache {
  std::string Path;
  std::filesystem::path File;  // Path, kept built: repaints look at the file without allocating
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Modified{};
  TBitmap Image;
};

TBakGndImg::TBakGndImg() = default;
TBakGndImg::~TBakGndImg() = default;

void TBakGndImg::SetName(const std::string& name) {
  CheckTextLength(name, "Name");
  FName = FIncludePath || FReading ? name : FileNamePart(name);
  Changed();
}

void TBakGndImg::EndReading() {
  FReading = false;
  if (!FIncludePath) FName = FileNamePart(FName);
}

void TBakGndImg::SetIncludePath(bool value) {
  FIncludePath = value;
  // Turning IncludePath back on does not restore a directory that was already cut off.
  if (!value) FName = FileNamePart(FName);
  Changed();
}

void TBakGndImg::SetFillMode(TBkgFill value) {
  FFillMode = value;
  Changed();
}

void TBakGndImg::SetAreaMode(TBGAreaMode value) {
  FAreaMode = value;
  Changed();
}

void TBakGndImg::SetAreaColor(TColor value) {
  FAreaColor = value;
  Changed();
}

void TBakGndImg::SetAreaLeft(double value) {
  FAreaLeft = FiniteValue(value, "AreaLeft");
  Changed();
}

void TBakGndImg::SetAreaRight(double value) {
  FAreaRight = FiniteValue(value, "AreaRight");
  Changed();
}

void TBakGndImg::SetAreaTop(double value) {
  FAreaTop = FiniteValue(value, "AreaTop");
  Changed();
}

void TBakGndImg::SetAreaBottom(double value) {
  FAreaBottom = FiniteValue(value, "AreaBottom");
  Changed();
}

// The cached image and the read count are not copied, so this object reads its own file at its
// next fill.
void TBakGndImg::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TBakGndImg*>(&source);
  if (other == nullptr) return TPersistent::Assign(source);
  if (other == this) return;
  FName = other->FName;
  FIncludePath = other->FIncludePath;
  FFillMode = other->FFillMode;
  FAreaMode = other->FAreaMode;
  FAreaColor = other->FAreaColor;
  FAreaLeft = other->FAreaLeft;
  FAreaRight = other->FAreaRight;
  FAreaTop = other->FAreaTop;
  FAreaBottom = other->FAreaBottom;
}

void TBakGndImg::AssignTo(TPersistent& dest) const {
  // The check comes before handing over to dest's Assign, which accepts any source and falls back
  // to TPersistent::Assign.
  if (dynamic_cast<const TBakGndImg*>(&dest) == nullptr) AssignError(this, dest);
  dest.Assign(*this);
}

std::span<const TPropertyInfo> TBakGndImg::PublishedProperties() const {
  // Built once and shared by every instance. Name comes before IncludePath, which is why
  // BeginReading keeps Name whole until EndReading.
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&TBakGndImg::Name, &TBakGndImg::SetName>("Name"),
      Property<&TBakGndImg::IncludePath, &TBakGndImg::SetIncludePath>("IncludePath"),
      Property<&TBakGndImg::FillMode, &TBakGndImg::SetFillMode>("FillMode"),
      Property<&TBakGndImg::AreaMode, &TBakGndImg::SetAreaMode>("AreaMode"),
      ColorProperty<&TBakGndImg::AreaColor, &TBakGndImg::SetAreaColor>("AreaColor"),
      Property<&TBakGndImg::AreaLeft, &TBakGndImg::SetAreaLeft>("AreaLeft"),
      Property<&TBakGndImg::AreaRight, &TBakGndImg::SetAreaRight>("AreaRight"),
      Property<&TBakGndImg::AreaTop, &TBakGndImg::SetAreaTop>("AreaTop"),
      Property<&TBakGndImg::AreaBottom, &TBakGndImg::SetAreaBottom>("AreaBottom"),
  });
  return table;
}

// ---- filling ----

void TBakGndImg::Fill(TCanvas& canvas, const TRect& area, const TLayerMapping& mapping, const TBackgroundFill& chart) {
  // These styles are set fresh at each fill, so rectangles fill solid and outlines draw in copy
  // mode whatever the canvas held before.
  canvas.Pen().Style = TPenStyle::psSolid;
  canvas.Pen().Mode = TPenMode::pmCopy;
  canvas.Brush().Style = TBrushStyle::bsSolid;
  // Areas are painted only when there is no image; they go on top of the plain fill.
  if (FName.empty()) {
    FillPlain(canvas, area, chart);
    FillAreas(canvas, area, mapping, chart);
    return;
  }
  const TBitmap* image = LoadImage();
  if (image == nullptr) {
    FillPlain(canvas, area, chart);
    // Clearing Name (which notifies) makes later fills take the empty-name branch without touching
    // the file system.
    SetName("");
    return;
  }
  FillImage(canvas, area, chart, *image);
}

void TBakGndImg::FillPlain(TCanvas& canvas, const TRect& area, const TBackgroundFill& chart) const {
  canvas.Brush().Color = chart.ChartColor;
  canvas.Pen().Color = chart.ChartFrameColor;
  canvas.Rectangle(area);
}

void TBakGndImg::FillAreas(TCanvas& canvas, const TRect& area, const TLayerMapping& mapping,
                           const TBackgroundFill& chart) const {
  // With bamNone nothing is set or drawn, so the bamNone case of the switch below is never
  // reached.
  if (FAreaMode == TBGAreaMode::bamNone) return;
  canvas.Brush().Color = FAreaColor;
  // The pen matches the brush so the rectangles show no visible outline.
  canvas.Pen().Color = FAreaColor;
  TPoint p1 = mapping.WorldToPixel(chart.Layer, FAreaLeft, FAreaTop);
  TPoint p2 = mapping.WorldToPixel(chart.Layer, FAreaRight, FAreaBottom);
  ClampToCanvas(p1.X, p1.Y);
  ClampToCanvas(p2.X, p2.Y);
  // The mapping gives control pixels, and the margin is the control pixel that the area's top-left
  // corner stands for. For example, area.Left 0, MarginLeft 40 and p1.X 140 give x1 = 100.
  const int x1 = area.Left + p1.X - chart.MarginLeft, x2 = area.Left + p2.X - chart.MarginLeft;
  const int y1 = area.Top + p1.Y - chart.MarginTop, y2 = area.Top + p2.Y - chart.MarginTop;
  const int l = area.Left, t = area.Top, r = area.Right, b = area.Bottom;
  // Edge pieces run across the full other dimension of the area. In bamRectInv the pieces overlap
  // at the corners, which shows nothing because all are one colour.
  const auto left = [&] { FillBetween(canvas, l, t, x1, b); };
  const auto right = [&] { FillBetween(canvas, x2, t, r, b); };
  const auto top = [&] { FillBetween(canvas, l, t, r, y1); };
  const auto bottom = [&] { FillBetween(canvas, l, y2, r, b); };
  switch (FAreaMode) {
    case TBGAreaMode::bamNone:
      break;
    case TBGAreaMode::bamLeft:
      left();
      break;
    case TBGAreaMode::bamRight:
      right();
      break;
    case TBGAreaMode::bamTop:
      top();
      break;
    case TBGAreaMode::bamBottom:
      bottom();
      break;
    case TBGAreaMode::bamVStripe:
      FillBetween(canvas, x1, t, x2, b);
      break;
    case TBGAreaMode::bamHStripe:
      FillBetween(canvas, l, y1, r, y2);
      break;
    case TBGAreaMode::bamRect:
      FillBetween(canvas, x1, y1, x2, y2);
      break;
    case TBGAreaMode::bamRectInv:
      top();
      bottom();
      left();
      right();
      break;
    case TBGAreaMode::bamVStripeInv:
      left();
      right();
      break;
    case TBGAreaMode::bamHStripeInv:
      top();
      bottom();
      break;
  }
}

void TBakGndImg::FillImage(TCanvas& canvas, const TRect& area, const TBackgroundFill& chart,
                           const TBitmap& image) const {
  const int iw = image.Width(), ih = image.Height();
  const int x0 = area.Left, y0 = area.Top;
  switch (FFillMode) {
    case TBkgFill::bfSimple:
      FillPlain(canvas, area, chart);
      // The image keeps its own size at the top-left corner; the plain colour covers the rest.
      canvas.StretchDraw({x0, y0, x0 + iw, y0 + ih}, image);
      break;
    case TBkgFill::bfStretch:
      // The image covers the whole area, so no plain fill is drawn first.
      canvas.StretchDraw(area, image);
      break;
    case TBkgFill::bfTile: {
      // An image without pixels has nothing to tile; the plain colour stands in for it.
      if (iw <= 0 || ih <= 0) return FillPlain(canvas, area, chart);
      // This is a ceiling division, so the last tile may run past the edge. For example, width 250
      // with iw 100 gives 249 / 100 + 1 = 3 columns; width 200 gives 2.
      const int columns = (area.Width() - 1) / iw + 1;
      const int rows = (area.Height() - 1) / ih + 1;
      for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rows; ++j)
          canvas.StretchDraw({x0 + (i - 1) * iw, y0 + (j - 1) * ih, x0 + i * iw, y0 + j * ih}, image);
      break;
    }
  }
}

const TBitmap* TBakGndImg::LoadImage() {
  // With an unchanged name the stored path is reused; otherwise `named` is built and `file` binds
  // to it.
  const bool sameName = FImage && FImage->Path == FName;
  std::filesystem::path named;
  const std::filesystem::path& file = sameName ? FImage->File : (named = FName);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A failed look at the file keeps the cache but returns nullptr, and Fill then clears Name.
  if (error) return nullptr;
  const auto modified = std::filesystem::last_write_time(file, error);
  if (error) return nullptr;
  if (sameName && FImage->Size == size && FImage->Modified == modified) return &FImage->Image;
  // The count rises before decoding, so a failed read also changes it, and SameImage with an older
  // count answers false.
  ++FImageReads;
  auto fresh = std::make_unique<TImageCache>();
  fresh->File = file;
  if (!LoadBmpFile(FName, fresh->Image).Ok) {
    // The cache is dropped on failure so that a stale image never matches the name again.
    FImage.reset();
    return nullptr;
  }
  fresh->Path = FName;
  fresh->Size = size;
  fresh->Modified = modified;
  FImage = std::move(fresh);
  return &FImage->Image;
}

}  // namespace zevo
