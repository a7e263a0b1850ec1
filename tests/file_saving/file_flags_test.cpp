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
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

std::optional<int> FlagsOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  if (!read) return std::nullopt;
  return flags;
}

bool SetFlags(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return set;
}

// A folder on a file system that keeps the owner's flags, for one test: in a scratch folder
// where /tmp is such a file system (ext4), else on a small ext4 image mounted through a loop
// device; `missing` tells why there is none.
class FlagsFolder {
 public:
  FlagsFolder() {
    struct statfs fs {};
    if (::statfs(scratch_.path().c_str(), &fs) == 0 && fs.f_type == EXT4_SUPER_MAGIC) {
      path_ = scratch_.path();
      return;
    }
    if (::geteuid() != 0) {
      missing_ = "/tmp keeps no file flags, and mounting a file system that does needs the superuser";
      return;
    }
    const std::string image = scratch_.path() + "/flags.img";
    const std::string mountPoint = scratch_.path() + "/mounted";
    if (!std::filesystem::create_directory(mountPoint) ||
        std::system(("truncate -s 16M " + image + " && mkfs.ext4 -q -F " + image + " >/dev/null 2>&1").c_str()) != 0) {
      missing_ = "no ext4 image could be made (mkfs.ext4 from e2fsprogs)";
      return;
    }
    if (std::system(("mount -o loop " + image + " " + mountPoint + " 2>/dev/null").c_str()) != 0) {
      missing_ = "no loop device could be mounted here";
      return;
    }
    mounted_ = mountPoint;
    ::chmod(mountPoint.c_str(), 0755);
    path_ = mountPoint;
  }
  ~FlagsFolder() {
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
  }
  // Empty where there is none.
  const std::string& path() const { return path_; }
  const std::string& missing() const { return missing_; }

 private:
  ScratchFolder scratch_;
  std::string path_;
  std::string mounted_;
  std::string missing_;
};

constexpr int kOwnersFlags = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL;

TEST(FileFlagsTest, AReplacedFileKeepsTheFlagsItsOwnerSet) {
  FlagsFolder place;
  if (place.path().empty()) GTEST_SKIP() << place.missing();
  const Identity saver = OrdinarySaver();
  const std::string folder = place.path() + "/own";
  const std::string file = folder + "/doc.pgp";
  MakeFolderWithSaversFile(folder, saver.uid, 0755, file, saver, "old");

  struct Row {
    const char* name;
    int fileFlags;    // of the owner's flags, set on the file
    int folderFlags;  // set on the folder, which new files in it take
    FileFaultHook hook;
    bool replaced;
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
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<int> before = FlagsOf(file);
    ASSERT_TRUE(before);
    ASSERT_TRUE(SetFlags(file, (*before & ~kOwnersFlags) | row.fileFlags)) << std::strerror(errno);
    const std::optional<int> folderBefore = FlagsOf(folder);
    ASSERT_TRUE(folderBefore);
    ASSERT_TRUE(SetFlags(folder, (*folderBefore & ~kOwnersFlags) | row.folderFlags)) << std::strerror(errno);
    const ino_t inode = InodeOf(file);

    EXPECT_EQ(SaveAsUser(saver, file, row.name, row.hook), "written");

    EXPECT_EQ(ReadFileBytes(file), row.name);
    EXPECT_EQ(InodeOf(file) != inode, row.replaced);
    const std::optional<int> after = FlagsOf(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after & kOwnersFlags, row.fileFlags) << std::hex << *after;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

}  // namespace
