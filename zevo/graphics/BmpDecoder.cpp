/*
 * Turns an in-memory Windows bitmap file into 0xFFRRGGBB pixels stored top row first. Decode runs
 * ReadHeaders first, which checks the signature, header size, dimensions, depth and compression,
 * sets up the colour masks or palette, and records where the pixels start. It then hands over to
 * DecodeUncompressed or DecodeRle. Every step reports trouble through Fail, which stores the
 * message in FImage.Error, so the first failure ends decoding. No pixel storage is allocated until
 * the data has been shown able to fill the image.
 */
#include "zevo/graphics/BmpDecoder.h"

#include <bit>
#include <new>

namespace zevo {

namespace {
// The file header is 14 bytes; the info header size field follows it directly at offset 14.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

bool KnownInfoHeaderSize(std::uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Little-endian fields; callers check that the bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}
}  // namespace

TDecodedImage TBmpDecoder::Decode() {
  // On failure the returned image carries the message in Error. Width, Height and Format may
  // already have been set by then.
  if (!ReadHeaders()) return std::move(FImage);
  // The decoders' return values are not needed here: a failure inside them has already filled in
  // FImage.Error.
  if (FCompression == kRle8 || FCompression == kRle4)
    DecodeRle();
  else
    DecodeUncompressed();
  return std::move(FImage);
}

// Returns false so that callers can write `return Fail(...)`. A later failure would overwrite the
// message, but callers stop at the first one.
bool TBmpDecoder::Fail(std::string message) {
  FImage.Error = std::move(message);
  return false;
}

bool TBmpDecoder::ReadHeaders() {
  const std::size_t size = FData.size();
  if (size < kFileHeaderSize + 4) return Fail("Truncated bitmap header");
  if (FData[0] != 'B' || FData[1] != 'M') return Fail("Not a Windows bitmap file (no 'BM' signature)");
  const std::uint32_t pixelOffset = U32(FData, 10);
  const std::uint32_t headerSize = U32(FData, 14);
  if (!KnownInfoHeaderSize(headerSize))
    return Fail("Unsupported bitmap header size " + std::to_string(headerSize));
  if (kFileHeaderSize + headerSize > size) return Fail("Truncated bitmap header");

  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, colorsUsed = 0;
  std::size_t paletteEntrySize = 4;
  // Core header: widths and heights are unsigned 16-bit, so such an image can never be top-down.
  // Compression stays kRgb.
  if (headerSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette entries
    width = U16(FData, 18);
    height = U16(FData, 20);
    planes = U16(FData, 22);
    FBitCount = U16(FData, 24);
    paletteEntrySize = 3;
  } else {
    width = static_cast<std::int32_t>(U32(FData, 18));
    height = static_cast<std::int32_t>(U32(FData, 22));
    planes = U16(FData, 26);
    FBitCount = U16(FData, 28);
    FCompression = U32(FData, 30);
    FPixelBytes = U32(FData, 34);
    colorsUsed = U32(FData, 46);
  }
  if (planes != 1) return Fail("Bitmap must have one colour plane, not " + std::to_string(planes));
  // A negative height marks rows stored top first.
  FTopDown = height < 0;
  if (FTopDown) height = -height;
  if (width <= 0 || height == 0)
    return Fail("Bitmap has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")");
  // Both sides are at most 32768, so the 64-bit product is at most 2^30 and cannot overflow.
  if (width > kMaxSide || height > kMaxSide || width * height > FMaxPixels)
    return Fail("Bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels exceeds the limit of " + std::to_string(kMaxSide) + " pixels a side and " +
                std::to_string(FMaxPixels) + " pixels in all");
  FImage.Width = static_cast<int>(width);
  FImage.Height = static_cast<int>(height);

  switch (FBitCount) {
    case 1: FImage.Format = TPixelFormat::pf1bit; break;
    case 4: FImage.Format = TPixelFormat::pf4bit; break;
    case 8: FImage.Format = TPixelFormat::pf8bit; break;
    case 16: FImage.Format = TPixelFormat::pf16bit; break;
    case 24: FImage.Format = TPixelFormat::pf24bit; break;
    case 32: FImage.Format = TPixelFormat::pf32bit; break;
    default: return Fail("Unsupported bit depth " + std::to_string(FBitCount));
  }
  const bool masked = FCompression == kBitFields || FCompression == kAlphaBitFields;
  const bool compressionFits = FCompression == kRgb || (FCompression == kRle8 && FBitCount == 8) ||
                               (FCompression == kRle4 && FBitCount == 4) ||
                               (masked && (FBitCount == 16 || FBitCount == 32));
  if (!compressionFits)
    return Fail("Unsupported compression " + std::to_string(FCompression) + " for " + std::to_string(FBitCount) +
                " bits per pixel");
  // Top-down storage is accepted only for plain RGB and bit-field images.
  if (FTopDown && FCompression != kRgb && !masked) return Fail("Compressed bitmaps must be stored bottom-up");

  // Colour masks: inside the larger headers, else right after the 40-byte header.
  std::size_t paletteStart = kFileHeaderSize + headerSize;
  if (masked) {
    // The masks sit at offset 54 for every header of 40 bytes or more. Only a 40-byte header needs
    // the masks skipped before the palette starts.
    const std::size_t at = kFileHeaderSize + 40;
    if (headerSize == 40) {
      const std::size_t maskBytes = FCompression == kAlphaBitFields ? 16 : 12;
      if (paletteStart + maskBytes > size) return Fail("Truncated colour masks");
      paletteStart += maskBytes;
    }
    if (!SetMasks(U32(FData, at), U32(FData, at + 4), U32(FData, at + 8))) return false;
  } else if (FBitCount == 16) {
    // Uncompressed 16-bit pixels default to 5 bits per channel, with red in the high bits.
    SetMasks(0x7C00, 0x03E0, 0x001F);
  }

  // Only depths of 8 bits or less use a palette; higher depths leave FPalette empty.
  if (FBitCount <= 8 && !ReadPalette(paletteStart, paletteEntrySize, colorsUsed)) return false;
  // The pixel data must start after the headers and inside the file, so that `FData.size() -
  // FPixelOffset` is positive later.
  if (pixelOffset < kFileHeaderSize + headerSize || pixelOffset >= size)
    return Fail("Pixel data offset " + std::to_string(pixelOffset) + " lies outside the file of " +
                std::to_string(size) + " bytes");
  FPixelOffset = pixelOffset;
  return true;
}

bool TBmpDecoder::ReadPalette(std::size_t from, std::size_t entrySize, std::uint32_t colorsUsed) {
  // FBitCount is 1, 4 or 8 here, giving 2, 16 or 256 entries. For example, 8 bits with colorsUsed
  // 300 reads 256 entries, and colorsUsed 0 also means 256.
  const std::uint32_t capacity = 1u << FBitCount;
  // More colours than the depth can address cannot be used; read only those it can.
  const std::uint32_t count = colorsUsed == 0 || colorsUsed > capacity ? capacity : colorsUsed;
  if (from + count * entrySize > FData.size()) return Fail("Truncated palette");
  FPalette.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = from + i * entrySize;
    // File entries are stored blue, green, red; the pixel is made opaque.
    FPalette[i] = 0xFF000000u | static_cast<std::uint32_t>(FData[at + 2]) << 16 |
                  static_cast<std::uint32_t>(FData[at + 1]) << 8 | FData[at];
  }
  return true;
}

