#pragma once
// The framework's information box: the application's title as caption, the text, an OK button.
#include <string>

#include <QWidget>

#include "zevo/QtExport.h"
#include "zevo/qt/ModalHook.h"

namespace zevo {

// Shows the box modally (or hands it to the installed modal hook) and returns the modal result.
ZEVO_QT_EXPORT TModalResult ShowInformationBox(const std::string& text, QWidget* parent = nullptr);

}  // namespace zevo
