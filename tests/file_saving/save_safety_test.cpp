// A save that something else happens to while it runs: killed at any moment, it leaves the
// user's own file old or new, whole, and the next save takes away what it left beside it,
// though not what a save still running holds; a file written in place waits, as a plain write would,
// for a lease another program holds on it to be broken; two saves writing one file in place
// never mix their bytes, and one waits for the other only so long.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "file_saving/new_file.h"
#include "file_saving/user_file_writer.h"
#include "support/ext4_folder.h"
#include "support/saved_file.h"

using namespace curvanta;
using namespace curvanta::testing;

namespace {

using Clock = std::chrono::steady_clock;

// Every write takes at most `cap` bytes and lets `pause` pass first, so that a save takes
// many writes spread over a while.
FileFaultHook SlowWrites(size_t cap, std::chrono::microseconds pause) {
  return [=](FileStep step, int) {
    InjectedFault f;
    if (step == FileStep::Write) {
      f.maxBytes = cap;
      std::this_thread::sleep_for(pause);
    }
    return f;
  };
}

// Counts which of `a` and `b` the file holds, whole; anything else fails the test.
void CountWhole(const std::string& file, const std::string& a, int& as, const std::string& b, int& bs) {
  const std::string left = ReadFileBytes(file);
  if (left == a) {
    ++as;
  } else if (left == b) {
    ++bs;
  } else {
    ADD_FAILURE() << "the file holds " << left.size() << " bytes, neither of the two contents whole";
  }
}

// The names in `folder` of what saves of `document` leave beside it while they run, or after
// they were killed: "." + the document + the mark + the random characters.
std::set<std::string> LeftoversOf(const std::string& folder, const std::string& document) {
  const std::string start = "." + document + kNewFileMark;
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() == start.size() + kNewFileRandomChars && name.rfind(start, 0) == 0) names.insert(name);
  }
  return names;
}

// Waits up to ten seconds for a byte on `fd`; false when none came.
bool AwaitByte(int fd) {
  pollfd waiting{fd, POLLIN, 0};
  char c;
  return ::poll(&waiting, 1, 10000) == 1 && ::read(fd, &c, 1) == 1;
}

// Slows every write as SlowWrites does; at call `at` of `step` sends a byte on `report` and,
// where `stay`, stops there for good, so that the save can be killed at that very point.
FileFaultHook SlowAndTellAt(FileStep step, int at, int report, bool stay) {
  const FileFaultHook slow = SlowWrites(1024, std::chrono::microseconds(150));
  return [=](FileStep s, int n) {
    if (s == step && n == at) {
      (void)!::write(report, "x", 1);
      while (stay) ::pause();
    }
    return slow(s, n);
  };
}

// The names in `folder` of the short form a new file takes where the document's name is too
// long: the mark and the random characters alone.
std::set<std::string> ShortFormLeftovers(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() == std::strlen(kNewFileMark) + kNewFileRandomChars && name.rfind(kNewFileMark, 0) == 0)
      names.insert(name);
  }
  return names;
}

// Kills `rounds` saves of `newBytes` to `file` (which holds `oldBytes` before each) by `saver`
// at random moments within `whole`, and calls `afterKill` after each.
template <typename AfterKill>
void KillSavesAtRandom(const Identity& saver, const std::string& file, const std::string& oldBytes,
                       const std::string& newBytes, int rounds, Clock::duration whole, const FileFaultHook& hook,
                       AfterKill afterKill) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int64_t> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
  for (int round = 0; round < rounds; ++round) {
    WriteFileBytes(file, oldBytes);
    const int64_t after = moment(random);
    SCOPED_TRACE("killed after " + std::to_string(after) + " us");
    const pid_t child = StartSave(saver, file, newBytes, hook);
    std::this_thread::sleep_for(std::chrono::microseconds(after));
    ::kill(child, SIGKILL);
    WaitForChild(child);
    afterKill();
  }
}

