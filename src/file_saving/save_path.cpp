// Choosing how a save writes an existing file, from the system's capability sets and ids held
// against what a new file would have to keep.
#include "file_saving/save_path.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace curvanta {

namespace {

bool HasCapability(int capability) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  return (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

// Whether the process runs in the system's own user namespace, where its capabilities are
// the system's: there every id maps to itself.
bool InSystemUserNamespace() {
  std::ifstream map("/proc/self/uid_map");
  unsigned long inside = 1, outside = 1, count = 0;
  return map >> inside >> outside >> count && inside == 0 && outside == 0 && count == 4294967295UL;
}

bool IsOneOfSaversGroups(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int n = ::getgroups(count, groups.data());
  for (int i = 0; i < n; ++i)
    if (groups[size_t(i)] == group) return true;
  return false;
}

// What the saver may do to any file, whoever owns it: capabilities count only where they
// are the system's own, not a user namespace's.
struct SaversRights {
  uid_t user = ::geteuid();
  bool givesFilesAway = false;     // may give a file any owner and group
  bool actsForAnyOwner = false;    // may change what only a file's owner may (mode, access list)
  bool setsSystemAttributes = false;  // may set trusted and security attributes

  SaversRights() {
    if (!InSystemUserNamespace()) return;
    givesFilesAway = HasCapability(CAP_CHOWN);
    actsForAnyOwner = HasCapability(CAP_FOWNER);
    setsSystemAttributes = HasCapability(CAP_SYS_ADMIN);
  }
};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Whether the saver may set the attribute `name` on a new file that has the old one's owner.
bool MaySet(const std::string& name, const struct stat& old, const SaversRights& rights) {
  const bool asOwner = old.st_uid == rights.user || rights.actsForAnyOwner;
  if (name == kAccessListAttribute || StartsWith(name, "user.")) return asOwner;
  if (StartsWith(name, "trusted.")) return rights.setsSystemAttributes;
  // The system decides on each (a label it gives every new file counts as set); one it
  // refuses sends the save in place when the new file is made.
  if (StartsWith(name, "security.")) return true;
  return false;
}

// Whether the folder lets the saver put a new file in place of `old`.
bool FolderLetsReplace(int folder, const struct stat& old, const SaversRights& rights) {
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return false;
  if (FolderKeepsItsNames(folder)) return false;
  struct stat st;
  if (::fstat(folder, &st) != 0) return false;
  return !(st.st_mode & S_ISVTX) || old.st_uid == rights.user || st.st_uid == rights.user || rights.actsForAnyOwner;
}

}  // namespace

SavePath ChooseSavePath(const FilePlace& place, const struct stat& old, const WhatIsSet& set) {
  const SaversRights rights;
  const bool ownsFile = old.st_uid == rights.user;
  const bool givesOwnerAndGroup = rights.givesFilesAway || (ownsFile && IsOneOfSaversGroups(old.st_gid));
  bool carriesAttributes = set.attributesRead != AttributesRead::Unreadable;
  for (const auto& [name, value] : set.attributes) carriesAttributes = carriesAttributes && MaySet(name, old, rights);
  const bool carriesFlags = set.flagsRead != FlagsRead::Unreadable;
  // The ordinary save, and every other where the new file comes out as the old one was.
  if (givesOwnerAndGroup && carriesAttributes && carriesFlags && FolderLetsReplace(place.folder.get(), old, rights))
    return SavePath::ReplaceByNewFile;
  return SavePath::WriteInPlace;
}

bool FolderKeepsItsNames(int folder) {
  const UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  int flags = 0;
  if (!readable.valid() || ::ioctl(readable.get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
  return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace curvanta
