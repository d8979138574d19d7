#pragma once
// The top-level Qt window behind a form: it reports mouse moves over the form's own area and its
// closing to the form.
#include <functional>

#include <QWidget>

#include "zevo/QtExport.h"

namespace zevo {

// The Qt window behind a TForm (TForm::Window): put widgets of your own on a form through it.
class ZEVO_QT_EXPORT TFormWindow : public QWidget {
  Q_OBJECT

 public:
  TFormWindow();

  // Called with every mouse move over the window, with or without a button held; its form sets it.
  std::function<void(QMouseEvent&)> OnMouseMove;
  // Called as the window closes, before closed(); its form sets it.
  std::function<void()> OnClose;

 signals:
  // Emitted once the window has closed (TApplication::Run ends when the main form's does).
  void closed();

 protected:
  // Hands the move to OnMouseMove.
  void mouseMoveEvent(QMouseEvent* event) override;
  // Lets the window close, then calls OnClose and emits closed().
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace zevo