// A save of the user's own file in the user's own folder, killed again and again in one
// folder: at random moments from its start to its end, then at every step of the new file,
// and just after its rename. Each time the file holds the old bytes or the new ones, whole.
// Each save takes away what the killed ones before it left, so that no more than one new file
// of a killed save is ever left beside the document, and the next save that runs to its end
// leaves none; files that only look like them (another document's, one of a name too short,
// a folder, a file of another user's) stay.
TEST(SaveSafetyTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWholeAndNothingThatLasts) {
  ScratchFolder scratch;
  const std::string oldBytes = Pattern(64 * 1024, 'a');
  const std::string newBytes = Pattern(70 * 1000, 'A');
  const auto [saver, folder, file] = MakeSaversDocument(scratch.path(), oldBytes);
  const FileFaultHook slow = SlowWrites(1024, std::chrono::microseconds(150));
  // Files named like leftovers of this document that are not, the saver's own: they stay.
  std::set<std::string> lookalikes = {".other.pgp.cvtAbc123", ".cvtAbc12", ".doc.pgp.cvtAbc12", ".doc.pgp.cvtAbc1234",
                                      ".doc.pgp.cvtAb-123", ".doc.pgp.cvtFolder"};
  // A dead leftover of the short form, which a document of a long name leaves: any save in
  // the folder takes it away.
  WriteFileBytes(folder + "/.cvtAbc123", "a long name's");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((folder + "/.cvtAbc123").c_str(), saver.uid, saver.gid), 0);
  }
  for (const std::string& name : lookalikes) {
    const std::string path = folder + "/" + name;
    if (name == ".doc.pgp.cvtFolder") {
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else {
      WriteFileBytes(path, "another's");
    }
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), saver.uid, saver.gid), 0);
    }
  }
  if (::geteuid() == 0) {  // named as a leftover would be, but a third user's
    const std::string others = folder + "/.doc.pgp.cvtOthers";
    WriteFileBytes(others, "a third user's");
    ASSERT_EQ(::chown(others.c_str(), 4321, 4321), 0);
    lookalikes.insert(".doc.pgp.cvtOthers");
  }
  const auto leftovers = [&] {
    std::set<std::string> names;
    for (const std::string& name : LeftoversOf(folder, "doc.pgp"))
      if (!lookalikes.count(name)) names.insert(name);
    return names;
  };

  // How long a whole save takes here, from the child's start to its end.
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(WaitForChild(StartSave(saver, file, newBytes, slow)), 0);
  const auto whole = Clock::now() - start;
  ASSERT_TRUE(ReadFileBytes(file) == newBytes);

  int oldOnes = 0, newOnes = 0, kills = 0, leftBehind = 0;
  const auto afterKill = [&] {
    ++kills;
    CountWhole(file, oldBytes, oldOnes, newBytes, newOnes);
    const size_t left = leftovers().size();
    EXPECT_LE(left, 1u) << "new files of killed saves pile up";
    leftBehind += int(left);
  };
  KillSavesAtRandom(saver, file, oldBytes, newBytes, 30, whole, slow, afterKill);

  int report[2];
  ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
  // Just after the rename: the new file, whole.
  {
    WriteFileBytes(file, oldBytes);
    const ino_t inode = InodeOf(file);
    const pid_t child = StartSave(saver, file, newBytes, SlowAndTellAt(FileStep::Rename, 1, report[1], false));
    EXPECT_TRUE(AwaitByte(report[0]));
    const Clock::time_point until = Clock::now() + std::chrono::seconds(10);
    while (InodeOf(file) == inode && Clock::now() < until) std::this_thread::yield();
    ::kill(child, SIGKILL);
    WaitForChild(child);
    afterKill();
    EXPECT_TRUE(ReadFileBytes(file) == newBytes);
  }
  // Before the new file is made, while it is written, and before its sync, close and rename:
  // the old file, whole; from the first write on, the new file is left behind.
  struct Stop {
    FileStep step;
    int at;
  };
  const Stop stops[] = {{FileStep::Open, 1}, {FileStep::Write, 1}, {FileStep::Write, 35},
                        {FileStep::Sync, 1}, {FileStep::Close, 1},  {FileStep::Rename, 1}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE("killed at step " + std::to_string(int(stop.step)) + " call " + std::to_string(stop.at));
    WriteFileBytes(file, oldBytes);
    const pid_t child = StartSave(saver, file, newBytes, SlowAndTellAt(stop.step, stop.at, report[1], true));
    EXPECT_TRUE(AwaitByte(report[0]));
    ::kill(child, SIGKILL);
    WaitForChild(child);
    const int oldBefore = oldOnes;
    afterKill();
    EXPECT_EQ(oldOnes, oldBefore + 1) << "the old file, whole";
    EXPECT_EQ(leftovers().size(), stop.step == FileStep::Open ? 0u : 1u);
  }
  ::close(report[0]);
  ::close(report[1]);
  EXPECT_GE(kills, 20);
  EXPECT_EQ(oldOnes + newOnes, kills);
  EXPECT_GE(oldOnes, 6);
  EXPECT_GE(newOnes, 1);
  EXPECT_GE(leftBehind, 5);
  RecordProperty("old", oldOnes);
  RecordProperty("new", newOnes);
  RecordProperty("new files left behind", leftBehind);

  // A save that runs to its end leaves no leftover of the document; the look-alikes stay.
  ASSERT_EQ(WaitForChild(StartSave(saver, file, newBytes, {})), 0);
  EXPECT_TRUE(ReadFileBytes(file) == newBytes);
  std::set<std::string> expected = lookalikes;
  expected.insert("doc.pgp");
  EXPECT_EQ(Entries(folder), expected);
}

