// Form descriptions read into and written from components: what is written, loading, references,
// events, the all-or-nothing rule with the place of every fault, files and streams.
#include "zevo/persistence/FormDescription.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "zevo/persistence/Published.h"
#include "zevo/persistence/ReferenceFixups.h"
#include "zevo/persistence/SettingsObject.h"
#include "PropertyDump.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;

// A settings object inside a gadget, reporting its changes to the gadget.
class TGadgetFrame : public TSettingsObject {
 public:
  std::string_view ClassName() const override { return "TGadgetFrame"; }
  // The declared defaults, 1 and -, match the field initialisers, so an unchanged frame writes
  // nothing.
  std::span<const TPropertyInfo> PublishedProperties() const override {
    static const auto table = std::to_array<TPropertyInfo>({
        Property<&TGadgetFrame::Width, &TGadgetFrame::SetWidth>("Width", "1"),
        Property<&TGadgetFrame::Separator, &TGadgetFrame::SetSeparator>("Separator", "-"),
    });
    return table;
  }
  int Width() const { return FWidth; }
  void SetWidth(int v) {
    FWidth = v;
    // Each setter calls Changed(), which reaches the owning gadget's FrameChanged through the
    // handler set in TGadget's constructor.
    Changed();
  }
  char Separator() const { return FSeparator; }
  void SetSeparator(char v) {
    FSeparator = v;
    Changed();
  }

 private:
  int FWidth = 1;
  char FSeparator = '-';
};

// A component with a property of every kind; it logs what happens to it.
class TGadget : public TComponent {
 public:
  // The gadget keeps a reference to log, which must outlive it.
  explicit TGadget(std::vector<std::string>& log) : FLog(log) {
    // Routes every change of the frame into the gadget's log; this stays valid because the frame
    // is a member of the gadget.
    FFrame.SetOnChange([this](TObject*) { FrameChanged(); });
  }
  std::string_view ClassName() const override { return "TGadget"; }
  std::span<const TPropertyInfo> PublishedProperties() const override {
    using C = TGadget;
    // Table order is the order in which properties are written; Size has no default text, so it is
    // written even at 0, and Frame is written through its own properties as Frame.Width and
    // Frame.Separator.
    static const auto table = std::to_array<TPropertyInfo>({
        Property<&C::Count, &C::SetCount>("Count", "3"),
        Property<&C::Size, &C::SetSize>("Size"),
        Property<&C::Ratio, &C::SetRatio>("Ratio", "0.5"),
        Property<&C::Caption, &C::SetCaption>("Caption", ""),
        Property<&C::Visible, &C::SetVisible>("Visible", "True"),
        ColorProperty<&C::Color, &C::SetColor>("Color", "clBtnFace"),
        ObjectProperty<C, TGadgetFrame, &C::Frame>("Frame", "TGadgetFrame"),
        ReferenceProperty<&C::Partner, &C::SetPartner>("Partner", "TGadget"),
        EventField<C, TNotifyEvent, &C::OnPoke>("OnPoke", "TNotifyEvent"),
    });
    return table;
  }

  int Count() const { return FCount; }
  void SetCount(int v) { Store(FCount, v, "Count"); }
  int Size() const { return FSize; }
  void SetSize(int v) { Store(FSize, v, "Size"); }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { Store(FRatio, v, "Ratio"); }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string v) { Store(FCaption, std::move(v), "Caption"); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { Store(FVisible, v, "Visible"); }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { Store(FColor, v, "Color"); }
  TGadgetFrame& Frame() { return FFrame; }
  TGadget* Partner() const { return FPartner; }
  void SetPartner(TGadget* partner) {
    // What the partner holds when the reference is made: references come after all values.
    Record("Partner=" + (partner ? partner->Name() + "(" + std::to_string(partner->Count()) + ")" : "nil"));
    FPartner = partner;
  }
  TNotifyEvent OnPoke;

 protected:
  void LoadingStarted() override { Record("LoadingStarted"); }
  void Loaded() override { Record("Loaded"); }

 private:
  template <class T>
  void Store(T& field, T value, const char* name) {
    field = std::move(value);
    Record(std::string(name) + (IsLoading() ? " while loading" : ""));
  }
  void FrameChanged() { Record("Frame changed"); }
  // Entries carry the gadget's name, so they stay apart in a log shared by several gadgets.
  void Record(const std::string& what) { FLog.push_back(Name() + ": " + what); }

  std::vector<std::string>& FLog;
  int FCount = 3;
  int FSize = 0;
  double FRatio = 0.5;
  std::string FCaption;
  bool FVisible = true;
  TColor FColor = clBtnFace;
  TGadgetFrame FFrame;
  TGadget* FPartner = nullptr;
};

