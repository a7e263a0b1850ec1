// Reading the flags a file's owner set and setting them on the new file that replaces it.
#include "file_saving/file_flags.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "file_saving/unique_fd.h"

namespace curvanta {

namespace {

// The flags an owner sets and a plain write keeps: secure deletion, undeletion, compression
// (and its opposite), synchronous updates, no-dump, no-atime, data journalling, no tail
// merging, no copy on write, direct access.
constexpr unsigned kOwnersFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                                  FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL |
                                  FS_NOCOMP_FL | FS_DAX_FL;

// Whether an error of FS_IOC_GETFLAGS says that the file system keeps no flags at all.
bool KeepsNoFlags(int error) { return error == ENOTTY || error == ENOTSUP || error == EINVAL || error == ENOSYS; }

}  // namespace

FlagsRead ReadOwnersFlags(const FilePlace& place, const ExaminedFile& examined, unsigned& flags) {
  flags = 0;
  int read = 0;
  if (examined.access == ExaminedFile::Access::NameOnly) {
    // Its folder, on the same file system, tells whether there are flags to miss.
    const UniqueFd folder(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid() && ::ioctl(folder.get(), FS_IOC_GETFLAGS, &read) != 0 && KeepsNoFlags(errno))
      return FlagsRead::NotKept;
    return FlagsRead::Unreadable;
  }
  if (::ioctl(examined.fd.get(), FS_IOC_GETFLAGS, &read) != 0)
    return KeepsNoFlags(errno) ? FlagsRead::NotKept : FlagsRead::Unreadable;
  flags = unsigned(read) & kOwnersFlags;
  return FlagsRead::Read;
}

Carried CarryOwnersFlags(int fd, unsigned flags, StepCounter& steps) {
  int now = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &now) != 0) return flags == 0 ? Carried::Yes : Carried::Refused;
  const int wanted = int((unsigned(now) & ~kOwnersFlags) | (flags & kOwnersFlags));
  if (wanted == now) return Carried::Yes;
  if (steps.next(FileStep::Flags).error != 0 || ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) != 0) return Carried::Refused;
  int set = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &set) != 0 || (unsigned(set) & kOwnersFlags) != (flags & kOwnersFlags))
    return Carried::Refused;
  return Carried::Yes;
}

}  // namespace curvanta
