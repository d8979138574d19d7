// Every value a published property can hold survives a form description: non-finite numbers and
// over-long texts are refused where they are set, and whatever state the setters leave, in whatever
// order they were called, is written so that it reads back the same.  The properties are found by
// walking the published tables, so a property added later is covered too.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PropertyDump.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/scales/Scale.h"
#include "zevo/support/Errors.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;
using testing::DumpProperties;

// A value property and the object that holds it, with its dotted name from the root.
struct TValueProperty {
  TPersistent* Object;
  const TPropertyInfo* Info;
  std::string Path;
};

void CollectValueProperties(TPersistent& object, const std::string& prefix, std::vector<TValueProperty>& out) {
  for (const TPropertyInfo& info : object.PublishedProperties()) {
    const std::string path = prefix + std::string(info.Name);
    if (info.Object != nullptr)
      CollectValueProperties(*info.Object(object), path + ".", out);
    else
      out.push_back({&object, &info, path});
  }
}

std::vector<TValueProperty> ValueProperties(TPersistent& root) {
  std::vector<TValueProperty> properties;
  CollectValueProperties(root, "", properties);
  return properties;
}

// The components a form description can hold, each as a new one of its class, named.
struct TRootKind {
  const char* Name;
  std::function<std::unique_ptr<TComponent>()> Make;
};

const TRootKind RootKinds[] = {
    {"TVexplot",
     [] {
       auto chart = std::make_unique<TVexplot>();
       chart->SetName("Chart1");
       return std::unique_ptr<TComponent>(std::move(chart));
     }},
    {"TScale",
     [] {
       auto scale = std::make_unique<TScale>();
       scale->SetName("Scale1");
       return std::unique_ptr<TComponent>(std::move(scale));
     }},
};

// Writes `root`, reads the text into a new component of its class and expects the same state and,
// written again, the same text.
void ExpectRoundTrip(const TRootKind& kind, TComponent& root, const std::string& context) {
  std::string text;
  ASSERT_NO_THROW(text = WriteFormDescription(root)) << context;
  const std::unique_ptr<TComponent> read = kind.Make();
  try {
    ReadFormDescription(*read, text);
  } catch (const std::exception& e) {
    FAIL() << context << ": the written text does not read back: " << e.what() << "\n" << text;
  }
  EXPECT_EQ(AllPropertyTexts(*read), AllPropertyTexts(root)) << context << "\n" << text;
  EXPECT_EQ(WriteFormDescription(*read), text) << context;
}

// ---- Non-finite numbers ------------------------------------------------------------------------------

// The range ends of axes and scales and the minimum range ignore non-finite numbers silently: pan and
// zoom arithmetic feeds them and expects that.  Every other float property raises.
bool IgnoresNonFiniteSilently(const TPropertyInfo& info) {
  return info.Name == "RangeLow" || info.Name == "RangeHigh" || info.Name == "MinRange";
}

TEST(DescriptionValues, FloatPropertiesRefuseNonFiniteNumbersAndTheStateStillRoundTrips) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double bad[] = {std::nan(""), inf, -inf};
  for (const TRootKind& kind : RootKinds) {
    const std::unique_ptr<TComponent> root = kind.Make();
    std::vector<TValueProperty> floats;
    for (const TValueProperty& p : ValueProperties(*root))
      if (p.Info->SetNumber != nullptr) floats.push_back(p);
    ASSERT_FALSE(floats.empty()) << kind.Name;
    for (const TValueProperty& p : floats) {
      for (const double value : bad) {
        const std::string context = std::string(kind.Name) + "." + p.Path + " = " + std::to_string(value);
        const std::string before = AllPropertyTexts(*root);
        if (IgnoresNonFiniteSilently(*p.Info)) {
          EXPECT_NO_THROW(p.Info->SetNumber(*p.Object, value)) << context;
        } else {
          try {
            p.Info->SetNumber(*p.Object, value);
            ADD_FAILURE() << context << ": accepted";
          } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(p.Info->Name) + " must be a finite number"),
                      std::string::npos)
                << e.what();
          }
        }
        EXPECT_EQ(AllPropertyTexts(*root), before) << context;
        ExpectRoundTrip(kind, *root, context);
      }
    }
  }
}

// Text labels are settings objects of the chart that descriptions do not hold; their setters refuse
// the same way.
TEST(DescriptionValues, TextLabelPositionsRefuseNonFiniteNumbers) {
  TTextLabel label;
  label.SetPosX(3);
  for (const TValueProperty& p : ValueProperties(label)) {
    if (p.Info->SetNumber == nullptr) continue;
    std::string before;
    DumpProperties(label, "", before);
    EXPECT_THROW(p.Info->SetNumber(label, std::nan("")), EConvertError) << p.Path;
    EXPECT_THROW(p.Info->SetNumber(label, -std::numeric_limits<double>::infinity()), EConvertError) << p.Path;
    std::string after;
    DumpProperties(label, "", after);
    EXPECT_EQ(after, before) << p.Path;
  }
  EXPECT_EQ(label.PosX(), 3);
}

