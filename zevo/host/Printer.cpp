/*
 * Holds the process's printer and the screen resolution in function-local statics, and switches
 * the printer's canvas among a raster page, a PDF document and a page image according to
 * FDocument. BeginPdf and BeginImage each close any open document through EndDoc first, and set
 * FDocument only once the new target exists, so a failed start leaves nothing open. EndDoc
 * finishes a PDF and then always runs Abort, which drops the PDF, shrinks the image to 0 x 0 and
 * returns to dNone.
 */
#include "zevo/host/Printer.h"

#include <algorithm>
#include <string>

#include "zevo/graphics/VectorDocument.h"
#include "zevo/persistence/Object.h"

namespace zevo {

namespace {
int& ScreenResolution() {
  static int ppi = 96;
  return ppi;
}

void Blank(TBitmap& page) {
  TCanvas& canvas = page.Canvas();
  canvas.Brush().Color = clWhite;
  canvas.FillRect({0, 0, page.Width(), page.Height()});
}
}  // namespace

// The negated tests also send NaN sizes to 1. Example: 2000 x 1000 in a room of 800 x 1000 gives
// min(1, 0.4, 1) = 0.4.
double FitOnPageZoom(double width, double height, double roomWidth, double roomHeight) {
  if (!(width > 0) || !(height > 0)) return 1;
  return std::min({1.0, roomWidth / width, roomHeight / height});
}

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() = default;

TCanvas& TPrinter::Canvas() {
  switch (FDocument) {
    case TDocument::dPdf: return FPdf->Canvas();
    case TDocument::dImage: return FImage.Canvas();
    case TDocument::dNone: break;
  }
  return FPage.Canvas();
}

void TPrinter::SetPixelsPerInch(int ppi) {
  // Zero or negative values fall back to 600, the starting resolution.
  FPixelsPerInch = ppi > 0 ? ppi : 600;
}

TImageResult TPrinter::BeginPdf(const std::string& fileName, int width, int height) {
  EndDoc();
  auto document = std::make_unique<TVectorDocument>(TVectorFormat::vfPdf, fileName, width, height, ScreenPixelsPerInch());
  const TImageResult status = document->Status();
  if (!status.Ok) return status;
  FPdf = std::move(document);
  FDocument = TDocument::dPdf;
  return status;
}

TImageResult TPrinter::BeginImage(int width, int height, double zoom) {
  EndDoc();
  // Any zoom outside (0, 1], NaN included, counts as 1.
  if (!(zoom > 0 && zoom <= 1)) zoom = 1;
  try {
    // The scale is device pixels per screen pixel: at 600 and 96 pixels per inch with zoom 0.5 it
    // is 600 / 96 x 0.5 = 3.125.
    FImage.SetQuality(TRenderQuality::rqSmooth, static_cast<double>(FPixelsPerInch) / ScreenPixelsPerInch() * zoom);
    FImage.SetSize(width, height);
  } catch (const EOutOfResources& error) {
    return {false, "Cannot print a page of " + std::to_string(width) + " x " + std::to_string(height) + " pixels at " +
                       std::to_string(FPixelsPerInch) + " pixels per inch: " + error.what()};
  }
  FImage.Canvas().SetPixelsPerInch(ScreenPixelsPerInch());
  Blank(FImage);
  FDocument = TDocument::dImage;
  return {true, ""};
}

void TPrinter::SetPlacement(TPoint origin, double zoom) {
  if (FDocument == TDocument::dPdf) FPdf->SetPlacement(origin, zoom);
}

void TPrinter::NewPage() {
  if (FDocument == TDocument::dPdf) FPdf->NewPage();
  if (FDocument == TDocument::dImage) Blank(FImage);
}

TImageResult TPrinter::EndDoc() {
  TImageResult result{true, ""};
  if (FDocument == TDocument::dPdf) result = FPdf->Finish();
  Abort();
  return result;
}

void TPrinter::Abort() {
  FPdf.reset();
  // The image's memory goes with the document.
  FImage.SetSize(0, 0);
  FDocument = TDocument::dNone;
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

int ScreenPixelsPerInch() { return ScreenResolution(); }

// Zero or negative values fall back to 96.
void SetScreenPixelsPerInch(int ppi) { ScreenResolution() = ppi > 0 ? ppi : 96; }

}  // namespace zevo