// The saver's own file that it may write but not read, on a file system that keeps flags (ext4)
// where its flags are read through a descriptor opened for writing: replaced like any other,
// so that saves killed at any moment leave it old or new, whole.
TEST(SaveSafetyTest, AWriteOnlyFileOfTheSaversStaysWholeWhenItsSaveIsKilled) {
  Ext4Folder place;
  if (place.path().empty()) GTEST_SKIP() << place.missing();
  const std::string oldBytes = Pattern(64 * 1024, 'a');
  const std::string newBytes = Pattern(70 * 1000, 'A');
  const auto [saver, folder, file] = MakeSaversDocument(place.path(), oldBytes);
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  const FileFaultHook slow = SlowWrites(1024, std::chrono::microseconds(150));
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(WaitForChild(StartSave(saver, file, newBytes, slow)), 0);
  const auto whole = Clock::now() - start;
  // Read as the test's user, who may not read the file where it is not the superuser.
  const auto readable = [&](bool yes) { ASSERT_EQ(::chmod(file.c_str(), yes ? 0600 : 0200), 0); };
  readable(true);
  ASSERT_TRUE(ReadFileBytes(file) == newBytes);
  readable(false);

  int oldOnes = 0, newOnes = 0, kills = 0;
  KillSavesAtRandom(saver, file, oldBytes, newBytes, 40, whole, slow, [&] {
    ++kills;
    readable(true);
    CountWhole(file, oldBytes, oldOnes, newBytes, newOnes);
    readable(false);
  });
  EXPECT_EQ(kills, 40);
  EXPECT_EQ(oldOnes + newOnes, kills) << "broken: " << kills - oldOnes - newOnes;
  RecordProperty("old", oldOnes);
  RecordProperty("new", newOnes);
  ASSERT_EQ(WaitForChild(StartSave(saver, file, newBytes, {})), 0);
  EXPECT_EQ(SettingsOf(file).mode, 0200u);
  EXPECT_EQ(Entries(folder), std::set<std::string>{"doc.pgp"});
}

