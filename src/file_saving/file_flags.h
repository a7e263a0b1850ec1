// A file's flags that its owner sets (no-dump, no-atime, synchronous and the like, as chattr
// sets them): a plain write keeps them, so a new file that replaces the file takes them over.
#pragma once

#include <sys/stat.h>

#include "file_saving/examined_file.h"
#include "file_saving/file_attributes.h"
#include "file_saving/file_place.h"
#include "file_saving/file_steps.h"

namespace curvanta {

enum class FlagsRead {
  Read,        // the owner's flags are known (none, often)
  NotKept,     // the file system keeps no flags
  Unreadable,  // the saver could open the file neither for reading nor for writing, so its
               // flags are not known
};

// The flags of the examined regular file that its owner may set, read through its held
// descriptor, whether it was opened for reading or for writing (the system tells a file's
// flags through either). Those the file system keeps for itself (extents, encryption and the
// like) and those only the superuser may set (append-only, immutable: such a file cannot be
// written at all) are left out. `place` is its folder, asked where the file could be opened
// by name alone.
FlagsRead ReadOwnersFlags(const FilePlace& place, const ExaminedFile& examined, unsigned& flags);

// Gives the new file `fd` the owner's flags `flags` in place of the owner's flags it got from
// its folder, before its first byte (some file systems take a flag only on an empty file).
// Refused where the system does not set them all: the new file would not come out as the old
// one, and is to be thrown away for a write in place.
Carried CarryOwnersFlags(int fd, unsigned flags, StepCounter& steps);

}  // namespace curvanta
