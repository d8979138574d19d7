// The data-area background: property rules, areas between world bounds and images from files.
#include "zevo/chart/BakGndImg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/support/Enums.h"

namespace zevo::testing {
namespace {

namespace fs = std::filesystem;

// The probe code in Probes and Code tells these three colours apart. Each test therefore needs an
// area colour that differs from both the chart colour and the frame colour.
constexpr TColor Chart = clWhite;
constexpr TColor Frame = clBlack;
constexpr TColor AreaInk = clRed;

// The colour changes with both coordinates, so an image test can tell which source pixel landed on
// which canvas pixel.
TColor Pattern(int x, int y) { return RGB(10 + x * 7, 20 + y * 5, 3 * x + y); }

// A 40 x 30 data area (bitmap 41 x 31) whose layer 1 runs from -2 to 2 on both axes.
class BakGndImgFill : public ::testing::Test {
 protected:
  BakGndImgFill() {
    Geometry = {60, 50, 10, 10, 5, 15, 0};
    std::array<TAxisRange, LayerCount> x{}, y{};
    x.fill({-2, 2, false});
    y.fill({-2, 2, false});
    // Layers are numbered from 1, so index 1 is layer 2. Only layer 2's x axis spans -4..4, which
    // AreasFollowTheGivenLayer depends on. Every other layer keeps -2..2.
    x[1] = {-4, 4, false};
    Mapping.Update(Geometry, x, y);
    // The random seed and the test name are part of the folder name, so tests and repeated runs
    // each write their bitmaps to their own folder.
    Dir = fs::path(::testing::TempDir()) / ("bakgnd_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Dir);
    Image.SetAreaColor(AreaInk);
    // Every notification is counted and must come from Image itself. Tests reset the count before
    // the step they check.
    Image.SetOnChange([this](TObject* sender) {
      ++Notifications;
      EXPECT_EQ(sender, &Image);
    });
  }
  ~BakGndImgFill() override { fs::remove_all(Dir); }

  void Fill(int layer = 1) {
    Out.SetSize(41, 31);
    Image.Fill(Out.Canvas(), {0, 0, 41, 31}, Mapping, {Chart, Frame, layer, 10, 5});
  }

  // 'A' for the area colour, '.' for the chart colour, '#' for the frame, '?' otherwise, at the probe
  // columns 5, 20, 35 of rows 3, 15 and 27, rows separated by '|'.
  std::string Probes() const {
    std::string s;
    for (const int y : {3, 15, 27}) {
      if (!s.empty()) s += '|';
      for (const int x : {5, 20, 35}) s += Code(Out.PixelColor(x, y));
    }
    return s;
  }
  static char Code(TColor c) { return c == AreaInk ? 'A' : c == Chart ? '.' : c == Frame ? '#' : '?'; }

  void UseImageFile(const std::string& file) {
    // IncludePath must be set before SetName. The flag only affects names set after it, and
    // without it the temp folder would be stripped from the stored name.
    Image.SetIncludePath(true);
    Image.SetName((Dir / file).string());
  }

  TChartGeometry Geometry;
  TLayerMapping Mapping;
  TBakGndImg Image;
  TBitmap Out;
  fs::path Dir;
  int Notifications = 0;
};

// ---- properties ----

TEST(BakGndImgProperties, StartWithTheirDefaults) {
  const TBakGndImg image;
  EXPECT_EQ(image.Name(), "");
  EXPECT_FALSE(image.IncludePath());
  EXPECT_EQ(image.FillMode(), TBkgFill::bfStretch);
  EXPECT_EQ(image.AreaMode(), TBGAreaMode::bamNone);
  // The default area bounds -1..1 are what the fill tests probe. On the fixture's -2..2 layer,
  // world -1 and 1 land on columns 10 and 30.
  EXPECT_EQ(image.AreaColor(), 14540253);
  EXPECT_EQ(image.AreaLeft(), -1);
  EXPECT_EQ(image.AreaRight(), 1);
  EXPECT_EQ(image.AreaTop(), 1);
  EXPECT_EQ(image.AreaBottom(), -1);
}

// Backslash, forward slash and a drive colon all count as separators. A name ending in a separator
// keeps an empty file name.
TEST(BakGndImgProperties, NameKeepsOnlyTheFileNameUnlessIncludePathIsSet) {
  struct Case {
    const char* Given;
    const char* Stored;
  } cases[] = {{"C:\\pics\\sky.bmp", "sky.bmp"}, {"C:sky.bmp", "sky.bmp"}, {"pics/sky.bmp", "sky.bmp"},
               {"sky.bmp", "sky.bmp"},           {"pics\\", ""}};
  for (const Case& c : cases) {
    TBakGndImg image;
    image.SetName(c.Given);
    EXPECT_EQ(image.Name(), c.Stored) << c.Given;
  }
}

// Switching IncludePath on does not restore a directory already stripped. Switching it off strips
// the stored path again.
TEST(BakGndImgProperties, IncludePathKeepsTheDirectoryOnlyForLaterNames) {
  TBakGndImg image;
  image.SetName("C:\\pics\\sky.bmp");
  image.SetIncludePath(true);
  EXPECT_EQ(image.Name(), "sky.bmp");
  image.SetName("C:\\pics\\sky.bmp");
  EXPECT_EQ(image.Name(), "C:\\pics\\sky.bmp");
  image.SetIncludePath(false);
  EXPECT_EQ(image.Name(), "sky.bmp");
}

// The first two calls repeat the defaults, yet every one of the nine setters still notifies.
TEST(BakGndImgProperties, EverySetterNotifiesEvenWithoutAChange) {
  TBakGndImg image;
  int calls = 0;
  image.SetOnChange([&](TObject*) { ++calls; });
  image.SetName("");
  image.SetIncludePath(false);
  image.SetFillMode(TBkgFill::bfStretch);
  image.SetAreaMode(TBGAreaMode::bamRect);
  image.SetAreaColor(clRed);
  image.SetAreaLeft(0);
  image.SetAreaRight(0);
  image.SetAreaTop(0);
  image.SetAreaBottom(0);
  EXPECT_EQ(calls, 9);
}

TEST(BakGndImgProperties, AssignCopiesSettingsWithoutNotifyingAndKeepsItsNotification) {
  TBakGndImg source;
  int sourceCalls = 0;
  source.SetIncludePath(true);
  source.SetName("C:\\pics\\sky.bmp");
  source.SetFillMode(TBkgFill::bfTile);
  source.SetAreaMode(TBGAreaMode::bamHStripe);
  source.SetAreaColor(clBlue);
  source.SetAreaLeft(-3);
  source.SetAreaRight(4);
  source.SetAreaTop(5);
  source.SetAreaBottom(-6);
  source.SetOnChange([&](TObject*) { ++sourceCalls; });

  TBakGndImg dest;
  int destCalls = 0;
  dest.SetOnChange([&](TObject*) { ++destCalls; });
  // Assign copies all nine settings as stored values. The full path stays even though dest had
  // IncludePath off, because IncludePath is copied too.
  dest.Assign(source);
  EXPECT_EQ(destCalls, 0);
  EXPECT_EQ(sourceCalls, 0);
  EXPECT_EQ(dest.Name(), "C:\\pics\\sky.bmp");
  EXPECT_TRUE(dest.IncludePath());
  EXPECT_EQ(dest.FillMode(), TBkgFill::bfTile);
  EXPECT_EQ(dest.AreaMode(), TBGAreaMode::bamHStripe);
  EXPECT_EQ(dest.AreaColor(), clBlue);
  EXPECT_EQ(dest.AreaLeft(), -3);
  EXPECT_EQ(dest.AreaRight(), 4);
  EXPECT_EQ(dest.AreaTop(), 5);
  EXPECT_EQ(dest.AreaBottom(), -6);
  dest.SetAreaColor(clRed);  // the notification stayed the destination's own
  EXPECT_EQ(sourceCalls, 0);
  EXPECT_EQ(destCalls, 1);

  TBakGndImg other;
  // AssignTo copies in the other direction, from source into other.
  source.AssignTo(other);
  EXPECT_EQ(other.AreaColor(), clBlue);
}

TEST(BakGndImgProperties, AssignFromAnotherClassRaisesTheAssignmentError) {
  TBakGndImg image;
  const TPersistent unrelated;
  // Both directions reject an object that is not a TBakGndImg with EConvertError.
  EXPECT_THROW(image.Assign(unrelated), EConvertError);
  TPersistent target;
  EXPECT_THROW(image.AssignTo(target), EConvertError);
}

TEST(BakGndImgProperties, PublishesItsPropertiesInStorageOrder) {
  TBakGndImg image;
  std::vector<std::string> names;
  for (const TPropertyInfo& p : image.PublishedProperties()) names.emplace_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "IncludePath", "FillMode", "AreaMode", "AreaColor", "AreaLeft",
                                             "AreaRight", "AreaTop", "AreaBottom"}));
  const auto props = image.PublishedProperties();
  // Text values are parsed by kind: enum names, colour identifiers and decimal numbers.
  FindProperty(props, "AreaMode")->Set(image, "bamVStripeInv");
  FindProperty(props, "AreaColor")->Set(image, "clRed");
  FindProperty(props, "AreaLeft")->Set(image, "-0.5");
  // Setting Name through the property goes through SetName, so with IncludePath off only "b.bmp"
  // is kept.
  FindProperty(props, "Name")->Set(image, "C:\\a\\b.bmp");
  EXPECT_EQ(image.AreaMode(), TBGAreaMode::bamVStripeInv);
  EXPECT_EQ(image.AreaColor(), clRed);
  EXPECT_EQ(image.AreaLeft(), -0.5);
  EXPECT_EQ(FindProperty(props, "Name")->Get(image), "b.bmp");
  EXPECT_EQ(FindProperty(props, "FillMode")->Get(image), "bfStretch");
  // An unknown enum name raises EConvertError rather than being ignored.
  EXPECT_THROW(FindProperty(props, "FillMode")->Set(image, "bfNowhere"), EConvertError);
}