// A document whose name is too long for the usual form of the new file (250 bytes): its new
// files take the short form, and a save killed after making one leaves it. The next save
// takes it away, so that killed saves never leave more than one, and one that runs to its end
// leaves only the document. A third user's file of that form stays.
TEST(SaveSafetyTest, LeftoversOfADocumentWithALongNameAreTakenAwayByTheNextSave) {
  ScratchFolder scratch;
  const std::string name = std::string(246, 'n') + ".pgp";
  const std::string oldBytes = Pattern(32 * 1024, 'a');
  const std::string newBytes = Pattern(36 * 1000, 'A');
  const auto [saver, folder, file] = MakeSaversDocument(scratch.path(), oldBytes, name);
  std::set<std::string> expected = {name};
  if (::geteuid() == 0) {
    const std::string others = folder + "/.cvtOthers";
    WriteFileBytes(others, "a third user's");
    ASSERT_EQ(::chown(others.c_str(), 4321, 4321), 0);
    expected.insert(".cvtOthers");
  }
  int report[2];
  ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
  int leftBehind = 0, oldOnes = 0, newOnes = 0;
  for (const FileStep step : {FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename, FileStep::Write}) {
    SCOPED_TRACE("killed at step " + std::to_string(int(step)));
    WriteFileBytes(file, oldBytes);
    const pid_t child = StartSave(saver, file, newBytes, SlowAndTellAt(step, 1, report[1], true));
    EXPECT_TRUE(AwaitByte(report[0]));
    ::kill(child, SIGKILL);
    WaitForChild(child);
    CountWhole(file, oldBytes, oldOnes, newBytes, newOnes);
    std::set<std::string> left = ShortFormLeftovers(folder);
    left.erase(".cvtOthers");
    EXPECT_EQ(left.size(), 1u) << "the killed save's new file, and no earlier one";
    leftBehind += int(left.size());
  }
  ::close(report[0]);
  ::close(report[1]);
  EXPECT_EQ(oldOnes, 5);
  EXPECT_EQ(leftBehind, 5);
  EXPECT_EQ(SaveAsUser(saver, file, newBytes), "written");
  EXPECT_TRUE(ReadFileBytes(file) == newBytes);
  EXPECT_EQ(Entries(folder), expected);
}

// Where the superuser saves a user's file, the leftovers of that user and the superuser's own
// go, of either form; a third user's stay.
TEST(SaveSafetyTest, TheSuperusersSaveTakesAwayTheOwnersLeftoversAndItsOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser, whose save of another user's file this is";
  ScratchFolder scratch;
  const Identity owner = OrdinarySaver();
  const std::string folder = scratch.path() + "/own";
  const std::string file = folder + "/doc.pgp";
  MakeFolderWithSaversFile(folder, owner.uid, 0755, file, owner, "old");
  const std::pair<const char*, uid_t> leftovers[] = {
      {".doc.pgp.cvtOwner1", owner.uid}, {".cvtOwner2", owner.uid}, {".doc.pgp.cvtSuper1", 0},
      {".cvtSuper2", 0},                 {".doc.pgp.cvtThird1", 4321}, {".cvtThird2", 4321}};
  for (const auto& [name, uid] : leftovers) {
    const std::string path = folder + "/" + name;
    WriteFileBytes(path, "left");
    ASSERT_EQ(::chown(path.c_str(), uid, uid), 0);
  }
  errno = 0;
  EXPECT_EQ(Report(ReplaceOrWriteInPlace(file, "new")), "written");
  EXPECT_EQ(ReadFileBytes(file), "new");
  EXPECT_EQ(SettingsOf(file).uid, owner.uid);
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"doc.pgp", ".doc.pgp.cvtThird1", ".cvtThird2"}));
}

