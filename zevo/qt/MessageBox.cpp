/*
 * Shows an information box titled with the application name, or hands its caption and text lines
 * to the installed modal hook and returns that answer.
 */
#include "zevo/qt/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <sstream>

#include "zevo/qt/Conversions.h"

namespace zevo {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A trailing line break adds no empty entry, and empty text gives no lines at all.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TModalResult ShowInformationBox(const std::string& text, QWidget* parent) {
  const QString caption = QCoreApplication::applicationName();
  if (const TModalHandler* hook = TModalHook::Current()) return (*hook)({FromQString(caption), SplitLines(text)});
  QMessageBox box(QMessageBox::Information, caption, ToQString(text), QMessageBox::Ok, parent);
  return box.exec() == QMessageBox::Ok ? mrOk : mrCancel;
}

}  // namespace zevo
