#pragma once
// An SVG or PDF file drawn through a canvas in smooth quality: lines stay lines, figures stay figures
// and, in PDF, text stays text that can be searched and copied.  The canvas measures in `unitsPerInch`
// units per inch (96: one unit per pixel of the screen); SVG files keep one user unit per canvas unit,
// PDF pages measure in points.
#include <memory>
#include <string>

#include "zevo/graphics/Canvas.h"
#include "zevo/graphics/ImageFile.h"

namespace zevo {

enum class TVectorFormat : std::uint8_t { vfSvg, vfPdf };

class TCairoDevice;
class TStagedFile;

class TVectorDocument {
 public:
  // Opens a temporary file beside `fileName` (StagedFile.h) with a first page of width x height canvas
  // units (at least one unit each).  A file that cannot be made leaves the document failed: drawing
  // goes nowhere and Finish reports why.
  TVectorDocument(TVectorFormat format, const std::string& fileName, int width, int height, int unitsPerInch = 96);
  // A document not finished (its drawing failed or threw) makes no file: what was at `fileName` stays.
  ~TVectorDocument();
  TVectorDocument(const TVectorDocument&) = delete;
  TVectorDocument& operator=(const TVectorDocument&) = delete;

  // Whether the file could be made (and, after Finish, written completely).
  const TImageResult& Status() const { return FResult; }
  // Valid until Finish.
  TCanvas& Canvas() { return *FCanvas; }
  // Where later drawing goes: canvas (0, 0) at `origin` canvas units of the page, enlarged by `zoom`.
  void SetPlacement(TPoint origin, double zoom);
  // Ends the page and starts another of the same size (an SVG file has one page: nothing happens).
  void NewPage();
  // Writes the end of the file and moves it into place; the result says whether everything reached it,
  // naming the file and the reason if not, and a failure leaves what was there before.  Idempotent.
  TImageResult Finish();

 private:
  struct TSurface;
  // Declared before the surface, so that an unfinished surface is let go of before its file goes.
  std::unique_ptr<TStagedFile> FFile;
  std::unique_ptr<TSurface> FSurface;
  std::unique_ptr<TCairoDevice> FDevice;
  std::unique_ptr<TCanvas> FCanvas;
  TVectorFormat FFormat;
  TImageResult FResult;
  bool FFinished = false;
};

}  // namespace zevo
