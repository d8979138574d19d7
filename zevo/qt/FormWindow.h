#pragma once
// The top-level Qt window behind a form: it reports mouse moves over the form's own area and its
// closing to the form.
#include <functional>

#include <QWidget>

#include "zevo/QtExport.h"

namespace zevo {

class ZEVO_QT_EXPORT TFormWindow : public QWidget {
  Q_OBJECT

 public:
  TFormWindow();

  std::function<void(QMouseEvent&)> OnMouseMove;
  std::function<void()> OnClose;

 signals:
  void closed();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace zevo
