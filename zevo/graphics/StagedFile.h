#pragma once
// A file written under a temporary name beside its destination and moved into place only once it is
// complete, so that a failed or interrupted write leaves the file that was there before, byte for
// byte, and nothing else.  Every export of the component writes through one.
#include <string>

#include "zevo/graphics/ImageFile.h"

namespace zevo {

// The failure of writing `fileName`: "Cannot write '<fileName>': <reason>".
TImageResult WriteFailure(const std::string& fileName, const std::string& reason);

class TStagedFile {
 public:
  // Chooses the temporary name; nothing is created.  A symbolic link is followed, so that the file it
  // names is replaced and the link stays.  A destination that exists and is neither a regular file nor
  // a folder (a device such as /dev/null, a pipe) is written directly: it keeps no contents to
  // protect, and a rename would replace the device itself.
  explicit TStagedFile(std::string fileName);
  // Removes the temporary unless Commit moved it into place.
  ~TStagedFile();
  TStagedFile(const TStagedFile&) = delete;
  TStagedFile& operator=(const TStagedFile&) = delete;

  const std::string& FileName() const { return FFileName; }
  // Where the writer writes: the temporary, or the destination when that is written directly.
  const std::string& WriteName() const { return FWriteName; }
  // Moves the complete temporary into place, with the permissions of the file it replaces.  A failure
  // removes it and says why.  Only the first call acts.
  TImageResult Commit();
  // Removes the temporary; the destination stays as it was.
  void Discard();

 private:
  std::string FFileName;
  std::string FTarget;     // the destination with a symbolic link followed
  std::string FWriteName;
  bool FStaged = false;    // FWriteName is a temporary of ours
  bool FSettled = false;   // committed or discarded
};

}  // namespace zevo
