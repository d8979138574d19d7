#include "zevo/qt/Application.h"

#include <QApplication>

#include "zevo/qt/Conversions.h"

namespace zevo {

TApplication::TApplication(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) FQtApplication = std::make_unique<QApplication>(argc, argv);
}

// The forms go before Qt does.
TApplication::~TApplication() { FForms.clear(); }

void TApplication::SetTitle(std::string title) {
  FTitle = std::move(title);
  QCoreApplication::setApplicationName(ToQString(FTitle));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { FForms.push_back(std::move(form)); }

int TApplication::Run() {
  TForm* main = MainForm();
  if (main == nullptr) return 0;
  // Other forms may stay open or hidden; the main form alone decides when the application ends.
  QApplication::setQuitOnLastWindowClosed(false);
  const auto connection = QObject::connect(&main->Window(), &TFormWindow::closed, [] { QCoreApplication::quit(); });
  main->Show();
  const int code = QApplication::exec();
  QObject::disconnect(connection);
  return code;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace zevo
