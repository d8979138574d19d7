// The chart's render quality and its picture on canvases other than its own: PNG files at any scale,
// SVG and PDF files, and the printer.  They all draw from the display lists through PaintTo, the same
// steps as a paint.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "zevo/chart/CustomVexplot.h"
#include "zevo/graphics/StagedFile.h"
#include "zevo/graphics/VectorDocument.h"
#include "zevo/host/Printer.h"
#include "zevo/support/Errors.h"

namespace zevo {

namespace {

// An A4 sheet at 96 pixels per inch and the margin the printed chart keeps from its edges.
constexpr double A4WidthInches = 8.27;
constexpr double A4HeightInches = 11.69;
constexpr double PrintMarginInches = 1;

// Runs one export.  Axes that cannot be mapped and memory refused (beyond TBitmap::MaxPixels or by
// the system) fail it with a message naming the file; anything else a handler throws passes on.  The
// files the export writes through leave no temporary and no half-written file either way.
template <class Export>
TImageResult Guarded(const std::string& fileName, Export&& run) {
  try {
    return run();
  } catch (const EZevoVexplotError& error) {
    return WriteFailure(fileName, error.what());
  } catch (const EOutOfResources& error) {
    return WriteFailure(fileName, error.what());
  } catch (const std::bad_alloc&) {
    return WriteFailure(fileName, "not enough memory");
  }
}

bool ScaleAllowed(double scale) { return std::isfinite(scale) && scale >= TBitmap::MinScale && scale <= TBitmap::MaxScale; }

}  // namespace

void TCustomVexplot::RenderingChanged() {
  PictureChanged();
  FChartBitmap.SetQuality(RenderQuality(), SurfaceScale());
  FDataBitmap.SetQuality(RenderQuality(), SurfaceScale());
  // The bitmaps start blank: without an automatic repaint the host is asked for one.
  if (FAutoRedraw || IsDesigning())
    Paint();
  else
    Invalidate();
}

void TCustomVexplot::PaintTo(TCanvas& canvas) {
  FitMarginsToLabels();
  DrawChartFrame(canvas);
  // A paint draws the data area on a canvas of its own, whose pen, brush and font carry over from the
  // last paint, and the crosshairs on the frame's: the one canvas here takes each state in its turn.
  const TPen framePen = canvas.Pen();
  const TBrush frameBrush = canvas.Brush();
  const TFont frameFont = canvas.Font();
  const TCanvas& dataCanvas = FDataBitmap.Canvas();
  canvas.Pen() = dataCanvas.Pen();
  canvas.Brush() = dataCanvas.Brush();
  canvas.Font() = dataCanvas.Font();
  // The data area is drawn in place, clipped to where its bitmap would lie.
  const TRect saved = canvas.ClipSetting();
  const int dataWidth = std::max(0, Width() - FMarginLeft - FMarginRight - FShadowWidth + 1);
  const int dataHeight = std::max(0, Height() - FMarginTop - FMarginBottom - FShadowWidth + 1);
  canvas.SetClipRect({FMarginLeft, FMarginTop, FMarginLeft + dataWidth, FMarginTop + dataHeight});
  if (dataWidth > 0 && dataHeight > 0) {
    DrawDataBackground(canvas, FMarginLeft, FMarginTop, dataWidth, dataHeight);
    RenderData(canvas, FMarginLeft, FMarginTop, false, 0);
    FOverlays.Draw(TOverlayPlace::opTrace, canvas, {0, 0});
  }
  canvas.SetClipRect(saved);
  canvas.Pen() = framePen;
  canvas.Brush() = frameBrush;
  canvas.Font() = frameFont;
  FOverlays.Draw(TOverlayPlace::opOverChart, canvas, {0, 0});
}

TImageResult TCustomVexplot::SavePngFile(const std::string& fileName) {
  // The chart bitmap is the file's picture only where its pixels may be copied as they are.
  if (!FChartBitmap.Canvas().PixelsReusable()) return SavePngFile(fileName, 1);
  return Guarded(fileName, [&] {
    FitMarginsToLabels();
    RenderChart();
    FOverlays.Draw(TOverlayPlace::opOverChart, FChartBitmap.Canvas(), {0, 0});
    return zevo::SavePngFile(FChartBitmap, fileName);
  });
}

TImageResult TCustomVexplot::SavePngFile(const std::string& fileName, double scale) {
  if (!ScaleAllowed(scale)) return WriteFailure(fileName, "the scale of a PNG file must lie between 0.125 and 16");
  return Guarded(fileName, [&] {
    TBitmap image;
    if (FChartBitmap.Canvas().PixelsReusable()) {
      FitMarginsToLabels();
      RenderChart();
      FOverlays.Draw(TOverlayPlace::opOverChart, FChartBitmap.Canvas(), {0, 0});
      image.SetSize(std::max(1, static_cast<int>(std::lround(Width() * scale))),
                    std::max(1, static_cast<int>(std::lround(Height() * scale))));
      image.Canvas().StretchDraw({0, 0, image.Width(), image.Height()}, FChartBitmap);
    } else {
      image.SetQuality(TRenderQuality::rqSmooth, scale);
      image.SetSize(Width(), Height());
      PaintTo(image.Canvas());
    }
    return zevo::SavePngFile(image, fileName);
  });
}

namespace {

TImageResult SaveVector(TCustomVexplot& chart, TVectorFormat format, const std::string& fileName) {
  return Guarded(fileName, [&] {
    TVectorDocument document(format, fileName, std::max(1, chart.Width()), std::max(1, chart.Height()));
    if (!document.Status().Ok) return document.Status();
    chart.PaintTo(document.Canvas());
    return document.Finish();
  });
}

}  // namespace

TImageResult TCustomVexplot::SaveSvgFile(const std::string& fileName) {
  return SaveVector(*this, TVectorFormat::vfSvg, fileName);
}

TImageResult TCustomVexplot::SavePdfFile(const std::string& fileName) {
  return SaveVector(*this, TVectorFormat::vfPdf, fileName);
}

TImageResult TCustomVexplot::PrintPdfFile(const std::string& fileName) {
  const double ppi = ScreenPixelsPerInch();
  const int pageWidth = static_cast<int>(std::lround(A4WidthInches * ppi));
  const int pageHeight = static_cast<int>(std::lround(A4HeightInches * ppi));
  const int margin = static_cast<int>(std::lround(PrintMarginInches * ppi));
  TPrinter& printer = Printer();
  return Guarded(fileName, [&] {
    const TImageResult opened = printer.BeginPdf(fileName, pageWidth, pageHeight);
    if (!opened.Ok) return opened;
    printer.SetPlacement({margin, margin},
                         FitOnPageZoom(Width(), Height(), pageWidth - 2 * margin, pageHeight - 2 * margin));
    try {
      PaintTo(printer.Canvas());
    } catch (...) {
      printer.Abort();  // the half-drawn page makes no file
      throw;
    }
    return printer.EndDoc();
  });
}

}  // namespace zevo
