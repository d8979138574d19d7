#pragma once
// The printer.  Drawing code recognises it by comparing a target canvas with the printer's canvas
// (identity) and asks it for its resolution, so that marks take their printer forms and fonts their
// physical size.  Without an open document its canvas is a raster page in printer pixels.  A document
// prints a picture made for the screen: its canvas measures in pixels of the screen, so the picture
// keeps its size on paper, and draws smoothly at the printer's resolution, either into a PDF file or
// into an image that a host sends to a real printer.
#include <memory>
#include <string>

#include "zevo/Export.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/ImageFile.h"

namespace zevo {

class TVectorDocument;

// The zoom that fits a picture of width x height into a room of roomWidth x roomHeight (any one
// unit): 1 when it fits, else the reduction that keeps its aspect and fills the tighter side.  Pictures
// print at their own size unless they would not fit the page.
ZEVO_EXPORT double FitOnPageZoom(double width, double height, double roomWidth, double roomHeight);

// Prints pictures into a PDF file or into page images for a host's printer; the one printer of the
// process is Printer().
class ZEVO_EXPORT TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The page being printed: that of the open document, else the raster page.
  TCanvas& Canvas();
  // The raster page, or the image of an open image document.
  TBitmap& Page() { return FDocument == TDocument::dImage ? FImage : FPage; }
  // The printer's resolution in pixels per inch (600 unless told otherwise).
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi);

  // Starts a PDF file whose pages are width x height pixels of the screen (an A4 page: 794 x 1123 at
  // 96 pixels per inch).  A file that cannot be made gives an error and opens nothing.
  TImageResult BeginPdf(const std::string& fileName, int width, int height);
  // Starts printing into an image of width x height pixels of the screen at the printer's resolution
  // (Page), for a host to hand to its printer after each page.  A `zoom` below 1 (a chart reduced to
  // fit the paper; other values count as 1) draws the picture that much smaller, in fewer pixels.  The
  // image holds at most TBitmap::MaxPixels device pixels (a 2200 x 2200 chart at 600 pixels per inch,
  // unreduced, is beyond it): a larger one, or one the system has no memory for, gives an error and
  // opens nothing.
  TImageResult BeginImage(int width, int height, double zoom = 1);
  // Whether a document is open (from BeginPdf or BeginImage until EndDoc or Abort).
  bool Printing() const { return FDocument != TDocument::dNone; }
  // Where later drawing goes on a PDF page: canvas (0, 0) at `origin`, enlarged by `zoom`; a reduced
  // picture reaches as far as the page does.
  void SetPlacement(TPoint origin, double zoom);
  // The next page: a new PDF page, or the image blank again.
  void NewPage();
  // Closes the document (its canvas goes); reports whether a PDF file was written completely.
  TImageResult EndDoc();
  // Closes the document without finishing it: a PDF file is not made and what was there stays.
  void Abort();

 private:
  enum class TDocument : std::uint8_t { dNone, dPdf, dImage };
  TBitmap FPage;
  TBitmap FImage;
  std::unique_ptr<TVectorDocument> FPdf;
  TDocument FDocument = TDocument::dNone;
  int FPixelsPerInch = 600;
};

// The application's printer (one per process, as the framework has it).
ZEVO_EXPORT TPrinter& Printer();
// Whether drawing on `canvas` prints: it is the printer's current canvas.
inline bool IsPrinterCanvas(const TCanvas& canvas) { return &canvas == &Printer().Canvas(); }

// Resolution of the screen, in pixels per inch (96 unless told otherwise).
ZEVO_EXPORT int ScreenPixelsPerInch();
ZEVO_EXPORT void SetScreenPixelsPerInch(int ppi);

}  // namespace zevo
