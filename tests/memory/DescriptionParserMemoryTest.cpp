// The memory reading a form description takes, counted by replacing the global allocation functions
// of this executable: at its peak, the tree and everything the reader holds stay within a few times
// the text's size, whatever kind of setting fills the text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "zevo/persistence/DescriptionParser.h"

namespace {

std::size_t LiveBytes = 0;
std::size_t PeakBytes = 0;

// Each block carries its size in front, so that freeing it can count it off.
constexpr std::size_t Header = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  LiveBytes += size;
  if (LiveBytes > PeakBytes) PeakBytes = LiveBytes;
  return block + Header;
}

void Release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(pointer) - Header;
  LiveBytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }

namespace zevo {
namespace {

// The most the reader may hold at once, as a multiple of the text's size.
constexpr std::size_t MaxBytesPerTextByte = 8;

// One object filled with `piece` up to about `size` bytes.
std::string Filled(const std::string& piece, std::size_t size) {
  std::string text = "object Form1: TForm1\n";
  text.reserve(size + 64);
  while (text.size() < size) text += piece;
  return text + "end\n";
}

// The peak of live bytes above what was live before, while the text is read and its tree is held.
std::size_t PeakWhileReading(const std::string& text) {
  const std::size_t before = LiveBytes;
  PeakBytes = before;
  {
    const TDescriptionObject tree = ParseFormDescription(text);
    EXPECT_FALSE(tree.Properties.empty() && tree.Children.empty());
  }
  return PeakBytes - before;
}

TEST(DescriptionParserMemory, StaysWithinEightTimesTheText) {
  struct TCase {
    const char* Name;
    std::string Piece;
  };
  const TCase cases[] = {
      {"packed integers", "A=1 "},
      {"integers on lines", "  Tag = 1\n"},
      {"names", "  Color = clRed\n"},
      {"floats", "  Scale1X.RangeHigh = 250.000000000000000000\n"},
      {"short strings", "  C='x'\n"},
      {"joined strings", "  C = 'a' + #13 + 'b'\n"},
      {"long strings", "  Caption = '" + std::string(200, 'x') + "'\n"},
      {"sets", "  S=[a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p]\n"},
      {"empty sets", "S=[] "},
      {"nested objects", "object A end "},
      {"objects with a setting", "object A:B C=1 end "},
  };
  constexpr std::size_t Size = 2 << 20;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string text = Filled(c.Piece, Size);
    const std::size_t peak = PeakWhileReading(text);
    EXPECT_LE(peak, MaxBytesPerTextByte * text.size())
        << peak / (1 << 20) << " MiB for " << text.size() / (1 << 20) << " MiB of text";
  }
}

}  // namespace
}  // namespace zevo
