// Opening the examined document in the first way the saver may, and telling it again later.
#include "file_saving/examined_file.h"

#include <fcntl.h>

#include <cerrno>

namespace curvanta {

bool HoldExaminedFile(const FilePlace& place, ExaminedFile& examined) {
  constexpr int kOpen = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  const int folder = place.folder.get();
  const char* name = place.name.c_str();
  examined.fd.reset(::openat(folder, name, O_RDONLY | kOpen));
  examined.access = ExaminedFile::Access::Read;
  if (!examined.fd.valid() && errno == EACCES) {
    examined.fd.reset(::openat(folder, name, O_WRONLY | kOpen));
    examined.access = ExaminedFile::Access::Write;
  }
  if (!examined.fd.valid()) {  // a lease, a file being run: its name still holds it
    examined.fd.reset(::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    examined.access = ExaminedFile::Access::NameOnly;
  }
  return examined.fd.valid() && ::fstat(examined.fd.get(), &examined.st) == 0;
}

bool StillTheExaminedFile(const ExaminedFile& examined, const struct stat& now) {
  struct stat held;
  if (::fstat(examined.fd.get(), &held) == 0 && SameFile(held, now)) return true;
  errno = EAGAIN;
  return false;
}

}  // namespace curvanta
