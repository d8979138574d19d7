// Files written beside their destination and moved into place when complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zevo/graphics/StagedFile.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

// Gives each process its own temporary directory, cleared before and after each test; Files()
// sorts the names so lists with several entries compare independently of directory order.
class StagedFileTest : public ::testing::Test {
 protected:
  // The process id keeps concurrent runs of the binary apart; tests within one run share the name
  // and rely on SetUp and TearDown to empty it.
  fs::path Dir = fs::temp_directory_path() / ("zevo_staged_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next step.
  static void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
  static std::string Read(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The staged name differs from the destination but lies in the same directory. Commit must show
// the new text, keep the permissions the old file had, and leave no temporary behind.
TEST_F(StagedFileTest, CommitReplacesTheFileWithThePermissionsItHad) {
  const std::string file = (Dir / "out.txt").string();
  Write(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  TStagedFile staged(file);
  EXPECT_NE(staged.WriteName(), file);
  EXPECT_EQ(fs::path(staged.WriteName()).parent_path(), Dir);
  Write(staged.WriteName(), "new");
  EXPECT_EQ(Read(file), "old");  // nothing shows before the commit
  ASSERT_TRUE(staged.Commit().Ok);
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Files(), std::vector<std::string>{"out.txt"});
}

// A staging abandoned through its destructor, or through Discard followed by Commit, must leave an
// existing file untouched. It must also not create a file that did not exist.
TEST_F(StagedFileTest, WithoutACommitTheDestinationStaysAsItWas) {
  const std::string kept = (Dir / "kept.txt").string();
  Write(kept, "good");
  for (const std::string& file : {kept, (Dir / "never.txt").string()}) {
    {
      TStagedFile staged(file);
      Write(staged.WriteName(), "half");
    }
    TStagedFile discarded(file);
    Write(discarded.WriteName(), "half");
    discarded.Discard();
    // Once discarded, Commit reports success without moving anything.
    EXPECT_TRUE(discarded.Commit().Ok);  // settled already: nothing moves
    EXPECT_EQ(Files(), std::vector<std::string>{"kept.txt"}) << file;
    EXPECT_EQ(Read(kept), "good");
  }
}

// Two stagings of one destination that are open at the same time must not write into the same
// temporary, or one would overwrite the other's content.
TEST_F(StagedFileTest, TwoWritersOfOneFileGetTheirOwnTemporaries) {
  const std::string file = (Dir / "same.txt").string();
  TStagedFile first(file);
  Write(first.WriteName(), "first");
  TStagedFile second(file);
  EXPECT_NE(second.WriteName(), first.WriteName());
}

// The destination is a non-empty directory, so the move fails. The error must name the
// destination, the temporary must be gone, and the directory must keep its contents.
TEST_F(StagedFileTest, AFailedMoveNamesTheFileAndLeavesNoTemporary) {
  fs::create_directories(Dir / "taken" / "inside");
  const std::string file = (Dir / "taken").string();
  TStagedFile staged(file);
  Write(staged.WriteName(), "new");
  const TImageResult result = staged.Commit();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error.rfind("Cannot write '" + file + "': ", 0), 0u) << result.Error;
  EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
  EXPECT_TRUE(fs::is_directory(Dir / "taken" / "inside"));
}

// Committing through a symlink writes the new text into the link's target, and the link itself
// stays a link.
TEST_F(StagedFileTest, ALinkStaysALinkToTheReplacedFile) {
  Write((Dir / "target.txt").string(), "old");
  fs::create_symlink("target.txt", Dir / "link.txt");
  TStagedFile staged((Dir / "link.txt").string());
  Write(staged.WriteName(), "new");
  ASSERT_TRUE(staged.Commit().Ok);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir / "link.txt")));
  EXPECT_EQ(Read(Dir / "target.txt"), "new");
  EXPECT_EQ(Files(), (std::vector<std::string>{"link.txt", "target.txt"}));
}

// A device keeps no contents to protect, and renaming a file over it would replace the device.
TEST_F(StagedFileTest, DevicesAreWrittenDirectly) {
  // For devices the write name is the device path itself, and Commit succeeds while the path stays
  // a character device.
  for (const std::string device : {"/dev/null", "/dev/full"}) {
    TStagedFile staged(device);
    EXPECT_EQ(staged.WriteName(), device);
    EXPECT_TRUE(staged.Commit().Ok);
    EXPECT_TRUE(fs::is_character_file(device));
  }
}

}  // namespace
}  // namespace zevo
