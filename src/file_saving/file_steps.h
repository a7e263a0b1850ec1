// The system calls of one file's write, each asked of the fault hook first and each leaving
// errno at its own error when it fails, so that the failure a write reports is the first one.
#pragma once

#include <cerrno>
#include <string_view>

#include "file_saving/file_faults.h"

namespace curvanta {

// The calls of each step made so far in one file's write, and whether another program kept
// the file from it.
class StepCounter {
 public:
  // Asks the hook for the fault of the next call of `step`; an injected error is put in
  // errno, so that a caller giving up on it reports it as the call's own.
  InjectedFault next(FileStep step);

  // Another program held the file past the wait (its lock) or would not give it up (its
  // lease): the write's failure, errno `error`, is said to come from that.
  void heldByAnotherProgram(int error) { heldWith_ = error; }
  // Whether a failure with errno `error` is the one heldByAnotherProgram told of.
  bool wasHeldByAnotherProgram(int error) const { return heldWith_ != 0 && heldWith_ == error; }

  // The system refused to let the document or the new file be opened or written: errno
  // (when it is EACCES, EPERM or EROFS) is kept as the write's refusal. Any other failure
  // of those errors (a rename, a link, carrying what is set on the file) is not one.
  void noteRefusal();
  // Whether a failure with errno `error` is the refusal noteRefusal kept.
  bool wasRefused(int error) const { return refusedWith_ != 0 && refusedWith_ == error; }

 private:
  int counts_[kFileStepCount] = {};
  int heldWith_ = 0;
  int refusedWith_ = 0;
};

// Writes every byte at the descriptor's offset, carried on after short and interrupted
// writes. A device or pipe opened not to block is waited for while its reader takes bytes,
// and given up on (ETIMEDOUT) once it took none for the stall timeout.
bool WriteAll(int fd, std::string_view bytes, StepCounter& steps);

// fsync, carried on after an interruption. `nothingToSync` is an errno that means the file
// keeps nothing to sync (a pipe answers EINVAL); 0 for none.
bool Sync(int fd, StepCounter& steps, int nothingToSync = 0);

// Closes `fd` (gone whatever it answers, so never retried).
bool Close(int fd, StepCounter& steps);

// Puts the offset back at the start of the file, then empties it: a failure of either
// leaves the file as it was.
bool EmptyFromStart(int fd, StepCounter& steps);

// Takes the file `fd` (a regular file written in place) for this write alone, so that two
// saves of the program never write one file at once: waits while another holds it, for no
// longer than the stall timeout (ETIMEDOUT, told to `steps` as held by another program). A
// file system that keeps no such locks lets the write go on without one.
bool HoldForWriting(int fd, StepCounter& steps);

// Keeps errno through a clean-up after a failure, so that the failure is what is reported.
class ErrnoKept {
 public:
  ErrnoKept() : error_(errno) {}
  ~ErrnoKept() { errno = error_; }
  ErrnoKept(const ErrnoKept&) = delete;
  ErrnoKept& operator=(const ErrnoKept&) = delete;

 private:
  int error_;
};

}  // namespace curvanta
