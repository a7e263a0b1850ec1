// The write in place: the file opened as a plain write opens it, held against other saves,
// its old bytes kept to put back; devices and pipes written without waiting on them for ever.
#include "file_saving/write_in_place.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "file_saving/unique_fd.h"

namespace curvanta {

namespace {

// The largest old file whose bytes are kept in memory to put back should a write in place
// fail; a larger one is written without them, as one the saver may not read.
constexpr off_t kLargestOldBytesKept = off_t(256) << 20;

// Writing to a pipe whose reader has gone raises SIGPIPE, which ends the program by default.
// Held back in this thread for the life of the guard, the write fails with EPIPE instead; a
// SIGPIPE the write raised is then taken away, one that was waiting before is left.
class SigPipeHeldBack {
 public:
  SigPipeHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    waiting_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    held_ = pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
  }
  ~SigPipeHeldBack() {
    if (!held_) return;
    const ErrnoKept failure;
    if (!waiting_) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigPipeHeldBack(const SigPipeHeldBack&) = delete;
  SigPipeHeldBack& operator=(const SigPipeHeldBack&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool waiting_ = false;
  bool held_ = false;
};

// Opens the file `place` names for writing, not following a link and not waiting for a
// pipe's reader (nor for a lease on a regular file); -1 when it cannot be opened (errno set).
int OpenNotWaiting(const FilePlace& place) {
  return ::openat(place.folder.get(), place.name.c_str(),
                  O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
}

// Writes every byte to `fd`, syncs and closes it; closed also when writing or syncing fails,
// errno then telling that failure. `nothingToSync` as for Sync.
bool WriteSyncAndClose(int fd, std::string_view bytes, StepCounter& steps, int nothingToSync = 0) {
  if (!WriteAll(fd, bytes, steps) || !Sync(fd, steps, nothingToSync)) {
    const ErrnoKept failure;
    Close(fd, steps);
    return false;
  }
  return Close(fd, steps);
}

// The bytes of the regular file `file` (as `place` names it), where the saver may read them;
// nothing where it may not, or where they are too many to keep.
std::optional<std::string> ReadOldBytes(const FilePlace& place, const struct stat& file, StepCounter& steps) {
  const ErrnoKept unchanged;
  if (steps.next(FileStep::Read).error != 0 || file.st_size > kLargestOldBytesKept) return std::nullopt;
  const UniqueFd in(
      ::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!in.valid() || ::fstat(in.get(), &st) != 0 || !SameFile(st, file)) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    if (off_t(bytes.size()) + n > kLargestOldBytesKept) return std::nullopt;
    bytes.append(buffer, size_t(n));
  }
}

// Sets again the set-id bits the system took from the saver's own file `fd` as it was
// written (it keeps them only for the privileged); another user's file stays as the system
// left it, as after a plain write. The rest of the mode is the file's as it is now, so that
// a mode the owner narrowed while the save ran stays: the system takes the set-user-id bit
// on any write, the set-group-id bit only from a file its group may run.
bool KeepOwnFilesMode(int fd, const struct stat& old) {
  struct stat now;
  if (old.st_uid != ::geteuid()) return true;
  if (::fstat(fd, &now) != 0) return false;
  mode_t taken = old.st_mode & S_ISUID & ~now.st_mode;
  if (now.st_mode & S_IXGRP) taken |= old.st_mode & S_ISGID & ~now.st_mode;
  return taken == 0 || ::fchmod(fd, (now.st_mode & 07777) | taken) == 0;
}

// Writes the old bytes back into the file `fd`, after a write in place failed; false when
// that fails too.
bool PutBack(int fd, const struct stat& old, const std::string& oldBytes, StepCounter& steps) {
  return EmptyFromStart(fd, steps) && WriteAll(fd, oldBytes, steps) && KeepOwnFilesMode(fd, old) &&
         Sync(fd, steps);
}

// Opens the regular file `place` names, `old` as the save examined it, for writing as a plain
// write opens it: waiting, as that would, for a lease another program holds on it to be
// broken. The name is first taken without opening anything, so that no pipe or device put
// there meanwhile is opened, and checked to be the file examined; that very file is then
// opened through the system's view of it in /proc. Without /proc, by its name again, checked
// again, not waiting: a lease another program holds then fails the write, told to `steps`
// as held by another program. -1 when it cannot be opened (errno set; EAGAIN for another
// file).
int OpenRegularFileToWrite(const FilePlace& place, const struct stat& old, StepCounter& steps) {
  if (steps.next(FileStep::Open).error != 0) {
    steps.noteRefusal();
    return -1;
  }
  const auto isTheFileExamined = [&](int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (S_ISREG(st.st_mode) && SameFile(st, old)) return true;
    errno = EAGAIN;  // another file put there meanwhile
    return false;
  };
  const UniqueFd named(::openat(place.folder.get(), place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!named.valid() || !isTheFileExamined(named.get())) return -1;
  const std::string view = "/proc/self/fd/" + std::to_string(named.get());
  const int fd = ::open(view.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) steps.noteRefusal();
  if (fd >= 0 || errno != ENOENT) return fd;
  UniqueFd byName(OpenNotWaiting(place));
  if (!byName.valid()) steps.noteRefusal();
  if (!byName.valid() && errno == EWOULDBLOCK) steps.heldByAnotherProgram(EWOULDBLOCK);
  if (!byName.valid() || !isTheFileExamined(byName.get())) return -1;
  return byName.release();
}

// After a failed close, the file written in place opened again, to put its old bytes back:
// by its name, not waiting (a pipe may have taken the name), and only if it is still the file.
int OpenAgainToPutBack(const FilePlace& place, const struct stat& old, StepCounter& steps) {
  UniqueFd file(OpenNotWaiting(place));
  struct stat again;
  if (!file.valid() || ::fstat(file.get(), &again) != 0 || !SameFile(again, old) ||
      !HoldForWriting(file.get(), steps))
    return -1;
  return file.release();
}

}  // namespace

WriteOutcome WriteRegularFileInPlace(const FilePlace& place, const struct stat& old, std::string_view bytes,
                                     StepCounter& steps) {
  UniqueFd file(OpenRegularFileToWrite(place, old, steps));
  if (!file.valid() || !HoldForWriting(file.get(), steps)) return {};
  const std::optional<std::string> oldBytes = ReadOldBytes(place, old, steps);
  if (!EmptyFromStart(file.get(), steps)) return {};  // the file is as it was
  bool written = WriteAll(file.get(), bytes, steps) && KeepOwnFilesMode(file.get(), old) && Sync(file.get(), steps);
  if (written) {
    written = Close(file.release(), steps);
    if (written) return {true, false};
    const ErrnoKept failure;
    file.reset(OpenAgainToPutBack(place, old, steps));
  }
  const ErrnoKept failure;
  const bool putBack = oldBytes && file.valid() && PutBack(file.get(), old, *oldBytes, steps);
  return {false, !putBack};
}

bool WriteDeviceOrPipe(const FilePlace& place, std::string_view bytes, StepCounter& steps) {
  const SigPipeHeldBack sigPipe;
  if (steps.next(FileStep::Open).error != 0) {
    steps.noteRefusal();
    return false;
  }
  const int fd = OpenNotWaiting(place);
  if (fd < 0) {
    steps.noteRefusal();
    return false;
  }
  struct stat st;
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || S_ISREG(st.st_mode)) {  // not one put there meanwhile
    if (statted) errno = EAGAIN;
    const ErrnoKept failure;
    Close(fd, steps);
    return false;
  }
  return WriteSyncAndClose(fd, bytes, steps, EINVAL);
}

bool CreateUnderItsOwnName(const FilePlace& place, std::string_view bytes, StepCounter& steps) {
  if (steps.next(FileStep::Open).error != 0) {
    steps.noteRefusal();
    return false;
  }
  const int fd =
      ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    steps.noteRefusal();
    return false;
  }
  return WriteSyncAndClose(fd, bytes, steps);
}

}  // namespace curvanta
