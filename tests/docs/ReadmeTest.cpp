// The README shows example programs as they are: each block marked "<!-- shows PATH -->" must be the
// file PATH of the repository, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path Root = ZEVO_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Path -> the fenced block after its marker.  A marker without a block maps to "<no block>".
std::map<std::string, std::string> ShownFiles(const std::string& readme) {
  const std::string marker = "<!-- shows ";
  std::map<std::string, std::string> shown;
  for (auto at = readme.find(marker); at != std::string::npos; at = readme.find(marker, at + 1)) {
    const auto pathStart = at + marker.size();
    const auto pathEnd = readme.find(" -->", pathStart);
    const std::string path = readme.substr(pathStart, pathEnd - pathStart);
    // The fence follows on the next line; the block runs from the line after it to the closing fence.
    const auto fence = readme.find('\n', pathEnd) + 1;
    const auto blockStart = readme.find('\n', fence) + 1;
    const auto blockEnd = readme.find("\n```", blockStart - 1);
    const bool isBlock = readme.compare(fence, 3, "```") == 0 && blockEnd != std::string::npos;
    shown[path] = isBlock ? readme.substr(blockStart, blockEnd + 1 - blockStart) : "<no block>";
  }
  return shown;
}

TEST(Readme, ShowsTheQuickStartProgramsAsTheyAre) {
  const auto shown = ShownFiles(ReadFile(Root / "README.md"));
  for (const char* path : {"examples/qt_quickstart/main.cpp", "examples/qt_quickstart/CMakeLists.txt",
                           "examples/qml_quickstart/main.qml", "examples/qml_quickstart/main.cpp",
                           "examples/qml_quickstart/CMakeLists.txt",
                           "examples/headless_quickstart.cpp"})
    EXPECT_TRUE(shown.contains(path)) << path << " is not shown";
  for (const auto& [path, block] : shown) EXPECT_EQ(block, ReadFile(Root / path)) << path;
}

}  // namespace
