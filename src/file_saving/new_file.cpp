// The new file's name, made after the document's; creating it under its lock; finding and
// taking away the new files that killed saves of a document left behind.
#include "file_saving/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "file_saving/file_place.h"
#include "file_saving/unique_fd.h"

namespace curvanta {

namespace {

// Names tried for the new file before the write gives up; with 62^6 names a clash is
// already rare, so only a folder under attack runs out.
constexpr int kNameAttempts = 100;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// `count` characters out of kAlphabet, from the system's random source (or, where it has
// none, from the clock and a counter).
std::string RandomChars(size_t count) {
  constexpr size_t kLetters = sizeof kAlphabet - 1;
  unsigned char raw[32];
  if (count > sizeof raw) count = sizeof raw;
  if (::getrandom(raw, count, GRND_NONBLOCK) != ssize_t(count)) {
    static std::atomic<uint64_t> serial{0};
    uint64_t x = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (uint64_t(::getpid()) << 40) ^ (serial++ * 0x9E3779B97F4A7C15ULL);
    for (size_t i = 0; i < count; ++i) {  // splitmix64
      uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      raw[i] = (unsigned char)(z ^ (z >> 31));
    }
  }
  std::string chars(count, ' ');
  for (size_t i = 0; i < count; ++i) chars[i] = kAlphabet[raw[i] % kLetters];
  return chars;
}

// What every new file of `document` is named with, before its random characters; empty
// where such a name would be longer than any folder takes.
std::string NameStart(const std::string& document) {
  const std::string start = "." + document + kNewFileMark;
  return start.size() + kNewFileRandomChars <= NAME_MAX ? start : std::string();
}

bool IsLeftoverName(std::string_view name, const std::string& start) {
  if (name.size() != start.size() + kNewFileRandomChars || name.substr(0, start.size()) != start) return false;
  return name.substr(start.size()).find_first_not_of(kAlphabet) == std::string_view::npos;
}

// Takes the lock of the new file `fd`, just made as `name` in `folder`: false when another
// save's clean-up, which holds the lock while it takes a leftover away, got to it first.
// Where the file system keeps no locks, no clean-up can take one either: the file goes on.
bool HoldNewFile(int folder, const std::string& name, int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return false;
    break;
  }
  struct stat made, named;
  return ::fstat(fd, &made) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(made, named);
}

// Takes the leftover `name` away from `folder` where it is a regular file of the saver's or
// of `owner`'s and no running save holds its lock. The lock is held while the name is taken
// away, so that a save making a file of that name meanwhile sees it lose its name.
void RemoveIfNotHeld(int folder, const std::string& name, uid_t owner) {
  struct stat st;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return;
  if (st.st_uid != ::geteuid() && st.st_uid != owner) return;
  constexpr int kOpen = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  UniqueFd file(::openat(folder, name.c_str(), O_RDONLY | kOpen));
  if (!file.valid() && errno == EACCES) file.reset(::openat(folder, name.c_str(), O_WRONLY | kOpen));
  struct stat opened, again;
  if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !SameFile(opened, st)) return;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;  // a running save's, or no locks here
  if (::fstatat(folder, name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(again, st)) return;
  (void)::unlinkat(folder, name.c_str(), 0);
}

}  // namespace

int CreateNewFile(int folder, const std::string& document, mode_t mode, std::string& name, StepCounter& steps) {
  std::string start = NameStart(document);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = (start.empty() ? std::string(kNewFileMark) : start) + RandomChars(kNewFileRandomChars);
    int fd = -1;
    if (steps.next(FileStep::Open).error == 0)
      fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) {
      if (HoldNewFile(folder, name, fd)) return fd;
      ::close(fd);  // taken away by a clean-up before it was held: another name
      continue;
    }
    if (errno == ENAMETOOLONG && !start.empty()) {
      start.clear();  // a folder that takes shorter names than most
      continue;
    }
    if (errno != EEXIST && errno != EINTR) {  // EEXIST: a leftover's name, try another
      steps.noteRefusal();
      break;
    }
  }
  name.clear();
  return -1;
}

void RemoveLeftovers(int folder, const std::string& document, uid_t owner) {
  const ErrnoKept unchanged;
  const std::string start = NameStart(document);
  const std::string shortStart = kNewFileMark;
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (!entries) {
    ::close(listed);
    return;
  }
  std::vector<std::string> leftovers;  // taken away once the listing is done
  while (const dirent* entry = ::readdir(entries))
    if ((!start.empty() && IsLeftoverName(entry->d_name, start)) || IsLeftoverName(entry->d_name, shortStart))
      leftovers.emplace_back(entry->d_name);
  ::closedir(entries);
  for (const std::string& name : leftovers) RemoveIfNotHeld(folder, name, owner);
}

}  // namespace curvanta
