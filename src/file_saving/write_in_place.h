// Writing the bytes into the file that stands there, as a plain write would: a regular file
// (held against other saves, its old bytes kept to put back), a device or a pipe (given up on
// once it takes nothing for the stall timeout), or a new file made under its own name.
#pragma once

#include <sys/stat.h>

#include <string_view>

#include "file_saving/file_place.h"
#include "file_saving/file_steps.h"
#include "file_saving/user_file_writer.h"

namespace curvanta {

// The regular file `place` names, `old` as the save examined it, takes the bytes itself:
// opened as a plain write opens it (the system asks the right to write it, and a lease
// another program holds is waited for until the system breaks it), held against other saves
// of the program, emptied, written and synced, so that its owner, group, mode, access list,
// attributes, flags and other hard links stay. A set-id bit the system took away from the
// saver's own file as it was written is set again. Where anything fails once the file was
// emptied, its old bytes (read first, where the saver may) go back in; the outcome says where
// they could not.
WriteOutcome WriteRegularFileInPlace(const FilePlace& place, const struct stat& old, std::string_view bytes,
                                     StepCounter& steps);

// A device or a pipe keeps nothing that a new file could protect: its own bytes go to it.
// A pipe without a reader refuses at once rather than waiting for one; one whose reader
// leaves during the write fails it, and so does one that takes no byte for the stall timeout.
bool WriteDeviceOrPipe(const FilePlace& place, std::string_view bytes, StepCounter& steps);

// A new file in a folder whose names cannot be replaced or taken away is made under its own
// name, as a plain write would make it: a failure leaves what was written, as no new file
// beside it could be removed again.
bool CreateUnderItsOwnName(const FilePlace& place, std::string_view bytes, StepCounter& steps);

}  // namespace curvanta
