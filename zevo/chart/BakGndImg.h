#pragma once
// The background of the data area: the plain chart colour, optionally with an area painted between
// world bounds, or an image read from a Windows bitmap file, placed at the corner, stretched or tiled.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zevo/Export.h"
#include "zevo/chart/LayerMapping.h"
#include "zevo/graphics/Canvas.h"
#include "zevo/persistence/Object.h"
#include "zevo/persistence/Published.h"
#include "zevo/persistence/SettingsObject.h"
#include "zevo/support/Enums.h"

namespace zevo {

class TBitmap;

// What the chart tells the background about itself at each fill.
struct ZEVO_EXPORT TBackgroundFill {
  TColor ChartColor = clWhite;       // the plain colour of the data area (TCustomVexplot::ChartColor)
  TColor ChartFrameColor = clBlack;  // the outline of the plain fill (TCustomVexplot::ChartFrameColor)
  int Layer = 1;  // the chart's current drawing layer: maps the area bounds
  // The control pixel that the fill rectangle's top-left corner stands for.
  int MarginLeft = 0;
  int MarginTop = 0;  // the y of that pixel (MarginLeft is its x)
};

// The settings of the data area's background (TCustomVexplot::BackGroundImg): an image file, or the
// plain chart colour with an area between world bounds painted over it.
// Every property change is reported through OnChange.
class ZEVO_EXPORT TBakGndImg : public TSettingsObject {
 public:
  TBakGndImg();
  ~TBakGndImg() override;
  TBakGndImg(const TBakGndImg&) = delete;
  TBakGndImg& operator=(const TBakGndImg&) = delete;

  std::string_view ClassName() const override { return "TBakGndImg"; }

  // The Windows bitmap file shown over the whole data area; empty (the default) for none.  A name
  // without a directory is looked up in the current directory.  A file that cannot be read is
  // dropped at the next fill (see Fill).
  const std::string& Name() const { return FName; }
  // Keeps only the file-name part unless IncludePath is set (or a description is being read).
  void SetName(const std::string& name);
  // Whether Name keeps the file's directory (default false: the file name alone).
  bool IncludePath() const { return FIncludePath; }
  // Turning it off also cuts Name down to its file-name part.
  void SetIncludePath(bool value);
  // How the image covers the data area: at its own size at the top-left corner over the plain colour
  // (bfSimple), stretched over all of it (bfStretch, the default) or repeated from the top-left
  // corner (bfTile).
  TBkgFill FillMode() const { return FFillMode; }
  void SetFillMode(TBkgFill value);
  // Which part of the data area is painted in AreaColor when no image is shown: none (the default);
  // from an edge to the bound on that side (bamLeft: from the left edge to AreaLeft, and so on); the
  // stripe between AreaLeft and AreaRight (bamVStripe) or AreaTop and AreaBottom (bamHStripe); the
  // rectangle the four bounds enclose (bamRect); or what lies outside these (the Inv modes).
  TBGAreaMode AreaMode() const { return FAreaMode; }
  void SetAreaMode(TBGAreaMode value);
  // The colour of the area (default 0xDDDDDD, a light grey).
  TColor AreaColor() const { return FAreaColor; }
  void SetAreaColor(TColor value);
  // The area's left bound, a world x of the chart's current layer (default -1).  The four bounds
  // refuse NaN and infinities (EConvertError).
  double AreaLeft() const { return FAreaLeft; }
  void SetAreaLeft(double value);
  // The area's right bound, a world x (default 1).
  double AreaRight() const { return FAreaRight; }
  void SetAreaRight(double value);
  // The area's top bound, a world y (default 1).
  double AreaTop() const { return FAreaTop; }
  void SetAreaTop(double value);
  // The area's bottom bound, a world y (default -1).
  double AreaBottom() const { return FAreaBottom; }
  void SetAreaBottom(double value);

  // Copies the settings of another TBakGndImg without notifying (the change notification stays this
  // object's own); any other class raises the framework's assignment error.
  void Assign(const TPersistent& source) override;
  // Copies this object's settings into `dest`, which must be a TBakGndImg (else the framework's
  // assignment error is raised).
  void AssignTo(TPersistent& dest) const;

  std::span<const TPropertyInfo> PublishedProperties() const override;

  // While the owning chart reads a description, Name is stored whole whatever IncludePath is then,
  // since IncludePath is stored after it; at the end a name without IncludePath is cut down.
  void BeginReading() { FReading = true; }
  // Ends reading: a Name read without IncludePath is cut down to its file-name part.
  void EndReading();

  // Fills `area` of the canvas, which stands for the data area.  A missing or unreadable image gives
  // the plain chart colour and clears Name (notifying), so later fills show no image.
  void Fill(TCanvas& canvas, const TRect& area, const TLayerMapping& mapping, const TBackgroundFill& chart);
  // Image files read so far.  SameImage checks the file as a fill does (reading it again when its size
  // or time changed) and tells whether a fill would draw the image it drew when the count was `reads`:
  // callers that keep what a fill drew know from it that the image is the same.
  std::uint64_t ImageReads() const { return FImageReads; }
  // Whether a fill now would draw the image that the fill at ImageReads() == `reads` drew; false
  // while no image can be shown.
  bool SameImage(std::uint64_t reads) { return !FName.empty() && LoadImage() != nullptr && FImageReads == reads; }

 private:
  void FillPlain(TCanvas& canvas, const TRect& area, const TBackgroundFill& chart) const;
  void FillAreas(TCanvas& canvas, const TRect& area, const TLayerMapping& mapping, const TBackgroundFill& chart) const;
  void FillImage(TCanvas& canvas, const TRect& area, const TBackgroundFill& chart, const TBitmap& image) const;
  // The decoded image, read again when the file's name, size or modification time changed; nullptr
  // when it cannot be read.
  const TBitmap* LoadImage();

  std::string FName;
  bool FIncludePath = false;
  bool FReading = false;
  TBkgFill FFillMode = TBkgFill::bfStretch;
  TBGAreaMode FAreaMode = TBGAreaMode::bamNone;
  TColor FAreaColor = 0xDDDDDD;
  double FAreaLeft = -1;
  double FAreaRight = 1;
  double FAreaTop = 1;
  double FAreaBottom = -1;

  // Decoded image and what identified its file when it was read.
  struct TImageCache;
  std::unique_ptr<TImageCache> FImage;
  std::uint64_t FImageReads = 0;
};

}  // namespace zevo
