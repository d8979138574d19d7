// Settings objects and the chart that owns them.  An object owned by a chart reports to that chart,
// whatever it was copied from; a free-standing object reports to its own handler or to no one, never
// to a chart it was copied from.  Each case runs with the chart it was copied from destroyed first and
// destroyed last; the asan preset checks that nothing reaches a destroyed chart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "chart/ChartProbe.h"
#include "zevo/chart/BakGndImg.h"
#include "zevo/graphics/Font.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/scales/DTLabel.h"
#include "zevo/scales/JointLayers.h"
#include "zevo/scales/ScaleProps.h"

namespace zevo {
namespace {

struct TOwnedCase {
  const char* Name;
  // The chart's own object.
  std::function<TPersistent&(TVexplot&)> Owned;
  // Chart `to` takes chart `from`'s object through its published setter.
  std::function<void(TVexplot& to, TVexplot& from)> CopyInto;
  // A change of the object that it reports.
  std::function<void(TPersistent&)> Change;
  // A new free-standing object of the class, reporting to `handler` when one is given.
  std::function<std::unique_ptr<TPersistent>(TNotifyEvent handler)> Make;
};

template <class T>
std::unique_ptr<TPersistent> Made(TNotifyEvent handler) {
  auto object = std::make_unique<T>();
  if (handler) object->SetOnChange(std::move(handler));
  return object;
}

const std::vector<TOwnedCase>& Cases() {
  static const std::vector<TOwnedCase> cases = {
      {"BackGroundImg", [](TVexplot& c) -> TPersistent& { return c.BackGroundImg(); },
       [](TVexplot& to, TVexplot& from) { to.SetBackGroundImg(from.BackGroundImg()); },
       [](TPersistent& o) { static_cast<TBakGndImg&>(o).SetAreaColor(clRed); }, Made<TBakGndImg>},
      {"Scale1X", [](TVexplot& c) -> TPersistent& { return c.Scale1X(); },
       [](TVexplot& to, TVexplot& from) { to.SetScale1X(from.Scale1X()); },
       [](TPersistent& o) { static_cast<TScaleProps&>(o).SetCaption("x"); }, Made<TScalePropsHoriz>},
      {"Scale2Y", [](TVexplot& c) -> TPersistent& { return c.Scale2Y(); },
       [](TVexplot& to, TVexplot& from) { to.SetScale2Y(from.Scale2Y()); },
       [](TPersistent& o) { static_cast<TScaleProps&>(o).SetRangeHigh(7); }, Made<TScalePropsVert>},
      {"Scale1X.DateFormat", [](TVexplot& c) -> TPersistent& { return c.Scale1X().DateFormat(); },
       [](TVexplot& to, TVexplot& from) { to.Scale1X().SetDateFormat(from.Scale1X().DateFormat()); },
       [](TPersistent& o) { static_cast<TDTLabel&>(o).SetTimeFormat(TTimeFormat::tfAMPM); }, Made<TDTLabel>},
      {"Scale1Y.Font", [](TVexplot& c) -> TPersistent& { return c.Scale1Y().Font(); },
       [](TVexplot& to, TVexplot& from) { to.Scale1Y().SetFont(from.Scale1Y().Font()); },
       [](TPersistent& o) { static_cast<TFont&>(o).SetSize(17); }, Made<TFont>},
      {"JointLayers", [](TVexplot& c) -> TPersistent& { return c.JointLayers(); },
       [](TVexplot& to, TVexplot& from) { to.SetJointLayers(from.JointLayers()); },
       [](TPersistent& o) { static_cast<TJointLayers&>(o).SetXControlledBy(2, 1); }, Made<TJointLayers>},
      {"CrossHair1", [](TVexplot& c) -> TPersistent& { return c.CrossHair1(); },
       [](TVexplot& to, TVexplot& from) { to.SetCrossHair1(from.CrossHair1()); },
       [](TPersistent& o) { static_cast<TCrossHair&>(o).SetPosX(3); }, Made<TCrossHair>},
      {"TextLabel 1", [](TVexplot& c) -> TPersistent& { return *c.TextLabel(1); },
       [](TVexplot& to, TVexplot& from) { to.TextLabel(1)->Assign(*from.TextLabel(1)); },
       [](TPersistent& o) { static_cast<TTextLabel&>(o).SetCaption("label"); }, Made<TTextLabel>},
      {"TextLabel 1 font", [](TVexplot& c) -> TPersistent& { return c.TextLabel(1)->Font(); },
       [](TVexplot& to, TVexplot& from) { to.TextLabel(1)->SetFont(from.TextLabel(1)->Font()); },
       [](TPersistent& o) { static_cast<TFont&>(o).SetStyle(fsItalic); }, Made<TFont>},
      {"TextFont", [](TVexplot& c) -> TPersistent& { return c.TextFont(); },
       [](TVexplot& to, TVexplot& from) { to.TextFont().Assign(from.TextFont()); },
       [](TPersistent& o) { static_cast<TFont&>(o).SetName("Other"); }, Made<TFont>},
      {"Font", [](TVexplot& c) -> TPersistent& { return c.Font(); },
       [](TVexplot& to, TVexplot& from) { to.Font().Assign(from.Font()); },
       [](TPersistent& o) { static_cast<TFont&>(o).SetColor(clRed); }, Made<TFont>},
  };
  return cases;
}

enum class TSourceGoes { First, Last };
constexpr TSourceGoes BothOrders[] = {TSourceGoes::First, TSourceGoes::Last};

std::string Describe(const TOwnedCase& c, TSourceGoes order) {
  return std::string(c.Name) + (order == TSourceGoes::First ? ", source destroyed first" : ", source destroyed last");
}

// Two charts on hosts of their own; the hosts outlive the charts.
struct TTwoCharts {
  TTwoCharts() {
    Show(*Source, SourceHost);
    Show(*Copy, CopyHost);
  }
  void ClearRecords() {
    SourceHost.ClearRecords();
    CopyHost.ClearRecords();
  }
  TRecordingHost SourceHost;
  TRecordingHost CopyHost;
  std::unique_ptr<TVexplot> Source = std::make_unique<TVexplot>();
  std::unique_ptr<TVexplot> Copy = std::make_unique<TVexplot>();
};

// Changes the copy's object and checks that exactly the copy repainted, once.
void ExpectOnlyTheCopyRepaints(TTwoCharts& charts, const TOwnedCase& c, TSourceGoes order) {
  if (order == TSourceGoes::First) charts.Source.reset();
  charts.ClearRecords();
  c.Change(c.Owned(*charts.Copy));
  EXPECT_EQ(FullPaints(charts.CopyHost, *charts.Copy), 1) << Describe(c, order);
  if (charts.Source) {
    EXPECT_EQ(FullPaints(charts.SourceHost, *charts.Source), 0) << Describe(c, order);
  }
  charts.Copy.reset();
}

TEST(OwnedSettings, AnObjectCopiedFromAnotherChartReportsToItsOwnChart) {
  for (const TOwnedCase& c : Cases()) {
    for (const TSourceGoes order : BothOrders) {
      TTwoCharts charts;
      c.CopyInto(*charts.Copy, *charts.Source);
      ExpectOnlyTheCopyRepaints(charts, c, order);
    }
  }
}

TEST(OwnedSettings, AChartCopiedWithAssignKeepsItsObjectsReportingToItself) {
  for (const TOwnedCase& c : Cases()) {
    for (const TSourceGoes order : BothOrders) {
      TTwoCharts charts;
      charts.Copy->Assign(*charts.Source);
      ExpectOnlyTheCopyRepaints(charts, c, order);
    }
  }
}

TEST(OwnedSettings, AnOwnedObjectTakingAFreeStandingOneKeepsReportingToItsChart) {
  for (const TOwnedCase& c : Cases()) {
    TRecordingHost host;
    TVexplot chart;
    Show(chart, host);
    int freeChanges = 0;
    const std::unique_ptr<TPersistent> free = c.Make([&](TObject*) { ++freeChanges; });
    c.Owned(chart).Assign(*free);
    c.Change(c.Owned(chart));
    EXPECT_EQ(FullPaints(host, chart), 1) << c.Name;
    EXPECT_EQ(freeChanges, 0) << c.Name;
  }
}

TEST(FreeStandingSettings, ACopyOfAChartsObjectReportsOnlyToItsOwnHandler) {
  for (const TOwnedCase& c : Cases()) {
    for (const TSourceGoes order : BothOrders) {
      TRecordingHost host;
      auto chart = std::make_unique<TVexplot>();
      Show(*chart, host);
      int ownChanges = 0;
      const std::unique_ptr<TPersistent> watched = c.Make([&](TObject*) { ++ownChanges; });
      const std::unique_ptr<TPersistent> unwatched = c.Make(nullptr);
      watched->Assign(c.Owned(*chart));
      unwatched->Assign(c.Owned(*chart));
      if (order == TSourceGoes::First) chart.reset();
      host.ClearRecords();
      c.Change(*watched);
      c.Change(*unwatched);
      EXPECT_EQ(ownChanges, 1) << Describe(c, order);
      if (chart) {
        EXPECT_EQ(FullPaints(host, *chart), 0) << Describe(c, order);
      }
    }
  }
}

// Copy construction takes the values, and neither the handler nor the chart of the original.
TEST(FreeStandingSettings, CopiesMadeByConstructionBelongToNoChart) {
  for (const TSourceGoes order : BothOrders) {
    TRecordingHost host;
    auto chart = std::make_unique<TVexplot>();
    Show(*chart, host);
    chart->Scale1X().SetRangeHigh(40);
    TJointLayers joins(chart->JointLayers());
    TCrossHair crossHair(chart->CrossHair1());
    TFont font(chart->Scale1X().Font());
    if (order == TSourceGoes::First) chart.reset();
    host.ClearRecords();
    joins.SetXControlledBy(2, 1);
    crossHair.SetPosX(5);
    font.SetSize(30);
    EXPECT_EQ(joins.XControlledBy(2), 1);
    if (!chart) continue;
    EXPECT_EQ(FullPaints(host, *chart), 0);
    EXPECT_EQ(chart->JointLayers().XControlledBy(2), 2);
    EXPECT_NE(chart->LayerXSettings(2).RangeHigh(), 40) << "the copy must not join the chart's layers";
  }
}

// A scale copied from a chart's internal scale keeps the settings but not the chart's tick routing.
TEST(FreeStandingSettings, AScaleCopiedFromAChartsAxisDoesNotReportToTheChart) {
  for (const TSourceGoes order : BothOrders) {
    auto chart = std::make_unique<TVexplot>();
    int chartTicks = 0;
    chart->OnScaleTickDrawn = [&](TObject*, TCanvas&, TScaleType, double, int, int) { ++chartTicks; };
    TScale scale;
    scale.Assign(chart->XScale(1));
    if (order == TSourceGoes::First) chart.reset();
    scale.DrawNow();
    EXPECT_GT(scale.NumTicks(), 0);
    EXPECT_EQ(chartTicks, 0);
  }
}

// After Assign, a chart's axes report their ticks to that chart, even with the source gone.
TEST(OwnedSettings, ACopiedChartsAxesReportTheirTicksToIt) {
  for (const TSourceGoes order : BothOrders) {
    TRecordingHost host;
    auto source = std::make_unique<TVexplot>();
    TVexplot copy;
    Show(copy, host);
    std::vector<TObject*> senders;
    copy.Assign(*source);
    copy.OnScaleTickDrawn = [&](TObject* sender, TCanvas&, TScaleType, double, int, int) { senders.push_back(sender); };
    if (order == TSourceGoes::First) source.reset();
    copy.Paint();
    ASSERT_FALSE(senders.empty());
    for (TObject* sender : senders) EXPECT_EQ(sender, &copy);
  }
}

}  // namespace
}  // namespace zevo
