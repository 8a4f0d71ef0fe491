#pragma once
// Replacing a whole file so that it is either the old file or the new one, never a mix: a
// temporary file in the same folder, flushed and renamed over the old one. Writers of one file
// (two windows, a window and quadlex-cli) take turns through an advisory lock on its folder.
#include <string>

namespace quadlex {

// The lock of one file's writers, held for as long as this object lives. The folder is locked
// rather than the file, whose inode each replacement changes, or a lock file, which would be
// left lying beside it.
class LockedFile {
public:
    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Follows the links of `path` to the file they name (created there if it is not there yet)
    // and waits for its lock. False with the reason when a link or the folder is unusable.
    bool Lock(const std::string& path, std::string& error);
    // The file the links lead to: what to read while the lock is held.
    const std::string& Target() const { return m_target; }
    // Replaces the target by `contents`; only while locked. The old file's permissions, owner
    // and group are kept; a read-only file is refused, and so is a folder where no temporary
    // file can be made; temporary files that an earlier writer left behind when it was killed
    // are removed. False with the reason on any failure; the target is then as it was.
    bool Replace(const std::string& contents, std::string& error) const;

private:
    std::string m_target;
    int m_fd = -1;   // the folder, open while it is locked
};

// Locks `path` and replaces it by `contents`, as LockedFile does.
bool AtomicWriteFile(const std::string& path, const std::string& contents, std::string& error);

}  // namespace quadlex
