// Reading a file's extended attributes and carrying them, with its mode, to a new file.
#include "file_saving/file_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "file_saving/unique_fd.h"

namespace curvanta {

namespace {

// The one a plain write takes away (the rights a program file runs with), so a save does too.
constexpr char kFileCapabilities[] = "security.capability";

// Calls `read(buffer, size)` (a listxattr or getxattr) with a buffer as large as it asks for,
// again while the value grows between asking and reading; the bytes, or nothing (errno set).
template <typename Read>
std::optional<std::string> ReadGrowing(Read read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(size_t(size), '\0');
    const ssize_t n = size == 0 ? 0 : read(bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.resize(size_t(n));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  return std::nullopt;
}

// Sets one attribute on the new file. One the new file already holds as it is (as a
// security label the system gave it) counts as set; one the system will not let the saver
// set (EPERM, EACCES) is refused.
Carried SetAttribute(int fd, const std::string& name, const std::string& value, StepCounter& steps) {
  const InjectedFault fault = steps.next(FileStep::Attribute);
  if (fault.error == 0 && ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0) return Carried::Yes;
  const ErrnoKept failure;
  const bool refused = errno == EPERM || errno == EACCES;
  std::string held(value.size() + 1, '\0');
  const ssize_t n = ::fgetxattr(fd, name.c_str(), held.data(), held.size());
  if (n >= 0 && size_t(n) == value.size() && held.compare(0, size_t(n), value) == 0) return Carried::Yes;
  return refused ? Carried::Refused : Carried::Failed;
}

}  // namespace

AttributesRead ReadAttributes(const ExaminedFile& examined, Attributes& attributes, StepCounter& steps) {
  const int listFault = steps.next(FileStep::ListAttributes).error;
  const int file = examined.fd.get();
  std::string path;  // the system's view of a file held by name alone
  if (examined.access == ExaminedFile::Access::NameOnly) path = "/proc/self/fd/" + std::to_string(file);
  const auto list = [&](char* buffer, size_t size) {
    return path.empty() ? ::flistxattr(file, buffer, size) : ::listxattr(path.c_str(), buffer, size);
  };
  std::optional<std::string> names;
  if (listFault == 0)
    names = ReadGrowing(list);
  else
    errno = listFault;
  if (!names) return errno == ENOTSUP ? AttributesRead::NotKept : AttributesRead::Unreadable;
  for (size_t at = 0; at < names->size(); at = names->find('\0', at) + 1) {
    const std::string name = names->c_str() + at;
    if (name == kFileCapabilities) continue;
    const auto get = [&](char* buffer, size_t size) {
      return path.empty() ? ::fgetxattr(file, name.c_str(), buffer, size)
                          : ::getxattr(path.c_str(), name.c_str(), buffer, size);
    };
    std::optional<std::string> value;
    if (steps.next(FileStep::ReadAttribute).error == 0) value = ReadGrowing(get);
    if (!value) {
      if (errno == ENODATA) continue;  // taken away meanwhile
      // One the saver sees but may not read (EACCES, as a security module may answer) could
      // not be carried: the save is to leave it where it is.
      return AttributesRead::Unreadable;
    }
    attributes.emplace_back(name, std::move(*value));
  }
  return AttributesRead::Read;
}

Carried CarryWhatIsSet(int fd, const struct stat& old, const Attributes& attributes, StepCounter& steps) {
  const std::string* accessList = nullptr;
  for (const auto& [name, value] : attributes) {
    if (name == kAccessListAttribute) {
      accessList = &value;
      continue;
    }
    const Carried carried = SetAttribute(fd, name, value, steps);
    if (carried != Carried::Yes) return carried;
  }
  // A set-id bit runs the file as its owner or group: it stays only where they were kept,
  // never turning into one that runs as the saver.
  mode_t mode = old.st_mode & 07777;
  struct stat now;
  if (::fstat(fd, &now) != 0) return Carried::Failed;
  if (now.st_uid != old.st_uid) mode &= ~mode_t(S_ISUID);
  if (now.st_gid != old.st_gid) mode &= ~mode_t(S_ISGID);
  if (::fchmod(fd, mode) != 0) {
    const ErrnoKept failure;
    if (::fstat(fd, &now) != 0 || (now.st_mode & 07777) != mode) return Carried::Failed;
  }
  if (accessList) return SetAttribute(fd, kAccessListAttribute, *accessList, steps);
  if (::fgetxattr(fd, kAccessListAttribute, nullptr, 0) <= 0) return Carried::Yes;  // none here either
  const InjectedFault fault = steps.next(FileStep::Attribute);
  if (fault.error != 0 || ::fremovexattr(fd, kAccessListAttribute) != 0) return Carried::Failed;
  return Carried::Yes;
}

}  // namespace curvanta
