// Replacing a file by a new one: the bytes go whole to a new file beside the target, which
// takes what is set on the old file and, once written, synced and closed, takes its name.
#pragma once

#include <sys/stat.h>

#include <string_view>

#include "file_saving/examined_file.h"
#include "file_saving/file_place.h"
#include "file_saving/file_steps.h"
#include "file_saving/save_path.h"

namespace curvanta {

enum class Replaced {
  Yes,
  Failed,   // nothing left beside the target; errno tells why
  NotKept,  // the system would not give the new file the old owner and group, an attribute
            // or a flag after all: thrown away, for a write in place
  NoRoom,   // the disk or the quota had no room for the new file (ENOSPC, EDQUOT): thrown
            // away, for a write in place where there is an old file
};

// The bytes to a new file beside the target `place` names, then in its place. `old` is the
// file replaced, held open since the save examined it, with what `set` on it, or null for a
// document not there yet: the new file then follows the umask, and takes a name that no file
// took meanwhile, also on a file system without an exclusive rename or hard links. The new
// file is named after the document and held by its lock until it has the document's name
// (new_file.h).
Replaced ReplaceByNewFile(const FilePlace& place, const ExaminedFile* old, const WhatIsSet& set,
                          std::string_view bytes, StepCounter& steps);

}  // namespace curvanta
