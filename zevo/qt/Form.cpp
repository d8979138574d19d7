/*
 * Implements the form on a TFormWindow that it owns: each property setter stores its value and
 * pushes it to the window at once, and the window's mouse-move and close callbacks come back into
 * MouseMoved and Closed. ShowModal runs a nested QEventLoop that SetModalResult quits; closing the
 * window during a run gives mrCancel, and an installed modal hook answers in place of the window.
 */
#include "zevo/qt/Form.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

#include "zevo/qt/Conversions.h"

namespace zevo {

TForm::TForm() : FWindow(std::make_unique<TFormWindow>()) {
  // The form owns the window, so these callbacks, which capture this, go with it.
  FWindow->OnMouseMove = [this](QMouseEvent& event) { MouseMoved(event); };
  FWindow->OnClose = [this] { Closed(); };
  // Pushes the default colour and font into the window's palette and font.
  SetColor(FColor);
  SetFont(FFont);
  // A font written in place (dotted names) is shown at once.
  FFont.SetOnChange([this](TObject*) { ShowFont(); });
}

TForm::~TForm() = default;

void TForm::SetCaption(std::string caption) {
  CheckTextLength(caption, "Caption");
  FCaption = std::move(caption);
  FWindow->setWindowTitle(ToQString(FCaption));
}

void TForm::SetColor(TColor color) {
  FColor = color;
  // Only the Window role is changed, so the text colour set by SetFont is kept.
  QPalette palette = FWindow->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  FWindow->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  FFont = font;
  FWindow->setFont(ToQFont(font));
  QPalette palette = FWindow->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.Color()));
  FWindow->setPalette(palette);
}

std::span<const TPropertyInfo> TForm::PublishedProperties() const {
  static const auto table = std::to_array<TPropertyInfo>({
      Property<&TForm::Left, &TForm::SetLeft>("Left"),
      Property<&TForm::Top, &TForm::SetTop>("Top"),
      Property<&TForm::Width, &TForm::SetWidth>("Width"),
      Property<&TForm::Height, &TForm::SetHeight>("Height"),
      Property<&TForm::Caption, &TForm::SetCaption>("Caption", ""),
      ColorProperty<&TForm::Color, &TForm::SetColor>("Color", "clBtnFace"),
      ObjectProperty<TForm, TFont, &TForm::EditableFont>("Font", "TFont"),
      Property<&TForm::Position, &TForm::SetPosition>("Position", "poDesigned"),
      Property<&TForm::Scaled, &TForm::SetScaled>("Scaled", "True"),
      EventField<TForm, TMouseMoveEvent, &TForm::OnMouseMove>("OnMouseMove", "TMouseMoveEvent"),
  });
  return table;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  // For example, SetBounds(10, 20, -5, 300) stores a width of 0.
  FWidth = std::max(0, width);
  FHeight = std::max(0, height);
  FWindow->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TForm::PlaceOnScreen() {
  if (FPosition != TPosition::poScreenCenter) return;
  // Uses the window's screen, else the primary one; with no screen at all, the bounds stay as they
  // are.
  const QScreen* screen = FWindow->screen() != nullptr ? FWindow->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // For example, an available area of 0,0 1920x1040 and an 800x600 form give Left 560 and Top 220.
  SetBounds(area.x() + (area.width() - FWidth) / 2, area.y() + (area.height() - FHeight) / 2, FWidth, FHeight);
}

void TForm::Show() {
  // Placed only when hidden, so showing a form that is already visible does not move it.
  if (!FWindow->isVisible()) PlaceOnScreen();
  FWindow->show();
}

void TForm::Hide() { FWindow->hide(); }

bool TForm::Visible() const { return FWindow->isVisible(); }

void TForm::Close() { FWindow->close(); }

TModalResult TForm::ShowModal() {
  FModalResult = mrNone;
  if (const TModalHandler* hook = TModalHook::Current()) {
    // With a hook, the window is never shown: the hook's answer becomes the result.
    FModalResult = (*hook)({FCaption, TextLines()});
    return FModalResult;
  }
  FWindow->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  FModalLoop = &loop;
  // A result already set by the time Show returns skips the loop, since a quit issued before exec
  // would be lost.
  if (FModalResult == mrNone) loop.exec();
  // Cleared so that later SetModalResult calls never quit a loop that has ended.
  FModalLoop = nullptr;
  Hide();
  FWindow->setWindowModality(Qt::NonModal);
  return FModalResult;
}

void TForm::SetModalResult(TModalResult result) {
  FModalResult = result;
  // Outside a modal run, the result is only stored.
  if (result != mrNone && FModalLoop != nullptr) FModalLoop->quit();
}

std::vector<std::string> TForm::TextLines() const {
  std::vector<const QLabel*> labels;
  // Only labels visible within the window count; hidden ones give no line.
  for (const QLabel* label : FWindow->findChildren<QLabel*>())
    if (label->isVisibleTo(FWindow.get())) labels.push_back(label);
  // Sorted by y, then x, so a label at (50, 10) comes before one at (10, 20); the stable sort
  // keeps findChildren's order for labels at the same point.
  std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
    const QPoint pa = a->pos();
    const QPoint pb = b->pos();
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  std::vector<std::string> lines;
  for (const QLabel* label : labels) lines.push_back(FromQString(label->text()));
  return lines;
}

void TForm::MouseMoved(QMouseEvent& event) {
  if (!OnMouseMove) return;
  const QPointF p = event.position();
  // floor, unlike truncation, maps -0.5 to -1 rather than 0.
  OnMouseMove(this, ToShiftState(event.modifiers(), event.buttons()), static_cast<int>(std::floor(p.x())),
              static_cast<int>(std::floor(p.y())));
}

void TForm::Closed() {
  // A result already set stays; only a run with no result yet ends as mrCancel.
  if (FModalLoop != nullptr && FModalResult == mrNone) SetModalResult(mrCancel);
}

}  // namespace zevo
