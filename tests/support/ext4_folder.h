// For tests of the writer of the user's files: a folder on ext4, a file system that keeps the
// owner's file flags and reuses a freed inode number soon: /tmp where it is ext4, else a small
// image mounted through a loop device where the test may mount one.
#pragma once

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/saved_file.h"

namespace curvanta::testing {

// A folder on ext4 for one test: a scratch folder where /tmp is on ext4, else the root of a
// small ext4 image mounted through a loop device; `missing` tells why there is none.
class Ext4Folder {
 public:
  Ext4Folder() {
    struct statfs fs {};
    if (::statfs(scratch_.path().c_str(), &fs) == 0 && fs.f_type == EXT4_SUPER_MAGIC) {
      path_ = scratch_.path();
      return;
    }
    if (::geteuid() != 0) {
      missing_ = "/tmp is not on ext4, and mounting an ext4 image needs the superuser";
      return;
    }
    const std::string image = scratch_.path() + "/flags.img";
    const std::string mountPoint = scratch_.path() + "/mounted";
    if (!std::filesystem::create_directory(mountPoint) ||
        std::system(("truncate -s 32M " + image + " && mkfs.ext4 -q -F " + image + " >/dev/null 2>&1").c_str()) != 0) {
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
  ~Ext4Folder() {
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

}  // namespace curvanta::testing
