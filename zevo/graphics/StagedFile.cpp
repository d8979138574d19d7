#include "zevo/graphics/StagedFile.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <random>

namespace zevo {

namespace fs = std::filesystem;

namespace {

// A name beside `target` that no file has: hidden, and different in every process and every call, so
// that two writers of one folder never share a temporary.  A long file name is shortened, so that
// the temporary's name stays within the usual limit of 255 bytes.
std::string TemporaryBeside(const fs::path& target) {
  static const std::uint64_t process = std::uint64_t{std::random_device{}()} << 32 | std::random_device{}();
  static std::atomic<std::uint64_t> counter{0};
  // Appended piece by piece: GCC 12 misreads a literal prepended to a temporary string (-Wrestrict).
  std::string base = ".";
  base += target.filename().string().substr(0, 100);
  base += '.';
  base += std::to_string(process);
  base += '-';
  std::error_code ignored;
  for (;;) {
    const fs::path name = target.parent_path() / (base + std::to_string(++counter) + ".partial");
    if (!fs::exists(fs::symlink_status(name, ignored))) return name.string();
  }
}

}  // namespace

TImageResult WriteFailure(const std::string& fileName, const std::string& reason) {
  return {false, "Cannot write '" + fileName + "': " + reason};
}

TStagedFile::TStagedFile(std::string fileName) : FFileName(std::move(fileName)), FTarget(FFileName) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(FTarget, error))) {
    const fs::path resolved = fs::weakly_canonical(FTarget, error);
    if (!error) FTarget = resolved.string();
  }
  const fs::file_status status = fs::status(FTarget, error);
  FStaged = !fs::exists(status) || fs::is_regular_file(status) || fs::is_directory(status);
  FWriteName = FStaged ? TemporaryBeside(FTarget) : FTarget;
}

TStagedFile::~TStagedFile() { Discard(); }

TImageResult TStagedFile::Commit() {
  if (FSettled) return {true, ""};
  FSettled = true;
  if (!FStaged) return {true, ""};
  std::error_code error;
  const fs::file_status replaced = fs::status(FTarget, error);
  if (fs::is_regular_file(replaced)) fs::permissions(FWriteName, replaced.permissions(), error);
  fs::rename(FWriteName, FTarget, error);
  if (!error) return {true, ""};
  std::error_code ignored;
  fs::remove(FWriteName, ignored);
  return WriteFailure(FFileName, error.message());
}

void TStagedFile::Discard() {
  if (FSettled) return;
  FSettled = true;
  std::error_code ignored;
  if (FStaged) fs::remove(FWriteName, ignored);
}

}  // namespace zevo
