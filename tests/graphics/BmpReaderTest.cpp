/*
 * Builds bitmap files byte by byte from TBmpFile descriptions, decodes them with ReadBmp or
 * TBmpDecoder, and compares the pixels as letter pictures. Parameterised suites cover uncompressed
 * depths and header sizes, RLE8 and RLE4 streams, and a list of malformed files, each expected to
 * fail with an error naming the fault. In every failing case a TUntouched target must keep its
 * size, pixels and format. Further tests cut files at every length, cap the pixel count, check the
 * peak memory for a bad large RLE file, and load real files through a per-test temporary
 * directory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PixelArt.h"
#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/BmpDecoder.h"
#include "zevo/graphics/ImageFile.h"

namespace zevo {
namespace {

using zevo::testing::Art;
using zevo::testing::PixelArt;
using TBytes = std::vector<std::uint8_t>;

// The process's peak resident memory so far.
long PeakResidentKiB() {
  // On Linux ru_maxrss is the peak resident size in kilobytes. It only ever rises, so a test
  // compares two readings to bound what happened in between.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Little-endian: Put16(out, 0x1234) appends 0x34, then 0x12.
void Put16(TBytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(TBytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// Overwrites four bytes in place, low byte first; at + 3 must already be inside out.
void Set32(TBytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The compression codes as stored in the info header's compression field.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// A bitmap file described field by field; Bytes() lays it out as a writer would, with the pixel data
// right after the palette unless told otherwise.
struct TBmpFile {
  std::int32_t Width = 0;
  // A negative height stores rows top-down, a positive one bottom-up.
  std::int32_t Height = 0;  // negative: top-down
  std::uint16_t BitCount = 24;
  std::uint32_t Compression = kRgb;
  // 12 selects the core header with 16-bit width and height and 3-byte palette entries; 40, 108
  // and 124 select the longer layouts.
  std::uint32_t HeaderSize = 40;
  std::uint16_t Planes = 1;
  std::uint32_t ColorsUsed = 0;
  std::uint32_t ImageSize = 0;
  std::vector<std::uint32_t> Palette;  // 0xRRGGBB
  std::vector<std::uint32_t> Masks;    // red, green, blue: inside headers of 52 bytes and more, else after
  TBytes Pixels;                       // as stored
  // When empty, the pixels start right after the palette; a set value pads with zeros up to it.
  std::optional<std::uint32_t> PixelOffset;

  // Worked layout for a 2 x 2 24-bit file with a 40-byte header: 14 file-header bytes plus 40 put
  // the pixels at 54. Two rows of 6 bytes each pad to 8, so the file is 70 bytes, which the
  // malformed cases below rely on.
  TBytes Bytes() const {
    TBytes out = {'B', 'M'};
    Put32(out, 0);  // file size, filled in below
    Put32(out, 0);
    Put32(out, 0);  // pixel offset, filled in below
    Put32(out, HeaderSize);
    // Core header: the 4-byte size plus four 16-bit fields, 12 bytes in all.
    if (HeaderSize == 12) {
      Put16(out, static_cast<std::uint32_t>(Width));
      Put16(out, static_cast<std::uint32_t>(Height));
      Put16(out, Planes);
      Put16(out, BitCount);
    } else {
      Put32(out, static_cast<std::uint32_t>(Width));
      Put32(out, static_cast<std::uint32_t>(Height));
      Put16(out, Planes);
      Put16(out, BitCount);
      Put32(out, Compression);
      Put32(out, ImageSize);
      Put32(out, 2835);
      Put32(out, 2835);
      Put32(out, ColorsUsed);
      Put32(out, 0);
      // With a 40-byte header the masks follow it as separate fields. Longer headers hold the
      // three masks inside, right after the 40 common bytes, with zero for any mask not given.
      if (HeaderSize == 40)
        for (const std::uint32_t mask : Masks) Put32(out, mask);
      else
        for (std::size_t i = 0; i < 3; ++i) Put32(out, i < Masks.size() ? Masks[i] : 0);
      while (out.size() < 14 + HeaderSize + (HeaderSize == 40 ? 4 * Masks.size() : 0)) out.push_back(0);
    }
    // Palette entries are stored blue, green, red, with a fourth zero byte except in core-header
    // files.
    for (const std::uint32_t color : Palette) {
      out.push_back(static_cast<std::uint8_t>(color));
      out.push_back(static_cast<std::uint8_t>(color >> 8));
      out.push_back(static_cast<std::uint8_t>(color >> 16));
      if (HeaderSize != 12) out.push_back(0);
    }
    // If PixelOffset is smaller than what is already written, nothing is padded; the header then
    // points into earlier bytes while the pixels still follow the palette.
    const std::uint32_t offset = PixelOffset.value_or(static_cast<std::uint32_t>(out.size()));
    while (out.size() < offset) out.push_back(0);
    out.insert(out.end(), Pixels.begin(), Pixels.end());
    // Size and offset are written last, once the whole layout is known.
    Set32(out, 2, static_cast<std::uint32_t>(out.size()));
    Set32(out, 10, offset);
    return out;
  }
};

// Uncompressed rows in file order, each value one pixel (a palette index, or 0xRRGGBB for 24 and 32
// bits, or the raw 16-bit value), every row padded to four bytes.
TBytes Rows(int bitCount, const std::vector<std::vector<std::uint32_t>>& rows) {
  // Below 8 bits, the first pixel takes the high bits of each byte. At 4 bits, pixels 0 and 1
  // share byte 0 as high and low nibble, and 10 one-bit pixels fill 2 bytes, padded to 4.
  TBytes out;
  for (const auto& row : rows) {
    TBytes packed;
    if (bitCount < 8) {
      packed.assign((row.size() * bitCount + 7) / 8, 0);
      for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * bitCount;
        packed[bit / 8] |= static_cast<std::uint8_t>(row[x] << (8 - bitCount - bit % 8));
      }
    } else {
      for (const std::uint32_t v : row) {
        if (bitCount == 8) packed.push_back(static_cast<std::uint8_t>(v));
        if (bitCount == 16) Put16(packed, v);
        // 0xRRGGBB goes out low byte first, giving the file's blue, green, red order.
        if (bitCount >= 24) {
          packed.push_back(static_cast<std::uint8_t>(v));
          packed.push_back(static_cast<std::uint8_t>(v >> 8));
          packed.push_back(static_cast<std::uint8_t>(v >> 16));
        }
        if (bitCount == 32) packed.push_back(0x7F);  // unused byte: must not matter
      }
    }
    while (packed.size() % 4) packed.push_back(0);
    out.insert(out.end(), packed.begin(), packed.end());
  }
  return out;
}

// Palette of `count` entries: white, black, red, blue, green, then grey filler.
std::vector<std::uint32_t> Palette(std::size_t count) {
  // Indices 0 to 4 are white, black, red, blue and green; anything from index 5 on is grey, which
  // Picture() shows as x.
  std::vector<std::uint32_t> p = {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
  p.resize(count, 0x808080);
  return p;
}

// White and black use PixelArt's own '.' and '#'; the extra entries name the other palette
// colours.
std::string Picture(const TBitmap& bitmap) {
  return PixelArt(bitmap, {{clRed, 'r'}, {clBlue, 'b'}, {clLime, 'g'}, {clGray, 'x'}});
}

struct TDecodeCase {
  std::string Name;
  TBmpFile File;
  std::string Expected;  // Picture() of the result
  TPixelFormat Format;
};

void PrintTo(const TDecodeCase& c, std::ostream* os) { *os << c.Name; }

class BmpDecodes : public ::testing::TestWithParam<TDecodeCase> {};

// Success must come with an empty error, the expected picture and the pixel format of the file's
// depth.
TEST_P(BmpDecodes, ToTheExpectedPixels) {
  const auto& c = GetParam();
  TBitmap bitmap;
  const TImageResult result = ReadBmp(c.File.Bytes(), bitmap);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_TRUE(result.Error.empty());
  EXPECT_EQ(Picture(bitmap), c.Expected);
  EXPECT_EQ(bitmap.PixelFormat(), c.Format);
}

// ColorsUsed stays 0, so the palette length follows from the depth unless a case changes it.
TBmpFile Paletted(int bitCount, std::int32_t width, std::int32_t height, std::size_t colors,
                  const std::vector<std::vector<std::uint32_t>>& rows) {
  TBmpFile f;
  f.Width = width;
  f.Height = height;
  f.BitCount = static_cast<std::uint16_t>(bitCount);
  f.Palette = Palette(colors);
  f.Pixels = Rows(bitCount, rows);
  return f;
}

TBmpFile WithHeader(TBmpFile f, std::uint32_t headerSize) {
  f.HeaderSize = headerSize;
  return f;
}
TBmpFile WithColorsUsed(TBmpFile f, std::uint32_t used) {
  f.ColorsUsed = used;
  return f;
}

// Giving masks switches the compression to bit fields; without them the file is plain RGB.
TBmpFile Direct(int bitCount, std::int32_t width, std::int32_t height,
                const std::vector<std::vector<std::uint32_t>>& rows, std::vector<std::uint32_t> masks = {},
                std::uint32_t headerSize = 40) {
  TBmpFile f;
  f.Width = width;
  f.Height = height;
  f.BitCount = static_cast<std::uint16_t>(bitCount);
  f.Pixels = Rows(bitCount, rows);
  f.Compression = masks.empty() ? kRgb : kBitFields;
  f.Masks = std::move(masks);
  f.HeaderSize = headerSize;
  return f;
}

// In OneBitBottomUp the first stored row, {1, 0, 1, ..., 1, 1}, is the bottom row, so it appears
// last in the picture as "#.#.#.#.##". Index 1 is black and index 0 is white.
INSTANTIATE_TEST_SUITE_P(
    Uncompressed, BmpDecodes,
    ::testing::Values(
        // Bottom-up: the first stored row is the bottom one.  Ten pixels cross a byte boundary.
        TDecodeCase{"OneBitBottomUp",
                    Paletted(1, 10, 2, 2, {{1, 0, 1, 0, 1, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}),
                    Art({".........#", "#.#.#.#.##"}), TPixelFormat::pf1bit},
        TDecodeCase{"FourBitTopDown", Paletted(4, 3, -2, 16, {{2, 3, 4}, {1, 0, 15}}), Art({"rbg", "#.x"}),
                    TPixelFormat::pf4bit},
        TDecodeCase{"EightBit", Paletted(8, 5, 3, 256, {{0, 1, 2, 3, 4}, {255, 4, 3, 2, 1}, {1, 1, 0, 0, 200}}),
                    Art({"##..x", "xgbr#", ".#rbg"}), TPixelFormat::pf8bit},
        // A palette shorter than the depth allows, as ColorsUsed says.
        TDecodeCase{"ShortPalette", WithColorsUsed(Paletted(8, 3, 1, 3, {{2, 1, 0}}), 3), Art({"r#."}),
                    TPixelFormat::pf8bit},
        TDecodeCase{"CoreHeader", WithHeader(Paletted(8, 3, 2, 256, {{2, 3, 4}, {0, 1, 0}}), 12),
                    Art({".#.", "rbg"}), TPixelFormat::pf8bit},
        TDecodeCase{"TwentyFourBitPadded",
                    Direct(24, 3, 2, {{0xFF0000, 0x00FF00, 0x0000FF}, {0x000000, 0xFFFFFF, 0x808080}}),
                    Art({"#.x", "rgb"}), TPixelFormat::pf24bit},
        TDecodeCase{"ThirtyTwoBitIgnoresFourthByte", Direct(32, 2, -2, {{0xFF0000, 0x0000FF}, {0x00FF00, 0}}),
                    Art({"rb", "g#"}), TPixelFormat::pf32bit},
        TDecodeCase{"InfoHeaderV4", WithHeader(Direct(24, 2, 1, {{0x0000FF, 0xFFFFFF}}), 108), Art({"b."}),
                    TPixelFormat::pf24bit},
        TDecodeCase{"InfoHeaderV5", WithHeader(Direct(24, 2, 1, {{0x00FF00, 0x000000}}), 124), Art({"g#"}),
                    TPixelFormat::pf24bit},
        // 5-5-5 without masks; full and empty channels.
        TDecodeCase{"SixteenBit555", Direct(16, 4, 1, {{0x7C00, 0x03E0, 0x001F, 0x7FFF}}), Art({"rgb."}),
                    TPixelFormat::pf16bit},
        // 5-6-5 with masks after the 40-byte header.
        TDecodeCase{"SixteenBit565", Direct(16, 3, 1, {{0xF800, 0x07E0, 0x0000}}, {0xF800, 0x07E0, 0x001F}),
                    Art({"rg#"}), TPixelFormat::pf16bit},
        // Masks in a V5 header, in an order unlike the usual one: the masks decide.
        TDecodeCase{"ThirtyTwoBitMasksInHeader",
                    WithHeader(Direct(32, 3, 1, {{0x0000FF, 0xFF0000, 0x00FF00}}, {0x000000FF, 0x0000FF00, 0x00FF0000}),
                               124),
                    Art({"rbg"}), TPixelFormat::pf32bit}),
    [](const auto& info) { return info.param.Name; });

// RLE8 pairs with 8 bits and a 256-entry palette; anything else gets 4 bits and 16 entries.
TBmpFile Rle(std::uint32_t compression, std::int32_t width, std::int32_t height, TBytes data) {
  TBmpFile f;
  f.Width = width;
  f.Height = height;
  f.BitCount = compression == kRle8 ? 8 : 4;
  f.Compression = compression;
  f.Palette = Palette(compression == kRle8 ? 256 : 16);
  f.Pixels = std::move(data);
  return f;
}

// Rows below are given bottom row first, as stored; pixels no code reaches keep palette entry 0 (white).
INSTANTIATE_TEST_SUITE_P(
    Compressed, BmpDecodes,
    ::testing::Values(
        TDecodeCase{"Rle8RunsAbsoluteAndEndOfLine",
                    Rle(kRle8, 4, 2,
                        {2, 2, 1, 3, 0, 0,          // bottom: r r b, end of line
                         0, 3, 1, 4, 2, 0, 1, 3,    // top: absolute # g r (padded), then b
                         0, 1}),
                    Art({"#grb", "rrb."}), TPixelFormat::pf8bit},
        TDecodeCase{"Rle8DeltaSkipsRightAndUp",
                    Rle(kRle8, 4, 3, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}),  // # at (0,0), delta (2,1), r at (3,1)
                    Art({"....", "...r", "#..."}), TPixelFormat::pf8bit},
        TDecodeCase{"Rle8WithoutEndMarkerKeepsTheRest", Rle(kRle8, 3, 2, {3, 3}), Art({"...", "bbb"}),
                    TPixelFormat::pf8bit},
        TDecodeCase{"Rle8TruncatedAbsoluteRunStops", Rle(kRle8, 3, 1, {1, 1, 0, 4, 2}), Art({"#.."}),
                    TPixelFormat::pf8bit},
        TDecodeCase{"Rle4AlternatingRunsAndOddAbsolute",
                    Rle(kRle4, 5, 2,
                        {5, 0x21, 0, 0,                   // bottom: r # r # r
                         0, 3, 0x34, 0x20, 2, 0x11, 0, 1}),  // top: absolute b g r, then # #
                    Art({"bgr##", "r#r#r"}), TPixelFormat::pf4bit},
        TDecodeCase{"Rle4FiveNibblesPadToAWord", Rle(kRle4, 5, 1, {0, 5, 0x12, 0x34, 0x10, 0x00, 0, 1}),
                    Art({"#rbg#"}), TPixelFormat::pf4bit}),
    [](const auto& info) { return info.param.Name; });

// A small bitmap filled with a pattern, to prove failures leave it as it was.
struct TUntouched {
  // Red at (0, 0), blue at (2, 1) and pf24bit differ from what any failing input could produce, so
  // a partial write would show up.
  TBitmap Bitmap{3, 2};
  TUntouched() {
    Bitmap.Canvas().SetPixel(0, 0, clRed);
    Bitmap.Canvas().SetPixel(2, 1, clBlue);
    Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  }
  void ExpectUnchanged() const {
    EXPECT_EQ(Bitmap.Width(), 3);
    EXPECT_EQ(Bitmap.Height(), 2);
    EXPECT_EQ(Picture(Bitmap), Art({"r..", "..b"}));
    EXPECT_EQ(Bitmap.PixelFormat(), TPixelFormat::pf24bit);
  }
};

struct TMalformedCase {
  std::string Name;
  // A function, so each case builds its bytes only when it runs.
  std::function<TBytes()> Bytes;
  std::string ErrorMentions;
};

void PrintTo(const TMalformedCase& c, std::ostream* os) { *os << c.Name; }

class BmpRefuses : public ::testing::TestWithParam<TMalformedCase> {};

// The error need only contain ErrorMentions; the rest of its wording is free.
TEST_P(BmpRefuses, WithAClearErrorAndTheTargetUnchanged) {
  const auto& c = GetParam();
  TUntouched target;
  const TImageResult result = ReadBmp(c.Bytes(), target.Bitmap);
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find(c.ErrorMentions), std::string::npos) << result.Error;
  target.ExpectUnchanged();
}

// 4 x 2 at 8 bits with 4 colours: 54 header bytes plus a 16-byte palette put the pixels at 70,
// followed by two 4-byte rows.
TBmpFile Valid8() { return WithColorsUsed(Paletted(8, 4, 2, 4, {{0, 1, 2, 3}, {3, 2, 1, 0}}), 4); }
// 2 x 2 at 24 bits: pixels at 54, file length 70.
TBmpFile Valid24() { return Direct(24, 2, 2, {{0, 0}, {0, 0}}); }

// A valid file with one field changed.
template <class F>
std::function<TBytes()> Changed(TBmpFile f, F change) {
  // The lambda changes its own copy of f, so the description passed in stays as it was.
  return [f, change]() mutable {
    change(f);
    return f.Bytes();
  };
}
std::function<TBytes()> Raw(TBytes bytes) {
  return [bytes] { return bytes; };
}
// A valid file with the 32-bit field at `at` overwritten.
std::function<TBytes()> Patched(TBmpFile f, std::size_t at, std::uint32_t value) {
  // Patches after Bytes(), so its own fill-in of size and offset cannot undo the change. Offset 0
  // is the signature, 10 the pixel offset and 14 the header size.
  return [f, at, value] {
    TBytes bytes = f.Bytes();
    Set32(bytes, at, value);
    return bytes;
  };
}
// A keep beyond the file's length leaves it whole.
std::function<TBytes()> Cut(TBmpFile f, std::size_t keep) {
  return [f, keep] {
    TBytes bytes = f.Bytes();
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
  };
}

// Sizes behind the cases: TooManyPixels asks for 20000 x 20000, about 400 million pixels.
// PixelOffsetAtFileEnd empties the pixels, so offset 70 is exactly the file's end.
// PixelDataOneByteShort keeps 69 of Valid24's 70 bytes, and an offset of 60 leaves only 10 of the
// 16 needed. 72 bytes hold at most 36 end-of-line markers for 8192 rows, and 298 bytes hold 149
// for 300 rows.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BmpRefuses,
    ::testing::Values(
        TMalformedCase{"Empty", Raw({}), "Truncated"},
        TMalformedCase{"SignatureOnly", Raw({'B', 'M'}), "Truncated"},
        TMalformedCase{"WrongSignature", Patched(Valid24(), 0, 0x4D42 ^ 0x0101), "signature"},
        TMalformedCase{"UnknownHeaderSize", Patched(Valid24(), 14, 20), "header size 20"},
        TMalformedCase{"HugeHeaderSize", Patched(Valid24(), 14, 0xFFFFFFF0u), "header size"},
        TMalformedCase{"TruncatedInfoHeader", Cut(Valid24(), 40), "Truncated bitmap header"},
        TMalformedCase{"TruncatedV5Header", Cut(WithHeader(Valid24(), 124), 100), "Truncated bitmap header"},
        TMalformedCase{"ZeroPlanes", Changed(Valid24(), [](TBmpFile& f) { f.Planes = 0; }), "plane"},
        TMalformedCase{"TwoPlanes", Changed(Valid24(), [](TBmpFile& f) { f.Planes = 2; }), "plane"},
        TMalformedCase{"ZeroWidth", Changed(Valid24(), [](TBmpFile& f) { f.Width = 0; }), "no pixels"},
        TMalformedCase{"NegativeWidth", Changed(Valid24(), [](TBmpFile& f) { f.Width = -2; }), "no pixels"},
        TMalformedCase{"ZeroHeight", Changed(Valid24(), [](TBmpFile& f) { f.Height = 0; }), "no pixels"},
        TMalformedCase{"MostNegativeHeight", Changed(Valid24(), [](TBmpFile& f) { f.Height = INT32_MIN; }),
                       "exceeds"},
        TMalformedCase{"TooWide", Changed(Valid24(), [](TBmpFile& f) { f.Width = 40000; }), "exceeds"},
        TMalformedCase{"TooTallTopDown", Changed(Valid24(), [](TBmpFile& f) { f.Height = -40000; }), "exceeds"},
        TMalformedCase{"TooManyPixels",
                       Changed(Valid24(), [](TBmpFile& f) { f.Width = f.Height = 20000; }), "exceeds"},
        TMalformedCase{"BitCountSeven", Changed(Valid24(), [](TBmpFile& f) { f.BitCount = 7; }), "bit depth 7"},
        TMalformedCase{"BitCountZero", Changed(Valid24(), [](TBmpFile& f) { f.BitCount = 0; }), "bit depth 0"},
        TMalformedCase{"JpegCompression", Changed(Valid24(), [](TBmpFile& f) { f.Compression = 4; }),
                       "compression 4"},
        TMalformedCase{"UnknownCompression", Changed(Valid24(), [](TBmpFile& f) { f.Compression = 77; }),
                       "compression 77"},
        TMalformedCase{"Rle8AtFourBits", Changed(Rle(kRle4, 2, 1, {0, 1}), [](TBmpFile& f) { f.Compression = kRle8; }),
                       "compression 1"},
        TMalformedCase{"MasksAtTwentyFourBits",
                       Changed(Valid24(), [](TBmpFile& f) { f.Compression = kBitFields; }), "compression 3"},
        TMalformedCase{"TopDownRle", Changed(Rle(kRle8, 2, 1, {0, 1}), [](TBmpFile& f) { f.Height = -1; }),
                       "bottom-up"},
        TMalformedCase{"PixelOffsetBeyondFile", Patched(Valid24(), 10, 100000), "offset 100000"},
        TMalformedCase{"PixelOffsetAtFileEnd", Changed(Valid24(), [](TBmpFile& f) { f.PixelOffset = 70; f.Pixels = {}; }),
                       "offset 70"},
        TMalformedCase{"PixelOffsetInsideHeader", Patched(Valid24(), 10, 20), "offset 20"},
        TMalformedCase{"PixelDataOneByteShort", Cut(Valid24(), 54 + 16 - 1), "Truncated pixel data"},
        TMalformedCase{"PixelOffsetLeavesTooLittle", Patched(Valid24(), 10, 60), "Truncated pixel data"},
        TMalformedCase{"TruncatedPalette", Cut(Valid8(), 54 + 16 - 2), "Truncated palette"},
        TMalformedCase{"PaletteShorterThanIndices", Changed(Valid8(), [](TBmpFile& f) { f.ColorsUsed = 2; }),
                       "Palette index 2 out of range"},
        TMalformedCase{"FourBitIndexBeyondPalette",
                       Changed(Paletted(4, 2, 1, 3, {{1, 9}}), [](TBmpFile& f) { f.ColorsUsed = 3; }),
                       "Palette index 9"},
        TMalformedCase{"RleEncodedRunOverrunsRow", Raw(Rle(kRle8, 4, 2, {5, 1, 0, 1}).Bytes()), "overruns row 0"},
        TMalformedCase{"RleAbsoluteRunOverrunsRow", Raw(Rle(kRle8, 2, 2, {0, 3, 1, 1, 1, 0, 0, 1}).Bytes()),
                       "overruns"},
        TMalformedCase{"RleRunAfterEndOfLineSequence", Raw(Rle(kRle8, 2, 1, {2, 1, 0, 0, 1, 1, 0, 1}).Bytes()),
                       "past the last row"},
        TMalformedCase{"RleTooManyEndOfLines", Raw(Rle(kRle8, 2, 1, {0, 0, 0, 0, 0, 1}).Bytes()), "past the last row"},
        TMalformedCase{"RleDeltaBeyondTheRight", Raw(Rle(kRle8, 2, 2, {0, 2, 3, 0, 0, 1}).Bytes()), "delta"},
        TMalformedCase{"RleDeltaBeyondTheTop", Raw(Rle(kRle8, 2, 2, {0, 2, 0, 9, 0, 1}).Bytes()), "delta"},
        TMalformedCase{"RlePaletteIndex",
                       Changed(Rle(kRle8, 2, 1, {2, 7, 0, 1}), [](TBmpFile& f) { f.ColorsUsed = 4; f.Palette.resize(4); }),
                       "Palette index 7"},
        TMalformedCase{"Rle4AbsolutePaletteIndex",
                       Changed(Rle(kRle4, 3, 1, {0, 3, 0x12, 0xF0, 0, 1}),
                               [](TBmpFile& f) { f.ColorsUsed = 5; f.Palette.resize(5); }),
                       "Palette index 15"},
        TMalformedCase{"MissingMasks",
                       Changed(Direct(32, 1, 1, {{0}}), [](TBmpFile& f) { f.Compression = kBitFields; f.Pixels = {}; }),
                       "Truncated colour masks"},
        TMalformedCase{"ScatteredMask", Raw(Direct(32, 1, 1, {{0}}, {0x00FF00FF, 0x0000FF00, 0x000000FF}).Bytes()),
                       "contiguous"},
        TMalformedCase{"SixteenBitMaskTooWide", Raw(Direct(16, 2, 1, {{0, 0}}, {0x1F0000, 0x07E0, 0x001F}).Bytes()),
                       "16 bits"},
        // 72 bytes of compressed data cannot end 8192 rows; the image is refused before it exists.
        TMalformedCase{"RleClaimsMoreRowsThanItsDataCanEnd", Raw(Rle(kRle8, 8192, 8192, TBytes(72, 0)).Bytes()),
                       "cannot hold 8192 rows"},
        TMalformedCase{"Rle4ClaimsMoreRowsThanItsDataCanEnd", Raw(Rle(kRle4, 300, 300, TBytes(298, 0)).Bytes()),
                       "cannot hold 300 rows"}),
    [](const auto& info) { return info.param.Name; });

// Every shortened copy of an uncompressed file is refused and leaves the target alone.
TEST(BmpReader, EveryTruncationOfAnUncompressedFileIsRefused) {
  // Covers an 8-bit palette, 24 bits, a core header with a 4-bit palette, and 16 bits with masks
  // after the header.
  for (const TBmpFile& file : {Valid8(), Valid24(), WithHeader(Paletted(4, 3, 1, 16, {{1, 2, 3}}), 12),
                               Direct(16, 3, 1, {{1, 2, 3}}, {0xF800, 0x07E0, 0x001F})}) {
    const TBytes bytes = file.Bytes();
    TBitmap whole;
    const TImageResult complete = ReadBmp(bytes, whole);
    ASSERT_TRUE(complete.Ok) << complete.Error;
    // Every proper prefix, from zero bytes up to one byte short, must be refused.
    for (std::size_t keep = 0; keep < bytes.size(); ++keep) {
      TUntouched target;
      // A span over the first keep bytes, so no copy is cut from the file.
      const TImageResult result = ReadBmp(std::span(bytes.data(), keep), target.Bitmap);
      EXPECT_FALSE(result.Ok) << keep;
      EXPECT_FALSE(result.Error.empty()) << keep;
      target.ExpectUnchanged();
    }
  }
}

// A palette index beyond what the depth can address never happens, but ColorsUsed may exceed it:
// only the addressable entries are read.
TEST(BmpReader, ColorsUsedBeyondTheDepthReadsWhatTheDepthAddresses) {
  // The depth addresses only two entries, so ColorsUsed of 1000 must not make the reader ask for
  // 1000 palette entries from the file.
  TBmpFile f = Paletted(1, 2, 1, 2, {{1, 0}});
  f.ColorsUsed = 1000;
  TBitmap bitmap;
  ASSERT_TRUE(ReadBmp(f.Bytes(), bitmap).Ok);
  EXPECT_EQ(Picture(bitmap), Art({"#."}));
}

// 3 x 2 is six pixels: a limit of 5 refuses it and 6 accepts it. 16384 x 8192 is still refused
// with a limit of 2^40, so the decoder's own ceiling holds.
TEST(BmpDecoder, ACallerMayLowerThePixelLimitButNotRaiseIt) {
  const TBytes sixPixels = Direct(24, 3, 2, {{0, 0, 0}, {0, 0, 0}}).Bytes();
  EXPECT_NE(TBmpDecoder(sixPixels, 5).Decode().Error.find("exceeds"), std::string::npos);
  EXPECT_EQ(TBmpDecoder(sixPixels, 6).Decode().Error, "");
  TBmpFile huge = Rle(kRle8, 16384, 8192, {0, 1});  // 128 Mi pixels
  EXPECT_NE(TBmpDecoder(huge.Bytes(), std::int64_t{1} << 40).Decode().Error.find("exceeds"), std::string::npos);
}

// Small compressed images need no data for every row; larger ones need an end-of-line marker's two
// bytes per row.
TEST(BmpDecoder, CompressedDataMustBeAbleToEndEveryRowOfALargeImage) {
  // 256 x 256 decodes from the end marker alone. 300 x 300 needs 300 two-byte end-of-line markers,
  // 600 bytes, and 598 bytes are refused.
  EXPECT_EQ(TBmpDecoder(Rle(kRle8, 256, 256, {0, 1}).Bytes()).Decode().Error, "");
  TBytes rows(2 * 300, 0);  // 300 end-of-line markers
  EXPECT_EQ(TBmpDecoder(Rle(kRle8, 300, 300, rows).Bytes()).Decode().Error, "");
  rows.resize(rows.size() - 2);
  EXPECT_NE(TBmpDecoder(Rle(kRle8, 300, 300, rows).Bytes()).Decode().Error.find("cannot hold"), std::string::npos);
}

// A compressed file found malformed is refused before its image is allocated: reading a claimed
// 8192 x 8192 image (256 MiB) with a bad first run leaves the process's peak memory where it was.
TEST(BmpDecoder, AMalformedCompressedImageIsRefusedBeforeItIsAllocated) {
  // A bad first run, then 8191 end-of-line markers and the end marker: the data can end every row,
  // so the palette check is what must refuse it.
  TBytes data = {2, 7};  // a run of palette index 7, beyond the palette of 4 colours
  for (int row = 1; row < 8192; ++row) data.insert(data.end(), {0, 0});
  data.insert(data.end(), {0, 1});
  TBmpFile file = Rle(kRle8, 8192, 8192, data);
  file.ColorsUsed = 4;
  file.Palette.resize(4);
  const TBytes bytes = file.Bytes();
  // Any allocation of the 256 MiB image would raise the peak far past the 64 MiB margin checked
  // below.
  const long before = PeakResidentKiB();
  const TDecodedImage image = TBmpDecoder(bytes).Decode();
  EXPECT_NE(image.Error.find("Palette index 7"), std::string::npos) << image.Error;
  EXPECT_LT(PeakResidentKiB() - before, 64 * 1024);
}

TEST(BmpReader, ReplacesSizeAndPixelsOfTheTarget) {
  TUntouched target;
  // A 1 x 1 file replaces the 3 x 2 target's size and pixels completely.
  ASSERT_TRUE(ReadBmp(Direct(24, 1, 1, {{0x00FF00}}).Bytes(), target.Bitmap).Ok);
  EXPECT_EQ(Picture(target.Bitmap), "g");
}

// The fuzz target's seeds are made by scripts/make-bmp-seeds.py; each must be a valid file.
TEST(BmpReader, FuzzSeedsAreValidFiles) {
  // Counting the seeds makes an empty seed directory fail the test instead of passing it.
  const std::filesystem::path root = ZEVO_SOURCE_DIR;
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "fuzz/seeds/bmp_reader")) {
    TBitmap bitmap;
    const TImageResult result = LoadBmpFile(entry.path().string(), bitmap);
    EXPECT_TRUE(result.Ok) << result.Error;
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

class BmpFile : public ::testing::Test {
 protected:
  // The random seed and test name make the directory unique to each test run. SetUp creates it and
  // TearDown removes it with everything inside.
  std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                              ("zevo-bmp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(Dir); }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string Write(const std::string& name, const TBytes& bytes) {
    const auto path = Dir / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
};

TEST_F(BmpFile, LoadsAFileByName) {
  const std::string path = Write("image.bmp", Direct(24, 2, 1, {{0xFF0000, 0x0000FF}}).Bytes());
  TBitmap bitmap;
  const TImageResult result = LoadBmpFile(path, bitmap);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(Picture(bitmap), "rb");
}

TEST_F(BmpFile, FilesOverTheSizeLimitAreNotRead) {
  const std::string path = Write("huge.bmp", Direct(24, 1, 1, {{0}}).Bytes());
  // Grows the file to one byte over 256 MiB, and the error must name that limit.
  std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);  // sparse: nothing is written
  TUntouched target;
  const TImageResult result = LoadBmpFile(path, target.Bitmap);
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("256 MiB"), std::string::npos) << result.Error;
  target.ExpectUnchanged();
}

TEST_F(BmpFile, MissingUnreadableAndBadFilesGiveErrorsNamingThem) {
  const std::string bad = Write("bad.bmp", {'B', 'M', 1, 2, 3});
  // Covers a missing file, a directory, and a 5-byte file that stops after its signature; each
  // error must contain the path.
  for (const std::string& path : {(Dir / "missing.bmp").string(), Dir.string(), bad}) {
    TUntouched target;
    const TImageResult result = LoadBmpFile(path, target.Bitmap);
    EXPECT_FALSE(result.Ok) << path;
    EXPECT_NE(result.Error.find(path), std::string::npos) << result.Error;
    target.ExpectUnchanged();
  }
}

}  // namespace
}  // namespace zevo
