// A file system that lacks what the writer uses (extended attributes, locks, an exclusive
// rename, hard links) or a file with an attribute the saver may not read: each save still
// goes the way that keeps the document whole and what is set on it, and a new document never
// takes a name that appeared during its save. The fault hook stands for the file systems.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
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

// Every call of each step in `answers` fails with its error.
FileFaultHook Answering(std::vector<std::pair<FileStep, int>> answers) {
  return [answers](FileStep step, int) {
    InjectedFault f;
    for (const auto& [s, error] : answers)
      if (s == step) f.error = error;
    return f;
  };
}

// A save of the user's own file, or of a document not there yet, where the file system
// answers a step as one without that feature does: saved all the same, replaced where a new
// file comes out as the old one and written in place where it does not.
TEST(FileSystemFeaturesTest, EachSaveGoesTheWayThatKeepsTheDocumentWhereAFeatureIsMissing) {
  enum class Way { Replaced, InPlace, Made };
  struct Row {
    const char* name;
    bool documentThere;
    bool userAttribute;  // the document carries "user.origin"
    std::vector<std::pair<FileStep, int>> answers;
    Way way;
  };
  const Row rows[] = {
      // Nothing to carry: the file is replaced as anywhere else.
      {"no extended attributes", true, false, {{FileStep::ListAttributes, ENOTSUP}}, Way::Replaced},
      // In place, as the system would not give the new file the owner (a network file system);
      // no lock can be taken there, so none is waited for.
      {"no locks, written in place", true, false, {{FileStep::Owner, EPERM}, {FileStep::Lock, ENOLCK}}, Way::InPlace},
      // An attribute the saver sees but may not read (as a security module may answer) could
      // not be carried: the file is written in place, and keeps it.
      {"an attribute the saver may not read", true, true, {{FileStep::ReadAttribute, EACCES}}, Way::InPlace},
      {"no exclusive rename", false, false, {{FileStep::ExclusiveRename, EINVAL}}, Way::Made},
      // File systems without hard links answer a link in many ways.
      {"no exclusive rename, link refused (EPERM)", false, false,
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, EPERM}}, Way::Made},
      {"no exclusive rename, link read-only (EROFS)", false, false,
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, EROFS}}, Way::Made},
      {"no exclusive rename, link not implemented (ENOSYS)", false, false,
       {{FileStep::ExclusiveRename, ENOSYS}, {FileStep::Link, ENOSYS}}, Way::Made},
      {"no exclusive rename, link not supported (ENOTSUP)", false, false,
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, ENOTSUP}}, Way::Made},
      {"no hard links, the user's own file", true, false,
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, EROFS}}, Way::Replaced},
  };
  ScratchFolder scratch;
  const std::string path = scratch.path() + "/doc.pgp";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(path);
    ino_t inode = 0;
    FileSettings before;
    if (row.documentThere) {
      WriteFileBytes(path, "old");
      if (row.userAttribute) {
        ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "kept", 4, 0), 0);
      }
      inode = InodeOf(path);
      before = SettingsOf(path);
    }
    {
      ScopedFileFaultHook missing(Answering(row.answers));
      errno = 0;
      EXPECT_EQ(Report(ReplaceOrWriteInPlace(path, "new")), "written");
    }
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"doc.pgp"});
    if (row.way == Way::Made) continue;
    EXPECT_EQ(InodeOf(path) == inode ? "written in place" : "replaced",
              std::string(row.way == Way::InPlace ? "written in place" : "replaced"));
    EXPECT_EQ(SettingsOf(path), before);
  }
}

// A file made under a new document's name while the document was being saved (by another
// user, where the test may make one) stays as it is, theirs, also where the file system has
// no exclusive rename (the new file then takes the name by a hard link) or hard links
// neither, whatever its link answers (the name is looked at just before the rename): the
// save fails with the usual message, which gives no reason.
TEST(FileSystemFeaturesTest, ANameThatAppearsDuringTheSaveStaysItsOwnersWithoutAnExclusiveRename) {
  struct Row {
    const char* name;
    std::vector<std::pair<FileStep, int>> answers;
    FileStep appearsAt;  // the name is taken just before this step's call
  };
  const Row rows[] = {
      {"no exclusive rename", {{FileStep::ExclusiveRename, EINVAL}}, FileStep::ExclusiveRename},
      {"no exclusive rename, nor hard links (EPERM)",
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, EPERM}}, FileStep::Link},
      {"no exclusive rename, nor hard links (EROFS)",
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, EROFS}}, FileStep::Link},
      {"no exclusive rename, nor hard links (ENOSYS)",
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, ENOSYS}}, FileStep::Link},
      {"no exclusive rename, nor hard links (ENOTSUP)",
       {{FileStep::ExclusiveRename, EINVAL}, {FileStep::Link, ENOTSUP}}, FileStep::Link},
  };
  ScratchFolder scratch;
  const std::string path = scratch.path() + "/new.pgp";
  const bool superuser = ::geteuid() == 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(path);
    const FileFaultHook missing = Answering(row.answers);
    WriteOutcome outcome;
    {
      ScopedFileFaultHook appear([&](FileStep step, int n) {
        if (step == row.appearsAt) {
          WriteFileBytes(path, "theirs");
          if (superuser) (void)::chown(path.c_str(), 4321, 4321);
        }
        return missing(step, n);
      });
      errno = 0;
      outcome = ReplaceOrWriteInPlace(path, "mine");
      EXPECT_EQ(Report(outcome), Failed(EEXIST));
    }
    EXPECT_EQ(WriteFailureText(path, outcome), "无法写入文件：\n" + path);
    EXPECT_EQ(ReadFileBytes(path), "theirs");
    if (superuser) {
      EXPECT_EQ(SettingsOf(path).uid, 4321u);
    }
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"new.pgp"});
  }
}

}  // namespace
