// The writer of the user's files: the file found name by name from folders held open (links
// followed by hand), the write permission asked as a plain write would, what is set on the
// file read, the way chosen; a replacement by a new file, or a write in place where the new
// file cannot come out as the old one or finds no room. Devices and pipes are written in
// place. A failure is told in the user's terms where it can be.
#include "file_saving/user_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "file_saving/examined_file.h"
#include "file_saving/file_attributes.h"
#include "file_saving/file_flags.h"
#include "file_saving/file_place.h"
#include "file_saving/file_steps.h"
#include "file_saving/new_file.h"
#include "file_saving/replace_by_new_file.h"
#include "file_saving/save_path.h"
#include "file_saving/write_in_place.h"

namespace curvanta {

namespace {

// The ordinary save: a regular file that is there, held open since it was examined, written
// the way ChooseSavePath chooses. What killed saves left beside it goes first, leaving room
// for the new file.
WriteOutcome SaveRegularFile(const FilePlace& place, const ExaminedFile& examined, std::string_view bytes,
                             StepCounter& steps) {
  const struct stat& old = examined.st;
  // The file's own right to be written is asked as an open for writing would ask it
  // (effective ids, access lists, a read-only mount): renaming needs only the folder's.
  if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) {
    steps.noteRefusal();
    return {};
  }
  RemoveLeftovers(place.folder.get(), place.name, old.st_uid);
  WhatIsSet set;
  set.attributesRead = ReadAttributes(examined, set.attributes, steps);
  set.flagsRead = ReadOwnersFlags(place, examined, set.flags);
  if (ChooseSavePath(place, old, set) == SavePath::ReplaceByNewFile) {
    switch (ReplaceByNewFile(place, &examined, set, bytes, steps)) {
      case Replaced::Yes:
        return {true};
      case Replaced::Failed:
        return {};
      case Replaced::NotKept:  // what the system refused the new file stays on the old one
      case Replaced::NoRoom:   // a plain write needs no room for a second copy
        break;
    }
  }
  return WriteRegularFileInPlace(place, old, bytes, steps);
}

// A document not there yet.
bool SaveNewFile(const FilePlace& place, std::string_view bytes, StepCounter& steps) {
  if (FolderKeepsItsNames(place.folder.get())) return CreateUnderItsOwnName(place, bytes, steps);
  RemoveLeftovers(place.folder.get(), place.name, ::geteuid());
  return ReplaceByNewFile(place, nullptr, {}, bytes, steps) == Replaced::Yes;
}

WriteOutcome Save(const std::string& path, std::string_view bytes, StepCounter& steps) {
  // A folder on the way the saver may not pass, or a link it may not follow, refuses the
  // open of the document as the system would.
  const std::optional<FilePlace> place = LocateForWriting(path);
  if (!place) {
    steps.noteRefusal();
    return {};
  }
  struct stat look;
  if (::fstatat(place->folder.get(), place->name.c_str(), &look, AT_SYMLINK_NOFOLLOW) != 0) {
    // A missing folder fails when the file is created in it.
    if (errno != ENOENT) return {};
    return {SaveNewFile(*place, bytes, steps)};
  }
  if (S_ISDIR(look.st_mode) || S_ISLNK(look.st_mode)) {  // put there meanwhile
    errno = S_ISDIR(look.st_mode) ? EISDIR : ELOOP;
    return {};
  }
  if (!SharedFolderLetsUse(place->folder.get(), look)) {
    errno = EACCES;
    steps.noteRefusal();
    return {};
  }
  if (!S_ISREG(look.st_mode)) return {WriteDeviceOrPipe(*place, bytes, steps)};
  // Held from here until the new file took its name: what the save learns of the document
  // is learnt through this descriptor.
  ExaminedFile examined;
  if (!HoldExaminedFile(*place, examined)) return {};
  if (!S_ISREG(examined.st.st_mode) || !SharedFolderLetsUse(place->folder.get(), examined.st)) {
    errno = EAGAIN;  // another file put there meanwhile
    return {};
  }
  return SaveRegularFile(*place, examined, bytes, steps);
}

WhyNotWritten WhyNotWrittenFor(int error, const StepCounter& steps) {
  if (steps.wasHeldByAnotherProgram(error)) return WhyNotWritten::FileInUse;
  if (error == ENOSPC || error == EDQUOT) return WhyNotWritten::NoRoom;
  if (steps.wasRefused(error)) return WhyNotWritten::NoPermission;
  return WhyNotWritten::Unsaid;
}

// The line a failure's reason adds to its message, or none.
const char* ReasonLine(WhyNotWritten why) {
  switch (why) {
    case WhyNotWritten::NoRoom:
      return "磁盘空间不足";
    case WhyNotWritten::FileInUse:
      return "文件正被其他程序使用";
    case WhyNotWritten::NoPermission:
      return "没有写入权限";
    case WhyNotWritten::Unsaid:
      break;
  }
  return nullptr;
}

}  // namespace

std::string WriteFailureText(const std::string& path, const WriteOutcome& outcome) {
  std::string text = "无法写入文件：\n" + path;
  if (const char* reason = ReasonLine(outcome.why)) text += std::string("\n") + reason;
  if (outcome.oldFileMayBeIncomplete) text += "\n原文件可能已不完整";
  return text;
}

WriteOutcome ReplaceOrWriteInPlace(const std::string& path, std::string_view bytes) {
  StepCounter steps;
  WriteOutcome outcome = Save(path, bytes, steps);
  if (!outcome.written) outcome.why = WhyNotWrittenFor(errno, steps);
  return outcome;
}

}  // namespace curvanta