// A component that can make a new instance of itself, whose settings constrain each other: High may
// not be set below Low, and loading fails with Low 13.
class TDial : public TComponent {
 public:
  std::string_view ClassName() const override { return "TDial"; }
  std::span<const TPropertyInfo> PublishedProperties() const override {
    static const auto table = std::to_array<TPropertyInfo>({
        Property<&TDial::Low, &TDial::SetLow>("Low"),
        Property<&TDial::High, &TDial::SetHigh>("High"),
    });
    return table;
  }
  // A new dial serves as this class's defaults: a value that matches it is not written, and
  // reading returns unlisted values to it.
  std::unique_ptr<TComponent> CreateDefaultInstance() const override { return std::make_unique<TDial>(); }
  int Low() const { return FLow; }
  void SetLow(int v) { FLow = v; }
  int High() const { return FHigh; }
  void SetHigh(int v) {
    // Refuses a High below the present Low, so the order in which Low and High are set matters.
    if (v < FLow) throw Exception("High below Low");
    FHigh = v;
  }
  int LoadedCount = 0;

 protected:
  void Loaded() override {
    // Fails the whole load when Low is 13; LoadedCount counts only the Loaded calls that get past
    // this check.
    if (FLow == 13) throw Exception("Low may not be 13");
    ++LoadedCount;
  }

 private:
  int FLow = 0;
  int FHigh = 10;
};

// The root: a panel owning two gadgets and a dial, with handlers for their events.
class TPanel : public TComponent {
 public:
  TPanel() {
    // Names itself and registers the three member components under the names a description uses
    // for them.
    SetName("Panel1");
    InsertComponent(Gadget1, "Gadget1");
    InsertComponent(Gadget2, "Gadget2");
    InsertComponent(Dial1, "Dial1");
    // Handlers are found by name; PanelResize takes an extra int, so it cannot be bound to a
    // TNotifyEvent such as OnPoke.
    FHandlers.Add<TNotifyEvent>("Gadget1Poke", [this](TObject*) { ++Pokes; });
    FHandlers.Add<std::function<void(TObject*, int)>>("PanelResize", [](TObject*, int) {});
  }
  std::string_view ClassName() const override { return "TPanel"; }
  const TEventHandlers* EventHandlers() const override { return &FHandlers; }

  // Log is declared before the gadgets so it exists when they take a reference to it, and it is
  // destroyed after them; both gadgets log into it.
  std::vector<std::string> Log;
  TGadget Gadget1{Log};
  TGadget Gadget2{Log};
  TDial Dial1;
  int Pokes = 0;

 private:
  TEventHandlers FHandlers;
};

