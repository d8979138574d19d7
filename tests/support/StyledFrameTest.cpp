#include <gtest/gtest.h>

#include <string>

#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/support/StyledFrame.h"

namespace zevo {
namespace {

// Roles get distinct colours so the picture shows which role went where.
constexpr TColor Light = clWhite, HalfLight = clSilver, Shadow = clGray, Dark = clBlack, Line = clRed;

class StyledFrameTest : public ::testing::Test {
 protected:
  StyledFrameTest() : bitmap(9, 8) {
    canvas().Brush().Color = clAqua;
    canvas().FillRect({0, 0, 9, 8});
    canvas().Brush().Color = clYellow;
    canvas().Pen().Width = 1;
    canvas().Pen().Color = clPurple;
  }
  TCanvas& canvas() { return bitmap.Canvas(); }
  void Draw(TFrameStyle style, int l, int t, int r, int b) {
    DrawStyledFrame(canvas(), style, l, t, r, b, Light, HalfLight, Shadow, Dark, Line);
  }
  std::string Picture() {
    return testing::PixelArt(bitmap, {{clSilver, 's'}, {clGray, 'g'}, {clRed, 'r'}, {clAqua, 'a'}});
  }
  TBitmap bitmap;
};

TEST_F(StyledFrameTest, RaisedFrameOfTheWorkedExample) {
  Draw(TFrameStyle::fsRaised, 0, 0, 6, 5);
  EXPECT_EQ(Picture(), testing::Art({".......aa",  // light across the top, both top corners
                                ".sssss#aa",  // half-light inner top; dark outer right from row 1
                                ".saaag#aa",  //
                                ".saaag#aa",  // shadow inner right from row 2
                                ".ggggg#aa",  // shadow inner bottom
                                "#######aa",  // dark across the bottom, both bottom corners
                                "aaaaaaaaa", "aaaaaaaaa"}));
}

TEST_F(StyledFrameTest, EachThreeDimensionalStyleGivesItsColoursTheirRings) {
  // The ring layout with 1 = outer top/left, 2 = outer bottom/right, 3 = inner top/left,
  // 4 = inner bottom/right, on the rectangle 1,1 .. 7,6.
  const std::string layout = testing::Art({"aaaaaaaaa", "a1111111a", "a1333332a", "a13aaa42a", "a13aaa42a",
                                      "a1444442a", "a2222222a", "aaaaaaaaa"});
  struct Case {
    TFrameStyle style;
    char c1, c2, c3, c4;
  };
  const Case cases[] = {
      {TFrameStyle::fsLowered, 'g', '.', '#', 's'},
      {TFrameStyle::fsRaised, '.', '#', 's', 'g'},
      {TFrameStyle::fsEmbossed, '.', 'g', 'g', '.'},
      {TFrameStyle::fsEngraved, 'g', '.', '.', 'g'},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(EnumToText(k.style));
    canvas().Brush().Color = clAqua;
    canvas().FillRect({0, 0, 9, 8});
    Draw(k.style, 1, 1, 7, 6);
    std::string expected = layout;
    for (char& c : expected) {
      if (c == '1') c = k.c1;
      if (c == '2') c = k.c2;
      if (c == '3') c = k.c3;
      if (c == '4') c = k.c4;
    }
    EXPECT_EQ(Picture(), expected);
  }
}

TEST_F(StyledFrameTest, SimpleFrameIsOneClosedLineThroughAllCorners) {
  const std::string expected =
      testing::Art({"aaaaaaaaa", "arrrrraaa", "araaaraaa", "araaaraaa", "arrrrraaa", "aaaaaaaaa", "aaaaaaaaa", "aaaaaaaaa"});
  Draw(TFrameStyle::fsSimple, 1, 1, 5, 4);
  EXPECT_EQ(Picture(), expected);
  // Swapped corners are drawn as given: the same closed outline here.
  canvas().Brush().Color = clAqua;
  canvas().FillRect({0, 0, 9, 8});
  Draw(TFrameStyle::fsSimple, 5, 4, 1, 1);
  EXPECT_EQ(Picture(), expected);
}

TEST_F(StyledFrameTest, NoneAndUnknownStylesDrawNothingAndKeepThePen) {
  const std::string before = Picture();
  for (const TFrameStyle style : {TFrameStyle::fsNone, static_cast<TFrameStyle>(6), static_cast<TFrameStyle>(200)}) {
    Draw(style, 0, 0, 8, 7);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(canvas().Pen().Color, clPurple);
  }
}

TEST_F(StyledFrameTest, OnlyThePenColourChanges) {
  canvas().Pen().Style = TPenStyle::psSolid;
  canvas().Pen().Mode = TPenMode::pmCopy;
  canvas().Brush().Style = TBrushStyle::bsClear;
  Draw(TFrameStyle::fsLowered, 1, 1, 7, 6);
  EXPECT_EQ(canvas().Pen().Color, HalfLight);  // the last role drawn
  EXPECT_EQ(canvas().Pen().Width, 1);
  EXPECT_EQ(canvas().Pen().Style, TPenStyle::psSolid);
  EXPECT_EQ(canvas().Pen().Mode, TPenMode::pmCopy);
  EXPECT_EQ(canvas().Brush().Color, clYellow);
  EXPECT_EQ(canvas().Brush().Style, TBrushStyle::bsClear);
}

TEST_F(StyledFrameTest, FramesLargerThanTheBitmapAreClipped) {
  Draw(TFrameStyle::fsRaised, -1, -1, 9, 8);
  // Only the inner ring falls on the bitmap: half-light top and left, shadow right and bottom, and
  // the corners go to the line drawn last through them.
  EXPECT_EQ(Picture(), testing::Art({"sssssssss", "saaaaaaag", "saaaaaaag", "saaaaaaag", "saaaaaaag", "saaaaaaag",
                                "saaaaaaag", "ggggggggg"}));
}

}  // namespace
}  // namespace zevo