// For each channel, Shift is the mask's lowest set bit and Max is the mask shifted down to bit 0.
// Mask 0x0F0 gives Shift 4 and Max 0xF, which passes. Mask 0x0B0 gives Max 0xB, and 0xB & 0xC is
// nonzero, so it fails. A zero mask leaves the channel at level 0.
bool TBmpDecoder::SetMasks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  TChannel* channels[] = {&FRed, &FGreen, &FBlue};
  const std::uint32_t masks[] = {red, green, blue};
  for (int i = 0; i < 3; ++i) {
    TChannel& c = *channels[i];
    c = {masks[i], 0, 0};
    if (masks[i] == 0) continue;
    if (FBitCount == 16 && masks[i] > 0xFFFF) return Fail("Colour mask exceeds the 16 bits of a pixel");
    c.Shift = std::countr_zero(masks[i]);
    c.Max = masks[i] >> c.Shift;
    if ((c.Max & (c.Max + 1)) != 0) return Fail("Colour mask is not a contiguous run of bits");
  }
  return true;
}

std::uint32_t TBmpDecoder::MaskedColor(std::uint32_t value) const {
  const auto level = [value](const TChannel& c) -> std::uint32_t {
    // Scales the channel to 0..255 with rounding. For mask 0x7C00 (Max 31), a field value of 16
    // gives (16*255 + 15) / 31 = 132.
    return c.Max == 0 ? 0 : static_cast<std::uint32_t>((std::uint64_t{(value & c.Mask) >> c.Shift} * 255 + c.Max / 2) / c.Max);
  };
  return 0xFF000000u | level(FRed) << 16 | level(FGreen) << 8 | level(FBlue);
}