// ---- plain colour and areas ----

TEST_F(BakGndImgFill, WithoutImageTheAreaIsFilledAndOutlined) {
  // The frame runs along columns 0 and 40 and rows 0 and 30, the outer pixels of the 41 x 31
  // rectangle. Filling itself raises no notification.
  Fill();
  EXPECT_EQ(Out.PixelColor(0, 0), Frame);
  EXPECT_EQ(Out.PixelColor(40, 30), Frame);
  EXPECT_EQ(Out.PixelColor(40, 15), Frame);
  EXPECT_EQ(Out.PixelColor(20, 30), Frame);
  EXPECT_EQ(Out.PixelColor(1, 1), Chart);
  EXPECT_EQ(Out.PixelColor(39, 29), Chart);
  EXPECT_EQ(Notifications, 0);
}

// World x -1 and 1 are canvas columns 10 and 30; world y 1 and -1 are canvas rows 7 and 23.
TEST_F(BakGndImgFill, EachAreaModePaintsItsPart) {
  struct Case {
    TBGAreaMode Mode;
    const char* Probes;
  } cases[] = {
      {TBGAreaMode::bamNone, "...|...|..."},       {TBGAreaMode::bamLeft, "A..|A..|A.."},
      {TBGAreaMode::bamRight, "..A|..A|..A"},      {TBGAreaMode::bamTop, "AAA|...|..."},
      {TBGAreaMode::bamBottom, "...|...|AAA"},     {TBGAreaMode::bamVStripe, ".A.|.A.|.A."},
      {TBGAreaMode::bamHStripe, "...|AAA|..."},    {TBGAreaMode::bamRect, "...|.A.|..."},
      {TBGAreaMode::bamRectInv, "AAA|A.A|AAA"},    {TBGAreaMode::bamVStripeInv, "A.A|A.A|A.A"},
      {TBGAreaMode::bamHStripeInv, "AAA|...|AAA"},
  };
  // Probe columns 5, 20 and 35 lie left of column 10, between 10 and 30, and right of 30. Rows 3,
  // 15 and 27 lie above row 7, between 7 and 23, and below 23. For example, bamLeft gives "A.." in
  // every row.
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToText(c.Mode));
    Image.SetAreaMode(c.Mode);
    Fill();
    EXPECT_EQ(Probes(), c.Probes);
  }
}

