// UseDataOf in form descriptions: a chain of charts that comes back to where it started is refused
// before anything is applied, also when the loop closes through a link the description keeps; a chain
// without a loop loads whatever order its charts are written in.
#include <gtest/gtest.h>

#include <string>

#include "PropertyDump.h"
#include "RecordingHost.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/FormDescription.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;

class TThreeCharts : public TComponent {
 public:
  TThreeCharts() {
    SetName("Panel1");
    InsertComponent(Chart1, "Chart1");
    InsertComponent(Chart2, "Chart2");
    InsertComponent(Chart3, "Chart3");
    for (TVexplot* chart : {&Chart1, &Chart2, &Chart3}) chart->AttachHost(&Host);
  }
  std::string_view ClassName() const override { return "TThreeCharts"; }

  TRecordingHost Host;
  TVexplot Chart1;
  TVexplot Chart2;
  TVexplot Chart3;
};

// One chart's object in a description: a caption, so that a refusal shows it applied nothing, and
// its UseDataOf when given.
std::string ChartObject(const char* name, const char* useDataOf) {
  std::string text = std::string("  object ") + name + ": TVexplot\n    Caption = 'read'\n";
  if (useDataOf != nullptr) text += std::string("    UseDataOf = ") + useDataOf + "\n";
  return text + "  end\n";
}

std::string PanelDescription(const char* of1, const char* of2, const char* of3) {
  return "object Panel1: TThreeCharts\n" + ChartObject("Chart1", of1) + ChartObject("Chart2", of2) +
         ChartObject("Chart3", of3) + "end\n";
}

TEST(DataSharingDescription, ALoopingChainIsRefusedBeforeAnythingIsApplied) {
  struct TCase {
    const char* Name;
    const char* Of1;
    const char* Of2;
    const char* Of3;
    bool Chart2UsesChart1Before;
    TTextPosition At;  // the first link of the loop in the text
    const char* Says;
  };
  const TCase cases[] = {
      {"itself", "Chart1", nullptr, nullptr, false, {4, 17}, "'Chart1' -> 'Chart1'"},
      {"two charts", "Chart2", "Chart1", nullptr, false, {4, 17}, "'Chart1' -> 'Chart2' -> 'Chart1'"},
      {"three charts", "Chart2", "Chart3", "Chart1", false, {4, 17},
       "'Chart1' -> 'Chart2' -> 'Chart3' -> 'Chart1'"},
      {"the last link only", nullptr, "Chart3", "Chart2", false, {7, 17}, "'Chart2' -> 'Chart3' -> 'Chart2'"},
      // Chart2 keeps using Chart1: the description does not list its UseDataOf.
      {"through a kept link", "Chart2", nullptr, nullptr, true, {4, 17}, "'Chart1' -> 'Chart2' -> 'Chart1'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TThreeCharts panel;
    panel.Chart1.SetCaption("before");
    if (c.Chart2UsesChart1Before) panel.Chart2.SetUseDataOf(&panel.Chart1);
    panel.Chart1.PlaceMark(1.0, 2.0, 0);
    const std::string before = AllPropertyTexts(panel);
    panel.Host.ClearRecords();
    try {
      ReadFormDescription(panel, PanelDescription(c.Of1, c.Of2, c.Of3));
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Position(), c.At) << e.what();
      EXPECT_NE(e.Message().find("UseDataOf"), std::string::npos) << e.what();
      EXPECT_NE(e.Message().find(c.Says), std::string::npos) << e.what();
    }
    EXPECT_TRUE(AllPropertyTexts(panel) == before) << "a refused description changed the charts";
    EXPECT_EQ(panel.Chart1.SharerCount(), c.Chart2UsesChart1Before ? 1 : 0);
    EXPECT_EQ(panel.Chart2.DataCount(), c.Chart2UsesChart1Before ? 1 : 0);
    EXPECT_TRUE(panel.Host.Messages().empty());
    EXPECT_TRUE(panel.Host.Presented().empty());
  }
}

// Joining a chart that uses another's data joins that one's owner, so a chain loads as one group.
TEST(DataSharingDescription, AChainWithoutALoopLoadsInEitherOrder) {
  struct TCase {
    const char* Of1;
    const char* Of2;
    const char* Of3;
    int Owner;  // 1-based
  };
  const TCase cases[] = {
      {"Chart2", "Chart3", nullptr, 3},
      {nullptr, "Chart1", "Chart2", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(PanelDescription(c.Of1, c.Of2, c.Of3));
    TThreeCharts panel;
    TVexplot* charts[] = {&panel.Chart1, &panel.Chart2, &panel.Chart3};
    panel.Host.ClearRecords();
    ReadFormDescription(panel, PanelDescription(c.Of1, c.Of2, c.Of3));
    EXPECT_TRUE(panel.Host.Messages().empty());
    TVexplot& owner = *charts[c.Owner - 1];
    EXPECT_EQ(owner.UseDataOf(), nullptr);
    EXPECT_EQ(owner.SharerCount(), 2);
    for (TVexplot* chart : charts) {
      if (chart == &owner) continue;
      EXPECT_EQ(chart->UseDataOf(), &owner) << chart->Name();
      EXPECT_EQ(chart->Caption(), "read");
    }
    owner.PlaceMark(1.0, 2.0, 0);
    for (TVexplot* chart : charts) EXPECT_EQ(chart->DataCount(), 1) << chart->Name();
  }
}

}  // namespace
}  // namespace zevo