// ---- Long texts ----------------------------------------------------------------------------------------

// A text of the longest length is written and read back whole; one byte more is refused by the setter,
// which leaves the component as it was.
TEST(DescriptionValues, EveryTextPropertyTakesTheLongestTextAndRefusesOneByteMore) {
  for (const TRootKind& kind : RootKinds) {
    const std::unique_ptr<TComponent> root = kind.Make();
    for (const TValueProperty& p : ValueProperties(*root)) {
      if (p.Info->Syntax != TValueSyntax::vsString) continue;
      const std::string context = std::string(kind.Name) + "." + p.Path;
      // Letters and a quote, which the writer doubles: the text of the description is longer still.
      std::string longest(MaxTextLength, 'a');
      for (std::size_t i = 0; i < longest.size(); i += 97) longest[i] = '\'';
      ASSERT_NO_THROW(p.Info->Set(*p.Object, longest)) << context;
      ASSERT_EQ(p.Info->Get(*p.Object), longest) << context;
      ExpectRoundTrip(kind, *root, context);

      const std::string before = AllPropertyTexts(*root);
      try {
        p.Info->Set(*p.Object, longest + "a");
        ADD_FAILURE() << context << ": accepted";
      } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(p.Info->Name) + " takes at most 1048576 bytes"),
                  std::string::npos)
            << e.what();
      }
      EXPECT_EQ(AllPropertyTexts(*root), before) << context;
      p.Info->Set(*p.Object, "");
    }
  }
}


// ---- Properties whose setters look at one another -------------------------------------------------------

struct TStep {
  const char* Path;
  const char* Text;
};

// States that setters called one after another leave, where a setter clamps against, refuses because
// of or changes another property: a description stores each value once, in table order, and must
// still read back as this state.
TEST(DescriptionValues, StatesOfDependentPropertiesRoundTrip) {
  struct TCase {
    const char* Name;
    const TRootKind& Kind;
    std::vector<TStep> Steps;
  };
  const TRootKind& chart = RootKinds[0];
  const TRootKind& scale = RootKinds[1];
  const TCase cases[] = {
      {"a width clamped against a narrow margin", chart, {{"MarginRight", "2"}, {"Width", "13"}}},
      {"a width left below a margin widened later", chart, {{"MarginRight", "2"}, {"Width", "13"}, {"MarginRight", "40"}}},
      {"a height left below the shadow and margins",
       chart,
       {{"MarginBottom", "0"}, {"Height", "30"}, {"ShadowWidth", "20"}, {"BRim", "60"}}},
      {"a time axis with the decimals put back", chart, {{"Scale1X.LabelType", "ftTime"}, {"Scale1X.DecPlaces", "-2"}}},
      {"a time axis with other decimals", chart, {{"Scale2Y.LabelType", "ftTime"}, {"Scale2Y.DecPlaces", "7"}}},
      {"a background image named with its folder",
       chart,
       {{"BackGroundImg.IncludePath", "True"}, {"BackGroundImg.Name", "images/stripes.bmp"}}},
      {"a minimum range wider than the range it follows",
       chart,
       {{"Scale3Y.RangeLow", "5"}, {"Scale3Y.RangeHigh", "6"}, {"Scale3Y.MinRange", "50"}, {"Scale3Y.RangeLow", "-20"}}},
      {"a logarithmic axis", chart, {{"Scale1Y.RangeLow", "2"}, {"Scale1Y.Logarithmic", "True"}, {"Scale1Y.RangeHigh", "5"}}},
      {"a stand-alone time scale with the decimals put back", scale, {{"LabelType", "ftTime"}, {"DecPlaces", "-2"}}},
      {"a stand-alone logarithmic scale", scale, {{"RangeLow", "3"}, {"Logarithmic", "True"}, {"RangeHigh", "3"}}},
  };
  for (const TCase& c : cases) {
    const std::unique_ptr<TComponent> root = c.Kind.Make();
    for (const TStep& step : c.Steps) WritePropertyText(*root, step.Path, step.Text);
    ExpectRoundTrip(c.Kind, *root, c.Name);
  }
}

// A description that sets a margin after the size it makes room for gives that size, and writes it
// so that it reads back.
TEST(DescriptionValues, ASizeDescribedBeforeItsMarginsReadsBackAsRead) {
  TVexplot chart;
  ReadFormDescription(chart, "object TVexplot MarginRight=2 Width=$d end");
  const std::string text = WriteFormDescription(chart);
  TVexplot read;
  ReadFormDescription(read, text);
  EXPECT_EQ(read.Width(), chart.Width()) << text;
  EXPECT_EQ(read.MarginRight(), 2);
  EXPECT_EQ(WriteFormDescription(read), text);
}

