#pragma once
// Files that ship with the demo (its form descriptions, the background image) lie beside the
// program, wherever it is started from.
#include <filesystem>
#include <string_view>

namespace zevo::demo {

std::filesystem::path ProgramFile(std::string_view name);

}  // namespace zevo::demo