// The first bound pixel is painted and the last is not. Columns 10..29 and rows 7..22 are filled,
// as FillRect would fill them.
TEST_F(BakGndImgFill, AStripeCoversItsBoundsAsARectangleDoes) {
  Image.SetAreaMode(TBGAreaMode::bamVStripe);
  Fill();
  std::string row;
  for (const int x : {9, 10, 29, 30}) row += Code(Out.PixelColor(x, 15));
  EXPECT_EQ(row, ".AA.");
  std::string column;
  Image.SetAreaMode(TBGAreaMode::bamHStripe);
  Fill();
  for (const int y : {6, 7, 22, 23}) column += Code(Out.PixelColor(20, y));
  EXPECT_EQ(column, ".AA.");
}

TEST_F(BakGndImgFill, AreasFollowTheGivenLayer) {
  Image.SetAreaMode(TBGAreaMode::bamVStripe);
  // Same bounds, different scale: world -1 and 1 become columns 15 and 25 on layer 2's axis.
  Fill(2);  // layer 2 runs from -4 to 4: the stripe is the middle quarter, columns 15..24
  std::string row;
  for (const int x : {14, 15, 24, 25}) row += Code(Out.PixelColor(x, 15));
  EXPECT_EQ(row, ".AA.");
}

TEST_F(BakGndImgFill, BoundsOutsideTheVisibleRangePaintNothingInside) {
  Image.SetAreaMode(TBGAreaMode::bamHStripeInv);
  // World bounds of ±1e9 lie far outside the pixel range. After clamping, the stripe must still
  // cover every row, leaving nothing for the inverse mode to paint.
  Image.SetAreaTop(1e9);
  Image.SetAreaBottom(-1e9);
  Fill();
  int painted = 0;
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 41; ++x) painted += Out.PixelColor(x, y) == AreaInk;
  EXPECT_EQ(painted, 0);
}