// Another program deletes the document and writes it anew between the save's look at it and
// its rename (ext4 often gives the new file the freed inode number): the save holds the file
// it examined open, so that number cannot be reused, and the other program's file stays, its
// bytes as they were; the save fails.
TEST(SaveSafetyTest, ADocumentWrittenAnewByAnotherProgramDuringTheSaveKeepsItsBytes) {
  Ext4Folder place;
  if (place.path().empty()) GTEST_SKIP() << place.missing();
  const std::string folder = place.path() + "/docs";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string file = folder + "/doc.pgp";
  for (int run = 0; run < 25; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    WriteFileBytes(file, "old");
    const std::string theirs = "theirs " + std::to_string(run);
    {
      ScopedFileFaultHook rewrite([&](FileStep step, int n) {
        if (step == FileStep::Rename && n == 1) {
          ::unlink(file.c_str());
          WriteFileBytes(file, theirs);
        }
        return InjectedFault{};
      });
      errno = 0;
      EXPECT_EQ(Report(ReplaceOrWriteInPlace(file, "mine")), Failed(EAGAIN));
    }
    EXPECT_EQ(ReadFileBytes(file), theirs);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"doc.pgp"});
  }
}

// A save still running holds its new file by its lock: another save of the same document in
// the meantime leaves that file where it is. Once that save was killed, the next save takes
// it away.
TEST(SaveSafetyTest, TheNewFileOfASaveStillRunningStays) {
  ScratchFolder scratch;
  const auto [saver, folder, file] = MakeSaversDocument(scratch.path(), "old");
  int report[2];
  ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
  // Stopped with its new file written and closed, before the rename.
  const pid_t running =
      StartSave(saver, file, "the running save's", SlowAndTellAt(FileStep::Rename, 1, report[1], true));
  ASSERT_TRUE(AwaitByte(report[0]));
  const std::set<std::string> held = LeftoversOf(folder, "doc.pgp");
  ASSERT_EQ(held.size(), 1u);

  EXPECT_EQ(SaveAsUser(saver, file, "another save's"), "written");
  EXPECT_EQ(ReadFileBytes(file), "another save's");
  EXPECT_EQ(LeftoversOf(folder, "doc.pgp"), held) << "the running save's new file was taken away";
  EXPECT_EQ(ReadFileBytes(folder + "/" + *held.begin()), "the running save's");

  ::kill(running, SIGKILL);
  WaitForChild(running);
  ::close(report[0]);
  ::close(report[1]);
  EXPECT_EQ(SaveAsUser(saver, file, "the next save's"), "written");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"doc.pgp"});
}

