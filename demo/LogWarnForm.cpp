#include "demo/LogWarnForm.h"

namespace zevo::demo {

namespace {

TFont MakeFont(int height, TColor color) {
  TFont font;
  font.SetName("MS Sans Serif");
  font.SetHeight(height);
  font.SetColor(color);
  return font;
}

void PlaceLabel(TLabel& label, const char* name, int left, int top, int width, int height, const char* caption) {
  label.SetName(name);
  label.SetBounds(left, top, width, height);
  label.SetCaption(caption);
}

}  // namespace

// The dialog's form description, applied while the form is loading.
TLogWarnForm::TLogWarnForm() {
  BeginLoading();
  SetName("LogWarnForm");
  SetBounds(233, 261, 396, 176);
  SetCaption("Warning: Negative or Zero Parts of Axis !");
  SetColor(clBtnFace);
  SetFont(MakeFont(-13, clWindowText));
  SetScaled(false);

  PlaceLabel(Label1, "Label1", 16, 16, 351, 20, "Sorry, you must not switch to logarithmic scales");
  Label1.SetFont(MakeFont(-17, clBlack));
  PlaceLabel(Label2, "Label2", 16, 40, 284, 20, "if parts of the axis are negative or zero.");
  Label2.SetFont(MakeFont(-17, clBlack));
  PlaceLabel(Label3, "Label3", 16, 72, 339, 16, "Hint: Pan the data window to a positive range by dragging");
  PlaceLabel(Label4, "Label4", 16, 88, 141, 16, "the data with the mouse.");

  Button1.SetName("Button1");
  Button1.SetBounds(288, 112, 83, 25);
  Button1.SetCaption("OK");
  Button1.SetModalResult(mrOk);
  Button1.SetTabOrder(0);
  EndLoading();
}

}  // namespace zevo::demo
