// The flags an owner sets on a file (no-dump, no-atime, synchronous: chattr's d, A and S)
// stay after a save that replaces the file, as after a plain write; the flags the folder gives
// new files do not come with the new one; a file whose flags the system will not set on the
// new file is written in place. Run on a file system that keeps such flags: /tmp where it
// does, else a small loop-mounted one where the test may mount it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "file_saving/user_file_writer.h"
#include "support/ext4_folder.h"
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

// Opened for reading, or where that is refused, for writing.
int OpenEitherWay(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd >= 0 || errno != EACCES ? fd : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
}

std::optional<int> FlagsOf(const std::string& path) {
  const int fd = OpenEitherWay(path);
  int flags = 0;
  const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  if (!read) return std::nullopt;
  return flags;
}

bool SetFlags(const std::string& path, int flags) {
  const int fd = OpenEitherWay(path);
  const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return set;
}

constexpr int kOwnersFlags = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL;

TEST(FileFlagsTest, AReplacedFileKeepsTheFlagsItsOwnerSet) {
  Ext4Folder place;
  if (place.path().empty()) GTEST_SKIP() << place.missing();
  const auto [saver, folder, file] = MakeSaversDocument(place.path(), "old");

  struct Row {
    const char* name;
    int fileFlags;    // of the owner's flags, set on the file
    int folderFlags;  // set on the folder, which new files in it take
    FileFaultHook hook;
    bool replaced;
    mode_t mode = 0644;
  };
  const FileFaultHook refused = [](FileStep step, int) {
    InjectedFault f;
    if (step == FileStep::Flags) f.error = EPERM;
    return f;
  };
  const Row rows[] = {
      {"no-dump, no-atime and synchronous", kOwnersFlags, 0, {}, true},
      {"no-dump from the folder, none on the file", 0, FS_NODUMP_FL, {}, true},
      {"no-atime on the file, no-dump from the folder", FS_NOATIME_FL, FS_NODUMP_FL, {}, true},
      {"flags the system will not set on the new file", FS_NODUMP_FL | FS_NOATIME_FL, 0, refused, false},
      // Its flags are read through a descriptor opened for writing.
      {"a file its owner may write but not read", FS_NODUMP_FL | FS_SYNC_FL, 0, {}, true, 0200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<int> before = FlagsOf(file);
    ASSERT_TRUE(before);
    ASSERT_TRUE(SetFlags(file, (*before & ~kOwnersFlags) | row.fileFlags)) << std::strerror(errno);
    const std::optional<int> folderBefore = FlagsOf(folder);
    ASSERT_TRUE(folderBefore);
    ASSERT_TRUE(SetFlags(folder, (*folderBefore & ~kOwnersFlags) | row.folderFlags)) << std::strerror(errno);
    ASSERT_EQ(::chmod(file.c_str(), row.mode), 0);
    const ino_t inode = InodeOf(file);

    EXPECT_EQ(SaveAsUser(saver, file, row.name, row.hook), "written");

    EXPECT_EQ(SettingsOf(file).mode, row.mode);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_EQ(ReadFileBytes(file), row.name);
    EXPECT_EQ(InodeOf(file) != inode, row.replaced);
    const std::optional<int> after = FlagsOf(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after & kOwnersFlags, row.fileFlags) << std::hex << *after;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

// A file system that keeps no flags at all (ramfs answers their request with ENOTTY) has
// none to miss: the saver's own file, also one it may write but not read, is replaced there.
TEST(FileFlagsTest, AFileSystemWithoutFlagsStillReplacesTheFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting ramfs needs the superuser";
  ScratchFolder scratch;
  if (::mount("ramfs", scratch.path().c_str(), "ramfs", 0, "mode=0755") != 0)
    GTEST_SKIP() << "no ramfs here: " << std::strerror(errno);
  const auto [saver, folder, file] = MakeSaversDocument(scratch.path(), "old");
  for (const mode_t mode : {mode_t(0644), mode_t(0200)}) {
    SCOPED_TRACE(mode == 0200 ? "write-only" : "readable");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    const ino_t inode = InodeOf(file);
    EXPECT_EQ(SaveAsUser(saver, file, "new", {}), "written");
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_NE(InodeOf(file), inode) << "written in place";
    EXPECT_EQ(SettingsOf(file).mode, mode);
  }
  ::umount2(scratch.path().c_str(), MNT_DETACH);
}

}  // namespace
