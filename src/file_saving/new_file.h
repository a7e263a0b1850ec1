// The new file a replacement writes beside the document: named after the document and held
// by a lock while it is written, so that one a killed save left behind is known as that
// document's own and taken away by its next save, while one a running save holds stays.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "file_saving/file_steps.h"

namespace curvanta {

// A new file is named "." + the document's name + kNewFileMark + kNewFileRandomChars random
// letters and digits: hidden, and different for each save. Where that name would be longer
// than the folder takes, kNewFileMark and the random characters alone (the short form): such
// a file cannot be told to be one document's, so any save in its folder takes it away.
inline constexpr char kNewFileMark[] = ".cvt";
inline constexpr size_t kNewFileRandomChars = 6;

// Creates the new file that is to stand in for `document` in `folder`, with `mode` (before
// the umask), under a name no file has, and takes its lock. Its descriptor (the lock lasts
// while this descriptor or a copy of it is open) and, in `name`, its name; -1 when none can
// be created (errno set).
int CreateNewFile(int folder, const std::string& document, mode_t mode, std::string& name, StepCounter& steps);

// Takes away from `folder` what killed saves of `document` left, and of any document with a
// name too long for the usual form: every regular file named as the document's new files are,
// or in the short form, that the saver or `owner` (the document's owner) owns, and that no
// running save holds. Anything else stays, and so does what the saver may not take away.
void RemoveLeftovers(int folder, const std::string& document, uid_t owner);

}  // namespace curvanta
