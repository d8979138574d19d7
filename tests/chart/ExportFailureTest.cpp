// Exports that fail: every file export of the chart reports the file and the reason, keeps the file
// that was there before byte for byte and leaves no temporary behind, whether the folder is missing,
// the drawing fails or throws, or the picture would be larger than a bitmap may be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChartProbe.h"
#include "ToolOutput.h"
#include "zevo/host/Printer.h"
#include "zevo/chart/CustomVexplot.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

// One kind of export: the render quality set on the chart before Run, the extension of the file
// written beforehand, and the call that writes the file and returns its result.
struct TExport {
  const char* Name;
  const char* Extension;
  TRenderQuality Quality;
  std::function<TImageResult(TCustomVexplot&, const std::string&)> Run;
};

// Seven exports: PNG in both qualities at scale 1 and 2, SVG, PDF and printed PDF. The list is
// built on first use and shared by all tests.
const std::vector<TExport>& Exports() {
  static const std::vector<TExport> exports = {
      {"exact PNG", "png", TRenderQuality::rqExact, [](TCustomVexplot& c, const std::string& f) { return c.SavePngFile(f); }},
      {"exact PNG at 2", "png", TRenderQuality::rqExact, [](TCustomVexplot& c, const std::string& f) { return c.SavePngFile(f, 2); }},
      {"smooth PNG", "png", TRenderQuality::rqSmooth, [](TCustomVexplot& c, const std::string& f) { return c.SavePngFile(f); }},
      {"smooth PNG at 2", "png", TRenderQuality::rqSmooth, [](TCustomVexplot& c, const std::string& f) { return c.SavePngFile(f, 2); }},
      {"SVG", "svg", TRenderQuality::rqSmooth, [](TCustomVexplot& c, const std::string& f) { return c.SaveSvgFile(f); }},
      {"PDF", "pdf", TRenderQuality::rqSmooth, [](TCustomVexplot& c, const std::string& f) { return c.SavePdfFile(f); }},
      {"printed PDF", "pdf", TRenderQuality::rqExact, [](TCustomVexplot& c, const std::string& f) { return c.PrintPdfFile(f); }},
  };
  return exports;
}

class ExportFailure : public ::testing::Test {
 protected:
  // The process id keeps concurrent test processes out of each other's folder. SetUp empties and
  // recreates the folder, and TearDown removes it.
  fs::path Dir = fs::temp_directory_path() / ("zevo_export_failure_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    MakeChart(good);
    MakeChart(broken);
    broken.LayerYSettings(1).SetRangeLow(-5);
    // The setter throws here. Even so, every export of `broken` is expected to fail with the
    // message that a logarithmic axis must not be negative.
    EXPECT_THROW(broken.LayerYSettings(1).SetLogarithmic(true), EZevoVexplotError);
  }
  void TearDown() override { fs::remove_all(Dir); }

  // AutoRedraw is off, so the setup calls below do not repaint.
  static void MakeChart(TCustomVexplot& chart) {
    chart.SetAutoRedraw(false);
    chart.SetBounds(0, 0, 200, 120);
    chart.LayerXSettings(1).SetRangeHigh(100);
    chart.LayerYSettings(1).SetRangeHigh(50);
    chart.SetCaption("Exports");
    chart.Line(10, 20, 90, 40);
  }

  // Sorted, so that comparisons with expected lists do not depend on the order the directory lists
  // its entries in.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A good file of the export's kind, written first so that a failure can be seen to keep it.
  std::string GoodFile(const TExport& e) {
    const std::string file = (Dir / (std::string("chart.") + e.Extension)).string();
    good.SetRenderQuality(e.Quality);
    const TImageResult written = e.Run(good, file);
    EXPECT_TRUE(written.Ok) << written.Error;
    return file;
  }
  // The full error of a failed export. Expected(file, "") is the prefix every error must start
  // with.
  static std::string Expected(const std::string& file, const std::string& reason) {
    return "Cannot write '" + file + "': " + reason;
  }

  TShownChart good;
  TShownChart broken;
};

// For each export, a good file is written first and `broken` then writes to the same name. The
// export must fail with the axis reason, keep the old bytes, leave no other file and not leave the
// printer printing.
TEST_F(ExportFailure, ADrawingThatFailsKeepsThePreviousFile) {
  for (const TExport& e : Exports()) {
    SCOPED_TRACE(e.Name);
    const std::string file = GoodFile(e);
    const std::string before = testing::FileText(file);
    broken.SetRenderQuality(e.Quality);
    const TImageResult result = e.Run(broken, file);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, Expected(file, "layer 1 y axis: Logarithmic axis must not be negative."));
    EXPECT_TRUE(testing::FileText(file) == before) << "the previous file changed";
    EXPECT_EQ(Files(), std::vector<std::string>{fs::path(file).filename().string()});
    EXPECT_FALSE(Printer().Printing());
    fs::remove(file);
  }
}