TEST(FormDescription, WritesWhatDiffersFromTheDefaultsInTableOrder) {
  // A fresh panel differs from the defaults only in Size, which declares none.
  TPanel panel;
  EXPECT_EQ(WriteFormDescription(panel),
            "object Panel1: TPanel\n"
            "  object Gadget1: TGadget\n"
            "    Size = 0\n"  // declares no default: always written
            "  end\n"
            "  object Gadget2: TGadget\n"
            "    Size = 0\n"
            "  end\n"
            "  object Dial1: TDial\n"
            "  end\n"
            "end\n");
  // Binds Gadget2's OnPoke by name; it is written back below as Gadget1Poke, unlike Gadget1's
  // handler, which is set in code.
  ReadFormDescription(panel, "object Panel1: TPanel object Gadget2: TGadget OnPoke = Gadget1Poke end end");
  panel.Gadget1.SetColor(RGB(1, 2, 3));
  panel.Gadget1.SetCaption("It's");
  panel.Gadget1.SetCount(-4);
  panel.Gadget1.Frame().SetSeparator('/');
  panel.Gadget1.SetPartner(&panel.Gadget2);
  panel.Gadget1.OnPoke = [](TObject*) {};  // assigned in code: it has no name to write
  panel.Gadget2.SetRatio(0.25);
  panel.Gadget2.SetVisible(false);
  panel.Gadget2.SetPartner(&panel.Gadget2);
  panel.Dial1.SetHigh(40);
  // RGB(1, 2, 3) is written as 197121, which is 0x030201; the frame's change appears as
  // Frame.Separator, and properties follow the table order, not the order of the calls above.
  EXPECT_EQ(WriteFormDescription(panel),
            "object Panel1: TPanel\n"
            "  object Gadget1: TGadget\n"
            "    Count = -4\n"
            "    Size = 0\n"
            "    Caption = 'It''s'\n"
            "    Color = 197121\n"
            "    Frame.Separator = '/'\n"
            "    Partner = Gadget2\n"
            "  end\n"
            "  object Gadget2: TGadget\n"
            "    Size = 0\n"
            "    Ratio = 0.250000000000000000\n"
            "    Visible = False\n"
            "    Partner = Gadget2\n"
            "    OnPoke = Gadget1Poke\n"
            "  end\n"
            "  object Dial1: TDial\n"
            "    High = 40\n"  // compared with a new dial, not with declared defaults
            "  end\n"
            "end\n");
}

TEST(FormDescription, WritingWhatWasReadGivesTheSameText) {
  // Caption's first piece is 64 bytes (ä is two, #13#10 two, then 'x ' and 58 digits), so the
  // remaining 89 goes on a line of its own.
  const std::string text =
      "object Panel1: TPanel\n"
      "  object Gadget1: TGadget\n"
      "    Count = 0\n"
      "    Size = -2147483648\n"
      "    Ratio = 1.2345678901234E-10\n"
      "    Caption =\n"
      "      '\xC3\xA4'#13#10'x 0123456789012345678901234567890123456789012345678901234567' +\n"
      "      '89'\n"
      "    Visible = False\n"
      "    Color = clRed\n"
      "    Frame.Width = 7\n"
      "    Frame.Separator = #9\n"
      "    Partner = Gadget2\n"
      "    OnPoke = Gadget1Poke\n"
      "  end\n"
      "  object Gadget2: TGadget\n"
      "    Size = 5\n"
      "    Color = -16777190\n"
      "    Partner = Gadget1\n"
      "  end\n"
      "  object Dial1: TDial\n"
      "    Low = -5\n"
      "    High = -1\n"
      "  end\n"
      "end\n";
  TPanel first;
  ReadFormDescription(first, text);
  // The text is already in the writer's form, so reading and then writing it gives it back
  // unchanged.
  EXPECT_EQ(WriteFormDescription(first), text);
  TPanel second;
  ReadFormDescription(second, WriteFormDescription(first));
  EXPECT_EQ(AllPropertyTexts(second), AllPropertyTexts(first));
  EXPECT_EQ(second.Gadget1.Frame().Separator(), '\t');
  // The handler bound in the second panel is that panel's own, so its Pokes count rises.
  second.Gadget1.OnPoke(nullptr);
  EXPECT_EQ(second.Pokes, 1);
}