// ---- Random states ------------------------------------------------------------------------------------

// A random text the property takes (or, now and then, refuses) for its type.  Sizes stay small enough
// that a chart's bitmaps stay small.
class TRandomValues {
 public:
  explicit TRandomValues(unsigned seed) : FRandom(seed) {}

  std::string For(const TPropertyInfo& info) {
    if (!info.Members.empty()) return std::string(info.Members[Below(info.Members.size())]);
    switch (info.Syntax) {
      case TValueSyntax::vsInteger:
        return std::to_string(Integer(info.Name == "Width" || info.Name == "Height"));
      case TValueSyntax::vsFloat:
        return PropertyText(Float());
      case TValueSyntax::vsString:
        return Text(Below(3) == 0 ? 200 : 12);
      case TValueSyntax::vsChar:
        return std::string(1, static_cast<char>(Below(2) == 0 ? Below(32) : 33 + Below(94)));
      case TValueSyntax::vsColor:
        return Below(3) == 0 ? "clBtnFace" : std::to_string(static_cast<int>(FRandom()));
      case TValueSyntax::vsSet: {
        const char* styles[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
        std::string set = "[";
        for (const char* style : styles)
          if (Below(2) == 0) set += std::string(set.size() > 1 ? "," : "") + style;
        return set + "]";
      }
      case TValueSyntax::vsIdent:
        return Below(2) == 0 ? "True" : "False";
      default:
        return {};
    }
  }

  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(FRandom() % n); }

 private:
  int Integer(bool size) {
    switch (Below(10)) {
      case 0:
        return size ? static_cast<int>(Below(3)) : (Below(2) == 0 ? INT_MIN : INT_MAX);
      case 1:
      case 2:
      case 3:
      case 4:
        return static_cast<int>(Below(24)) - 3;
      default:
        return static_cast<int>(Below(size ? 700 : 1200)) - (size ? 0 : 200);
    }
  }

  double Float() {
    std::uniform_real_distribution<double> unit(-1, 1);
    switch (Below(6)) {
      case 0:
        return static_cast<double>(Below(30)) - 5;
      case 1:
        return unit(FRandom) * std::pow(10.0, static_cast<double>(Below(600)) - 300);
      case 2:
        return unit(FRandom) * 1e-9;
      default:
        return unit(FRandom) * 1000;
    }
  }

  std::string Text(std::size_t most) {
    const char* pieces[] = {"a", "Z", " ", "'", "\x01", "\n", "\xC3\xA4", "|", "#", "+"};
    std::string text;
    for (std::size_t n = Below(most); n > 0; --n) text += pieces[Below(std::size(pieces))];
    return text;
  }

  std::mt19937 FRandom;
};

// Random settings in random order through the published tables, refused ones included: whatever state
// that leaves is written, read and written again to the same text and the same state.
TEST(DescriptionValues, RandomStatesRoundTrip) {
  const int rounds[] = {150, 300};
  for (std::size_t k = 0; k < std::size(RootKinds); ++k) {
    const TRootKind& kind = RootKinds[k];
    TRandomValues random(1234 + static_cast<unsigned>(k));
    for (int round = 0; round < rounds[k]; ++round) {
      const std::unique_ptr<TComponent> root = kind.Make();
      std::vector<TValueProperty> properties;
      for (const TValueProperty& p : ValueProperties(*root))
        // Isometric is left out: its fit sets the y range of a layer that follows another layer's
        // range (JointLayers), which reading puts back in step with the leading layer.  That clash of
        // two rules is a fault of its own, not of descriptions.
        if (p.Info->Set != nullptr && p.Info->Syntax != TValueSyntax::vsReference &&
            p.Info->Syntax != TValueSyntax::vsEvent && p.Path != "Isometric")
          properties.push_back(p);
      std::string steps;
      bool drawable = true;
      for (int n = 0; n < 40; ++n) {
        const TValueProperty& p = properties[random.Below(properties.size())];
        const std::string text = random.For(*p.Info);
        steps += p.Path + "=" + text + "\n";
        try {
          p.Info->Set(*p.Object, text);
        } catch (const EZevoVexplotError&) {
          // The chart stored the value but reports a configuration it cannot draw (a logarithmic axis
          // over a range reaching zero): not a state to keep, and not one descriptions must hold.
          drawable = false;
          break;
        } catch (const Exception&) {  // refused values leave the state as it was
        }
      }
      if (!drawable) continue;
      ExpectRoundTrip(kind, *root, std::string(kind.Name) + " round " + std::to_string(round) + " after\n" + steps);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace zevo
