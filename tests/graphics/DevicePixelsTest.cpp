// What a canvas promises about its pixels besides drawing (PixelsReusable, PixelsWritable): the answer
// follows the device of the target through changes of quality, and where pixels are promised writable,
// writing them directly gives what drawing gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/detail/RasterLine.h"
#include "zevo/graphics/detail/RasterSpans.h"
#include "zevo/graphics/VectorDocument.h"

namespace zevo {
namespace {

constexpr int Size = 24;

// A dashed line drawn directly into the target's pixels, the way the chart's streamed runs write them.
void WriteLine(TCanvas& canvas, TPoint a, TPoint b) {
  const TPen& pen = canvas.Pen();
  TRasterSpans spans(canvas.Target(), canvas.ClipRect(), pen.Mode, ColorToRGB(pen.Color),
                     ColorToRGB(canvas.Brush().Color));
  TDash dash = DashOf(pen.Style, canvas.Brush().Style == TBrushStyle::bsSolid);
  RasterThinLine(spans, a, b, dash);
  spans.Finish();
}

void DrawLine(TCanvas& canvas, TPoint a, TPoint b) {
  canvas.MoveTo(a.X, a.Y);
  canvas.LineTo(b.X, b.Y);
}

void Prepare(TBitmap& bitmap, TRenderQuality quality, double scale) {
  bitmap.SetQuality(quality, scale);
  bitmap.SetSize(Size, Size);
  bitmap.Canvas().Pen().Color = clBlue;
  bitmap.Canvas().Pen().Style = TPenStyle::psDash;
}

TEST(DevicePixelsTest, BitmapsAnswerForTheDeviceTheyHaveNow) {
  struct TCase {
    const char* Name;
    TRenderQuality First;
    TRenderQuality Then;  // the bitmap is turned to this after the first
    double Scale;
    bool Promised;
  };
  const TCase cases[] = {
      {"exact", TRenderQuality::rqExact, TRenderQuality::rqExact, 1, true},
      {"smooth at scale 1", TRenderQuality::rqSmooth, TRenderQuality::rqSmooth, 1, false},
      {"smooth at scale 2", TRenderQuality::rqSmooth, TRenderQuality::rqSmooth, 2, false},
      {"exact turned smooth", TRenderQuality::rqExact, TRenderQuality::rqSmooth, 1, false},
      {"smooth turned exact", TRenderQuality::rqSmooth, TRenderQuality::rqExact, 2, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap bitmap;
    Prepare(bitmap, c.First, c.Scale);
    Prepare(bitmap, c.Then, c.Scale);
    const TBitmap& seen = bitmap;
    EXPECT_EQ(seen.Canvas().PixelsReusable(), c.Promised);
    EXPECT_EQ(seen.Canvas().PixelsWritable(), c.Promised);

    // The promise is about pixels: written directly, a line is the drawn one exactly where promised,
    // and differs from the antialiased one where not.
    TBitmap drawn;
    Prepare(drawn, c.Then, c.Scale);
    DrawLine(drawn.Canvas(), {2, 3}, {21, 17});
    WriteLine(bitmap.Canvas(), {2, 3}, {21, 17});
    EXPECT_EQ(bitmap.Pixels() == drawn.Pixels(), c.Promised);
  }
}

TEST(DevicePixelsTest, VectorPagesPromiseNothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zevo-device-pixels";
  std::filesystem::create_directories(dir);
  for (const TVectorFormat format : {TVectorFormat::vfSvg, TVectorFormat::vfPdf}) {
    const std::filesystem::path file = dir / (format == TVectorFormat::vfSvg ? "page.svg" : "page.pdf");
    TVectorDocument document(format, file.string(), Size, Size);
    ASSERT_TRUE(document.Status().Ok) << document.Status().Error;
    EXPECT_FALSE(document.Canvas().PixelsReusable());
    EXPECT_FALSE(document.Canvas().PixelsWritable());
    EXPECT_TRUE(document.Finish().Ok);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zevo