TEST(FormDescription, ValuesAreSetWhileLoadingThenReferencesThenLoadedOnceEach) {
  TPanel panel;
  // Starts from an empty log so that only the entries of the read are compared.
  panel.Log.clear();
  ReadFormDescription(panel,
                      "object Panel1: TPanel\n"
                      "  object Gadget1: TGadget\n"
                      "    Partner = Gadget2\n"  // named before Gadget2's values are read
                      "    Frame.Width = 4\n"
                      "    Caption = 'a'\n"
                      "  end\n"
                      "  object Gadget2: TGadget\n"
                      "    Count = 8\n"
                      "  end\n"
                      "end\n");
  // Frame changed has no "while loading" because the frame's changes reach the gadget through
  // FrameChanged, not through Store; the panel logs nothing of its own.
  const std::vector<std::string> expected = {
      "Gadget1: LoadingStarted",
      "Gadget2: LoadingStarted",
      "Gadget1: Frame changed",
      "Gadget1: Caption while loading",
      "Gadget2: Count while loading",
      "Gadget1: Partner=Gadget2(8)",  // resolved once every value was set
      "Gadget2: Loaded",              // nested components end loading before their owners
      "Gadget1: Loaded",
  };
  EXPECT_EQ(panel.Log, expected);
  EXPECT_EQ(panel.Gadget1.Frame().Width(), 4);
  EXPECT_FALSE(panel.IsLoading() || panel.Gadget1.IsLoading() || panel.Gadget2.IsLoading());
  EXPECT_EQ(panel.Dial1.LoadedCount, 0);  // not in the description: not loaded
}

TEST(FormDescription, TheDescriptionNamesTheRoot) {
  TPanel panel;
  ReadFormDescription(panel, "object Main: TPanel\nend");
  EXPECT_EQ(panel.Name(), "Main");
  ReadFormDescription(panel, "object tpanel\nend");  // no name: the root keeps its own; classes ignore case
  EXPECT_EQ(panel.Name(), "Main");
  // A description read into an owned component sets its values, not the name its owner knows it by.
  ReadFormDescription(panel.Gadget1, "object Other: TGadget\n  Count = 5\nend");
  EXPECT_EQ(panel.Gadget1.Name(), "Gadget1");
  EXPECT_EQ(panel.Gadget1.Count(), 5);
}

// Every fault is reported at its place and changes nothing, however much came before it.
TEST(FormDescription, FaultsNameTheirPlaceAndChangeNothing) {
  struct TCase {
    const char* Body;  // after the root's line, before its end
    TTextPosition At;
    const char* Says;
  };
  // In the High = 45 case, "    High = 45" puts the value at column 12 of the body's fifth line; a
  // failure in Loaded is reported at the object's own line.
  const TCase cases[] = {
      {"  object Gadget3: TGadget\n  end\n", {3, 3}, "owns no component named 'Gadget3'"},
      {"  object TGadget\n  end\n", {3, 3}, "needs the name"},
      {"  object Gadget2: TDial\n  end\n", {3, 3}, "is of class 'TGadget', not 'TDial'"},
      {"  object Gadget1: TGadget\n  end\n", {3, 3}, "described twice"},
      {"  Count = 1\n", {3, 3}, "'TPanel' has no property 'Count'"},
      {"  object Gadget2: TGadget\n    Frame.Height = 1\n  end\n", {4, 5}, "no property 'Frame.Height'"},
      {"  object Gadget2: TGadget\n    Frame = 1\n  end\n", {4, 13}, "settings object"},
      {"  object Gadget2: TGadget\n    Count = 'many'\n  end\n", {4, 13}, "expected an integer, found a string"},
      {"  object Gadget2: TGadget\n    Count = 2147483648\n  end\n", {4, 13}, "not a valid Integer"},
      {"  object Gadget2: TGadget\n    Visible = Yes\n  end\n", {4, 15}, "not a valid Boolean"},
      {"  object Gadget2: TGadget\n    Color = clPink\n  end\n", {4, 13}, "not a valid TColor"},
      {"  object Gadget2: TGadget\n    Frame.Separator = 'ab'\n  end\n", {4, 23}, "one character"},
      {"  object Gadget2: TGadget\n    Partner = Gadget9\n  end\n", {4, 15}, "no component named 'Gadget9'"},
      {"  object Gadget2: TGadget\n    Partner = Dial1\n  end\n", {4, 15}, "'Dial1' is of class 'TDial'"},
      {"  object Gadget2: TGadget\n    OnPoke = Gadget2Poke\n  end\n", {4, 14}, "no event handler named 'Gadget2Poke'"},
      {"  object Gadget2: TGadget\n    OnPoke = PanelResize\n  end\n", {4, 14}, "does not fit OnPoke"},
      {"  object Dial1: TDial\n    Low = 50\n    High = 45\n  end\n", {5, 12}, "cannot set High: High below Low"},
      {"  object Dial1: TDial\n    Low = 13\n    High = 13\n  end\n", {3, 3}, "'Dial1' cannot be loaded"},
      {"  object Gadget2: TGadget\n    Count = 1\n  end\n  junk\n", {7, 1}, "expected '='"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Body);
    TPanel panel;
    // Gives the dial a value a new dial lacks, so a fault that reset the dial to its defaults
    // would show in the comparison.
    panel.Dial1.SetHigh(40);
    const std::string before = AllPropertyTexts(panel);
    panel.Log.clear();
    // A valid prelude that would change Gadget1 and the dial, so that a half-applied form would show.
    // The prelude takes lines 1..6: the body's lines, counted from 3 in the cases, move down by 4.
    const std::string text = "object Panel1: TPanel\n  object Gadget1: TGadget\n    Count = 99\n    Partner = Gadget2\n" +
                             std::string("    OnPoke = Gadget1Poke\n  end\n") + c.Body + "end\n";
    try {
      ReadFormDescription(panel, text);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Position(), (TTextPosition{c.At.Line + 4, c.At.Column})) << e.what();
      EXPECT_NE(e.Message().find(c.Says), std::string::npos) << e.what();
    }
    // None of the prelude's changes remain: values, log entries, the OnPoke binding, Loaded calls
    // and the loading state are all as they were before.
    EXPECT_EQ(AllPropertyTexts(panel), before);
    EXPECT_TRUE(panel.Log.empty());
    EXPECT_FALSE(panel.Gadget1.OnPoke);
    EXPECT_EQ(panel.Dial1.LoadedCount, 0);
    EXPECT_FALSE(panel.IsLoading() || panel.Gadget1.IsLoading() || panel.Dial1.IsLoading());
  }
}

