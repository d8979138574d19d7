/*
 * Reads Windows bitmap files into a TBitmap and writes a TBitmap out as a PNG file, reporting
 * every failure as a TImageResult rather than an exception. LoadBmpFile checks the file size,
 * reads the whole file into memory and hands the bytes to ReadBmp, which decodes them with
 * TBmpDecoder and only then resizes and fills the target. SavePngFile opens a TStagedFile, lets
 * WritePng drive libpng row by row, and commits the staged file only when encoding and closing
 * both succeeded.
 */
#include "zevo/graphics/ImageFile.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <vector>

#include "zevo/graphics/Bitmap.h"
#include "zevo/graphics/BmpDecoder.h"
#include "zevo/graphics/StagedFile.h"
#include "zevo/persistence/Object.h"

namespace zevo {

namespace {
// Checked against the size on disk before anything is read, so an oversized file never gets a
// buffer.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

TImageResult Failure(std::string message) { return {false, std::move(message)}; }
}  // namespace

TImageResult ReadBmp(std::span<const std::uint8_t> data, TBitmap& target) {
  TDecodedImage image = TBmpDecoder(data).Decode();
  // Returning here, before SetSize, leaves the target exactly as it was.
  if (!image.Error.empty()) return Failure(std::move(image.Error));
  try {
    // A size the bitmap cannot hold throws EOutOfResources, which becomes an ordinary failure.
    target.SetSize(image.Width, image.Height);
  } catch (const EOutOfResources& error) {
    return Failure(error.what());
  }
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.Width, image.Width, target.ScanLine(y));
  target.SetPixelFormat(image.Format);
  return {true, {}};
}

TImageResult LoadBmpFile(const std::string& fileName, TBitmap& target) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable file without throwing.
  const auto size = std::filesystem::file_size(fileName, error);
  if (error) return Failure("Cannot open bitmap file '" + fileName + "': " + error.message());
  if (size > kMaxFileBytes) return Failure("Bitmap file '" + fileName + "' is larger than 256 MiB");
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return Failure("Cannot open bitmap file '" + fileName + "'");
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return Failure("Not enough memory to read bitmap file '" + fileName + "'");
  }
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read, such as a file that shrank after its size was taken, is a failure.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
    return Failure("Cannot read bitmap file '" + fileName + "'");
  TImageResult result = ReadBmp(bytes, target);
  if (!result.Ok) result.Error = fileName + ": " + result.Error;
  return result;
}

namespace {
struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors through a callback; longjmp out of it back into the writer.
void PngError(png_structp png, png_const_charp message) {
  // The error pointer is the caller's message string, registered when the write struct is created.
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  *text = message;
  png_longjmp(png, 1);
}
// Warnings are dropped; only errors stop the write.
void PngWarning(png_structp, png_const_charp) {}

// Writes the image; false on failure with libpng's reason in `message`.  The caller owns every object
// with a destructor, so the longjmp out of libpng skips none.
bool WritePng(std::FILE* file, const TBitmap& source, std::vector<png_byte>& row, std::string& message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // setjmp returns nonzero when PngError jumps back here; the structs are freed and false
  // returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(source.PixelWidth()), static_cast<png_uint_32>(source.PixelHeight()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < source.PixelHeight(); ++y) {
    const std::uint32_t* pixels = source.ScanLine(y);
    for (int x = 0; x < source.PixelWidth(); ++x) {
      // Bits 16–23 of each pixel become the first (red) byte, bits 8–15 green and bits 0–7 blue.
      row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

TImageResult SavePngFile(const TBitmap& source, const std::string& fileName) {
  if (source.Width() <= 0 || source.Height() <= 0) return WriteFailure(fileName, "the image is empty");
  TStagedFile staged(fileName);
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(staged.WriteName().c_str(), "wb"));
  if (!file) return WriteFailure(fileName, std::strerror(errno));
  // Three bytes per pixel, allocated here so a longjmp inside WritePng skips no destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(source.PixelWidth()) * 3);
  std::string message;
  const bool written = WritePng(file.get(), source, row, message);
  // release() stops the deleter from closing the file a second time.
  const bool closed = std::fclose(file.release()) == 0;
  // An empty message means libpng failed before any error callback could run.
  if (!written) return WriteFailure(fileName, message.empty() ? "the PNG encoder failed" : message);
  if (!closed) return WriteFailure(fileName, std::strerror(errno));
  return staged.Commit();
}

}  // namespace zevo
