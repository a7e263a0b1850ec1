// Which way a save writes an existing file: replaced by a new file (a new inode, what was set
// on the old one carried over, other hard links keeping the old bytes) wherever the new one
// comes out as the old one, the user's own file among them; written in place (the same
// inode, other hard links seeing the new bytes) only where it could not. Each case is saved
// by the superuser and by an ordinary user, where it applies to them; an owner or attribute
// the system refuses the new file after all sends the save in place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "file_saving/user_file_writer.h"
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

constexpr uid_t kThirdUser = 4321;
constexpr gid_t kThirdGroup = 4322;

bool Superuser() { return ::geteuid() == 0; }

// An access list as the system keeps it in its attribute: its version, then each entry's
// tag, permissions and id, in the order of the tags.
std::string AccessList(uid_t namedUser, uint16_t namedUserPermissions) {
  std::string bytes;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
  };
  constexpr uint32_t kNoId = 0xFFFFFFFF;
  put(2, 4);  // version
  const auto entry = [&](uint16_t tag, uint16_t permissions, uint32_t id) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  };
  entry(0x01, 6, kNoId);                  // the owner: rw
  entry(0x02, namedUserPermissions, namedUser);
  entry(0x04, 4, kNoId);                  // the group: r
  entry(0x10, 6, kNoId);                  // the mask: rw
  entry(0x20, 4, kNoId);                  // others: r
  return bytes;
}