// The other end of a lease: holds a read lease on `path` and gives it up `delay` after a
// writer asked for it to be broken.
class LeaseHolder {
 public:
  LeaseHolder(const std::string& path, std::chrono::milliseconds delay) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 || ::fcntl(fd_, F_SETLEASE, F_RDLCK) != 0) return;
    held_ = true;
    thread_ = std::thread([this, delay] {
      const Clock::time_point until = Clock::now() + std::chrono::seconds(20);
      while (Clock::now() < until) {
        // A lease being broken answers what it is to become.
        if (::fcntl(fd_, F_GETLEASE) == F_UNLCK) {
          broken_ = true;
          std::this_thread::sleep_for(delay);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ::fcntl(fd_, F_SETLEASE, F_UNLCK);
    });
  }
  ~LeaseHolder() {
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool held() const { return held_; }
  // Whether a writer asked for the lease to be broken; waits for the holder to end.
  bool broken() {
    if (thread_.joinable()) thread_.join();
    return broken_;
  }

 private:
  int fd_ = -1;
  bool held_ = false;
  std::atomic<bool> broken_{false};
  std::thread thread_;
};

// A file written in place that another program holds a read lease on (as a file server
// does) is saved once the lease is broken, as a plain write would save it. A pipe whose
// reader takes nothing still gives up at the stall timeout.
TEST(SaveSafetyTest, AFileUnderALeaseIsSavedOnceTheLeaseIsBroken) {
  ScratchFolder scratch;
  const Identity saver = OrdinarySaver();
  // The user's own file, in a folder the user cannot write: written in place.
  const std::string folder = scratch.path() + "/read-only";
  const std::string file = folder + "/doc.pgp";
  MakeFolderWithSaversFile(folder, 0, ::geteuid() == 0 ? 0755 : 0555, file, saver, "old");
  const ino_t inode = InodeOf(file);
  const auto previousSigio = ::signal(SIGIO, SIG_IGN);  // sent to the holder as the lease breaks
  {
    LeaseHolder holder(file, std::chrono::milliseconds(300));
    if (!holder.held()) {
      ::signal(SIGIO, previousSigio);
      (void)::chmod(folder.c_str(), 0755);
      GTEST_SKIP() << "no leases here: " << std::strerror(errno);
    }
    EXPECT_EQ(SaveAsUser(saver, file, "new"), "written");
    EXPECT_TRUE(holder.broken());
  }
  ::signal(SIGIO, previousSigio);
  EXPECT_EQ(ReadFileBytes(file), "new");
  EXPECT_EQ(InodeOf(file), inode);

  const std::string pipe = scratch.path() + "/pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const auto previousTimeout = SetStalledWriteTimeout(std::chrono::milliseconds(200));
  errno = 0;
  EXPECT_EQ(Report(ReplaceOrWriteInPlace(pipe, std::string(1 << 20, 'p'))), Failed(ETIMEDOUT));
  SetStalledWriteTimeout(previousTimeout);
  ::close(reader);
  (void)::chmod(folder.c_str(), 0755);
}

// Two saves writing one file in place at once, each in many small writes: the file always
// ends as one of them, whole. A save waits for a file another holds only for the stall
// timeout, and then fails with the old file as it was.
TEST(SaveSafetyTest, TwoSavesOfOneFileInPlaceNeverMixTheirBytes) {
  ScratchFolder scratch;
  const Identity saver = OrdinarySaver();
  const std::string folder = scratch.path() + "/read-only";
  const std::string file = folder + "/doc.pgp";
  const std::string oldBytes = Pattern(20000, 'o');
  const std::string first = Pattern(40000, 'a');
  const std::string second = Pattern(48000, 'A');
  MakeFolderWithSaversFile(folder, 0, ::geteuid() == 0 ? 0755 : 0555, file, saver, oldBytes);
  const ino_t inode = InodeOf(file);
  const FileFaultHook slow = SlowWrites(512, std::chrono::microseconds(20));
  int firsts = 0, seconds = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WriteFileBytes(file, oldBytes);
    int start[2];
    ASSERT_EQ(::pipe2(start, O_CLOEXEC), 0);
    const pid_t a = StartSave(saver, file, first, slow, start[0]);
    const pid_t b = StartSave(saver, file, second, slow, start[0]);
    ASSERT_EQ(::write(start[1], "go", 2), 2);  // a byte each: both go
    ::close(start[0]);
    ::close(start[1]);
    EXPECT_EQ(WaitForChild(a), 0);
    EXPECT_EQ(WaitForChild(b), 0);
    CountWhole(file, first, firsts, second, seconds);
  }
  EXPECT_EQ(InodeOf(file), inode) << "written in place";
  RecordProperty("first", firsts);
  RecordProperty("second", seconds);

  // Held by another all along.
  WriteFileBytes(file, oldBytes);
  const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  const auto previousTimeout = SetStalledWriteTimeout(std::chrono::milliseconds(300));
  EXPECT_EQ(SaveAsUser(saver, file, first), Failed(ETIMEDOUT));
  SetStalledWriteTimeout(previousTimeout);
  ::close(other);
  EXPECT_TRUE(ReadFileBytes(file) == oldBytes);
  (void)::chmod(folder.c_str(), 0755);
}

}  // namespace