// Only after the headers and the data passed their checks: the image may be large.
bool TBmpDecoder::AllocatePixels() {
  try {
    // The background is the first palette entry, or opaque black without a palette. RLE pixels
    // that no command reaches keep this colour.
    FImage.Pixels.assign(static_cast<std::size_t>(FImage.Width) * FImage.Height,
                         FPalette.empty() ? 0xFF000000u : FPalette.front());
  } catch (const std::bad_alloc&) {
    return Fail("Not enough memory for a bitmap of " + std::to_string(FImage.Width) + " x " +
                std::to_string(FImage.Height) + " pixels");
  }
  return true;
}

std::uint32_t& TBmpDecoder::PixelAt(int fileRow, int x) {
  // Maps file rows to image rows. For a bottom-up image of height 4, file row 0 becomes image row
  // 3.
  const int row = FTopDown ? fileRow : FImage.Height - 1 - fileRow;
  return FImage.Pixels[static_cast<std::size_t>(row) * FImage.Width + x];
}

bool TBmpDecoder::DecodeUncompressed() {
  // Each row is padded to a multiple of 4 bytes. For example, width 10 at 4 bits is 40 bits,
  // giving (40 + 31) / 32 * 4 = 8 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(FImage.Width) * FBitCount + 31) / 32 * 4;
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(FImage.Height);
  // Every row must be present before anything is allocated.
  if (needed > FData.size() - FPixelOffset)
    return Fail("Truncated pixel data: " + std::to_string(needed) + " bytes needed, " +
                std::to_string(FData.size() - FPixelOffset) + " present");
  if (!AllocatePixels()) return false;
  for (int fileRow = 0; fileRow < FImage.Height; ++fileRow) {
    const std::uint8_t* row = FData.data() + FPixelOffset + fileRow * stride;
    for (int x = 0; x < FImage.Width; ++x) {
      std::uint32_t& pixel = PixelAt(fileRow, x);
      std::uint32_t index = 0;
      switch (FBitCount) {
        // Most significant bit first: x = 10 reads byte 1, shifted right by 7 - 2 = 5.
        case 1: index = row[x >> 3] >> (7 - (x & 7)) & 1; break;
        // The high nibble holds the even pixel.
        case 4: index = row[x >> 1] >> ((x & 1) ? 0 : 4) & 0xF; break;
        case 8: index = row[x]; break;
        case 16: pixel = MaskedColor(static_cast<std::uint32_t>(row[2 * x] | row[2 * x + 1] << 8)); continue;
        case 24:
          pixel = 0xFF000000u | static_cast<std::uint32_t>(row[3 * x + 2]) << 16 |
                  static_cast<std::uint32_t>(row[3 * x + 1]) << 8 | row[3 * x];
          continue;
        default:  // 32 bits: blue, green, red and an unused byte unless masks say otherwise
          if (FCompression == kRgb)
            pixel = 0xFF000000u | static_cast<std::uint32_t>(row[4 * x + 2]) << 16 |
                    static_cast<std::uint32_t>(row[4 * x + 1]) << 8 | row[4 * x];
          else
            pixel = MaskedColor(U32(FData, FPixelOffset + fileRow * stride + 4 * x));
          continue;
      }
      // Palettes can be shorter than the depth allows, so each index is checked.
      if (index >= FPalette.size())
        return Fail("Palette index " + std::to_string(index) + " out of range (palette of " +
                    std::to_string(FPalette.size()) + " colours)");
      pixel = FPalette[index];
    }
  }
  return true;
}