bool SetFolderFlag(const std::string& folder, int flag, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | flag : flags & ~flag;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

enum class Way { Replaced, InPlace, NotSaved };

const char* NameOf(Way way) {
  return way == Way::Replaced ? "replaced by a new file" : way == Way::InPlace ? "written in place" : "not saved";
}

struct Case {
  std::string folder;  // made by the case, in the scratch folder
  std::string file;    // the document in it
  Identity saver;
  // A second name of the document, made by the case.
  std::string secondLink() const { return folder + "/second link"; }
};

// Makes `c.folder` with `mode`, owned by `owner`, and in it the document, owned by the saver
// with mode 0644, holding `bytes`, and its second link.
void MakeFolderAndOwnFile(const Case& c, uid_t owner, mode_t mode, const std::string& bytes) {
  MakeFolderWithSaversFile(c.folder, owner, mode, c.file, c.saver, bytes, c.secondLink());
}

struct Row {
  const char* name;
  Way bySuperuser;       // NotSaved: the case does not apply to the superuser
  Way byOrdinaryUser;    // NotSaved: the case does not apply to an ordinary user
  bool needsSuperuser;   // to set it up
  std::function<void(const Case&, const std::string& bytes)> setUp;
  std::function<void(const Case&)> tearDown = {};
};

TEST(SavePathTest, EachSaveIsReplacedWhereTheNewFileComesOutAsTheOldOneAndElseWrittenInPlace) {
  const std::string oldBytes(3000, 'o');
  const std::string newBytes(5000, 'n');
  const Row rows[] = {
      {"the user's own file in the user's own folder", Way::Replaced, Way::Replaced, false,
       [](const Case& c, const std::string& bytes) { MakeFolderAndOwnFile(c, c.saver.uid, 0755, bytes); }},
      {"the user's own file with a user attribute and an access list", Way::Replaced, Way::Replaced, false,
       [](const Case& c, const std::string& bytes) {
         MakeFolderAndOwnFile(c, c.saver.uid, 0755, bytes);
         ASSERT_EQ(::setxattr(c.file.c_str(), "user.origin", "kept\0as set", 12, 0), 0);
         const std::string list = AccessList(kThirdUser, 4);
         ASSERT_EQ(::setxattr(c.file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
       }},
      {"the user's own file in a sticky folder anyone may write", Way::Replaced, Way::Replaced, false,
       [](const Case& c, const std::string& bytes) { MakeFolderAndOwnFile(c, 0, 01777, bytes); }},
      {"another user's file, saved by the superuser", Way::Replaced, Way::NotSaved, true,
       [](const Case& c, const std::string& bytes) {
         MakeFolderAndOwnFile(c, 0, 0755, bytes);
         ASSERT_EQ(::chown(c.file.c_str(), kThirdUser, kThirdGroup), 0);
         ASSERT_EQ(::chmod(c.file.c_str(), 0640), 0);
         ASSERT_EQ(::setxattr(c.file.c_str(), "user.origin", "theirs", 6, 0), 0);
       }},
      {"another user's file that an access list lets the saver write", Way::NotSaved, Way::InPlace, true,
       [](const Case& c, const std::string& bytes) {
         MakeFolderAndOwnFile(c, 0, 0777, bytes);
         ASSERT_EQ(::chown(c.file.c_str(), kThirdUser, kThirdGroup), 0);
         const std::string list = AccessList(c.saver.uid, 6);
         ASSERT_EQ(::setxattr(c.file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
         ASSERT_EQ(::chmod(c.file.c_str(), 0660), 0);  // others nothing; the mask lets the named user write
       }},
      {"the user's own file in a folder the user cannot write", Way::NotSaved, Way::InPlace, false,
       [](const Case& c, const std::string& bytes) {
         // The superuser's folder; the user's own one, read-only, where the tests run as the user.
         MakeFolderAndOwnFile(c, 0, Superuser() ? 0755 : 0555, bytes);
       },
       [](const Case& c) { (void)::chmod(c.folder.c_str(), 0755); }},
      {"the user's own file in a group the user may not give a file", Way::NotSaved, Way::InPlace, true,
       [](const Case& c, const std::string& bytes) {
         MakeFolderAndOwnFile(c, c.saver.uid, 0755, bytes);
         ASSERT_EQ(::chown(c.file.c_str(), c.saver.uid, kThirdGroup), 0);
       }},
      {"a file in an append-only folder", Way::InPlace, Way::InPlace, true,
       [](const Case& c, const std::string& bytes) {
         MakeFolderAndOwnFile(c, 0, 0777, bytes);
         ASSERT_TRUE(SetFolderFlag(c.folder, FS_APPEND_FL, true)) << "cannot make a folder append-only here";
       },
       [](const Case& c) { SetFolderFlag(c.folder, FS_APPEND_FL, false); }},
  };

  ScratchFolder scratch;
  std::set<std::string> notRun;
  for (const Row& row : rows) {
    for (const bool bySuperuser : {true, false}) {
      const Way expected = bySuperuser ? row.bySuperuser : row.byOrdinaryUser;
      if (expected == Way::NotSaved) continue;
      const std::string saverName = bySuperuser ? "the superuser" : "an ordinary user";
      SCOPED_TRACE(std::string(row.name) + ", saved by " + saverName);
      if ((bySuperuser || row.needsSuperuser) && !Superuser()) {
        notRun.insert(std::string(row.name) + " by " + saverName);
        continue;
      }
      Case c;
      c.folder = scratch.path() + "/case";
      c.file = c.folder + "/doc.pgp";
      c.saver = bySuperuser ? Identity{0, 0, {}} : OrdinarySaver();
      std::filesystem::remove_all(c.folder);
      row.setUp(c, oldBytes);
      if (::testing::Test::HasFatalFailure()) {
        if (row.tearDown) row.tearDown(c);
        return;
      }
      const FileSettings before = SettingsOf(c.file);
      const ino_t inode = InodeOf(c.file);

      const std::string report = SaveAsUser(c.saver, c.file, newBytes);

      const FileSettings after = SettingsOf(c.file);
      const bool newInode = InodeOf(c.file) != inode;
      const std::string secondLink = ReadFileBytes(c.secondLink());
      std::set<std::string> entries;
      for (const auto& e : std::filesystem::directory_iterator(c.folder)) entries.insert(e.path().filename());
      if (row.tearDown) row.tearDown(c);

      const auto bytesNamed = [&](const std::string& bytes) {
        return bytes == oldBytes   ? std::string("the old bytes")
               : bytes == newBytes ? std::string("the new bytes")
                                   : std::to_string(bytes.size()) + " other bytes";
      };
      EXPECT_EQ(report, "written");
      EXPECT_EQ(bytesNamed(ReadFileBytes(c.file)), "the new bytes");
      EXPECT_EQ(after, before);
      EXPECT_EQ(std::string(NameOf(newInode ? Way::Replaced : Way::InPlace)), NameOf(expected));
      EXPECT_EQ(bytesNamed(secondLink), expected == Way::Replaced ? "the old bytes" : "the new bytes")
          << "the second hard link";
      EXPECT_EQ(entries, (std::set<std::string>{"doc.pgp", "second link"}));
    }
  }
  if (!notRun.empty()) {
    std::string names;
    for (const std::string& n : notRun) names += " [" + n + "]";
    GTEST_SKIP() << "not run without the superuser's rights:" << names;
  }
}

// The system may still refuse the new file the old owner and group, or an attribute, once it
// is made (a network file system may, even to the superuser): the new file is thrown away and
// the old one written in place, keeping all that is set on it.
TEST(SavePathTest, AnOwnerOrAttributeTheSystemRefusesTheNewFileSendsTheSaveInPlace) {
  ScratchFolder scratch;
  const std::string file = scratch.path() + "/doc.pgp";
  const std::string secondLink = scratch.path() + "/second link";
  const std::string newBytes(5000, 'n');
  struct Refusal {
    const char* name;
    FileStep step;
  };
  for (const Refusal& refusal : {Refusal{"the owner and group", FileStep::Owner},
                                 Refusal{"the user attribute", FileStep::Attribute}}) {
    SCOPED_TRACE(refusal.name);
    std::filesystem::remove(file);
    std::filesystem::remove(secondLink);
    WriteFileBytes(file, "old");
    ASSERT_EQ(::link(file.c_str(), secondLink.c_str()), 0);
    ASSERT_EQ(::setxattr(file.c_str(), "user.origin", "kept", 4, 0), 0);
    const FileSettings before = SettingsOf(file);
    const ino_t inode = InodeOf(file);
    int refused = 0;
    {
      ScopedFileFaultHook refuse([&](FileStep step, int n) {
        InjectedFault f;
        if (step == refusal.step && n == 1) {
          f.error = EPERM;
          ++refused;
        }
        return f;
      });
      errno = 0;
      EXPECT_EQ(Report(ReplaceOrWriteInPlace(file, newBytes)), "written");
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(InodeOf(file), inode);
    EXPECT_TRUE(ReadFileBytes(secondLink) == newBytes) << "the second hard link keeps the old bytes";
    EXPECT_EQ(SettingsOf(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 2);
  }
}

}  // namespace
