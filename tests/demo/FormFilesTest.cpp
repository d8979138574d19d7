// The demo's two forms take their settings from the description files beside the program: the
// values the forms are described with, the handlers bound by name, and the saved form read back.
#include <gtest/gtest.h>

#include "PropertyDump.h"
#include "demo/Form1.h"
#include "demo/LogWarnForm.h"
#include "qt/QtTestSupport.h"
#include "zevo/persistence/FormDescription.h"

namespace zevo::demo {
namespace {

// One expected setting: the component's name, a dotted property path such as "Font.Name" or
// "Scale1X.Font.Height" that reaches nested properties, and the text ReadPropertyText must give
// for it.
struct TValue {
  const char* Component;  // empty: the form itself
  const char* Path;
  const char* Text;
};

// Looks up each named component on the form and compares the property's text. ASSERT_NE here
// returns from this helper only, so a name the form does not know stops the checks of the
// remaining entries, while the calling test still goes on.
void ExpectValues(TForm& form, std::span<const TValue> values) {
  for (const TValue& v : values) {
    // A non-empty name is looked up with FindComponent; the empty string picks the form itself, so
    // one list can cover the form and its children.
    TComponent* component = *v.Component ? form.FindComponent(v.Component) : &form;
    ASSERT_NE(component, nullptr) << v.Component;
    // The failure message names the entry as component and path, e.g.
    // "Vexplot1.Scale1X.RangeHigh", which is enough to find the line in the list.
    EXPECT_EQ(ReadPropertyText(*component, v.Path), v.Text) << v.Component << "." << v.Path;
  }
}

// Checks a sample of values from each level of the description, including nested objects and enum
// names, against what the constructed form reports.
TEST(FormFilesTest, TheMainFormIsAsDescribed) {
  // The Qt application is made before any form, since Qt widgets cannot be created without one.
  zevo::testing::QtApp();
  TForm1 form;
  // Event entries such as OnMouseMove read back as the handler's method name, so these also check
  // that each handler was bound by name.
  const TValue values[] = {
      {"", "Left", "351"},
      {"", "Height", "452"},
      {"", "Caption", "Moving Objects"},
      {"", "Font.Name", "System"},
      {"", "Font.Height", "-16"},
      {"", "Position", "poScreenCenter"},
      {"", "Scaled", "False"},
      {"", "OnMouseMove", "FormMouseMove"},
      {"Bevel1", "Width", "513"},
      {"Bevel1", "Shape", "bsFrame"},
      {"Bevel1", "Style", "bsRaised"},
      {"Vexplot1", "Left", "18"},
      {"Vexplot1", "Height", "335"},
      {"Vexplot1", "Hint", "This is a test hint only"},
      {"Vexplot1", "ShowHint", "True"},
      {"Vexplot1", "MarginLeft", "50"},
      {"Vexplot1", "MarginRight", "20"},
      {"Vexplot1", "BRim", "25"},
      {"Vexplot1", "BackGroundImg.FillMode", "bfTile"},
      {"Vexplot1", "GridDx", "1"},
      {"Vexplot1", "Caption", "Application of Method RemoveLastToken"},
      {"Vexplot1", "CaptionPosY", "-20"},
      {"Vexplot1", "CrossHair3.Layer", "3"},
      {"Vexplot1", "CrossHair4.Color", "clBlack"},
      {"Vexplot1", "CrossHair2.LineType", "psSolid"},
      {"Vexplot1", "MouseAction", "maPan"},
      {"Vexplot1", "MouseCursorFixed", "False"},
      {"Vexplot1", "Scale1X.CaptionPosY", "22"},
      {"Vexplot1", "Scale1X.RangeHigh", "250"},
      {"Vexplot1", "Scale1X.Font.Height", "-13"},
      {"Vexplot1", "Scale1Y.RangeLow", "10"},
      {"Vexplot1", "Scale1Y.RangeHigh", "600"},
      {"Vexplot1", "Scale1Y.CaptionAlignment", "taLeftJustify"},
      {"Vexplot1", "Scale2X.ColorScale", "clMaroon"},
      {"Vexplot1", "Scale2X.Visible", "False"},
      {"Vexplot1", "Scale2Y.CaptionAlignment", "taRightJustify"},
      {"Vexplot1", "Scale2Y.DateFormat.DateForTime", "dtOnePerDay"},
      {"Vexplot1", "ShadowColor", "clGray"},
      {"Vexplot1", "ShadowBakColor", "clSilver"},
      {"Vexplot1", "TextBkColor", "clWhite"},
      {"ButDone", "Caption", "Done"},
      {"ButDone", "OnClick", "ButDoneClick"},
      {"ButStart", "Left", "128"},
      {"ButStart", "TabOrder", "1"},
      {"ButStop", "Enabled", "False"},
      {"ButStop", "OnClick", "ButStopClick"},
      {"CBLogX", "Caption", "log. x-axis"},
      {"CBLogY", "Top", "388"},
      {"CBLogY", "OnClick", "CBLogYClick"},
      {"Timer1", "Enabled", "False"},
      {"Timer1", "Interval", "20"},
      {"Timer1", "OnTimer", "Timer1Timer"},
  };
  ExpectValues(form, values);
  EXPECT_EQ(form.Name(), "Form1");
  // The background image ships beside the program, where the chart is told to look for it.
  EXPECT_TRUE(form.Vexplot1.BackGroundImg().IncludePath());
  // Only the file name is compared because the full path depends on where the program runs; the
  // next line checks that a file really is at that path.
  EXPECT_EQ(std::filesystem::path(form.Vexplot1.BackGroundImg().Name()).filename(), "testbakg.bmp");
  EXPECT_TRUE(std::filesystem::exists(form.Vexplot1.BackGroundImg().Name()));
  // A glyph width of 21 shows the button's image was read in, not only named.
  EXPECT_EQ(form.ButDone.Glyph().Width(), 21);
}

// The same check for the warning dialog, with the labels and the OK button as its children.
TEST(FormFilesTest, TheWarningDialogIsAsDescribed) {
  zevo::testing::QtApp();
  TLogWarnForm form;
  const TValue values[] = {
      {"", "Left", "233"},
      {"", "Width", "396"},
      {"", "Caption", "Warning: Negative or Zero Parts of Axis !"},
      {"", "Font.Height", "-13"},
      {"", "Scaled", "False"},
      {"Label1", "Caption", "Sorry, you must not switch to logarithmic scales"},
      {"Label1", "Font.Height", "-17"},
      {"Label1", "Font.Color", "clBlack"},
      {"Label2", "Top", "40"},
      {"Label2", "ParentFont", "False"},
      {"Label3", "Width", "339"},
      {"Label3", "ParentFont", "True"},
      {"Label4", "Caption", "the data with the mouse."},
      {"Button1", "Caption", "OK"},
      {"Button1", "ModalResult", "1"},
  };
  ExpectValues(form, values);
}

// What the running demo saves of its main form reads back into a new one as the same form.
TEST(FormFilesTest, TheMainFormSavedReadsBackTheSame) {
  // Both forms are made from the same description, so any difference after the round trip comes
  // from writing and reading.
  zevo::testing::QtApp();
  TForm1 form;
  // Two changes away from the description, so the saved text carries values the description file
  // does not have.
  form.Vexplot1.Scale1X().SetRangeLow(-20);
  form.CBLogY.SetChecked(true);
  const std::string text = WriteFormDescription(form);
  TForm1 other;
  ReadFormDescription(other, text);
  // Writing the read-back form again must give the very same text, and every property text must
  // match, not only the two that were changed.
  EXPECT_EQ(WriteFormDescription(other), text);
  EXPECT_EQ(zevo::testing::AllPropertyTexts(other), zevo::testing::AllPropertyTexts(form));
  // Checking the CBLogY box in the first form makes Scale1Y logarithmic, and the read-back form
  // must carry that too.
  EXPECT_TRUE(other.Vexplot1.Scale1Y().Logarithmic());
}

}  // namespace
}  // namespace zevo::demo
