#pragma once
// Reading the files the component writes with the tools a user would: the output of a command line
// (poppler's pdfinfo and pdftotext), and the element names and path data of an SVG file.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zevo::testing {

// Standard output of a shell command ("" when it cannot run).
inline std::string CommandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
  if (!pipe) return "";
  std::string out;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// How often each element name occurs in an SVG (or any XML) text.
inline std::map<std::string, int> ElementCounts(const std::string& xml) {
  std::map<std::string, int> counts;
  static const std::regex element("<([a-zA-Z][a-zA-Z0-9]*)");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it)
    ++counts[(*it)[1]];
  return counts;
}

// The d attributes of the SVG's path elements, spaces trimmed.
inline std::vector<std::string> PathData(const std::string& svg) {
  std::vector<std::string> paths;
  static const std::regex path("<path[^>]*\\sd=\"\\s*([^\"]*?)\\s*\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it)
    paths.push_back((*it)[1]);
  return paths;
}

// Width and height in points of the first page, from pdfinfo ("Page size: 371.25 x 251.25 pts").
struct TPageSize {
  double Width = 0;
  double Height = 0;
  int Pages = 0;
};
inline TPageSize PdfPageSize(const std::filesystem::path& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  TPageSize size;
  std::smatch m;
  static const std::regex page("Page size:\\s*([0-9.]+) x ([0-9.]+) pts");
  static const std::regex pages("Pages:\\s*([0-9]+)");
  if (std::regex_search(info, m, page)) {
    size.Width = std::stod(m[1]);
    size.Height = std::stod(m[2]);
  }
  if (std::regex_search(info, m, pages)) size.Pages = std::stoi(m[1]);
  return size;
}

inline std::string PdfText(const std::filesystem::path& pdf) {
  return CommandOutput("pdftotext '" + pdf.string() + "' -");
}

}  // namespace zevo::testing
