// A disk or a quota without room for a second copy of the document: the save writes the file
// in place, as a plain write would, rather than refuse what a plain write does; without room
// for the document either, it fails, says why, and the old bytes are put back.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "file_saving/user_file_writer.h"
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

constexpr size_t kPage = 4096;

// Bytes the disk of `folder` still takes.
size_t Room(const std::string& folder) {
  struct statvfs fs {};
  EXPECT_EQ(::statvfs(folder.c_str(), &fs), 0);
  return size_t(fs.f_bavail) * fs.f_bsize;
}

// A small memory file system of 256 KiB, mounted on a folder of the test's own where the test
// may mount one (as the superuser), taken away with the test.
class SmallDisk {
 public:
  SmallDisk() {
    if (::geteuid() == 0 && ::mount("tmpfs", scratch_.path().c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0)
      mounted_ = true;
    else
      why_ = ::geteuid() == 0 ? std::string("no tmpfs here: ") + std::strerror(errno) : "needs the superuser";
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(scratch_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::string& path() const { return scratch_.path(); }

  // Fills the disk with the file "filler" so that `pages` pages stay free.
  void LeaveFree(size_t pages) {
    const std::string filler = path() + "/filler";
    const size_t now = std::filesystem::exists(filler) ? std::filesystem::file_size(filler) : 0;
    const size_t room = Room(path());
    ASSERT_GE(now + room, pages * kPage);
    WriteFileBytes(filler, std::string(now + room - pages * kPage, 'f'));
    ASSERT_EQ(Room(path()), pages * kPage);
  }

 private:
  ScratchFolder scratch_;
  bool mounted_ = false;
  std::string why_;
};

// A document of five pages re-saved where four are free: the new file cannot be written
// beside it, so the document takes its new bytes in place, keeping its inode. New bytes for
// which there is no room even in place fail the save with "磁盘空间不足", and the old bytes
// are back.
TEST(FullDiskTest, AReSaveWithRoomForTheDocumentButNotASecondCopyIsWrittenInPlace) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "no small disk: " << disk.why();
  const std::string path = disk.path() + "/doc.pgp";
  const std::string oldBytes = Pattern(5 * kPage, 'a');
  WriteFileBytes(path, oldBytes);
  const ino_t inode = InodeOf(path);
  disk.LeaveFree(4);

  const std::string newBytes = Pattern(5 * kPage - 100, 'A');
  errno = 0;
  EXPECT_EQ(Report(ReplaceOrWriteInPlace(path, newBytes)), "written");
  EXPECT_TRUE(ReadFileBytes(path) == newBytes);
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(Entries(disk.path()), (std::set<std::string>{"doc.pgp", "filler"}));

  const std::string tooMany = Pattern(12 * kPage, 'n');  // more than the document's pages and the free ones
  errno = 0;
  const WriteOutcome outcome = ReplaceOrWriteInPlace(path, tooMany);
  EXPECT_EQ(Report(outcome), Failed(ENOSPC));
  EXPECT_EQ(WriteFailureText(path, outcome), "无法写入文件：\n" + path + "\n磁盘空间不足");
  EXPECT_TRUE(ReadFileBytes(path) == newBytes) << "the file holds " << ReadFileBytes(path).size() << " bytes";
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(Entries(disk.path()), (std::set<std::string>{"doc.pgp", "filler"}));
}

// No room for the new file, whichever of its steps finds out (a full quota shows at the sync
// or the close on some network file systems): the file is written in place all the same.
TEST(FullDiskTest, NoRoomAtAnyStepOfTheNewFileSendsTheSaveInPlace) {
  ScratchFolder scratch;
  const std::string path = scratch.path() + "/doc.pgp";
  struct Row {
    FileStep step;
    int error;
  };
  for (const Row& row : {Row{FileStep::Open, ENOSPC}, Row{FileStep::Write, ENOSPC}, Row{FileStep::Sync, EDQUOT},
                         Row{FileStep::Close, EDQUOT}}) {
    SCOPED_TRACE("step " + std::to_string(int(row.step)) + ": " + std::strerror(row.error));
    WriteFileBytes(path, "old");
    const ino_t inode = InodeOf(path);
    int failed = 0;
    {
      ScopedFileFaultHook noRoom([&](FileStep step, int n) {
        InjectedFault f;
        if (step == row.step && n == 1) {
          f.error = row.error;
          ++failed;
        }
        return f;
      });
      errno = 0;
      EXPECT_EQ(Report(ReplaceOrWriteInPlace(path, "new")), "written");
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"doc.pgp"});
  }
}

}  // namespace
