// For tests of the writer of the user's files: a scratch folder of the test's own, what a file
// holds and what is set on it, and saves run as another user or in a child process.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "file_saving/user_file_writer.h"
#include "support/run_as_user.h"

namespace curvanta::testing {

// The bytes of the file at `path`; "<missing>" when it cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes of `size` that show where they were cut: each position holds its own letter.
inline std::string Pattern(size_t size, char first) {
  std::string bytes(size, ' ');
  for (size_t i = 0; i < size; ++i) bytes[i] = char(first + i % 23);
  return bytes;
}

// Every entry of `folder` by name, hidden ones included.
inline std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// What is set on a file, as the test (the superuser, where it runs as one) sees it: owner,
// group, mode and every extended attribute, the access list among them.
struct FileSettings {
  uid_t uid = 0;
  gid_t gid = 0;
  mode_t mode = 0;
  std::map<std::string, std::string> attributes;
  bool operator==(const FileSettings&) const = default;
};

inline void PrintTo(const FileSettings& s, std::ostream* out) {
  *out << "owner " << s.uid << ":" << s.gid << ", mode 0" << std::oct << s.mode << std::dec << ", attributes {";
  for (const auto& [name, value] : s.attributes) *out << name << "=" << ::testing::PrintToString(value) << " ";
  *out << "}";
}

inline FileSettings SettingsOf(const std::string& path) {
  FileSettings s;
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  s.uid = st.st_uid;
  s.gid = st.st_gid;
  s.mode = st.st_mode & 07777;
  std::string names(65536, '\0');
  const ssize_t length = ::listxattr(path.c_str(), names.data(), names.size());
  for (size_t at = 0; length > 0 && at < size_t(length); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    const ssize_t n = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(n < 0 ? 0 : size_t(n));
    s.attributes[name] = value;
  }
  return s;
}

inline ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

// A folder under /tmp for one test, which anyone may pass through, taken away with all it
// holds when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/curvanta_save_test.XXXXXX";
    EXPECT_NE(::mkdtemp(name), nullptr);
    path_ = name;
    EXPECT_EQ(::chmod(path_.c_str(), 0755), 0);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What a write reported, as text a child can send back: "written", or "failed" with the
// errno's number and whether the old file may be incomplete.
inline std::string Report(const WriteOutcome& outcome) {
  if (outcome) return "written";
  return "failed errno " + std::to_string(errno) + (outcome.oldFileMayBeIncomplete ? " incomplete" : "");
}

inline std::string Failed(int error, bool incomplete = false) {
  return "failed errno " + std::to_string(error) + (incomplete ? " incomplete" : "");
}

// Saves `bytes` to `path` as `who` (in a child, where the test runs as the superuser) under
// `hook`, and tells how it went, as Report does.
inline std::string SaveAsUser(const Identity& who, const std::string& path, const std::string& bytes,
                              FileFaultHook hook = {}) {
  std::string failure;
  const std::optional<std::string> report = RunAs(
      who,
      [&] {
        ScopedFileFaultHook faults(hook);
        errno = 0;
        return Report(ReplaceOrWriteInPlace(path, bytes));
      },
      &failure);
  EXPECT_TRUE(report) << failure;
  return report.value_or("no report");
}

// The saver without the superuser's rights: a user of its own where the tests run as the
// superuser, else the user they run as.
inline Identity OrdinarySaver() {
  return ::geteuid() == 0 ? kOrdinaryUser : Identity{::geteuid(), ::getegid(), {}};
}

// Makes `folder`, owned by `folderOwner` (where the test may give it away) with `folderMode`,
// and in it `file` holding `bytes`, the saver's own with mode 0644, and `secondLink` (where
// not empty) as another name of it.
inline void MakeFolderWithSaversFile(const std::string& folder, uid_t folderOwner, mode_t folderMode,
                                     const std::string& file, const Identity& saver, const std::string& bytes,
                                     const std::string& secondLink = "") {
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
  WriteFileBytes(file, bytes);
  if (!secondLink.empty()) {
    ASSERT_EQ(::link(file.c_str(), secondLink.c_str()), 0);
  }
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(file.c_str(), saver.uid, saver.gid), 0);
    ASSERT_EQ(::chown(folder.c_str(), folderOwner, folderOwner), 0);
  }
  ASSERT_EQ(::chmod(folder.c_str(), folderMode), 0);
}

// The ordinary saver's own document `name` holding `bytes`, in a folder "own" of the saver's
// (mode 0755) made below `place`.
struct SaversDocument {
  Identity saver;
  std::string folder;
  std::string file;
};
inline SaversDocument MakeSaversDocument(const std::string& place, const std::string& bytes,
                                         const std::string& name = "doc.pgp") {
  SaversDocument made{OrdinarySaver(), place + "/own", place + "/own/" + name};
  MakeFolderWithSaversFile(made.folder, made.saver.uid, 0755, made.file, made.saver, bytes);
  return made;
}

// Starts a save of `bytes` to `path` in a child process, as `who` where the test runs as the
// superuser, under `hook`; when `startFd` is given the child first waits to read a byte from it. The child ends with 0 when the file was written, 1 when not, and
// 3 when it could not become `who`.
inline pid_t StartSave(const Identity& who, const std::string& path, const std::string& bytes, FileFaultHook hook,
                       int startFd = -1) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (::geteuid() == 0 && (::setgroups(who.groups.size(), who.groups.data()) != 0 ||
                           ::setresgid(who.gid, who.gid, who.gid) != 0 ||
                           ::setresuid(who.uid, who.uid, who.uid) != 0))
    ::_exit(3);
  if (startFd >= 0) {
    char c;
    while (::read(startFd, &c, 1) < 0 && errno == EINTR) {
    }
  }
  ScopedFileFaultHook faults(std::move(hook));
  ::_exit(ReplaceOrWriteInPlace(path, bytes) ? 0 : 1);
}

// How the child `pid` ended: its exit status, or minus the signal that ended it.
inline int WaitForChild(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1000;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace curvanta::testing
