// How a save writes a file that is already there: by a new file that replaces it, or into the
// file itself. The one place that chooses, from the saver's rights over the file and its folder
// and from what is set on the file; it names the few cases that are settled elsewhere.
#pragma once

#include <sys/stat.h>

#include "file_saving/file_attributes.h"
#include "file_saving/file_flags.h"
#include "file_saving/file_place.h"

namespace curvanta {

enum class SavePath {
  // The bytes go whole to a new file beside the old one, which takes the old one's owner,
  // group, mode, access list, attributes and flags and then replaces it by a rename: a crash
  // at any moment leaves the old file or the new one, whole. Other hard links keep the old
  // bytes.
  ReplaceByNewFile,
  // The old file itself is emptied and written, as a plain write would write it: everything
  // set on it stays, but a crash part-way leaves it incomplete.
  WriteInPlace,
};

// What is set on the old file beyond its owner, group and mode, as the save read it before
// choosing: its extended attributes (the access list among them) and its owner's flags.
struct WhatIsSet {
  AttributesRead attributesRead = AttributesRead::NotKept;
  Attributes attributes;
  FlagsRead flagsRead = FlagsRead::NotKept;
  unsigned flags = 0;
};

// The ordinary save, of the saver's own file (in a group of the saver's) in a folder it may
// write, replaces the file by a new one; so does every save where the new file comes out as
// the old one was:
//   - the saver may give the new file the old owner and group: it owns the file and the group
//     is one of its own, or it may give files away (the superuser);
//   - it may set on the new file every attribute and access list it can read on the old one:
//     user attributes and the access list as the file's owner; trusted ones (seen only by
//     those who may set them); security ones as far as the system lets it (asked when they
//     are set). Attributes the saver cannot see, as trusted ones for anyone but the superuser,
//     are no reason to write in place: a copy it made would not see them either;
//   - it can read the owner's flags (it may open the file for reading or for writing, or its
//     file system keeps none); they are set on the new file while the saver still owns it;
//   - the folder lets it replace the file: it may write into and pass through the folder,
//     which is neither append-only nor immutable, and in a sticky folder it owns the file or
//     the folder, or may act for any owner.
// The file is written in place where:
//   - it is another user's file and the saver is not the superuser;
//   - its group is one the saver may not give a file;
//   - it carries an attribute the saver sees but cannot read, or can read but not set;
//   - the saver may open the file neither for reading nor for writing (a lease, a program
//     file running), on a file system that keeps flags;
//   - the saver cannot write into the folder, or it is sticky and holds another user's file;
//   - the folder is append-only or immutable.
// Settled elsewhere, by the writer (user_file_writer.h):
//   - a file not there yet is made as a new file renamed to its name, or, in a folder that
//     keeps its names, under its own name;
//   - a device or a pipe is written in place;
//   - in a shared folder (sticky, and others may write into it) another user's file, that is
//     not the folder owner's either, is not saved at all (file_place.h);
//   - late, once its new file is made, a replacement may find that the system will not give
//     it the old owner and group, an attribute or a flag after all (a network file system may
//     refuse even the superuser), or that the disk or the quota has no room for a second
//     copy: the writer then throws the new file away and writes in place, as a plain write
//     would.
SavePath ChooseSavePath(const FilePlace& place, const struct stat& old, const WhatIsSet& set);

// Whether the folder lets no name in it be replaced or taken away (append-only or
// immutable): a new file made there could neither stand in for another nor be removed.
bool FolderKeepsItsNames(int folder);

}  // namespace curvanta
