// Forms of stand-in controls in form descriptions: what they write, fonts of their own or of the
// form, quiet loading, events bound by name, and the byte-for-byte round trip.
#include <gtest/gtest.h>

#include <QLabel>

#include "PropertyDump.h"
#include "qt/QtTestSupport.h"
#include "zevo/persistence/FormDescription.h"
#include "zevo/qt/Bevel.h"
#include "zevo/qt/BitBtn.h"
#include "zevo/qt/Button.h"
#include "zevo/qt/CheckBox.h"
#include "zevo/qt/Form.h"
#include "zevo/qt/Label.h"
#include "zevo/qt/Timer.h"

namespace zevo {
namespace {

using testing::AllPropertyTexts;

// Every component is inserted under the name the descriptions use, and three handlers are
// registered by name so that OnClick, OnTimer and OnMouseMove lines can bind to them.
class TSampleForm : public TForm {
 public:
  TSampleForm() {
    testing::QtApp();
    InsertComponent(Label1, "Label1");
    InsertComponent(Box1, "Box1");
    InsertComponent(Ok, "Ok");
    InsertComponent(Go, "Go");
    InsertComponent(Frame1, "Frame1");
    InsertComponent(Timer1, "Timer1");
    // BoxClick and Tick count their calls so the tests can tell loading from later changes. Moved
    // has the mouse-move signature and does nothing.
    Handlers().Add<TNotifyEvent>("BoxClick", [this](TObject*) { ++BoxClicks; });
    Handlers().Add<TNotifyEvent>("Tick", [this](TObject*) { ++Ticks; });
    Handlers().Add<TMouseMoveEvent>("Moved", [](TObject*, TShiftState, int, int) {});
  }
  std::string_view ClassName() const override { return "TSampleForm"; }