// ---- images ----

TEST_F(BakGndImgFill, ASimpleImageSitsAtTheCornerOverThePlainBackground) {
  // A 3 x 2 image covers the frame pixels it overlaps. Past its right edge, at column 3, the frame
  // and plain background show again.
  WriteBmp(Dir / "small.bmp", 3, 2, Pattern);
  UseImageFile("small.bmp");
  Image.SetFillMode(TBkgFill::bfSimple);
  Fill();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Out.PixelColor(x, y), Pattern(x, y)) << x << ", " << y;
  EXPECT_EQ(Out.PixelColor(3, 0), Frame);
  EXPECT_EQ(Out.PixelColor(20, 15), Chart);
  EXPECT_EQ(Out.PixelColor(40, 15), Frame);
}

TEST_F(BakGndImgFill, ASimpleImageLargerThanTheAreaShowsItsTopLeftPart) {
  // The 50 x 40 image is cut to the 41 x 31 rectangle and covers even the frame. Each canvas pixel
  // equals the source pixel at the same coordinates.
  WriteBmp(Dir / "large.bmp", 50, 40, Pattern);
  UseImageFile("large.bmp");
  Image.SetFillMode(TBkgFill::bfSimple);
  Fill();
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 41; ++x) ASSERT_EQ(Out.PixelColor(x, y), Pattern(x, y)) << x << ", " << y;
}

TEST_F(BakGndImgFill, AStretchedImageCoversTheWholeArea) {
  const TColor corners[2][2] = {{clRed, clBlue}, {clLime, clYellow}};
  // Each source pixel is stretched over one quadrant. Point (19, 14) is still in the top-left
  // quadrant, so it shows red.
  WriteBmp(Dir / "four.bmp", 2, 2, [&](int x, int y) { return corners[y][x]; });
  UseImageFile("four.bmp");
  Image.SetFillMode(TBkgFill::bfStretch);
  Fill();
  EXPECT_EQ(Out.PixelColor(0, 0), clRed);
  EXPECT_EQ(Out.PixelColor(40, 0), clBlue);
  EXPECT_EQ(Out.PixelColor(0, 30), clLime);
  EXPECT_EQ(Out.PixelColor(40, 30), clYellow);
  EXPECT_EQ(Out.PixelColor(19, 14), clRed);
}

