#pragma once
// Reading the files the component writes with the tools a user would: the output of a command line
// (poppler's pdfinfo, pdftotext and pdftoppm), and the element names and path data of an SVG file.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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

// The pieces below parse by hand: std::regex trips GCC 12's uninitialised-use warning under the
// sanitizers, and these formats need no more than a scan.

inline bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// How often each element name occurs in an SVG (or any XML) text.
inline std::map<std::string, int> ElementCounts(const std::string& xml) {
  std::map<std::string, int> counts;
  for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (at + 1 >= xml.size() || !std::isalpha(static_cast<unsigned char>(xml[at + 1]))) continue;
    std::size_t end = at + 1;
    while (end < xml.size() && IsNameChar(xml[end])) ++end;
    ++counts[xml.substr(at + 1, end - at - 1)];
  }
  return counts;
}

inline std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);
}

// The d attributes of the SVG's path elements, spaces trimmed.
inline std::vector<std::string> PathData(const std::string& svg) {
  std::vector<std::string> paths;
  for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
    if (at + 5 < svg.size() && IsNameChar(svg[at + 5])) continue;  // <pathX ...>, another element
    const std::size_t close = svg.find('>', at);
    for (std::size_t d = svg.find("d=\"", at); d != std::string::npos && d < close; d = svg.find("d=\"", d + 1)) {
      if (!std::isspace(static_cast<unsigned char>(svg[d - 1]))) continue;  // id="...", not d="..."
      const std::size_t start = d + 3;
      const std::size_t end = svg.find('"', start);
      if (end == std::string::npos) break;
      paths.push_back(Trimmed(svg.substr(start, end - start)));
      break;
    }
  }
  return paths;
}

// Width and height in points of the first page, from pdfinfo ("Page size: 371.25 x 251.25 pts").
struct TPageSize {
  double Width = 0;
  double Height = 0;
  int Pages = 0;
};
inline TPageSize PdfPageSize(const std::filesystem::path& pdf) {
  std::istringstream info(CommandOutput("pdfinfo '" + pdf.string() + "'"));
  TPageSize size;
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    std::string second;
    if (key == "Page" && fields >> second && second == "size:") {
      std::string times;
      fields >> size.Width >> times >> size.Height;
    } else if (key == "Pages:") {
      fields >> size.Pages;
    }
  }
  return size;
}

inline std::string PdfText(const std::filesystem::path& pdf) {
  return CommandOutput("pdftotext '" + pdf.string() + "' -");
}

// The words of a PDF file with their boxes in points from the top-left corner of their page
// (pdftotext -bbox), in the order poppler reads them.
struct TPdfWord {
  std::string Text;
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};
inline std::vector<TPdfWord> PdfWords(const std::filesystem::path& pdf) {
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf.string() + "' -");
  std::vector<TPdfWord> words;
  for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    const std::size_t open = html.find('>', at);
    const std::size_t close = html.find("</word>", open);
    if (open == std::string::npos || close == std::string::npos) break;
    const auto attribute = [&](const std::string& name) {
      const std::size_t p = html.find(" " + name + "=\"", at);
      return p < open ? std::stod(html.substr(p + name.size() + 3)) : 0.0;
    };
    words.push_back({html.substr(open + 1, close - open - 1), attribute("xMin"), attribute("yMin"), attribute("xMax"),
                     attribute("yMax")});
  }
  return words;
}

// The first page of a PDF file rendered by poppler (pdftoppm) in grey levels at `dpi` dots per inch:
// Gray[y * Width + x], 255 white; empty when it cannot be rendered.
struct TGrayImage {
  int Width = 0;
  int Height = 0;
  std::string Gray;
  int At(int x, int y) const { return static_cast<unsigned char>(Gray[static_cast<std::size_t>(y) * Width + x]); }
};
inline TGrayImage PdfPageGray(const std::filesystem::path& pdf, int dpi) {
  // A binary PGM: "P5", width, height, the largest value (255), one white space, then the pixels.
  const std::string pgm =
      CommandOutput("pdftoppm -gray -singlefile -f 1 -r " + std::to_string(dpi) + " '" + pdf.string() + "'");
  std::istringstream header(pgm);
  std::string magic;
  TGrayImage image;
  int maxValue = 0;
  if (!(header >> magic >> image.Width >> image.Height >> maxValue) || magic != "P5" || maxValue != 255) return {};
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  const std::size_t count = static_cast<std::size_t>(image.Width) * image.Height;
  if (pgm.size() < start + count) return {};
  image.Gray = pgm.substr(start, count);
  return image;
}

// The box around everything darker than white on such a page (Right and Bottom just outside it);
// Right < 0 on a blank page.
struct TInkBox {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
};
inline TInkBox InkBox(const TGrayImage& page) {
  TInkBox box{page.Width, page.Height, -1, -1};
  for (int y = 0; y < page.Height; ++y)
    for (int x = 0; x < page.Width; ++x)
      if (page.At(x, y) < 250) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

}  // namespace zevo::testing
