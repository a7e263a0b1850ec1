// The replacement by a new file: made under its lock, given the old owner, flags, attributes
// and mode, written, synced and closed, then renamed over the file the save examined, or
// linked to a new document's name where the file system has no exclusive rename.
#include "file_saving/replace_by_new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "file_saving/file_flags.h"
#include "file_saving/new_file.h"
#include "file_saving/unique_fd.h"

namespace curvanta {

namespace {

// Renames the new file `from` over `to` in `folder` only while `to` is still `old`, the file
// the save examined and holds open (EAGAIN where another file was put there meanwhile, or
// none): held, its inode number cannot have gone to a file made since. No call renames only
// over a given file: a file put there between the look and the rename would be replaced.
bool RenameOver(int folder, const std::string& from, const std::string& to, const ExaminedFile& old,
                StepCounter& steps) {
  if (steps.next(FileStep::Rename).error != 0) return false;
  struct stat there;
  if (::fstatat(folder, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
    errno = EAGAIN;
    return false;
  }
  if (!StillTheExaminedFile(old, there)) return false;
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Gives the new file `from` in `folder` the name `to`, which no file may have taken meanwhile
// (EEXIST where one has): by the exclusive rename, or where the file system lacks it (as some
// network and FUSE file systems do) by a hard link, which refuses an existing name as well,
// after which the new file's own name is taken away. A link that fails for any other reason
// than a taken name or no room says the file system has no hard links either (file systems
// answer that in many ways: EPERM, EROFS, ENOSYS, ENOTSUP, EXDEV...): the name is then looked
// at just before a plain rename. A file made between the two would be replaced, as no call
// can tell.
bool TakeFreeName(int folder, const std::string& from, const std::string& to, StepCounter& steps) {
  if (steps.next(FileStep::ExclusiveRename).error == 0 &&
      ::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (steps.next(FileStep::Link).error == 0 && ::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
    // Should the new name stay as well, it is a leftover the next save takes away.
    (void)::unlinkat(folder, from.c_str(), 0);
    return true;
  }
  if (errno == EEXIST || IsNoRoom(errno)) return false;
  struct stat there;
  if (::fstatat(folder, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT || steps.next(FileStep::Rename).error != 0) return false;
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

}  // namespace

Replaced ReplaceByNewFile(const FilePlace& place, const ExaminedFile* old, const WhatIsSet& set,
                          std::string_view bytes, StepCounter& steps) {
  const int folder = place.folder.get();
  std::string temporary;
  // Unreadable to others until it has the old file's owner and mode; a new document's mode
  // is the one a plain write gives it.
  UniqueFd file(CreateNewFile(folder, place.name, old ? 0600 : 0666, temporary, steps));
  if (!file.valid()) return IsNoRoom(errno) ? Replaced::NoRoom : Replaced::Failed;
  // The lock taken as the file was made stays with this copy of its descriptor until the
  // file has the document's name, as the file written is closed first to hear what the close
  // answers.
  const UniqueFd held(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
  const auto throwAway = [&](Replaced outcome) {
    const ErrnoKept failure;
    file.reset();
    ::unlinkat(folder, temporary.c_str(), 0);
    return outcome;
  };
  if (!held.valid()) return throwAway(Replaced::Failed);
  if (old) {
    // The flags first, while the saver owns the new file and it holds no byte.
    if (CarryOwnersFlags(file.get(), set.flags, steps) != Carried::Yes) return throwAway(Replaced::NotKept);
    struct stat made;
    if (steps.next(FileStep::Owner).error != 0 || ::fchown(file.get(), old->st.st_uid, old->st.st_gid) != 0 ||
        ::fstat(file.get(), &made) != 0 || made.st_uid != old->st.st_uid || made.st_gid != old->st.st_gid)
      return throwAway(Replaced::NotKept);
  }
  bool ok = WriteAll(file.get(), bytes, steps);
  if (ok && old) {
    const Carried carried = CarryWhatIsSet(file.get(), old->st, set.attributes, steps);
    if (carried == Carried::Refused) return throwAway(Replaced::NotKept);
    ok = carried == Carried::Yes;
  }
  ok = ok && Sync(file.get(), steps);
  if (ok) {
    ok = Close(file.release(), steps);
  } else {
    const ErrnoKept failure;
    Close(file.release(), steps);
  }
  ok = ok && (old ? RenameOver(folder, temporary, place.name, *old, steps)
                  : TakeFreeName(folder, temporary, place.name, steps));
  if (!ok) return throwAway(IsNoRoom(errno) ? Replaced::NoRoom : Replaced::Failed);
  // The new name reaches the disk with the folder; a file system that cannot sync a folder
  // (or a folder the saver may not read) has still replaced the file, so this answers nothing.
  const UniqueFd synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (synced.valid()) (void)::fsync(synced.get());
  return Replaced::Yes;
}

}  // namespace curvanta