bool TBmpDecoder::DecodeRle() {
  // Uses the header's image size when one is given, but never more than the file holds after the
  // offset.
  const std::size_t bytes = std::min(FData.size() - FPixelOffset, FPixelBytes != 0 ? FPixelBytes : FData.size());
  // Images of at most 65536 pixels skip the row-count check. Larger ones need two bytes per row: a
  // height of 1000 needs at least 2000 bytes.
  const bool small = std::int64_t{FImage.Width} * FImage.Height <= kSmallImagePixels;
  if (!small && static_cast<std::uint64_t>(FImage.Height) > bytes / 2)
    return Fail("Compressed data of " + std::to_string(bytes) + " bytes cannot hold " +
                std::to_string(FImage.Height) + " rows");
  // The whole stream is checked before the image is allocated.
  return RunRle(false) && AllocatePixels() && RunRle(true);
}

// The first pass, with paint false, validates the whole stream. The second pass repeats it over
// the allocated pixels, so both passes must take identical decisions.
bool TBmpDecoder::RunRle(bool paint) {
  const bool rle8 = FCompression == kRle8;
  std::size_t pos = FPixelOffset;
  std::size_t end = FData.size();
  // A size field larger than the remaining data is ignored, leaving end at the end of the file.
  if (FPixelBytes != 0 && FPixelBytes <= end - pos) end = pos + FPixelBytes;
  int x = 0, y = 0;  // y counts file rows, the first being the bottom one
  // Takes `count` pixels whose palette indices `indexAt(i)` gives, checking row and palette.
  const auto put = [&](int count, auto indexAt) {
    // Any pixel command at y == Height fails here. End-of-line and delta commands may reach that
    // row.
    if (y >= FImage.Height) return Fail("Compressed data continues past the last row");
    if (count > FImage.Width - x) return Fail("Compressed run overruns row " + std::to_string(y));
    for (int i = 0; i < count; ++i, ++x) {
      const std::uint32_t index = indexAt(i);
      if (index >= FPalette.size())
        return Fail("Palette index " + std::to_string(index) + " out of range (palette of " +
                    std::to_string(FPalette.size()) + " colours)");
      if (paint) PixelAt(y, x) = FPalette[index];
    }
    return true;
  };
  // A single trailing byte cannot form a command and is ignored.
  while (end - pos >= 2) {
    const int count = FData[pos];
    const std::uint8_t value = FData[pos + 1];
    pos += 2;
    if (count > 0) {  // a run of one index (RLE8) or of two alternating indices (RLE4)
      // In RLE4, value 0x12 with count 5 gives indices 1, 2, 1, 2, 1.
      if (!put(count, [&](int i) -> std::uint32_t { return rle8 ? value : (i & 1) ? value & 0xF : value >> 4; }))
        return false;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        // Reaching y == Height is allowed, so a final end-of-line after the last row passes.
        if (++y > FImage.Height) return Fail("Compressed data continues past the last row");
        break;
      case 1:  // end of bitmap
        return true;
      case 2: {  // delta: move right and up without drawing
        // A delta cut off by the end of the data ends decoding as accepted, like any stream ending
        // early.
        if (end - pos < 2) return true;
        x += FData[pos];
        y += FData[pos + 1];
        pos += 2;
        // Only the limits are checked here. A later pixel command at the edge fails inside put.
        if (x > FImage.Width || y > FImage.Height) return Fail("Compressed delta moves outside the image");
        break;
      }
      default: {  // absolute run of `value` indices, padded to a 16-bit boundary
        // RLE4 packs two indices per byte: 5 indices take 3 bytes.
        const std::size_t bytes = rle8 ? value : (value + 1u) / 2;
        if (end - pos < bytes) return true;
        const std::uint8_t* run = FData.data() + pos;
        if (!put(value, [&](int i) -> std::uint32_t { return rle8 ? run[i] : (i & 1) ? run[i / 2] & 0xF : run[i / 2] >> 4; }))
          return false;
        // Padding to an even byte count turns 3 bytes into 4, but never moves past end.
        pos += std::min(bytes + (bytes & 1), end - pos);
        break;
      }
    }
  }
  return true;
}

}  // namespace zevo
