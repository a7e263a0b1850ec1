// The one writer of every file the program writes for the user: the bytes go whole to a new
// file beside the target that replaces it only after every write, the sync and the close
// succeeded, wherever that new file comes out as the old one was; otherwise the old file
// takes the bytes in place, as a plain write would. Also what a failed write tells the user.
#pragma once

#include <string>
#include <string_view>

#include "file_saving/file_faults.h"

namespace curvanta {

// Why a write failed, where the user can be told in a word; Unsaid for every other failure.
enum class WhyNotWritten {
  Unsaid,
  NoRoom,        // the disk or the quota is full (ENOSPC, EDQUOT)
  FileInUse,     // another program held the file's lock past the wait, or kept its lease
  NoPermission,  // the system refused the write (EACCES, EPERM, EROFS)
};

// What became of a write. `written`: the file now holds exactly the bytes. Otherwise errno
// tells why (the error of the system call that failed, or the one the hook injected), `why`
// says it in the user's terms, and `oldFileMayBeIncomplete` that the failure came part-way
// through a write in place whose old bytes could not be put back (they could not be read,
// or writing them back failed too).
struct WriteOutcome {
  bool written = false;
  bool oldFileMayBeIncomplete = false;
  WhyNotWritten why = WhyNotWritten::Unsaid;
  explicit operator bool() const { return written; }
};

// The message of a failed write of `path`: "无法写入文件：" and the path on the next line,
// then the reason where there is one ("磁盘空间不足", "文件正被其他程序使用", "没有写入权限"),
// then "原文件可能已不完整" where the old file may have been left incomplete.
std::string WriteFailureText(const std::string& path, const WriteOutcome& outcome);

// Writes `bytes` as the whole content of the file at `path`. Without success nothing is left
// behind and the old file is as it was, except where the outcome says it may be incomplete;
// a target the user may not write (as a plain write would find) is refused.
// - A symbolic link stays a link: the file it names (followed link by link, also when that
//   file does not exist yet) is written. A link in a shared folder (sticky, and others may
//   write into it) is followed only when the saver or the folder's owner owns it; so is a
//   file, pipe or device there written.
// - An existing regular file is refused when a plain write to it would be (its permission
//   bits, owner, a read-only mount). ChooseSavePath (save_path.h) says how it is written:
//   - as a rule, the saver's own file among them, by a new file that takes the old one's
//     owner, group, mode, access list, attributes and flags and then replaces it, so that a
//     crash leaves the old file or the new one, whole; other hard links keep the old content.
//     It replaces only the file the save examined, which it holds open from its look to the
//     rename (so that no file made meanwhile can take its inode number): another file put
//     under its name meanwhile fails the write. What cannot be carried after all fails the write, except an owner,
//     group, attribute or flag the system refuses the saver: then the file is written in
//     place. So it is where the disk or the quota has no room for the new file beside the
//     old one, as a plain write needs none;
//   - where the new file could not come out as the old one (another user's file, a folder
//     the saver may not write or that keeps its names), in place, through its held folder:
//     opened as a plain write opens it (waiting for a lease to be broken), held against
//     other saves of the program, its old bytes read where the saver may, then emptied,
//     written and synced, so that its owner, group, mode, access list, attributes, flags and
//     other hard links stay (a set-id bit of the saver's own file is set again after the
//     system took it away for the write). A failure part-way writes the old bytes back.
// - An existing file of another kind (a device, a pipe) is written in place; one that takes
//   no byte for the stall timeout fails the write.
// - A file that does not exist yet is made as a new file renamed to its name, a name that
//   no other file took meanwhile (on a file system without an exclusive rename or hard links,
//   as far as a look just before the rename can tell); in a folder whose names cannot be replaced or removed
//   (append-only, immutable), it is made under its own name, as no new file beside it could
//   be taken away again.
// - The new file is named after the document (new_file.h): what a killed save left beside
//   it is taken away by the next save of that document (of the short form a long name takes,
//   by the next save in its folder), while a save still running keeps its own.
// - The reason a failure gives is the failure's that stopped the write: "no permission" only
//   where the system refused to open or write the document or the new file.
// - Every path the system takes can be written: the new file is made relative to its folder.
WriteOutcome ReplaceOrWriteInPlace(const std::string& path, std::string_view bytes);

}  // namespace curvanta
