// The fault hook through which tests make any system call of a save fail (or stand for a file
// system that lacks a feature), and the stall timeout they may shorten.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

namespace curvanta {

// The system calls of a write that can fail. Open: creating the new file (each name tried
// counts) or opening the file written in place; Write: one system write; Sync: the file's
// data and metadata to the disk; Close; Rename: the new file over the target (or to a new
// document's name, on a file system with neither an exclusive rename nor hard links);
// ExclusiveRename: the new file to a new document's name, refused where a file took that name
// (EINVAL stands for a file system without an exclusive rename); Link: the new document's hard
// link to its name, where there is no exclusive rename (any error but EEXIST and no room
// stands for a file system without hard links); Attribute: setting one of the
// old file's extended attributes (its access list among them) on the new file, or taking
// away an access list the new file got from its folder; Read: reading the old bytes of a
// file written in place, kept to put back should the write fail (once); Truncate: emptying a
// file written in place, before its new bytes or its old ones; Seek: going back to the start
// of a file written in place, before it is emptied; Owner: giving the new file the old one's
// owner and group; ListAttributes: listing the old file's extended attributes, once, before
// the save chooses its way (ENOTSUP stands for a file system that keeps none);
// ReadAttribute: reading the value of one of them; Lock: taking the lock of a file written
// in place, each time it is tried (ENOLCK stands for a file system that keeps no locks);
// Flags: setting the old file's flags (no-dump, no-atime and the like) on the new file.
enum class FileStep {
  Open,
  Write,
  Sync,
  Close,
  Rename,
  Attribute,
  Read,
  Truncate,
  Seek,
  Owner,
  ListAttributes,
  ReadAttribute,
  Lock,
  Link,
  Flags,
  ExclusiveRename,
};
inline constexpr int kFileStepCount = int(FileStep::ExclusiveRename) + 1;

// A fault the hook injects into one system call. `error` != 0: the call fails with that
// errno (nothing is written; an Open failing with EEXIST makes the writer try another name).
// Otherwise a write writes at most `maxBytes` bytes, so that a test can make one file take
// many writes, or short ones.
struct InjectedFault {
  int error = 0;
  size_t maxBytes = static_cast<size_t>(-1);
};

// Consulted before every system call of a step; `count` numbers the calls of that step,
// from 1, within one file's write (retries after a short write or EINTR count too).
using FileFaultHook = std::function<InjectedFault(FileStep step, int count)>;

// Installs the hook (an empty one: no faults) and returns the one it replaces.
FileFaultHook SetFileFaultHook(FileFaultHook hook);

// Installs a hook for the life of the guard.
class ScopedFileFaultHook {
 public:
  explicit ScopedFileFaultHook(FileFaultHook hook) : previous_(SetFileFaultHook(std::move(hook))) {}
  ~ScopedFileFaultHook() { SetFileFaultHook(std::move(previous_)); }
  ScopedFileFaultHook(const ScopedFileFaultHook&) = delete;
  ScopedFileFaultHook& operator=(const ScopedFileFaultHook&) = delete;

 private:
  FileFaultHook previous_;
};

// How long a device or pipe written in place may take no byte before the write fails, and
// how long a file written in place is waited for while another save holds it.
inline constexpr std::chrono::milliseconds kStalledWriteTimeout{10000};

// Sets that time (for tests, which cannot wait so long) and returns the one it replaces.
std::chrono::milliseconds SetStalledWriteTimeout(std::chrono::milliseconds timeout);

}  // namespace curvanta
