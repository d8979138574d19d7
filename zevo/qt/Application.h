#pragma once
// The stand-in for the framework's application object: title, creation of forms (the first one
// becomes the main form) and the message loop, which ends when the main form closes.
#include <memory>
#include <string>
#include <vector>

#include "zevo/QtExport.h"
#include "zevo/qt/Form.h"

class QApplication;

namespace zevo {

// The application object of a program built from forms: make one first (it starts Qt), create the forms
// through it and call Run.
class ZEVO_QT_EXPORT TApplication {
 public:
  // Starts Qt unless a Qt application object exists already (tests make their own).
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The application's name, also the caption of information boxes.
  const std::string& Title() const { return FTitle; }
  void SetTitle(std::string title);

  // Creates a form of class F, owned by the application until it ends.
  template <class F>
  F& CreateForm() {
    auto form = std::make_unique<F>();
    F& created = *form;
    Adopt(std::move(form));
    return created;
  }
  // The first form created, or nullptr before any; Run shows it and ends when it closes.
  TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front().get(); }

  // Shows the main form and runs the message loop until the main form closes; returns the exit code.
  int Run();
  // Handles the messages that are waiting, then returns.
  void ProcessMessages();

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<QApplication> FQtApplication;  // only when this object started Qt
  std::string FTitle;
  std::vector<std::unique_ptr<TForm>> FForms;
};

}  // namespace zevo
