#!/usr/bin/env python3
# A file system for the tests of saving: the files of a backing folder passed through, but
# without hard links (link answers the errno named on the command line, EROFS as the binding
# answers an operation left out) and without an exclusive rename (the binding's rename takes
# no flags, so the kernel answers RENAME_NOREPLACE with EINVAL).
# Usage: no_links_fs.py BACKING MOUNT_POINT LINK_ERRNO_NAME   (runs in the foreground)
import errno
import os
import sys

try:
    from fusepy import FUSE, FuseOSError, Operations  # Debian's name for it
except ImportError:
    from fuse import FUSE, FuseOSError, Operations


class NoLinks(Operations):
    def __init__(self, root, link_error):
        self.root = root
        self.link_error = link_error

    def _path(self, path):
        return os.path.join(self.root, path.lstrip('/'))

    def link(self, target, source):
        raise FuseOSError(self.link_error)

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise FuseOSError(errno.EACCES)

    def getattr(self, path, fh=None):
        st = os.lstat(self._path(path))
        return {key: getattr(st, key) for key in ('st_atime', 'st_ctime', 'st_mtime', 'st_gid', 'st_uid',
                                                  'st_mode', 'st_nlink', 'st_size')}

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self._path(path))

    def readlink(self, path):
        return os.readlink(self._path(path))

    def chmod(self, path, mode):
        os.chmod(self._path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self._path(path), uid, gid)

    def mkdir(self, path, mode):
        os.mkdir(self._path(path), mode)

    def rmdir(self, path):
        os.rmdir(self._path(path))

    def unlink(self, path):
        os.unlink(self._path(path))

    def rename(self, old, new):
        os.rename(self._path(old), self._path(new))

    def utimens(self, path, times=None):
        os.utime(self._path(path), times)

    def statfs(self, path):
        st = os.statvfs(self._path(path))
        return {key: getattr(st, key) for key in ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail',
                                                  'f_ffree', 'f_files', 'f_flag', 'f_frsize', 'f_namemax')}

    def open(self, path, flags):
        return os.open(self._path(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self._path(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        if fh is not None:
            os.ftruncate(fh, length)
        else:
            os.truncate(self._path(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)


if __name__ == '__main__':
    backing, mount_point, link_error = sys.argv[1], sys.argv[2], getattr(errno, sys.argv[3])
    FUSE(NoLinks(backing, link_error), mount_point, foreground=True, nothreads=True, attr_timeout=0,
         entry_timeout=0, negative_timeout=0)
