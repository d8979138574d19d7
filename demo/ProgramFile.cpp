/*
 * Joins the name to the folder that holds the running executable, as Qt reports it.
 */
#include "demo/ProgramFile.h"

#include <QCoreApplication>
#include <QDir>

namespace zevo::demo {

std::filesystem::path ProgramFile(std::string_view name) {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / name;
}

}  // namespace zevo::demo
