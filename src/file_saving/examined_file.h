// The document a save examined, held open from the look to the rename: while it is held its
// inode cannot be freed, so no file another program makes meanwhile can take its number, and
// what the save reads from it (flags, attributes) is the examined file's own.
#pragma once

#include <sys/stat.h>

#include "file_saving/file_place.h"
#include "file_saving/unique_fd.h"

namespace curvanta {

struct ExaminedFile {
  enum class Access {
    Read,      // opened for reading
    Write,     // the saver may write it but not read it: opened for writing alone
    NameOnly,  // opened neither way (O_PATH): what needs a real descriptor cannot be read
  };
  UniqueFd fd;
  Access access = Access::NameOnly;
  struct stat st {};  // as the descriptor told it when the file was opened
};

// Opens the file `place` names without following a link, waiting for a pipe's reader or
// taking a terminal: for reading, else (EACCES) for writing, else by name alone. Its stat is
// taken through the descriptor. False when nothing can be opened (errno set).
bool HoldExaminedFile(const FilePlace& place, ExaminedFile& examined);

// Whether `now`, what the document's name stands for at this moment, is still the examined
// file, as its held descriptor tells (EAGAIN where it is not).
bool StillTheExaminedFile(const ExaminedFile& examined, const struct stat& now);

}  // namespace curvanta