  TLabel Label1{*this};
  TCheckBox Box1{*this};
  TButton Ok{*this};
  TBitBtn Go{*this};
  TBevel Frame1{*this};
  TTimer Timer1;
  int BoxClicks = 0;
  int Ticks = 0;
};

TEST(FormDescriptionQt, ANewFormWritesItsBoundsAndFontsOnly) {
  TSampleForm form;
  form.SetName("Sample1");
  // On a fresh form each control writes only its four bounds lines, the form adds its default
  // font, and the timer writes nothing but its header.
  const std::string bounds = "    Left = 0\n    Top = 0\n    Width = 0\n    Height = 0\n";
  EXPECT_EQ(WriteFormDescription(form),
            "object Sample1: TSampleForm\n"
            "  Left = 0\n  Top = 0\n  Width = 0\n  Height = 0\n"
            "  Font.Color = clWindowText\n  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n"
            "  object Label1: TLabel\n" + bounds + "  end\n"
            "  object Box1: TCheckBox\n" + bounds + "  end\n"
            "  object Ok: TButton\n" + bounds + "  end\n"
            "  object Go: TBitBtn\n" + bounds + "  end\n"
            "  object Frame1: TBevel\n" + bounds + "  end\n"
            "  object Timer1: TTimer\n  end\n"
            "end\n");
}

TEST(FormDescriptionQt, EverySettingRoundTripsByteForByte) {
  // Go binds the same BoxClick handler as Box1, so one named handler can serve two components.
  const std::string text =
      "object Sample1: TSampleForm\n"
      "  Left = 10\n  Top = 20\n  Width = 300\n  Height = 200\n"
      "  Caption = 'Sample \xE2\x82\xAC'\n"
      "  Color = clInfoBk\n"
      "  Font.Color = clNavy\n  Font.Height = -15\n  Font.Name = 'DejaVu Sans'\n  Font.Style = [fsBold]\n"
      "  Position = poScreenCenter\n"
      "  Scaled = False\n"
      "  OnMouseMove = Moved\n"
      "  object Label1: TLabel\n"
      "    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
      "    Caption = 'label'\n"
      "    Enabled = False\n"
      "    Font.Color = clRed\n    Font.Height = -20\n    Font.Name = 'DejaVu Serif'\n    Font.Style = [fsItalic]\n"
      "    ParentFont = False\n"
      "    Visible = False\n"
      "  end\n"
      "  object Box1: TCheckBox\n"
      "    Left = 5\n    Top = 6\n    Width = 70\n    Height = 20\n"
      "    Caption = 'box'\n"
      "    TabOrder = 2\n"
      "    Checked = True\n"
      "    OnClick = BoxClick\n"
      "  end\n"
      "  object Ok: TButton\n"
      "    Left = 9\n    Top = 9\n    Width = 50\n    Height = 20\n"
      "    Caption = 'OK'\n"
      "    TabOrder = 1\n"
      "    ModalResult = 1\n"
      "  end\n"
      "  object Go: TBitBtn\n"
      "    Left = 0\n    Top = 0\n    Width = 0\n    Height = 0\n"
      "    OnClick = BoxClick\n"
      "  end\n"
      "  object Frame1: TBevel\n"
      "    Left = 2\n    Top = 2\n    Width = 290\n    Height = 150\n"
      "    Shape = bsFrame\n"
      "    Style = bsRaised\n"
      "  end\n"
      "  object Timer1: TTimer\n"
      "    Enabled = False\n"
      "    Interval = 20\n"
      "    OnTimer = Tick\n"
      "  end\n"
      "end\n";
  TSampleForm form;
  ReadFormDescription(form, text);
  // Reading and then writing must reproduce the text exactly, including property order and the
  // caption's bytes.
  EXPECT_EQ(WriteFormDescription(form), text);
  EXPECT_EQ(form.BoxClicks, 0);  // setting Checked while loading is no click
  EXPECT_TRUE(form.Box1.Checked());
  EXPECT_EQ(form.Caption(), "Sample \xE2\x82\xAC");
  EXPECT_EQ(form.Ok.ModalResult(), mrOk);
  EXPECT_EQ(form.Frame1.Shape(), TBevelShape::bsFrame);
  EXPECT_EQ(form.Timer1.Interval(), 20);
  // After loading, changing Checked counts as a click, unlike the Checked = True read above.
  form.Box1.SetChecked(false);
  EXPECT_EQ(form.BoxClicks, 1);
  form.Timer1.SetEnabled(true);
  // The timer was read as disabled, so it is enabled before Deliver runs the OnTimer bound to
  // Tick.
  form.Timer1.Deliver();
  EXPECT_EQ(form.Ticks, 1);

  TSampleForm again;
  // A second form read from the written text must match the first in every property, not only in
  // the lines written.
  ReadFormDescription(again, WriteFormDescription(form));
  EXPECT_EQ(AllPropertyTexts(again), AllPropertyTexts(form));
}

// A control shows its form's font until a font of its own is set, by the description too.
TEST(FormDescriptionQt, AControlsOwnFontStartsFromItsFormsFont) {
  TSampleForm form;
  ReadFormDescription(form,
                      "object Sample1: TSampleForm\n"
                      "  Font.Name = 'DejaVu Serif'\n  Font.Height = -13\n"
                      "  object Label1: TLabel\n    Font.Height = -22\n  end\n"
                      "end\n");
  // The label's own Font.Height turns ParentFont off, while its font name still comes from the
  // form, which was read first.
  EXPECT_FALSE(form.Label1.ParentFont());
  EXPECT_EQ(form.Label1.Font().Name(), "DejaVu Serif");
  EXPECT_EQ(form.Label1.Font().Height(), -22);
  // A height of -22 reaches the Qt widget as a pixel size of 22.
  EXPECT_EQ(form.Label1.Widget().font().pixelSize(), 22);
  EXPECT_TRUE(form.Box1.ParentFont());
  const std::string text = WriteFormDescription(form);
  EXPECT_NE(text.find("  object Label1: TLabel\n    Left = 0\n    Top = 0\n    Width = 0\n    Height = 0\n"
                      "    Font.Color = clWindowText\n    Font.Height = -22\n    Font.Name = 'DejaVu Serif'\n"
                      "    Font.Style = []\n    ParentFont = False\n  end\n"),
            std::string::npos)
      << text;

  // Reading only ParentFont = True into the loaded form brings back the form's font: pixel size 13
  // from the form's height of -13.
  ReadFormDescription(form, "object Sample1: TSampleForm\n  object Label1: TLabel\n    ParentFont = True\n  end\nend\n");
  EXPECT_TRUE(form.Label1.ParentFont());
  EXPECT_EQ(form.Label1.Font(), form.Font());
  EXPECT_EQ(form.Label1.Widget().font().pixelSize(), 13);
}

TEST(FormDescriptionQt, ARefusedDescriptionLeavesTheFormAsItWas) {
  TSampleForm form;
  const std::string before = AllPropertyTexts(form);
  // Each body holds one line the reader refuses. Moved has the mouse-move signature, not the one
  // OnTimer takes. A bevel is given a Caption. Checked is written as 1. ModalResult is written as
  // a name.
  for (const char* body : {"  object Timer1: TTimer\n    OnTimer = Moved\n  end\n",
                           "  object Frame1: TBevel\n    Caption = 'x'\n  end\n",
                           "  object Box1: TCheckBox\n    Checked = 1\n  end\n",
                           "  object Ok: TButton\n    ModalResult = mrOk\n  end\n"}) {
    SCOPED_TRACE(body);
    EXPECT_THROW(ReadFormDescription(form, std::string("object Sample1: TSampleForm\n  Caption = 'changed'\n"
                                                       "  object Label1: TLabel\n    Caption = 'changed'\n"
                                                       "    Font.Height = -30\n  end\n") +
                                               body + "end\n"),
                 EReadError);
    // The form caption and the label's caption and font were read before the refused line, yet
    // none of those changes may remain.
    EXPECT_EQ(AllPropertyTexts(form), before);
  }
}

}  // namespace
}  // namespace zevo
