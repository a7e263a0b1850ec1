// A file's extended attributes (its access list among them): reading them where the saver
// may, and carrying them with the permission bits to the new file that replaces it.
#pragma once

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "file_saving/examined_file.h"
#include "file_saving/file_place.h"
#include "file_saving/file_steps.h"

namespace curvanta {

// The extended attribute that holds a file's access list.
inline constexpr char kAccessListAttribute[] = "system.posix_acl_access";

// A file's extended attributes, each name with its value.
using Attributes = std::vector<std::pair<std::string, std::string>>;

enum class AttributesRead {
  Read,         // every attribute the saver can see is in the list
  NotKept,      // the file system keeps none at all
  Unreadable,   // one could not be read
};

// Every extended attribute of the examined regular file that the saver can see (the system
// lists only those), but for the rights a program file runs with, which a plain write takes
// away too. Read through its held descriptor, so that another file put under its name
// meanwhile lends it none; a file held by name alone is reached through the system's view of
// that descriptor in /proc. The ListAttributes step is asked for the list, the ReadAttribute
// step for each value; an error they inject is the system's answer.
AttributesRead ReadAttributes(const ExaminedFile& examined, Attributes& attributes, StepCounter& steps);

enum class Carried {
  Yes,
  Failed,   // a step failed: the new file is to be thrown away and the save to fail
  Refused,  // the system refused the saver the right to set one of them: the new file cannot
            // come out as the old one, and is to be thrown away for a write in place
};

// Gives the new file `fd` the old one's permission bits and its attributes. The attributes
// come first, while the new file is still the saver's to change; the mode after the bytes,
// which clear set-id bits as they are written; the access list last, as setting the mode
// rewrites its mask. A new file whose folder gave it an access list the old one did not
// have loses it. Anything not carried throws the new file away: the save would otherwise
// widen a right or drop what the user set.
Carried CarryWhatIsSet(int fd, const struct stat& old, const Attributes& attributes, StepCounter& steps);

}  // namespace curvanta