TEST(FormDescription, TheRootMustBeOfTheDescribedClass) {
  TPanel panel;
  try {
    ReadFormDescription(panel, "\n  object Panel1: TForm1\nend");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Position(), (TTextPosition{2, 3}));
    EXPECT_NE(e.Message().find("of class 'TForm1', not of 'TPanel'"), std::string::npos) << e.what();
  }
}

// Reading gives the described components: what the text does not list goes back to its default, a
// new instance's where the class makes one, else the declared one.  Without a known default a value
// stays, and so do events and references.
TEST(FormDescription, UnlistedValuesGoBackToTheirDefaults) {
  TPanel panel;
  panel.Dial1.SetLow(20);
  panel.Dial1.SetHigh(30);
  panel.Gadget1.SetCount(-4);
  panel.Gadget1.SetSize(9);
  panel.Gadget1.Frame().SetWidth(5);
  panel.Gadget1.SetPartner(&panel.Gadget2);
  WritePropertyText(panel.Gadget1, "OnPoke", "Gadget1Poke");
  panel.Gadget2.SetCount(-5);
  ReadFormDescription(panel, "object Panel1: TPanel\n  object Dial1: TDial\n    High = 15\n  end\n"
                             "  object Gadget1: TGadget\n    Caption = 'x'\n  end\nend\n");
  EXPECT_EQ(panel.Dial1.Low(), 0);  // back to a new dial's, before High is set: no conflict
  EXPECT_EQ(panel.Dial1.High(), 15);
  // Count and Frame.Width return to their declared defaults, 3 and 1.
  EXPECT_EQ(panel.Gadget1.Count(), 3);
  EXPECT_EQ(panel.Gadget1.Frame().Width(), 1);
  EXPECT_EQ(panel.Gadget1.Size(), 9);
  EXPECT_EQ(panel.Gadget1.Partner(), &panel.Gadget2);
  EXPECT_EQ(ReadPropertyText(panel.Gadget1, "OnPoke"), "Gadget1Poke");
  EXPECT_EQ(panel.Gadget2.Count(), -5);  // not described: not touched
}

