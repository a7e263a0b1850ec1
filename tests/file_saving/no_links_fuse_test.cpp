// Saving on a real file system without hard links or an exclusive rename: a FUSE file system
// (data/no_links_fs.py, on the common Python binding) whose rename takes no flags, so that the
// kernel answers RENAME_NOREPLACE with EINVAL, and whose link answers EROFS (as the binding
// answers an operation left out), EPERM, ENOSYS or ENOTSUP. A new document and the document
// that is there are both saved; a file another client makes under the new name meanwhile
// stays. Every writer of the program goes through this one. Skipped where no FUSE file system
// can be mounted here (the superuser, /dev/fuse and python3-fusepy are needed).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "file_saving/user_file_writer.h"
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

constexpr long kFuseMagic = 0x65735546;
constexpr char kPython[] = "/usr/bin/python3";  // the system's, where python3-fusepy is installed

// The file system mounted on a folder of the test's own for the life of the object, its link
// answering `linkAnswer` (an errno's name); `missing` tells why it could not be mounted.
class NoLinksFileSystem {
 public:
  explicit NoLinksFileSystem(const char* linkAnswer) {
    const std::string backing = scratch_.path() + "/backing";
    mountPoint_ = scratch_.path() + "/mounted";
    const std::string log = scratch_.path() + "/fs.log";
    if (::geteuid() != 0) {
      missing_ = "mounting a FUSE file system here needs the superuser";
      return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0 || ::access(kPython, X_OK) != 0) {
      missing_ = "no /dev/fuse or no /usr/bin/python3";
      return;
    }
    if (::mkdir(backing.c_str(), 0755) != 0 || ::mkdir(mountPoint_.c_str(), 0755) != 0) {
      missing_ = "no folders for the mount";
      return;
    }
    const std::string script = std::string(CURVANTA_SOURCE_DIR) + "/tests/file_saving/data/no_links_fs.py";
    server_ = ::fork();
    if (server_ == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      ::execl(kPython, kPython, script.c_str(), backing.c_str(), mountPoint_.c_str(), linkAnswer, nullptr);
      ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      struct statfs fs {};
      if (::statfs(mountPoint_.c_str(), &fs) == 0 && fs.f_type == kFuseMagic) {
        mounted_ = true;
        return;
      }
      int status = 0;
      if (::waitpid(server_, &status, WNOHANG) == server_) {
        server_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    missing_ = "the FUSE file system did not come up (python3-fusepy missing?): " + ReadFileBytes(log);
  }
  ~NoLinksFileSystem() {
    if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    if (server_ <= 0) return;
    // Unmounted, the server ends by itself; one that does not is ended.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (::waitpid(server_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ::kill(server_, SIGKILL);
        WaitForChild(server_);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  bool mounted() const { return mounted_; }
  const std::string& missing() const { return missing_; }
  const std::string& path() const { return mountPoint_; }

 private:
  ScratchFolder scratch_;
  std::string mountPoint_;
  std::string missing_;
  pid_t server_ = -1;
  bool mounted_ = false;
};

TEST(NoLinksFuseTest, EverySaveSucceedsAndNoNameAnotherClientMadeIsTaken) {
  for (const char* linkAnswer : {"EROFS", "EPERM", "ENOSYS", "ENOTSUP"}) {
    SCOPED_TRACE(std::string("link answering ") + linkAnswer);
    NoLinksFileSystem fs(linkAnswer);
    if (!fs.mounted()) GTEST_SKIP() << fs.missing();
    const std::string document = fs.path() + "/doc.pgp";
    errno = 0;
    EXPECT_EQ(Report(ReplaceOrWriteInPlace(document, "a new document")), "written");
    EXPECT_EQ(ReadFileBytes(document), "a new document");
    EXPECT_EQ(Entries(fs.path()), std::set<std::string>{"doc.pgp"});
    errno = 0;
    EXPECT_EQ(Report(ReplaceOrWriteInPlace(document, "saved again")), "written");
    EXPECT_EQ(ReadFileBytes(document), "saved again");
    EXPECT_EQ(Entries(fs.path()), std::set<std::string>{"doc.pgp"});

    // Another client of the file system makes the new name just before the save takes it.
    const std::string other = fs.path() + "/other.pgp";
    WriteOutcome outcome;
    {
      ScopedFileFaultHook client([&](FileStep step, int) {
        if (step == FileStep::Link) WriteFileBytes(other, "theirs");
        return InjectedFault{};
      });
      errno = 0;
      outcome = ReplaceOrWriteInPlace(other, "mine");
      EXPECT_EQ(Report(outcome), Failed(EEXIST));
    }
    EXPECT_EQ(WriteFailureText(other, outcome), "无法写入文件：\n" + other);
    EXPECT_EQ(ReadFileBytes(other), "theirs");
    EXPECT_EQ(Entries(fs.path()), (std::set<std::string>{"doc.pgp", "other.pgp"}));
  }
}

}  // namespace