TEST_F(ExportFailure, ADestinationThatCannotBeWrittenIsNamed) {
  // "plain" is a file, so "plain/chart" has a parent that is not a folder. "folder" is an existing
  // directory, which cannot be written as a file.
  std::ofstream(Dir / "plain") << "not a folder";
  fs::create_directories(Dir / "folder" / "inside");
  const std::vector<std::string> destinations = {(Dir / "missing" / "chart").string(),
                                                 (Dir / "plain" / "chart").string(), (Dir / "folder").string()};
  for (const TExport& e : Exports()) {
    good.SetRenderQuality(e.Quality);
    for (const std::string& file : destinations) {
      SCOPED_TRACE(std::string(e.Name) + " to " + file);
      const TImageResult result = e.Run(good, file);
      EXPECT_FALSE(result.Ok);
      EXPECT_EQ(result.Error.rfind(Expected(file, ""), 0), 0u) << result.Error;
      EXPECT_GT(result.Error.size(), Expected(file, "").size());  // and the reason
      EXPECT_EQ(Files(), (std::vector<std::string>{"folder", "plain"}));
      EXPECT_EQ(testing::FileText(Dir / "plain"), "not a folder");
      EXPECT_TRUE(fs::is_directory(Dir / "folder" / "inside"));
    }
  }
}

// Memory refused in the middle of a drawing (here by a handler of the drawing events) is an ordinary
// failure of the export.
TEST_F(ExportFailure, MemoryRefusedWhileDrawingIsAFailure) {
  struct TRefusal {
    const char* Name;
    std::function<void()> Throw;
    std::string Reason;
  };
  const TRefusal refusals[] = {
      {"bitmap ceiling", [] { throw EOutOfResources("A bitmap of 9000 x 9000 pixels exceeds the limit"); },
       "A bitmap of 9000 x 9000 pixels exceeds the limit"},
      {"system", [] { throw std::bad_alloc(); }, "not enough memory"},
  };
  for (const TExport& e : Exports())
    for (const TRefusal& refusal : refusals) {
      SCOPED_TRACE(std::string(e.Name) + ", " + refusal.Name);
      const std::string file = GoodFile(e);
      const std::string before = testing::FileText(file);
      // The handler runs during drawing, so throwing there refuses memory in the middle of the
      // export.
      good.OnDataRendered = [&](TObject*, TCanvas&, int, int) { refusal.Throw(); };
      TImageResult result;
      // Both kinds are caught by the export and turned into its result: bad_alloc as "not enough
      // memory", EOutOfResources with its own text.
      EXPECT_NO_THROW(result = e.Run(good, file));
      // Reset, so that GoodFile in the next round draws without the throwing handler.
      good.OnDataRendered = nullptr;
      EXPECT_FALSE(result.Ok);
      EXPECT_EQ(result.Error, Expected(file, refusal.Reason));
      EXPECT_TRUE(testing::FileText(file) == before) << "the previous file changed";
      EXPECT_EQ(Files(), std::vector<std::string>{fs::path(file).filename().string()});
      EXPECT_FALSE(Printer().Printing());
      fs::remove(file);
    }
}

// What the export does not know passes on to the caller, but the files are left as they were and the
// next export works.
TEST_F(ExportFailure, AnExceptionFromAHandlerLeavesNoFileBehind) {
  for (const TExport& e : Exports()) {
    SCOPED_TRACE(e.Name);
    const std::string file = GoodFile(e);
    const std::string before = testing::FileText(file);
    good.OnDataRendered = [](TObject*, TCanvas&, int, int) { throw std::runtime_error("handler failed"); };
    // A runtime_error is not one of the refusals above, so it leaves the export and reaches the
    // caller.
    EXPECT_THROW(e.Run(good, file), std::runtime_error);
    good.OnDataRendered = nullptr;
    EXPECT_TRUE(testing::FileText(file) == before) << "the previous file changed";
    EXPECT_EQ(Files(), std::vector<std::string>{fs::path(file).filename().string()});
    EXPECT_FALSE(Printer().Printing());
    const std::string next = (Dir / (std::string("next.") + e.Extension)).string();
    // A fresh export to a new name must succeed, so the thrown one left nothing that blocks the
    // next.
    EXPECT_TRUE(e.Run(good, next).Ok);
    EXPECT_EQ(Files(), (std::vector<std::string>{fs::path(file).filename().string(), fs::path(next).filename().string()}));
    fs::remove(file);
    fs::remove(next);
  }
}

// TBitmap::MaxPixels (8192 x 8192 device pixels) bounds every PNG: a larger one is refused with the
// reason, in both qualities.
TEST_F(ExportFailure, APngLargerThanABitmapMayBeIsRefused) {
  struct TCase {
    TRenderQuality Quality;
    int Side;
    double Scale;
  };
  // Worked numbers: 2200 at 4 gives 8800 x 8800 = 77,440,000 device pixels, and 600 at 16 gives
  // 9600 x 9600 = 92,160,000. Both exceed 8192 x 8192 = 67,108,864.
  for (const TCase& c : {TCase{TRenderQuality::rqExact, 2200, 4}, TCase{TRenderQuality::rqSmooth, 2200, 4},
                         TCase{TRenderQuality::rqSmooth, 600, 16}}) {
    SCOPED_TRACE(::testing::Message() << c.Side << " at " << c.Scale);
    good.SetRenderQuality(c.Quality);
    good.SetBounds(0, 0, c.Side, c.Side);
    const std::string file = (Dir / "large.png").string();
    TImageResult result;
    EXPECT_NO_THROW(result = good.SavePngFile(file, c.Scale));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error.rfind(Expected(file, ""), 0), 0u) << result.Error;
    EXPECT_NE(result.Error.find("exceeds the limit of 67108864 pixels"), std::string::npos) << result.Error;
    // No good file is written first here, so the folder must stay empty, with no partial file or
    // temporary left.
    EXPECT_TRUE(Files().empty());
  }
}

}  // namespace
}  // namespace zevo
