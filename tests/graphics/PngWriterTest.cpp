/*
 * Checks that SavePngFile writes a bitmap as an opaque RGB PNG whose pixels libpng's simplified
 * reader decodes back unchanged, that it replaces an existing file, and that each failure returns
 * Ok false with an error starting "Cannot write '<path>': ". ReadPng decodes through libpng
 * independently of the writer. The PngWriter fixture gives each test an empty temporary directory
 * named after the test, so Files() can confirm that nothing but the expected names is left behind.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/ImageFile.h"

namespace zevo {
namespace {

// Result of ReadPng: Ok stays false if either libpng step fails, Format is the layout stored in
// the file, and Rgb holds 3 bytes per pixel, rows top to bottom.
struct TPngImage {
  bool Ok = false;
  int Width = 0;
  int Height = 0;
  png_uint_32 Format = 0;
  std::vector<std::uint8_t> Rgb;
};

// Reads a PNG with libpng's own reader, as RGB bytes.
TPngImage ReadPng(const std::string& path) {
  TPngImage result;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
  // The file's own format is saved before it is overwritten, because setting PNG_FORMAT_RGB asks
  // libpng to convert to 3 bytes per pixel.
  result.Format = image.format;
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE uses the format just set, so a 3x2 image needs 3 * 2 * 3 = 18 bytes; a row
  // stride of 0 below means rows packed back to back.
  result.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.Rgb.data(), 0, nullptr)) return result;
  result.Ok = true;
  result.Width = static_cast<int>(image.width);
  result.Height = static_cast<int>(image.height);
  return result;
}

class PngWriter : public ::testing::Test {
 protected:
  // Named after the running test, so different tests never share a directory.
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() /
      ("zevo-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    // Clearing first removes leftovers from an interrupted earlier run, so Files() sees only this
    // test's output.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Lists only direct entries, in directory order.
    for (const auto& entry : std::filesystem::directory_iterator(Dir)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(PngWriter, RoundTripsEveryPixelAsOpaqueRgb) {
  TBitmap bitmap(3, 2);
  const TColor colors[2][3] = {{clRed, clLime, clBlue}, {RGB(1, 2, 3), clBlack, RGB(254, 128, 7)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) bitmap.Canvas().SetPixel(x, y, colors[y][x]);
  const std::string path = (Dir / "out.png").string();
  const TImageResult written = SavePngFile(bitmap, path);
  ASSERT_TRUE(written.Ok) << written.Error;
  EXPECT_TRUE(written.Error.empty());

  const TPngImage image = ReadPng(path);
  ASSERT_TRUE(image.Ok);
  EXPECT_EQ(image.Format, static_cast<png_uint_32>(PNG_FORMAT_RGB));  // no alpha, not grey, not palette
  ASSERT_EQ(image.Width, 3);
  ASSERT_EQ(image.Height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Pixel (x, y) starts at byte (y * 3 + x) * 3; for example, (2, 1) starts at 15, the last
      // three of 18 bytes.
      const std::uint8_t* p = &image.Rgb[(y * 3 + x) * 3];
      EXPECT_EQ(RGB(p[0], p[1], p[2]), colors[y][x]) << x << "," << y;
    }
  // A single entry shows that the writer left no temporary file beside the PNG.
  EXPECT_EQ(Files(), std::vector<std::string>{"out.png"});
}

TEST_F(PngWriter, ReplacesAnExistingFile) {
  const std::string path = (Dir / "out.png").string();
  std::ofstream(path) << "old contents";
  TBitmap bitmap(2, 2);
  ASSERT_TRUE(SavePngFile(bitmap, path).Ok);
  const TPngImage image = ReadPng(path);
  ASSERT_TRUE(image.Ok);
  // 2 x 2 pixels at 3 bytes each give 12 bytes, all 0xFF.
  EXPECT_EQ(image.Rgb, std::vector<std::uint8_t>(12, 0xFF));  // a new bitmap is white
}

// The cases are a missing parent directory, a path that is a non-empty directory, a
// default-constructed bitmap, and a device that fails when flushed; each must fail and leave only
// "taken".
TEST_F(PngWriter, FailuresAreReportedAndLeaveNoFiles) {
  std::filesystem::create_directories(Dir / "taken" / "inside");
  TBitmap bitmap(2, 2);
  TBitmap empty;
  struct TCase {
    const TBitmap& Source;
    std::string Path;
  };
  // /dev/full takes the file and refuses it when it is flushed.
  for (const TCase& c : {TCase{bitmap, (Dir / "no" / "such" / "dir.png").string()},
                         TCase{bitmap, (Dir / "taken").string()}, TCase{empty, (Dir / "empty.png").string()},
                         TCase{bitmap, "/dev/full"}}) {
    const TImageResult result = SavePngFile(c.Source, c.Path);
    EXPECT_FALSE(result.Ok) << c.Path;
    // rfind with position 0 returns 0 only when Error starts with the prefix.
    EXPECT_EQ(result.Error.rfind("Cannot write '" + c.Path + "': ", 0), 0u) << result.Error;
    EXPECT_EQ(Files(), std::vector<std::string>{"taken"}) << c.Path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(Dir / "taken" / "inside"));
}

}  // namespace
}  // namespace zevo
