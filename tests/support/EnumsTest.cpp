/*
 * Checks the text form of each persisted enumeration. A typed suite runs over AllEnums, where each
 * EnumCase gives a type and its member count. Every index below that count must have a non-empty
 * name, distinct within the type, that parses back to the same member. Any other text must raise
 * EConvertError with a message containing the type's name. Matching is exact, so case and padding
 * count, and one plain test pins spellings outside the usual pattern.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zevo/support/Enums.h"

namespace zevo {
namespace {

// Every persisted enumeration with the number of members and the spelling of its first and last one,
// as form descriptions write them.
template <class E, std::size_t Count>
struct EnumCase {
  using Type = E;
  // Members are taken to be numbered 0 to Members - 1 with no gaps, because the tests reach each
  // one by casting its index.
  static constexpr std::size_t Members = Count;
};

template <class Case>
class EnumTextTest : public ::testing::Test {};

using AllEnums = ::testing::Types<
    EnumCase<TBkgFill, 3>, EnumCase<TColorScheme, 2>, EnumCase<TFigType, 5>, EnumCase<TScaleType, 4>,
    EnumCase<TVerticalAlignment, 3>, EnumCase<TYearLength, 3>, EnumCase<TDateOrder, 3>, EnumCase<TDateForTime, 4>,
    EnumCase<TShadowStyle, 2>, EnumCase<TFrameStyle, 6>, EnumCase<TTimeFormat, 3>, EnumCase<TCrossHMode, 6>,
    EnumCase<TTxtLblAttachMode, 4>, EnumCase<TTxtLblMode, 5>, EnumCase<TMouseActMode, 19>,
    EnumCase<TScaleUnitAnchor, 3>, EnumCase<TCaptionAnchorHoriz, 5>, EnumCase<TCaptionAnchorVert, 5>,
    EnumCase<TBGAreaMode, 11>, EnumCase<TScaleLocationHoriz, 2>, EnumCase<TScaleLocationVert, 2>,
    EnumCase<GridStyleType, 8>, EnumCase<TvxLayout, 7>, EnumCase<TTextBkg, 2>>;
TYPED_TEST_SUITE(EnumTextTest, AllEnums);

TYPED_TEST(EnumTextTest, EveryMemberConvertsToItsNameAndBack) {
  using E = typename TypeParam::Type;
  // Comparing the table size first turns a member added or removed without updating this list into
  // one clear failure.
  ASSERT_EQ(TEnumInfo<E>::Names.size(), TypeParam::Members);
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < TypeParam::Members; ++i) {
    const E member = static_cast<E>(i);
    const std::string_view text = EnumToText(member);
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(seen.insert(text).second) << "duplicate name";
    EXPECT_EQ(EnumFromText<E>(text), member);
  }
}

TYPED_TEST(EnumTextTest, UnknownNamesRaiseConvertErrorNamingTheType) {
  using E = typename TypeParam::Type;
  const std::string first(EnumToText(static_cast<E>(0)));
  std::string shouted = first;
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // An empty string, a trailing space and the upper-cased name must all be rejected.
  for (const std::string& bad : {std::string("bogus"), std::string(), first + " ", shouted}) {
    SCOPED_TRACE(bad);
    try {
      EnumFromText<E>(bad);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      // Only the presence of the type name in the message is checked, not the rest of its wording.
      EXPECT_NE(std::string(e.what()).find(TEnumInfo<E>::TypeName), std::string::npos) << e.what();
    }
  }
  // A value past the last member has no name.
  EXPECT_EQ(EnumToText(static_cast<E>(TypeParam::Members)), "");
}

TEST(EnumText, SpellingsThatDifferFromThePattern) {
  // Names whose case or separators break the usual pattern are easy to "correct" by mistake.
  EXPECT_EQ(EnumToText(TTxtLblMode::tlsimple), "tlsimple");
  EXPECT_EQ(EnumToText(TvxLayout::vxl_X2Both_Y2Both), "vxl_X2Both_Y2Both");
  EXPECT_EQ(EnumToText(TMouseActMode::maZoomPanColors), "maZoomPanColors");
  EXPECT_EQ(EnumToText(GridStyleType::gsDotLines), "gsDotLines");
  EXPECT_EQ(EnumToText(TBGAreaMode::bamHStripeInv), "bamHStripeInv");
  EXPECT_EQ(TEnumInfo<GridStyleType>::TypeName, "GridStyleType");
}

}  // namespace
}  // namespace zevo