// A component that can make a new instance tries the description there first, from its present
// settings, so that settings that depend on each other are checked as they will be applied.
TEST(FormDescription, SettingsThatConflictAreRefusedBeforeAnythingIsApplied) {
  TPanel panel;
  panel.Dial1.SetHigh(30);
  // High 15 below Low 20 throws in SetHigh, and the read reports that as an EReadError.
  EXPECT_THROW(ReadFormDescription(panel, "object Panel1: TPanel object Dial1: TDial Low = 20 High = 15 end end"),
               EReadError);
  EXPECT_EQ(panel.Dial1.Low(), 0);
  EXPECT_EQ(panel.Dial1.High(), 30);
  EXPECT_EQ(panel.Dial1.LoadedCount, 0);
  ReadFormDescription(panel, "object Panel1: TPanel object Dial1: TDial Low = 20 High = 25 end end");
  EXPECT_EQ(panel.Dial1.High(), 25);
  // LoadedCount counts the calls on this dial, so one successful read gives exactly one.
  EXPECT_EQ(panel.Dial1.LoadedCount, 1);
}

TEST(FormDescription, ValuesAndReferencesAndEventsAlsoByTheirTexts) {
  TPanel panel;
  WritePropertyText(panel.Gadget1, "Partner", "gadget2");  // names ignore case
  EXPECT_EQ(panel.Gadget1.Partner(), &panel.Gadget2);
  EXPECT_EQ(ReadPropertyText(panel.Gadget1, "Partner"), "Gadget2");
  WritePropertyText(panel.Gadget1, "OnPoke", "Gadget1Poke");
  EXPECT_EQ(ReadPropertyText(panel.Gadget1, "OnPoke"), "Gadget1Poke");
  panel.Gadget1.OnPoke(nullptr);
  EXPECT_EQ(panel.Pokes, 1);
  // Each refused text throws EConvertError and leaves the previous reference and handler, as
  // checked below.
  EXPECT_THROW(WritePropertyText(panel.Gadget1, "Partner", "Dial1"), EConvertError);
  EXPECT_THROW(WritePropertyText(panel.Gadget1, "Partner", "Nobody"), EConvertError);
  EXPECT_THROW(WritePropertyText(panel.Gadget1, "OnPoke", "PanelResize"), EConvertError);
  EXPECT_THROW(WritePropertyText(panel.Gadget1, "OnPoke", "Nothing"), EConvertError);
  EXPECT_EQ(panel.Gadget1.Partner(), &panel.Gadget2);
  EXPECT_TRUE(panel.Gadget1.OnPoke);
  // An empty text clears the reference to nullptr and the event to empty.
  WritePropertyText(panel.Gadget1, "Partner", "");
  WritePropertyText(panel.Gadget1, "OnPoke", "");
  EXPECT_EQ(panel.Gadget1.Partner(), nullptr);
  EXPECT_FALSE(panel.Gadget1.OnPoke);
}

// The resolution of references collected while loading, driven by hand.
TEST(ReferenceFixups, ResolveAllOrNothingWhenEveryComponentIsKnown) {
  TPanel panel;
  // Both gadgets use the one property entry from TGadget's table.
  const TPropertyInfo& partner = *FindProperty(panel.Gadget1.PublishedProperties(), "Partner");
  TReferenceFixups fixups;
  // Add only records the name: adding an empty name below leaves Gadget1's partner as it was.
  fixups.Add(panel.Gadget1, partner, "Later");
  fixups.Add(panel.Gadget2, partner, "Gadget1");
  TGadget later(panel.Log);
  // The lookup Resolve uses: it maps three names, one of them a gadget outside the panel, and
  // gives nullptr for any other name.
  const auto find = [&](std::string_view name) -> TComponent* {
    if (name == "Gadget1") return &panel.Gadget1;
    if (name == "Later") return &later;
    if (name == "Dial1") return &panel.Dial1;
    return nullptr;
  };
  fixups.Resolve(find);
  EXPECT_EQ(panel.Gadget1.Partner(), &later);
  EXPECT_EQ(panel.Gadget2.Partner(), &panel.Gadget1);
  for (const char* bad : {"Nobody", "Dial1"}) {
    TReferenceFixups failing;
    // This entry with an empty name is valid in itself, yet when the second entry fails neither
    // gadget's partner changes.
    failing.Add(panel.Gadget1, partner, "");
    failing.Add(panel.Gadget2, partner, bad);
    EXPECT_THROW(failing.Resolve(find), EConvertError) << bad;
    EXPECT_EQ(panel.Gadget1.Partner(), &later) << bad;  // the good one was not written either
    EXPECT_EQ(panel.Gadget2.Partner(), &panel.Gadget1) << bad;
  }
}