TEST_F(BakGndImgFill, ATiledImageRepeatsAcrossAndIsCutAtTheEdges) {
  // Tiles start at (0, 0). Across 41 columns that makes 13 whole 3-pixel tiles plus a 2-pixel
  // remainder, which is cut off.
  WriteBmp(Dir / "tile.bmp", 3, 4, Pattern);
  UseImageFile("tile.bmp");
  Image.SetFillMode(TBkgFill::bfTile);
  Fill();
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 41; ++x) ASSERT_EQ(Out.PixelColor(x, y), Pattern(x % 3, y % 4)) << x << ", " << y;
}

TEST_F(BakGndImgFill, AreasAreNotPaintedOverAnImage) {
  WriteBmp(Dir / "tile.bmp", 3, 4, Pattern);
  UseImageFile("tile.bmp");
  Image.SetFillMode(TBkgFill::bfTile);
  Image.SetAreaMode(TBGAreaMode::bamRectInv);
  Fill();
  // Point (5, 3) lies outside the bamRectInv rectangle and would otherwise take the area colour.
  // It shows the tile pixel (5 % 3, 3 % 4) instead.
  EXPECT_EQ(Out.PixelColor(5, 3), Pattern(2, 3));
}

// A missing or broken file: plain chart colour, Name cleared once through its setter.
TEST_F(BakGndImgFill, AnUnreadableImageFallsBackToTheChartColourAndClearsTheName) {
  // The file starts like a bitmap but its content is not valid. The second file is a valid bitmap
  // truncated to 70 bytes.
  std::ofstream(Dir / "broken.bmp", std::ios::binary) << "BM this is not a bitmap";
  WriteBmp(Dir / "cut.bmp", 8, 8, Pattern);
  fs::resize_file(Dir / "cut.bmp", 70);
  for (const char* file : {"missing.bmp", "broken.bmp", "cut.bmp"}) {
    SCOPED_TRACE(file);
    UseImageFile(file);
    Image.SetAreaMode(TBGAreaMode::bamRect);
    // UseImageFile has already notified twice, so the count restarts here to isolate the
    // notification Fill causes.
    Notifications = 0;
    Fill();
    EXPECT_EQ(Image.Name(), "");
    // Clearing the name after the failed load is the only notification.
    EXPECT_EQ(Notifications, 1);
    EXPECT_EQ(Out.PixelColor(0, 0), Frame);
    EXPECT_EQ(Out.PixelColor(20, 15), Chart);  // no area on the fallback fill
    Fill();
    // With the name now empty, this fill loads nothing and does not notify again.
    EXPECT_EQ(Notifications, 1);
    EXPECT_EQ(Out.PixelColor(20, 15), AreaInk);  // later fills are plain fills with areas
  }
}

TEST_F(BakGndImgFill, AFileChangedOnDiskIsReadAgainAtTheNextFill) {
  const fs::path file = Dir / "changing.bmp";
  WriteBmp(file, 2, 2, [](int, int) { return clRed; });
  UseImageFile("changing.bmp");
  Fill();
  EXPECT_EQ(Out.PixelColor(20, 15), clRed);

  // Same size, later modification time.
  const auto before = fs::last_write_time(file);
  WriteBmp(file, 2, 2, [](int, int) { return clBlue; });
  // The modification time is moved forward explicitly. A rewrite within the file system's time
  // granularity could otherwise keep the same stamp, leaving the same-size change undetectable.
  fs::last_write_time(file, before + std::chrono::seconds(2));
  Fill();
  EXPECT_EQ(Out.PixelColor(20, 15), clBlue);

  // Another size, same modification time as before.
  const auto stamp = fs::last_write_time(file);
  WriteBmp(file, 3, 3, [](int, int) { return clLime; });
  // The old stamp is restored so that only the size differs, showing that a size change alone
  // triggers a reload.
  fs::last_write_time(file, stamp);
  Fill();
  EXPECT_EQ(Out.PixelColor(20, 15), clLime);

  // Removed: falls back and clears the name.
  fs::remove(file);
  // A file that disappears after a successful load takes the same fallback as one that was never
  // readable.
  Fill();
  EXPECT_EQ(Out.PixelColor(20, 15), Chart);
  EXPECT_EQ(Image.Name(), "");
}

}  // namespace
}  // namespace zevo::testing
