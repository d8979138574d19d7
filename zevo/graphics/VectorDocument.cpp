/*
 * Opens an SVG or PDF cairo surface on the staged file's temporary name and draws on it through a
 * cairo device and a canvas that live until Finish. FResult is set from the surface's status at
 * creation and replaced at Finish only while it still reports success. Finish releases canvas,
 * then device, then finishes the surface, and only then commits or discards the staged file.
 */
#include "zevo/graphics/VectorDocument.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>

#include "zevo/graphics/CairoDevice.h"
#include "zevo/graphics/StagedFile.h"

namespace zevo {

struct TVectorDocument::TSurface {
  cairo_surface_t* Surface = nullptr;
  ~TSurface() {
    if (Surface) cairo_surface_destroy(Surface);
  }
};

namespace {
constexpr double PointsPerInch = 72;
// Far beyond any page a program draws; keeps the page size finite for the file formats.
constexpr int MaxPageUnits = 1 << 20;
}  // namespace

TVectorDocument::TVectorDocument(TVectorFormat format, const std::string& fileName, int width, int height,
                                 int unitsPerInch)
    : FFile(std::make_unique<TStagedFile>(fileName)), FSurface(std::make_unique<TSurface>()), FFormat(format) {
  width = std::clamp(width, 1, MaxPageUnits);
  height = std::clamp(height, 1, MaxPageUnits);
  // A resolution of zero or below falls back to 96 units per inch.
  if (unitsPerInch <= 0) unitsPerInch = 96;
  double pageUnits = 1;
  if (format == TVectorFormat::vfSvg) {
    FSurface->Surface = cairo_svg_surface_create(FFile->WriteName().c_str(), width, height);
    cairo_svg_surface_set_document_unit(FSurface->Surface, CAIRO_SVG_UNIT_PX);
  } else {
    // Canvas units become PDF points: at 96 units per inch each unit is 72 / 96 = 0.75 points, so
    // an 800 x 600 canvas page is 600 x 450 points.
    pageUnits = PointsPerInch / unitsPerInch;
    FSurface->Surface = cairo_pdf_surface_create(FFile->WriteName().c_str(), width * pageUnits, height * pageUnits);
  }
  const cairo_status_t status = cairo_surface_status(FSurface->Surface);
  // The device and canvas below are made whatever the status, so Canvas() can be called on a
  // failed document too.
  if (status != CAIRO_STATUS_SUCCESS)
    FResult = WriteFailure(fileName, cairo_status_to_string(status));
  else
    FResult = {true, ""};
  FDevice = std::make_unique<TCairoDevice>(FSurface->Surface, TRect{0, 0, width, height}, pageUnits);
  FCanvas = std::make_unique<TCanvas>(*FDevice);
  FCanvas->SetPixelsPerInch(unitsPerInch);
}

TVectorDocument::~TVectorDocument() = default;

void TVectorDocument::SetPlacement(TPoint origin, double zoom) { FDevice->SetPlacement(origin.X, origin.Y, zoom); }

void TVectorDocument::NewPage() {
  // Once finished, the surface takes no more pages.
  if (FFormat == TVectorFormat::vfPdf && !FFinished) cairo_surface_show_page(FSurface->Surface);
}

TImageResult TVectorDocument::Finish() {
  if (FFinished) return FResult;
  FFinished = true;
  // The device lets go of the page first, then the file is completed.
  FCanvas.reset();
  FDevice.reset();
  cairo_surface_finish(FSurface->Surface);
  const cairo_status_t status = cairo_surface_status(FSurface->Surface);
  // A failure found at construction is kept; otherwise the finished surface's status decides.
  if (FResult.Ok && status != CAIRO_STATUS_SUCCESS) FResult = WriteFailure(FFile->FileName(), cairo_status_to_string(status));
  if (FResult.Ok)
    FResult = FFile->Commit();
  else
    FFile->Discard();
  return FResult;
}

}  // namespace zevo