TEST(FormDescription, FilesAndStreams) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zevo_form_description_test";
  // Starts from an empty directory so that files from an earlier run cannot affect the result.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "panel.form";
  TPanel panel;
  panel.Gadget1.SetCaption("saved");
  SaveFormDescription(panel, file);
  TPanel loaded;
  LoadFormDescription(loaded, file);
  EXPECT_EQ(loaded.Gadget1.Caption(), "saved");
  std::ifstream written(file, std::ios::binary);
  // The file holds exactly the text WriteFormDescription gives, read back byte for byte.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), WriteFormDescription(panel));

  std::stringstream stream;
  SaveFormDescription(panel, stream);
  EXPECT_EQ(stream.str(), WriteFormDescription(panel));
  TPanel fromStream;
  // The same stringstream is read from its start, since nothing had been read from it before.
  LoadFormDescription(fromStream, stream);
  EXPECT_EQ(fromStream.Gadget1.Caption(), "saved");

  // A file that cannot be written leaves the old one whole.
  std::filesystem::create_directories(dir / "blocked.form.new");
  std::ofstream(dir / "blocked.form") << "old";
  EXPECT_THROW(SaveFormDescription(panel, dir / "blocked.form"), EWriteError);
  std::ifstream old(dir / "blocked.form");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
  // A missing parent directory also fails with EWriteError.
  EXPECT_THROW(SaveFormDescription(panel, dir / "no" / "such" / "dir.form"), EWriteError);

  try {
    LoadFormDescription(loaded, dir / "missing.form");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Source(), (dir / "missing.form").string());
    // A file that cannot be opened has no place in the text, so its line is 0, and Source() names
    // the file.
    EXPECT_EQ(e.Position().Line, 0);
  }
  std::ofstream(dir / "bad.form") << "object Panel1: TPanel\n  Nothing = 1\nend\n";
  try {
    LoadFormDescription(loaded, dir / "bad.form");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    // A fault in a file puts the file's path before the line and column.
    EXPECT_EQ(std::string(e.what()), (dir / "bad.form").string() + ": line 2, column 3: 'TPanel' has no property 'Nothing'");
  }
  // One byte over MaxDescriptionSize is refused, whether it is read from a stream or given as a
  // string.
  std::stringstream huge(std::string(MaxDescriptionSize + 1, ' '));
  EXPECT_THROW(LoadFormDescription(loaded, huge), EReadError);
  EXPECT_THROW(ReadFormDescription(loaded, std::string(MaxDescriptionSize + 1, ' ')), EReadError);
  std::filesystem::remove_all(dir);
}

TEST(Components, OwnersKnowTheirComponentsUntilEitherGoes) {
  std::vector<std::string> log;
  TComponent owner;
  auto first = std::make_unique<TGadget>(log);
  TGadget second(log);
  owner.InsertComponent(*first, "First");
  owner.InsertComponent(second, "Second");
  // FindComponent ignores case, and an empty name finds nothing.
  EXPECT_EQ(owner.FindComponent("FIRST"), first.get());
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_EQ(second.ComponentOwner(), &owner);
  // Destroying an owned component takes it out of its owner's list.
  first.reset();
  ASSERT_EQ(owner.Components().size(), 1u);
  EXPECT_EQ(owner.Components()[0], &second);
  TComponent other;
  // Inserting a component into another owner moves it, so the first owner no longer lists it.
  other.InsertComponent(second);
  EXPECT_TRUE(owner.Components().empty());
  {
    TComponent shortLived;
    // When an owner is destroyed, its components lose their owner.
    shortLived.InsertComponent(second);
  }
  EXPECT_EQ(second.ComponentOwner(), nullptr);
  EXPECT_TRUE(other.Components().empty());
}

}  // namespace
}  // namespace zevo
